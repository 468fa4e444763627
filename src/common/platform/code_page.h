// Between wide text and the system's narrow text, which is UTF-8 here whatever locale the host has set. What cannot be
// converted becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace quorel::platform {

std::wstring toWide(std::string_view text);
std::string toNarrow(std::wstring_view text);

} // namespace quorel::platform
