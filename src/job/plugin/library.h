#pragma once

#include "common/platform/module.h"

#include <cstdint>

namespace quorel {

// Keeps a module loaded.
class CLibrary final {
public:
    CLibrary() = default;
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;
    ~CLibrary();

    // While a module is held, another load that succeeds is only counted.
    bool Load(const char* path);
    // Null when nothing is loaded, or the module lacks the name.
    void* GetProc(const char* name) const { return platform::findSymbol(m_hModule, name); }
    // Takes back one load; false when nothing is loaded.
    bool Free();
    bool IsLoaded() const { return m_hModule != nullptr; }

private:
    platform::ModuleHandle m_hModule = nullptr;
    uint32_t m_loadCount = 0;
};

} // namespace quorel
