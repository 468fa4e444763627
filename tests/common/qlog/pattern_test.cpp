#include "common/qlog/pattern.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorel::test {
namespace {

using qlog::compiled_pattern;

constexpr const char* kRecordPattern = "%x %X : %L : pid=%k : tid=%o : user=%u : %f(%i) : %P --> %0";

qlog::log_params sampleRecord()
{
    qlog::log_params record{
        .file = "src/job/page.cpp",
        .function = "Page::PageStart",
        .line = 62,
        .logger_name = "main",
        .level = qlog::log_level::Error,
        .error_number = ENOENT,
        .user = "ada",
        .process_id = 255,
        .thread_id = 0xFFFFFFFE,
        .time = 0x1'0000'001A,
    };
    record.local_time.tm_year = 2024 - 1900;
    record.local_time.tm_mon = 1;
    record.local_time.tm_mday = 29;
    record.local_time.tm_hour = 13;
    record.local_time.tm_min = 5;
    record.local_time.tm_sec = 9;
    return record;
}

TEST(LogPattern, CompilingCountsTheConversionsAndHidesThemFromStrftime)
{
    const compiled_pattern pattern(kRecordPattern);

    EXPECT_EQ(pattern.size_estimate, 59U + 2 * 32 + 4 * 128 + 260 + 2 * 1024);
    EXPECT_EQ(pattern.message_count, 1U);
    EXPECT_EQ(pattern.strftime_count, 2U);
    EXPECT_EQ(pattern.other_count, 8U);
    EXPECT_EQ(pattern.text, "%x %X : %%L : pid=%%k : tid=%%o : user=%%u : %%f(%%i) : %%P --> %%0");
}

TEST(LogPattern, EachConversionPrintsItsField)
{
    const struct {
        const char* pattern;
        const char* line;
    } cases[] = {
        {kRecordPattern, "02/29/24 13:05:09 : ERROR : pid=255 : tid=-2 : user=ada : page.cpp(62) : Page::PageStart"
                         " --> 100%d %L"},
        {"%F %s %l", "src/job/page.cpp main error"},
        {"%K %O %t", "ff fffffffe 0000001A"},
        {"%n %N %e", "2 2 No such file or directory"},
        {"%0|%0", "100%d %L|100%d %L"},
        {"no conversion", "no conversion"},
        {"", ""},
        {"5%% %%L", "5% %L"},
        {"%Y 5%% %%Y %%L", "2024 5% %Y %L"},
        {"[%E%q]", "[]"},
        {"%Y[%E%D]", "2024[]"},
        {"end%", "end"},
        {"%Y%", "2024"},
    };
    for (const auto& [pattern, line] : cases) {
        EXPECT_EQ(compiled_pattern(pattern).expand(sampleRecord(), "100%d %L"), line) << pattern;
    }
}

TEST(LogPattern, OddRecordsStillGiveALine)
{
    qlog::log_params record{.file = "src\\job\\page.cpp"};
    for (const int level : {7, 9, -1}) {
        record.level = static_cast<qlog::log_level>(level);
        EXPECT_EQ(compiled_pattern("%L %l [%s] %f(%i)").expand(record, ""), "UNKNOWN unknown [] page.cpp()");
    }
}

TEST(LogPattern, AFieldThatDoesNotFitIsLeftOutWhole)
{
    // The line has room for 3 + 1024 characters, and a field must leave one over.
    const std::string longest(1026, 'f');
    const std::string tooLong(1027, 'f');

    EXPECT_EQ(compiled_pattern("%P!").expand({.function = longest.c_str()}, ""), longest + "!");
    EXPECT_EQ(compiled_pattern("%P!").expand({.function = tooLong.c_str()}, ""), "!");

    // Room for 4 + 1024 + 128; a decimal number wants more than 20 of it.
    const std::string leaves21(1135, 'f');
    const std::string leaves20(1136, 'f');

    EXPECT_EQ(compiled_pattern("%P%i").expand({.function = leaves21.c_str(), .line = 7}, ""), leaves21 + "7");
    EXPECT_EQ(compiled_pattern("%P%i").expand({.function = leaves20.c_str(), .line = 7}, ""), leaves20);
}

TEST(LogPattern, ThereIsNoLineWhenStrftimeGivesNothing)
{
    const std::string zone(100, 'Z');
    qlog::log_params record = sampleRecord();
    record.local_time.tm_zone = zone.c_str();

    EXPECT_EQ(compiled_pattern("%Z %0").expand(record, "text"), std::nullopt);
}

TEST(LogPattern, AWideMessageGivesAWideLine)
{
    qlog::log_params record = sampleRecord();
    record.user = "Zo\xC3\xAB\xFF";

    EXPECT_EQ(compiled_pattern("%Y \xE2\x86\x92 %u %k %0").expand(record, L"\u20AC5"),
              L"2024 \u2192 Zo\u00EB? 255 \u20AC5");
}

} // namespace
} // namespace quorel::test
