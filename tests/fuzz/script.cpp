/*
 * Splits an input into statements, and paints the rows that a Rows statement describes. Reading
 * works by cutting pieces off the front of a shrinking view, first a statement, then its line,
 * then the line's words. Verbs and arguments remain views into the input, which must outlive them,
 * while the text is copied.
 */
#include "fuzz/script.h"

#include "common/text.h"

#include <algorithm>

namespace quorel::test {
namespace {

// Takes the text up to the separator away, with the separator.
std::string_view takeUntil(std::string_view& text, std::string_view separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // If the separator is missing, everything is taken and nothing is left.
    text.remove_prefix(std::min(taken.size() + separator.size(), text.size()));
    return taken;
}

} // namespace

uint32_t Statement::number(size_t place) const
{
    return parseUnsigned(word(place));
}

bool Statement::has(std::string_view argument) const
{
    return std::ranges::count(arguments, argument) != 0;
}

std::vector<Statement> readScript(std::string_view input)
{
    std::vector<Statement> script;
    takeUntil(input, "@");
    while (!input.empty()) {
        std::string_view text = takeUntil(input, "\n@");
        std::string_view line = takeUntil(text, "\n");
        script.push_back({takeUntil(line, " "), {}, std::string(text)});
        while (!line.empty()) {
            // Two blanks in a row give an empty argument, which still takes up a place.
            script.back().arguments.push_back(takeUntil(line, " "));
        }
    }
    return script;
}

void paintRow(const Statement& rows, uint32_t number, uint8_t blank, std::vector<uint8_t>& row)
{
    // Never empty, or the loop below would not move on.
    const std::string pattern = rows.text.empty() ? std::string(1, static_cast<char>(blank)) : rows.text;
    const size_t start = size_t{rows.number(1)} + number;
    // For "@Rows 3 0 10" with "abc", row 1 is painted from byte 1 up to byte 31, or to the row's
    // end. A start beyond the row paints nothing.
    const size_t end = std::min(row.size(), start + pattern.size() * rows.number(2));
    for (size_t at = start; at < end; at += pattern.size()) {
        std::copy_n(pattern.data(), std::min(pattern.size(), end - at), reinterpret_cast<char*>(&row[at]));
    }
}

} // namespace quorel::test
