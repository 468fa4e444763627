#pragma once

#include <string_view>

namespace quorel::platform {

// Up to and including the last slash or backslash; empty when there is neither.
constexpr std::string_view folderOf(std::string_view path)
{
    const size_t separator = path.find_last_of("/\\");
    return path.substr(0, separator != std::string_view::npos ? separator + 1 : 0);
}

constexpr std::string_view fileNameOf(std::string_view path)
{
    return path.substr(folderOf(path).size());
}

} // namespace quorel::platform
