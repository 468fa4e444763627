// Text as a host on a system that writes EBCDIC would send it.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorel::test {

// In code page 037, one byte to each character.
inline std::string inEbcdic(std::string_view text)
{
    const iconv_t conversion = iconv_open("IBM037", "UTF-8");
    if (conversion == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("this system does not convert to EBCDIC");
    }
    std::string converted(text.size(), '\0');
    char* input = const_cast<char*>(text.data());
    size_t inputLeft = text.size();
    char* output = converted.data();
    size_t outputLeft = converted.size();
    const size_t result = iconv(conversion, &input, &inputLeft, &output, &outputLeft);
    iconv_close(conversion);
    if (result == static_cast<size_t>(-1) || inputLeft != 0) {
        throw std::runtime_error("the text has characters that EBCDIC does not write in one byte");
    }
    return converted;
}

} // namespace quorel::test
