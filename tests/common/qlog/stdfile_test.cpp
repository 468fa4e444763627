#include "common/qlog/repository.h"
#include "common/qlog/stdfile.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <sstream>

namespace quorel::test {
namespace {

using qlog::formatters::stdfile;

class LogFile : public testing::Test {
protected:
    ~LogFile() override { formatters.clear(); }

    bool create(uint32_t maximum = stdfile::kNoSize, uint32_t kept = stdfile::kNoSize, const char* pattern = nullptr)
    {
        return stdfile::create("file", folder.pathOf("log").c_str(), pattern, maximum, kept);
    }

    static void log(const std::string& text)
    {
        qlog::log_message(qlog::get_logger(nullptr), qlog::log_level::Error, text.c_str(), "", "", 0);
    }

    // Longer than a stream's buffer, so that a line takes several writes.
    static std::string longLine(char writer, int number)
    {
        return std::string(10'000, writer) + std::to_string(number);
    }

    // This process writes long lines 0 to count - 1 as 'a' while a child does so as 'b'.
    static void logFromTwoProcesses(int count, const std::function<void()>& prepareChild)
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prepareChild();
        }
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0); // returns once both have closed their end
        close(ready[0]);

        for (int number = 0; number < count; ++number) {
            log(longLine(child != 0 ? 'a' : 'b', number));
        }
        if (child == 0) {
            _exit(0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    // Expects each writer's lines to be whole and to run without a gap up to its last; returns how many there are.
    int checkLongLines(int count) const
    {
        std::istringstream text(folder.read("log"));
        std::map<char, int> next;
        int lines = 0;
        for (std::string line; std::getline(text >> std::ws, line); ++lines) {
            const int stated = std::atoi(line.c_str() + line.find_first_not_of(line[0]));
            int& number = next.try_emplace(line[0], stated).first->second;
            if (line != longLine(line[0], number++) + "\r") {
                ADD_FAILURE() << "line " << lines << " is torn or out of order";
                break;
            }
        }
        for (const auto& [writer, number] : next) {
            EXPECT_EQ(number, count) << writer;
        }
        return lines;
    }

    TempFolder folder;
    decltype(qlog::repository::formatter_map)& formatters = qlog::repository::instance().formatter_map;
};

TEST_F(LogFile, LinesAreAppendedAtOnceAndCanBeCleared)
{
    folder.write("log", "earlier\r\n");
    ASSERT_TRUE(create(stdfile::kNoSize, 5, "%l: %0"));
    qlog::formatter& file = *formatters.at("file");

    log("narrow");
    file.format_wide({.level = qlog::log_level::Info}, L"wide \u20AC\xD800!");
    EXPECT_EQ(folder.read("log"), "earlier\r\nerror: narrow\r\ninfo: wide \xE2\x82\xAC?!\r\n");

    EXPECT_TRUE(file.clear());
    log("anew");
    EXPECT_EQ(folder.read("log"), "error: anew\r\n");
}

TEST_F(LogFile, BadSizesOrABadPathRegisterNothing)
{
    formatters.clear();

    EXPECT_FALSE(create(100, 200));
    EXPECT_FALSE(folder.has("log"));
    EXPECT_FALSE(stdfile::create("file", folder.pathOf("absent/log").c_str(), nullptr, 100, 100));
    EXPECT_TRUE(formatters.empty());
}

TEST_F(LogFile, AFullFileLosesItsOldestLines)
{
    const struct {
        const char* what;
        uint32_t maximum;
        uint32_t kept;
        const char* before;
        const char* remains;
    } cases[] = {
        {"not full yet", 13, 4, "aa\r\nbb\r\ncc\r\n", "aa\r\nbb\r\ncc\r\n"},
        {"back from the cut point", 12, 3, "aa\r\nbb\r\ncc\r\n", "cc\r\n"},
        {"a line end right at the cut point", 12, 5, "aa\r\nbb\r\ncc\r\n", "cc\r\n"},
        {"three quarters by default", 16, stdfile::kNoSize, "aa\r\nbb\r\ncc\r\ndd\r\n", "bb\r\ncc\r\ndd\r\n"},
        {"forwards, when there is none before", 12, 10, "aaaaaaaa\nbb\n", "bb\n"},
        {"one at offset 0 does not count", 12, 10, "\naaaaaaa\nbb\n", "bb\n"},
        {"a carriage return is a line end", 12, 10, "aaaaaa\r\nbb\r\n", "\nbb\r\n"},
        {"nothing kept", 8, 0, "aa\r\nbb\r\n", ""},
        {"no line end at all", 8, 4, "aaaaaaaa", "aaaaaaaa"},
    };
    for (const auto& [what, maximum, kept, before, remains] : cases) {
        folder.write("log", before);
        ASSERT_TRUE(create(maximum, kept));
        log("new");
        EXPECT_EQ(folder.read("log"), std::string(remains) + "new\r\n") << what;
    }
}

TEST_F(LogFile, TwoProcessesWriteWholeLines)
{
    ASSERT_TRUE(create());
    logFromTwoProcesses(500, [this] { create(); });

    EXPECT_EQ(checkLongLines(500), 1000);
}

TEST_F(LogFile, AForkedChildAndItsParentTrimTheFileTheyShare)
{
    ASSERT_TRUE(create(200'000));
    logFromTwoProcesses(500, [] {});

    // Between three quarters of the maximum and the maximum plus a line.
    const int lines = checkLongLines(500);
    EXPECT_GE(lines, 15);
    EXPECT_LE(lines, 20);
}

} // namespace
} // namespace quorel::test
