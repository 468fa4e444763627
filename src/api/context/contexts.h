#pragma once

#include "api/context/handle_table.h"
#include "api/context/library_interface.h"

#include <memory>

namespace quorel {

// The library's contexts. Those still there when it is unloaded go with it, but their active files stay.
class Contexts {
public:
    constexpr Contexts() = default;
    ~Contexts();

    using Slot = HandleTable<CLibraryInterface>::Reservation;

    // A context whose printer has been loaded, perhaps with the one look at an active file, is added without fail.
    Slot reserve() { return m_created.reserve(); }
    ContextHandle add(Slot slot, std::unique_ptr<CLibraryInterface> context) noexcept;
    void destroy(ContextHandle handle) { m_created.take(handle); }

    // The context of a call: the shared default one for NULL, and null for any other handle that is not live.
    CLibraryInterface* choose(ContextHandle handle);

private:
    HandleTable<CLibraryInterface> m_created;
    std::unique_ptr<CLibraryInterface> m_default;
};

extern constinit Contexts g_contexts;

} // namespace quorel
