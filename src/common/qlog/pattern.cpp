#include "common/qlog/pattern.h"

#include "common/platform/clock.h"
#include "common/platform/code_page.h"
#include "common/platform/path.h"
#include "common/platform/system_info.h"
#include "common/text.h"

#include <algorithm>
#include <cinttypes>
#include <iterator>
#include <type_traits>

namespace quorel::qlog {
namespace {

constexpr std::string_view kStrftimeLetters = "aAbBcdHIjmMpSUwWxXyYzZ";

// What a conversion adds to the room of a line.
constexpr struct {
    std::string_view letters;
    uint32_t size;
} kAllowances[] = {
    {kStrftimeLetters, 32}, {"Ee", 256}, {"Ff", 260}, {"KLNOiklnot", 128}, {"Psu", 1024},
};

struct level_name {
    std::string_view upper;
    std::string_view lower;
};

constexpr level_name kLevelNames[] = {
    {"DEBUG", "debug"}, {"VERBOSE", "verbose"}, {"INFO", "info"},   {"WARNING", "warning"},
    {"ERROR", "error"}, {"ASSERT", "assert"},   {"FATAL", "fatal"}, {"UNKNOWN", "unknown"},
};

// A number is written only where the longest of its kind would fit.
constexpr size_t kDecimalWidth = 20;
constexpr size_t kHexadecimalWidth = 18;

bool is_among(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

uint32_t allowance_of(char letter)
{
    for (const auto& [letters, size] : kAllowances) {
        if (is_among(letter, letters)) {
            return size;
        }
    }
    return 0;
}

const level_name& name_of(log_level level)
{
    return kLevelNames[std::min<size_t>(static_cast<uint32_t>(level), std::size(kLevelNames) - 1)];
}

// Calls on_text with each ordinary character and on_conversion with the letter of each conversion.
template <typename Char, typename OnText, typename OnConversion>
void walk(std::basic_string_view<Char> pattern, OnText on_text, OnConversion on_conversion)
{
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            on_text(pattern[i]);
        } else if (++i < pattern.size()) {
            on_conversion(pattern[i]);
        }
    }
}

template <typename Char>
auto text_of(std::string_view text)
{
    if constexpr (std::is_same_v<Char, wchar_t>) {
        return platform::toWide(text);
    } else {
        return text;
    }
}

// One line in the making, narrow or wide.
template <typename Char>
class line_builder {
public:
    line_builder(const log_params& record, std::basic_string_view<Char> message, size_t size)
        : m_record(record), m_message(message), m_size(size)
    {
        m_line.reserve(size);
    }

    std::basic_string<Char> build(std::basic_string_view<Char> source) &&
    {
        walk(
            source, [this](Char c) { add_character(c); }, [this](Char letter) { add_conversion(letter); });
        return std::move(m_line);
    }

private:
    size_t room() const { return m_size - m_line.size(); }

    void add_character(Char c)
    {
        if (room() > 0) {
            m_line += c;
        }
    }

    void add_field(std::basic_string_view<Char> field, size_t width = 0)
    {
        if (std::max(field.size(), width) < room()) {
            m_line += field;
        }
    }

    void add_text(std::string_view text, size_t width = 0) { add_field(text_of<Char>(text), width); }
    void add_decimal(uint32_t number) { add_text(std::to_string(static_cast<int32_t>(number)), kDecimalWidth); }
    void add_hexadecimal(uint32_t number) { add_text(formatText("%" PRIx32, number), kHexadecimalWidth); }

    void add_conversion(Char letter)
    {
        // clang-format off
        switch (letter) {
        case '%': return add_text("%");
        case '0': return add_field(m_message);
        case 'e': return add_text(platform::errorText(m_record.error_number));
        case 'F': return add_text(m_record.file);
        case 'f': return add_text(platform::fileNameOf(m_record.file));
        case 'P': return add_text(m_record.function);
        case 's': return add_text(orEmpty(m_record.logger_name));
        case 'L': return add_text(name_of(m_record.level).upper);
        case 'l': return add_text(name_of(m_record.level).lower);
        case 'u': return add_text(m_record.user);
        case 'k': return add_decimal(m_record.process_id);
        case 'K': return add_hexadecimal(m_record.process_id);
        case 'o': return add_decimal(m_record.thread_id);
        case 'O': return add_hexadecimal(m_record.thread_id);
        case 'n': return add_decimal(m_record.error_number);
        case 'N': return add_hexadecimal(m_record.error_number);
        case 'i': return m_record.line != 0 ? add_decimal(m_record.line) : void();
        case 't': return add_text(formatText("%08" PRIX32, static_cast<uint32_t>(m_record.time)));
        default: return;
        }
        // clang-format on
    }

    const log_params& m_record;
    std::basic_string_view<Char> m_message;
    size_t m_size;
    std::basic_string<Char> m_line;
};

template <typename Char>
std::optional<std::basic_string<Char>> expand_line(const compiled_pattern& pattern, const log_params& record,
                                                   std::basic_string_view<Char> message)
{
    std::string dated;
    std::string_view source = pattern.text;
    if (pattern.strftime_count > 0) {
        dated = platform::formatTime(pattern.text.c_str(), record.local_time, pattern.size_estimate);
        if (dated.empty()) {
            return std::nullopt;
        }
        source = dated;
    }
    const size_t size = pattern.size_estimate + message.size() * pattern.message_count;
    return line_builder<Char>(record, message, size).build(text_of<Char>(source));
}

} // namespace

compiled_pattern::compiled_pattern(std::string_view pattern) : size_estimate(static_cast<uint32_t>(pattern.size()))
{
    const auto count = [this](char letter) {
        ++(is_among(letter, kStrftimeLetters) ? strftime_count : other_count);
        message_count += letter == '0' ? 1 : 0;
        size_estimate += allowance_of(letter);
    };
    const auto skip = [](char) {};
    walk(pattern, skip, count);

    const auto copy = [this](char c) { text += c; };
    const auto rewrite = [this](char letter) {
        const bool escaped = strftime_count > 0 && !is_among(letter, kStrftimeLetters);
        text += escaped ? "%%" : "%";
        text.append(escaped && letter == '%' ? 2 : 1, letter);
    };
    walk(pattern, copy, rewrite);
}

std::optional<std::string> compiled_pattern::expand(const log_params& record, std::string_view message) const
{
    return expand_line(*this, record, message);
}

std::optional<std::wstring> compiled_pattern::expand(const log_params& record, std::wstring_view message) const
{
    return expand_line(*this, record, message);
}

} // namespace quorel::qlog
