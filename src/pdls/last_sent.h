#pragma once

namespace quorel {

// For a command that is left out while the printer already has its value. True when `value` is news, in which case
// `lastSent` takes it.
template <typename Memory, typename Value>
bool remember(Memory& lastSent, const Value& value)
{
    if (lastSent == value) {
        return false;
    }
    lastSent = value;
    return true;
}

} // namespace quorel
