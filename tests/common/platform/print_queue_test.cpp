#include "common/platform/print_queue.h"
#include "support/fake_spooler.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorel::test {
namespace {

using platform::PrintQueue;

// More than the channel to the spooler holds at once.
const std::vector<uint8_t> kLargeDocument(4'000'000, 0x1B);

TEST(PrintQueue, TheSpoolerGetsTheNameAsOneArgumentAndTheBytesUntouched)
{
    const FakeSpooler spooler;
    const uint8_t start[] = {0, '\r', '\n', 0xFF};
    PrintQueue queue;

    ASSERT_TRUE(queue.open("-wide; exit $(false)"));
    EXPECT_FALSE(queue.open("second"));
    EXPECT_TRUE(queue.write(start));
    EXPECT_TRUE(queue.write(kLargeDocument));
    EXPECT_TRUE(queue.close());

    EXPECT_EQ(spooler.arguments(), "[-d][-wide; exit $(false)][-o][raw]");
    EXPECT_TRUE(spooler.document() == std::string("\0\r\n\xFF", 4) + std::string(kLargeDocument.size(), '\x1B'));
}

TEST(PrintQueue, ASpoolerThatGivesUpIsAFailureAndNotASignal)
{
    const FakeSpooler spooler("exit 1");
    PrintQueue queue;

    ASSERT_TRUE(queue.open("unknown"));
    EXPECT_FALSE(queue.write(kLargeDocument));
    EXPECT_FALSE(queue.write(kLargeDocument));
    EXPECT_FALSE(queue.close());
}

TEST(PrintQueue, NothingOpensWithoutANameOrASpooler)
{
    const FakeSpooler spooler;
    PrintQueue queue;
    EXPECT_FALSE(queue.open(""));

    setenv("PATH", "/absent", 1);
    EXPECT_FALSE(queue.open("wide"));
    EXPECT_FALSE(queue.write(kLargeDocument));
    EXPECT_FALSE(queue.close());
}

} // namespace
} // namespace quorel::test
