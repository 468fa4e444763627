/*
 * Makes one random change to a script or an XML document, in place. The finders at the top cut the
 * text into views of its words, elements, attributes, statements, arguments or values, and the
 * Mutator's methods pick one of these and replace, remove or copy it. The views point into the
 * text itself, so they must be used before the text changes, and a replacement must be a string of
 * its own. When a chosen change has no effect, libFuzzer's byte changes step in.
 */
#include "fuzz/mutator.h"

#include "common/text.h"
#include "fuzz/vocabulary.h"
#include "support/hostile_xml.h"

#include <algorithm>
#include <map>
#include <utility>

// Provided by libFuzzer. It changes the first `size` bytes in place, may let them grow up to
// `maxSize`, and returns the new length.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace quorel::test {
namespace {

// Each points into the text that it was found in.
using Pieces = std::vector<std::string_view>;

constexpr size_t kNowhere = std::string_view::npos;

// Largely values at the edges of integer types, such as 255 and 256 or 2147483647 and 2147483648,
// with a few spellings that number parsers may treat differently, such as "nan" and "0x7fffffff".
constexpr std::string_view kNumbers[] = {
    "0",     "1",     "2",     "3",         "4",          "7",           "8",          "31",         "32",
    "33",    "75",    "255",   "256",       "300",        "600",         "1200",       "9600",       "32767",
    "32768", "65535", "65536", "268435456", "1073741824", "2147483647",  "2147483648", "4294967295", "99999999999",
    "-1",    "-1234", "1e38",  "nan",       "0x7fffffff", "-2147483648",
};

// Inserted as they stand, without escaping. Some keep a document well-formed and others do not:
// "&e;" names an entity that has to be declared, and "<a/>" may not stand in an attribute.
constexpr std::string_view kAwkwardTexts[] = {
    "&amp;",     "&lt;",     "&quot;",   "&#10;",         "&#9;", "&#13;", "&amp;#0;", "&amp;amp;",
    "&#xFFFD;",  "&#x85;",   "\xC3\xA9", "%s%n",          " ",    ",",     "'",        "]]&gt;",
    "&#x1F5A8;", "<!--c-->", "<?p q?>",  "<![CDATA[<]]>", "<a/>", "&e;",
};

bool isWordLetter(char c)
{
    return isAsciiDigit(c) || (toAsciiLower(c) >= 'a' && toAsciiLower(c) <= 'z') || c == '_' || c == '-' || c == '.';
}

Pieces wordsIn(std::string_view text)
{
    Pieces words;
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), isWordLetter)) != text.end();) {
        // The exchange moves `at` to the end of the word and hands back its beginning. "a=12" thus
        // gives "a" and "12".
        const auto start = std::exchange(at, std::find_if_not(at, text.end(), isWordLetter));
        words.emplace_back(start, at);
    }
    return words;
}

// What lies between each `opening` and the next `closing`.
Pieces between(std::string_view text, std::string_view opening, std::string_view closing)
{
    Pieces pieces;
    for (size_t at = text.find(opening); at != kNowhere; at = text.find(opening, at)) {
        at += opening.size();
        // Without a closing the count is larger than what is left, and substr then stops at the
        // end of the text.
        pieces.push_back(text.substr(at, text.find(closing, at) - at));
        // Stops before the closing, which may therefore open the next piece. With "\n@" as both,
        // "\n@a\n@b" gives "a" and "b".
        at += pieces.back().size();
    }
    return pieces;
}

// Each with the line feed before it.
Pieces statementsIn(std::string_view text)
{
    Pieces statements = between(text, "\n@", "\n@");
    for (std::string_view& statement : statements) {
        // Steps back over the two characters of "\n@", which the search had left out.
        statement = {statement.data() - 2, statement.size() + 2};
    }
    return statements;
}

// Each with the blank before it, like an attribute.
Pieces argumentsIn(std::string_view text)
{
    Pieces arguments;
    for (const std::string_view line : between(text, "\n@", "\n")) {
        // The verb has no blank before it and so is left out: "\n@Rows 3 0" gives " 3" and " 0".
        for (const std::string_view argument : between(line, " ", " ")) {
            arguments.emplace_back(argument.data() - 1, argument.size() + 1);
        }
    }
    return arguments;
}

// A piece runs from the blank before the name to the closing quote, so that it can be removed or
// repeated whole: `<a b="c">` gives ` b="c"`. A value with no blank before it is passed over.
Pieces attributesIn(std::string_view text)
{
    Pieces attributes;
    for (const std::string_view value : between(text, "=\"", "\"")) {
        const size_t at = value.data() - text.data();
        if (const size_t start = text.rfind(' ', at - 1); start != kNowhere) {
            attributes.push_back(text.substr(start, at + value.size() + 1 - start));
        }
    }
    return attributes;
}

// Pairs tags with a stack and without comparing names, so an end tag closes whichever element was
// opened last. Inner elements come before the ones around them: `<a><b/></a>` gives `<b/>` and
// then the whole. An end tag with nothing open is skipped.
Pieces elementsIn(std::string_view text)
{
    Pieces elements;
    std::vector<size_t> open;
    for (const std::string_view tag : between(text, "<", ">")) {
        const size_t start = tag.data() - text.data() - 1;
        const size_t end = start + tag.size() + 2;
        if (tag.ends_with('/')) {
            elements.push_back(text.substr(start, end - start));
        } else if (!tag.starts_with('/')) {
            open.push_back(start);
        } else if (!open.empty()) {
            elements.push_back(text.substr(open.back(), end - open.back()));
            open.pop_back();
        }
    }
    return elements;
}

// Of attributes, of elements without children, and of statements.
Pieces valuesIn(std::string_view text)
{
    Pieces values = between(text, "=\"", "\"");
    for (const std::string_view content : between(text, ">", "<")) {
        // A line feed right after a tag is taken for layout between elements. Empty content does
        // count, so that text can be put between two adjoining tags.
        if (!content.starts_with('\n')) {
            values.push_back(content);
        }
    }
    for (const std::string_view rows : between(text, "\n@Rows", "\n@")) {
        // Skips the rest of the "@Rows" line: " 3 0 10\nabc" gives "abc". Without a line feed the
        // result is empty, and for empty rows the sum wraps round to 0, which is still a valid
        // start.
        values.push_back(rows.substr(std::min(rows.find('\n'), rows.size() - 1) + 1));
    }
    return values;
}

// Elements stand here twice so that they are picked in two of five draws.
constexpr Pieces (*kKindsOfPiece[])(std::string_view) = {elementsIn, elementsIn, statementsIn, attributesIn,
                                                         argumentsIn};

// The piece must be a view into this very text, because its place is worked out from the two
// pointers. Views taken earlier are no longer valid afterwards.
void replace(std::string& text, std::string_view piece, const std::string& replacement)
{
    text.replace(piece.data() - text.data(), piece.size(), replacement);
}

// libFuzzer's own changes.
void mutateBytes(std::string& text)
{
    constexpr size_t kRoom = 32;
    const size_t size = text.size();
    // Makes room for the text to grow by up to 32 bytes. The next line cuts it to the length that
    // was really used.
    text.resize(size + kRoom);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
}

// A word can belong to several groups, as "On" does, hence the multimap. The pointers stay valid
// because the vocabulary is static.
const std::multimap<std::string_view, const Words*>& groupsByWord()
{
    static const auto kGroups = [] {
        std::multimap<std::string_view, const Words*> groups;
        for (const Words& group : vocabulary()) {
            for (const std::string_view word : group) {
                groups.emplace(word, &group);
            }
        }
        return groups;
    }();
    return kGroups;
}

} // namespace

void Mutator::mutate(std::string& text)
{
    const std::string before = text;
    // Of 16 draws, 6 replace a word, 1 adds a switch, 3 replace a value, 2 remove a piece and 2
    // graft the text onto itself. The last 2 change nothing here and so fall through to the bytes.
    const size_t choice = below(16);
    if (choice < 6) {
        replaceWord(text);
    } else if (choice < 7) {
        addSwitch(text);
    } else if (choice < 10) {
        replaceValue(text);
    } else if (choice < 12) {
        removePiece(text);
    } else if (choice < 14) {
        graft(text, before);
    }
    if (text == before) {
        mutateBytes(text);
    }
}

void Mutator::replaceWord(std::string& text)
{
    const auto isNumber = [](std::string_view word) { return isAsciiDigit(word.front()) || word.front() == '-'; };
    // A script's sizes and methods are few among the words of its documents, but much depends on them.
    const Pieces lines = between(text, below(2) == 0 ? "\n@RasterStart " : "\n@", "\n");
    Pieces words = wordsIn(!lines.empty() && below(2) == 0 ? oneOf(lines) : text);
    const bool wantsNumber = below(2) == 0;
    // Keeps the words that can be replaced in the chosen way. Numbers are told by their first
    // character, and others must be known to the vocabulary, which also makes sure that the group
    // lookup below finds at least one entry.
    std::erase_if(
        words, [&](std::string_view word) { return wantsNumber ? !isNumber(word) : !groupsByWord().contains(word); });
    if (words.empty()) {
        return;
    }
    const std::string_view word = oneOf(words);
    std::string other;
    if (wantsNumber) {
        other = otherNumber(word);
    } else {
        const auto group = std::next(groupsByWord().lower_bound(word), below(groupsByWord().count(word)));
        other = oneOf(*group->second);
    }

    // A resolution or a size often has to be the same in several places.
    const std::string old(word);
    const bool everywhere = below(8) == 0;
    const char* const chosen = word.data();
    // Either every equal word of the chosen scope stays, or just the one picked, which is told by
    // its address because the same word may occur elsewhere.
    std::erase_if(words, [&](std::string_view each) { return everywhere ? each != old : each.data() != chosen; });
    std::string changed = text;
    // Goes from back to front, so that a replacement of another length does not shift the places
    // still to be changed. The views need `text` as it was, hence the separate copy.
    for (auto each = words.rbegin(); each != words.rend(); ++each) {
        changed.replace(each->data() - text.data(), each->size(), other);
    }
    text = changed;
}

std::string Mutator::otherNumber(std::string_view number)
{
    const int64_t value = parseDecimal(number);
    const auto small = static_cast<int64_t>(below(17));
    // For 600 and a `small` of 3 these are 595, 1200, 300, 3, 24 and a number below 1100. The
    // first lies at most 8 from the old value.
    const int64_t near[] = {
        value + small - 8, value * 2, value / 2, small, small * 8, static_cast<int64_t>(below(1100))};
    return below(2) == 0 ? std::string(oneOf(kNumbers)) : std::to_string(oneOf(near));
}

void Mutator::replaceValue(std::string& text)
{
    const Pieces values = valuesIn(text);
    if (values.empty()) {
        return;
    }
    const std::string_view old = oneOf(values);
    std::string value(old);
    // Of 8 draws, one empties the value, one repeats it with a count from 2 to 256, one takes
    // another value or word, two insert an awkward text, and three change bytes.
    const size_t choice = below(8);
    if (choice == 0) {
        value.clear();
    } else if (choice == 1) {
        value = repeatedText(value, size_t{2} << below(8));
    } else if (choice == 2) {
        value = below(2) == 0 ? oneOf(values) : oneOf(oneOf(vocabulary()));
    } else if (choice < 5) {
        value.insert(below(value.size() + 1), oneOf(kAwkwardTexts));
    } else {
        mutateBytes(value);
    }
    replace(text, old, value);
}

// To a script's printer, or to one of a database's lists of switches.
void Mutator::addSwitch(std::string& text)
{
    const std::string name(oneOf(switchNames()));
    if (const Pieces printers = between(text, "@Printer ", "\n"); !printers.empty()) {
        replace(text, printers.front(), std::string(printers.front()) + ' ' + name);
    } else if (const Pieces lists = between(text, below(2) == 0 ? "<Capabilities>" : "<FlavourSwitchers>", "<");
               !lists.empty()) {
        // The piece between the list's opening tag and the next tag is at most layout or text, so
        // the switch becomes the list's first child.
        replace(text, oneOf(lists), '<' + name + " value=\"true\"/>");
    }
}

void Mutator::removePiece(std::string& text)
{
    if (const Pieces pieces = oneOf(kKindsOfPiece)(text); !pieces.empty()) {
        replace(text, oneOf(pieces), "");
    }
}

void Mutator::graft(std::string& text, std::string_view donor)
{
    const auto piecesIn = oneOf(kKindsOfPiece);
    const Pieces places = piecesIn(text);
    const Pieces scions = piecesIn(donor);
    if (places.empty() || scions.empty()) {
        return;
    }
    const std::string scion(oneOf(scions));
    // Mostly beside, or in the place of, one that begins the same way.
    Pieces alike = places;
    // Seven characters take in the opening ones: "\n@Rows " matches other Rows statements, and
    // "<PrintM" tells a PrintMode from a PrintQuality.
    std::erase_if(alike, [&](std::string_view place) { return !place.starts_with(scion.substr(0, 7)); });
    const std::string_view place = oneOf(alike.empty() || below(4) == 0 ? places : alike);
    // Takes the place over in one of three draws, and otherwise follows right after it.
    replace(text, place, below(3) == 0 ? scion : std::string(place) + scion);
}

} // namespace quorel::test
