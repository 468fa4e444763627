/*
 * Both directions run through one template, which feeds iconv and collects its output in pieces of
 * 256 units until no input is left.
 */
#include "common/platform/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <iterator>
#include <memory>
#include <new>

namespace quorel::platform {
namespace {

constexpr const char* kNarrow = "UTF-8";
constexpr const char* kWide = "WCHAR_T";

struct CloseConverter {
    void operator()(iconv_t converter) const { iconv_close(converter); }
};

template <typename To, typename From>
std::basic_string<To> convert(std::basic_string_view<From> text, const char* fromEncoding, const char* toEncoding)
{
    // Both encodings are built into the runtime, so only memory can be lacking.
    iconv_t opened = iconv_open(toEncoding, fromEncoding);
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<void, CloseConverter> converter(opened);

    std::basic_string<To> converted;
    char* input = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inputLeft = text.size() * sizeof(From);
    while (inputLeft > 0) {
        To piece[256];
        char* output = reinterpret_cast<char*>(piece);
        size_t outputLeft = sizeof piece;
        const size_t result = iconv(converter.get(), &input, &inputLeft, &output, &outputLeft);
        const bool refused = result == static_cast<size_t>(-1) && errno != E2BIG;
        // A full piece (E2BIG) is no error: iconv has moved input and inputLeft on, and the next
        // round continues there. outputLeft counts bytes, so with a four-byte wchar_t 1000 left of
        // 1024 means 6 characters to append.
        converted.append(piece, std::size(piece) - outputLeft / sizeof(To));
        if (refused) {
            converted += '?';
            // Stepping over one source unit keeps the loop from stopping at the same place
            // forever. A three-byte UTF-8 character cut off after two bytes thus gives two
            // question marks.
            input += sizeof(From);
            inputLeft -= sizeof(From);
        }
    }
    return converted;
}

} // namespace

std::wstring toWide(std::string_view text)
{
    return convert<wchar_t>(text, kNarrow, kWide);
}

std::string toNarrow(std::wstring_view text)
{
    return convert<char>(text, kWide, kNarrow);
}

} // namespace quorel::platform
