#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace quorel::test {

using Words = std::vector<std::string_view>;

// Of the capabilities and the flavour switches.
const Words& switchNames();

// Groups of words that may stand in one another's place.
std::span<const Words> vocabulary();

} // namespace quorel::test
