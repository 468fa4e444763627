// Opens that fail on request, for the library that a test loads. The library opens its files with fopen and open, and
// this program's, which stand in front of the C library's, are the ones that it finds.
#pragma once

#include <string_view>

namespace quorel::test {

// From now on every fopen and open of a file of that name, in any folder, fails with `error`. An error of 0 lets every
// open through again.
[[gnu::visibility("default")]] void failOpening(std::string_view fileName, int error);

// Lets every open through again when it goes.
class FailingOpens {
public:
    FailingOpens(std::string_view fileName, int error) { failOpening(fileName, error); }
    ~FailingOpens() { failOpening({}, 0); }
    FailingOpens(const FailingOpens&) = delete;
    FailingOpens& operator=(const FailingOpens&) = delete;
};

} // namespace quorel::test
