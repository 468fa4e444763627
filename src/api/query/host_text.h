#pragma once

#include <cstddef>
#include <string_view>

namespace quorel {

// Into a text field of a host record: cut where it does not fit, and always terminated.
template <size_t Size>
void copyToHost(std::string_view text, char (&field)[Size])
{
    field[text.copy(field, Size - 1)] = '\0';
}

} // namespace quorel
