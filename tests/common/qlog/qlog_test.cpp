#include "common/log.h"
#include "common/platform/process.h"
#include "common/qlog/repository.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

namespace quorel::test {
namespace {

using testing::Each;
using testing::ElementsAre;

using OnLine = std::function<void(const qlog::log_params&, std::string_view)>;

class Listener : public qlog::formatter {
public:
    Listener(const char* name, OnLine onLine) : formatter(name, nullptr), m_onLine(std::move(onLine)) {}

    void write_wide(const qlog::log_params&, std::wstring_view) override {}
    void write(const qlog::log_params& record, std::string_view line) override { m_onLine(record, line); }

private:
    OnLine m_onLine;
};

class Logging : public testing::Test {
protected:
    ~Logging() override { qlog::repository::instance().formatter_map.clear(); }

    static qlog::formatter& listen(const char* name, OnLine onLine)
    {
        auto listener = std::make_unique<Listener>(name, std::move(onLine));
        qlog::formatter& registered = *listener;
        EXPECT_TRUE(qlog::register_formatter(std::move(listener)));
        return registered;
    }

    static void logText(const char* text)
    {
        qlog::log_message(qlog::get_logger(nullptr), Level::Error, text, nullptr, nullptr, 0);
    }

    static bool isFreeForOtherThreads(platform::RecursiveLock& lock)
    {
        return std::async(std::launch::async, [&] { return std::unique_lock(lock, std::try_to_lock).owns_lock(); })
            .get();
    }

    qlog::repository& registry = qlog::repository::instance();
};

TEST_F(Logging, ALoggerIsFoundByTheTextOfItsName)
{
    std::string name = "paper";
    qlog::logger* logger = qlog::get_logger(name.c_str());
    name[0] = 'P';

    EXPECT_EQ(qlog::get_logger("paper"), logger);
    EXPECT_NE(qlog::get_logger("Paper"), logger);
    EXPECT_TRUE(logger->is_enabled(Level::Error));
    EXPECT_FALSE(logger->is_enabled(Level::Warning));
    EXPECT_EQ(qlog::get_logger(nullptr)->name, nullptr);
    EXPECT_NE(qlog::get_logger(nullptr), qlog::get_logger(""));
}

TEST_F(Logging, AnUnwantedRecordEvaluatesNothing)
{
    int evaluations = 0;
    QUOREL_LOG(Error, "NoLoggerYet", "%d", ++evaluations);

    const LogCapture log(Level::Warning);
    QUOREL_LOG(Info, "BelowThreshold", "%d", ++evaluations);
    QUOREL_LOG(Warning, "Wanted", "%d", ++evaluations);

    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Warning, "Wanted", "1"}));
}

TEST_F(Logging, ARecordSaysWhereItComesFrom)
{
    const LogCapture log;
    qlog::log_params seen;
    listen("listener", [&](const qlog::log_params& record, std::string_view) { seen = record; });

    const int line = __LINE__ + 1;
    QUOREL_LOG(Info, "Page::PageStart", "text");

    EXPECT_THAT(seen.file, testing::EndsWith("qlog_test.cpp"));
    EXPECT_EQ(seen.line, line);
    EXPECT_STREQ(seen.logger_name, "quorel_logger");
    EXPECT_EQ(seen.user, platform::userName().value_or(""));
    EXPECT_EQ(seen.process_id, getpid());
    EXPECT_EQ(seen.thread_id, gettid());
    EXPECT_EQ(std::mktime(&seen.local_time), seen.time);
}

TEST_F(Logging, MessagesOfAnyLengthComeOutWhole)
{
    LogCapture log;
    for (const size_t length : {0, 1023, 1024, 2047, 2048, 100'000, 5}) {
        const std::string text(length, '%');
        log.clear();
        QUOREL_LOG(Error, "", "%s", text.c_str());
        EXPECT_THAT(log.messages(), ElementsAre(text)) << length;
    }
}

TEST_F(Logging, ANullTextIsEmptyAndARefusedFormatStandsForItself)
{
    const LogCapture log;
    const char* volatile nothing = nullptr;
    const wchar_t unpairedSurrogate[] = {0xD800, 0};

    QUOREL_LOG(Error, "", "[%s]", nothing);
    QUOREL_LOG(Error, "", "name %ls", unpairedSurrogate);

    EXPECT_THAT(log.messages(), ElementsAre("[]", "name %ls"));
}

TEST_F(Logging, EnabledFormattersAreServedInTheOrderOfTheirNames)
{
    std::string order;
    const auto mark = [&](char letter) { return [&order, letter](auto&, auto) { order += letter; }; };
    listen("b", mark('x'));
    listen("a", mark('a'));
    listen("c", mark('c')).set_enabled(false);
    listen("Z", mark('Z'));
    listen(nullptr, mark('0'));
    listen("b", mark('b'));
    EXPECT_FALSE(qlog::register_formatter(nullptr));

    logText("text");

    EXPECT_EQ(order, "0Zab");
}

TEST_F(Logging, AFormattedMessageStaysLockedUntilItsOwnThreadLogs)
{
    const LogCapture log;
    qlog::format_message("never logged");
    const char* text = qlog::format_message("mine");

    std::thread(logText, "another thread's").join();
    EXPECT_FALSE(isFreeForOtherThreads(registry.logger_lock));

    logText(text);
    EXPECT_TRUE(isFreeForOtherThreads(registry.logger_lock));
    EXPECT_THAT(log.messages(), ElementsAre("another thread's", "mine"));
}

TEST_F(Logging, AFailingFormatterNeitherThrowsNorLeavesALockHeld)
{
    const LogCapture log;
    listen("failing", [](auto&, auto) { throw std::runtime_error("no room"); });

    QUOREL_LOG(Error, "", "text");

    EXPECT_TRUE(isFreeForOtherThreads(registry.logger_lock));
    EXPECT_TRUE(isFreeForOtherThreads(registry.formatter_lock));
}

TEST_F(Logging, ThreadsDoNotMixTheirMessages)
{
    const LogCapture log;
    {
        std::vector<std::jthread> threads;
        for (const char* name : {"one", "two", "three", "four"}) {
            threads.emplace_back([name] {
                for (int i = 0; i < 500; ++i) {
                    QUOREL_LOG(Error, name, "%s", name);
                }
            });
        }
    }

    EXPECT_EQ(log.records().size(), 2000U);
    EXPECT_THAT(log.records(), Each(testing::Truly([](const LogRecord& r) { return r.message == r.function; })));
}

} // namespace
} // namespace quorel::test
