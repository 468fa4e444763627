/*
 * Turns hexadecimal pairs into bytes for building expected streams, and turns streams into
 * printable text for comparing them and showing the difference.
 */
#include "support/stream_text.h"

#include "common/text.h"

#include <sstream>

namespace quorel::test {

std::string hex(std::string_view pairs)
{
    std::istringstream in{std::string(pairs)};
    std::string bytes;
    for (std::string pair; in >> pair;) {
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

std::vector<uint8_t> hexBytes(std::string_view pairs)
{
    const std::string bytes = hex(pairs);
    return {bytes.begin(), bytes.end()};
}

std::string readable(std::string_view stream)
{
    std::string text;
    for (const char character : stream) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\033') {
            text += text.empty() || text.back() == '\n' ? "<ESC>" : "\n<ESC>";
        } else if (character == '\n') {
            // The branch below also writes '<' as a number, <3C>, or the plain characters "<LF>"
            // in a stream would look like a line feed.
            text += "<LF>\n";
        } else if (byte < ' ' || byte > '~' || character == '<') {
            text += formatText("<%02X>", byte);
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace quorel::test
