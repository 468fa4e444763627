// The four fuzz targets. Each throws when the library breaks a promise, and leaves the rest to the sanitizers. It
// returns whether the input got all the way through, as every seed must.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorel::test {

// An XML database, or a .dat image.
bool fuzzDatabase(std::string_view input);

// These take a script; each file says what its statements are.
bool fuzzJob(std::string_view input);
bool fuzzMediaSettings(std::string_view input);
bool fuzzCompression(std::string_view input);

inline void promise(bool kept, std::string_view what)
{
    if (!kept) {
        throw std::logic_error("not so: " + std::string(what));
    }
}

} // namespace quorel::test
