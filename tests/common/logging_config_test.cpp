/*
 * Checks how applyLoggingSettings decides which records of QUOREL_LOG are kept and which file gets
 * them, and what the host record says. Settings stay in force until a later call changes them, so
 * the order of the calls within a test matters. LogCapture shows which records passed, and the
 * files in the temporary folder show where they went.
 */
#include "common/host_description.h"
#include "common/log.h"
#include "common/logging_config.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::EndsWith;

class LoggingConfig : public testing::Test {
protected:
    LogCapture log; // stands in for the set-up, which gives the call sites their logger
    TempFolder folder;
};

TEST_F(LoggingConfig, RecordsFromTheLevelUpGoToTheFile)
{
    applyLoggingSettings({.logFileName = folder.pathOf("log"), .level = Level::Info});

    QUOREL_LOG(Verbose, "Page::PageStart", "too fine");
    QUOREL_LOG(Info, "Page::PageStart", "page %d", 3);

    // The pattern has to match the whole content, so a trace of the Verbose record, which lies
    // below Info, would fail it as well.
    EXPECT_THAT(folder.read("log"),
                testing::MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} : INFO : pid=[0-9]+ : "
                                      "tid=[0-9]+ : user=[^:]* : logging_config_test.cpp\\([0-9]+\\) : "
                                      "Page::PageStart --> page 3\r\n"));
}

TEST_F(LoggingConfig, TheLaterSettingsDecide)
{
    // Each step applies its settings and then logs one error. An empty file name or a missing
    // level switches logging off. A file that cannot be opened leaves the earlier one in use, so
    // the third step writes to "first" again although the second had switched logging off.
    const struct {
        LoggingSettings settings;
        const char* message;
    } steps[] = {
        {{folder.pathOf("first"), Level::Error}, "one"},
        {{"", Level::Error}, "no file named"},
        {{folder.pathOf("absent/log"), Level::Error}, "stays with the earlier file"},
        {{folder.pathOf("second"), Level::Error}, "two"},
        {{folder.pathOf("third")}, "no level named"},
    };
    for (const auto& [settings, message] : steps) {
        applyLoggingSettings(settings);
        QUOREL_LOG(Error, "", "%s", message);
    }

    EXPECT_THAT(log.messages(), testing::ElementsAre("one", "stays with the earlier file", "two"));
    EXPECT_THAT(folder.read("first"), EndsWith("--> stays with the earlier file\r\n"));
    EXPECT_THAT(folder.read("second"), EndsWith("--> two\r\n"));
    // Without a level the named file is still created, but it stays empty.
    EXPECT_TRUE(folder.has("third"));
    EXPECT_EQ(folder.read("third"), "");
}

TEST_F(LoggingConfig, TheHostRecordNamesTheVersionAndTheHost)
{
    logHostDescription("Reader::read", "Reader");

    // Processors and system differ from host to host, so the expected text is put together from
    // the same functions that describe them. The library version is spelt out and has to follow
    // the library's own.
    const std::string message =
        "Reader::Initialize called.     [Library version]: v.04.06.0026     [Host Number of Processors]: " +
        std::to_string(getHostNumberOfProcessors()) +
        "     [Host Processor Architecture]: " + getHostProcessorArchitecture() +
        "     [Host Operating System]: " + getHostOperatingSystem();
    EXPECT_THAT(log.records(), testing::ElementsAre(LogRecord{Level::Info, "Reader::read", message}));
}

} // namespace
} // namespace quorel::test
