#include "api/context/contexts.h"

namespace quorel {

constinit Contexts g_contexts;

Contexts::~Contexts()
{
    m_created.destroyAll();
}

ContextHandle Contexts::add(Slot slot, std::unique_ptr<CLibraryInterface> context) noexcept
{
    return reinterpret_cast<ContextHandle>(m_created.enter(std::move(slot), std::move(context)));
}

CLibraryInterface* Contexts::choose(ContextHandle handle)
{
    if (handle != nullptr) {
        return m_created.find(handle);
    }
    if (m_default == nullptr) {
        m_default = std::make_unique<CLibraryInterface>();
    }
    return m_default.get();
}

} // namespace quorel
