#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

struct Edit {
    std::string_view from;
    std::string_view to;
};

// Each edit replaces every occurrence of its text, and throws when there is none.
inline std::string edited(std::string text, const std::vector<Edit>& edits)
{
    for (const auto& [from, to] : edits) {
        size_t at = text.find(from);
        if (at == std::string::npos) {
            throw std::invalid_argument("nothing to replace: " + std::string(from));
        }
        for (; at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

} // namespace quorel::test
