#include "job/plugin/library.h"

#include <utility>

namespace quorel {

CLibrary::~CLibrary()
{
    while (IsLoaded()) {
        Free();
    }
}

bool CLibrary::Load(const char* path)
{
    platform::ModuleHandle loaded = platform::loadModule(path);
    if (loaded == nullptr) {
        return false;
    }
    if (IsLoaded()) {
        // It may be another module, so the count stands in for it: one hold on the first serves all the loads.
        platform::releaseModule(loaded);
    } else {
        m_hModule = loaded;
    }
    ++m_loadCount;
    return true;
}

bool CLibrary::Free()
{
    if (!IsLoaded()) {
        return false;
    }
    if (--m_loadCount == 0) {
        platform::releaseModule(std::exchange(m_hModule, nullptr));
    }
    return true;
}

} // namespace quorel
