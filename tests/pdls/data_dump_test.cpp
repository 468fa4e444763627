/*
 * Checks how a sink turns writes of different sizes into chunks of its cadence, first through a
 * callback and then through a real file and a fake printer queue. Write collects bytes and passes
 * on full chunks, Flush and Close pass on the remainder, and Close then makes the callback's one
 * call without data. A chunk refused during Write raises HasError, and a copy file receives what
 * the callback was offered.
 */
#include "pdls/sinks/file_data_dump.h"
#include "pdls/sinks/printer_data_dump.h"
#include "support/fake_spooler.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;

TEST(CallbackSink, DeliversChunksOfTheCadenceAndThenTheEnd)
{
    // In the first case abc is held, def completes abcd and leaves ef, and gh completes efgh. A
    // cadence of 0 holds nothing back: each write is a chunk of its own, even an empty one.
    const struct {
        uint32_t cadence;
        std::vector<std::string> writes;
        std::vector<std::string> chunks;
    } cases[] = {
        {4, {"abc", "def", "gh"}, {"abcd", "efgh"}},
        {4, {"abcdefghij"}, {"abcd", "efgh", "ij"}},
        {4, {"a", "", "bcdefghijklm"}, {"abcd", "efgh", "ijkl", "m"}},
        {1, {"ab"}, {"a", "b"}},
        {0, {"abcde", "", "f"}, {"abcde", "", "f"}},
    };
    for (const auto& [cadence, writes, chunks] : cases) {
        RecordingSink sink(cadence);
        for (const std::string& text : writes) {
            EXPECT_TRUE(sink.dump.Write(bytesOf(text)));
        }
        EXPECT_EQ(sink.callsWithoutData, 0);
        sink.dump.Close();
        EXPECT_EQ(sink.chunks, chunks);
        EXPECT_EQ(sink.callsWithoutData, 1);
    }
}

TEST(CallbackSink, AFlushDeliversEvenNothing)
{
    RecordingSink sink(4);
    sink.dump.Write(bytesOf("ab"));
    EXPECT_TRUE(sink.dump.Flush());
    EXPECT_TRUE(sink.dump.Flush());
    EXPECT_THAT(sink.chunks, ElementsAre("ab", ""));
}

TEST(CallbackSink, ARefusedChunkIsCopiedAndIsTheLastCall)
{
    const TempFolder folder;
    platform::File copy(folder.pathOf("copy"), platform::File::Mode::Write);
    RecordingSink sink(4);
    sink.dump.SetCopyFile(copy.get());
    sink.acceptedChunks = 1;

    // The callback is offered efgh, refuses it and is not called again, so ij is dropped and Close
    // makes no end call. The copy still holds the refused chunk.
    EXPECT_FALSE(sink.dump.Write(bytesOf("abcdefghij")));
    EXPECT_TRUE(sink.dump.HasError());
    EXPECT_FALSE(sink.dump.Write(bytesOf("klmnop")));
    sink.dump.Close();
    copy.close();

    EXPECT_THAT(sink.chunks, ElementsAre("abcd", "efgh"));
    EXPECT_EQ(sink.callsWithoutData, 0);
    EXPECT_EQ(folder.read("copy"), "abcdefgh");
}

TEST(CallbackSink, TheEndStillComesWhenDisabledOrWhenOnlyTheLastChunkIsRefused)
{
    const TempFolder folder;
    platform::File copy(folder.pathOf("copy"), platform::File::Mode::Write);
    RecordingSink disabled(4);
    disabled.dump.SetCopyFile(copy.get());
    EXPECT_TRUE(disabled.dump.Write(bytesOf("abcdef")));
    // The ef still held is dropped here, and later writes report success without delivering
    // anything.
    disabled.dump.Disable();
    EXPECT_TRUE(disabled.dump.Write(bytesOf("ghijkl")));
    EXPECT_TRUE(disabled.dump.Flush());
    disabled.dump.Close();
    copy.close();
    EXPECT_THAT(disabled.chunks, ElementsAre("abcd"));
    EXPECT_EQ(disabled.callsWithoutData, 1);
    EXPECT_EQ(folder.read("copy"), "abcd");

    // Here ab waits for Close, so the refusal falls inside Close, which still makes the end call.
    RecordingSink refusing(4);
    refusing.acceptedChunks = 0;
    refusing.dump.Write(bytesOf("ab"));
    refusing.dump.Close();
    EXPECT_EQ(refusing.callsWithoutData, 1);
}

TEST(FileSink, WritesTheFileAndNoticesAFailure)
{
    const TempFolder folder;
    CFileDataDump file(folder.pathOf("job.prn"), 4);
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.Write(bytesOf("abcdef")));
    file.Close();
    EXPECT_EQ(folder.read("job.prn"), "abcdef");

    EXPECT_FALSE(CFileDataDump(folder.pathOf("missing/job.prn"), 4).Open());
    CFileDataDump full("/dev/full", 4);
    ASSERT_TRUE(full.Open());
    // Six bytes exceed the cadence of 4, so Write itself already reaches the full device and can
    // report the failure before Close.
    EXPECT_FALSE(full.Write(bytesOf("abcdef")));
    EXPECT_TRUE(full.HasError());
}

TEST(PrinterSink, SendsOneDocumentToTheQueue)
{
    const FakeSpooler spooler;
    CPrinterDataDump printer("plotter", 4);
    ASSERT_TRUE(printer.Open());
    EXPECT_TRUE(printer.Write(bytesOf("abcdef")));
    printer.Close();
    EXPECT_EQ(spooler.document(), "abcdef");
}

} // namespace
} // namespace quorel::test
