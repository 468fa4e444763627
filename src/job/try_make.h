#pragma once

#include <memory>
#include <new>
#include <utility>

namespace quorel {

// Null when memory runs out, for the objects whose lack has a code or a message of its own.
template <typename Object, typename... Arguments>
std::unique_ptr<Object> tryMake(Arguments&&... arguments)
{
    try {
        return std::make_unique<Object>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace quorel
