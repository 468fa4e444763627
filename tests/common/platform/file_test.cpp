#include "common/platform/file.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace quorel::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::UnorderedElementsAre;

class Files : public testing::Test {
protected:
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            found.push_back(entry.path().filename());
        }
        return found;
    }

    TempFolder folder;
};

TEST_F(Files, ReadingTellsItsFailuresApart)
{
    const std::string bytes("a\0\r\n\x1A", 5);
    const FileContent content = readFile(folder.write("file", bytes));

    EXPECT_EQ(content.status, ReadStatus::Read);
    EXPECT_EQ(content.bytes, bytes);
    EXPECT_EQ(readFile(folder.write("empty", "")).status, ReadStatus::NotRead);
    EXPECT_EQ(readFile("/dev/zero").status, ReadStatus::NotRead);
    EXPECT_EQ(readFile(folder.pathOf("absent")).status, ReadStatus::CannotOpen);
    EXPECT_EQ(readFile(folder.path()).status, ReadStatus::CannotOpen);
    EXPECT_TRUE(fileOpens(folder.pathOf("empty")));
    EXPECT_FALSE(fileOpens(folder.path()));
}

TEST_F(Files, ProgramsThatTheHostStartsInheritNone)
{
    for (const auto mode : {File::Mode::CreateNew, File::Mode::Read, File::Mode::Write, File::Mode::Append}) {
        const File file(folder.pathOf("file"), mode);
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(fcntl(fileno(file.get()), F_GETFD), FD_CLOEXEC);
    }
}

TEST_F(Files, AFullDiskShowsAtTheLatestOnClosing)
{
    File file("/dev/full", File::Mode::Write);

    EXPECT_TRUE(file.write("buffered"));
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(file.write("closed"));
}

TEST_F(Files, ReplacingNeverLosesTheTarget)
{
    const std::string target = folder.write("target", "old");

    EXPECT_FALSE(replaceFile(folder.pathOf("absent"), target));
    EXPECT_EQ(folder.read("target"), "old");

    EXPECT_TRUE(replaceFile(folder.write("source", "new"), target));
    EXPECT_EQ(folder.read("target"), "new");

    EXPECT_TRUE(removeFile(target));
    EXPECT_FALSE(removeFile(target));
    EXPECT_THAT(names(), testing::IsEmpty());
}

TEST_F(Files, AnAtomicWriteKeepsThePermissionsAndStepsAroundLeftovers)
{
    const std::string leftover = ".quorel-" + std::to_string(gettid()) + "-0.tmp";
    folder.write(leftover, "another writer's");
    const std::string path = folder.write("file", "old and longer");
    fs::permissions(path, fs::perms(0640));

    EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written);

    EXPECT_EQ(folder.read("file"), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_THAT(names(), UnorderedElementsAre("file", leftover));
}

TEST_F(Files, AFailedAtomicWriteLeavesTheOldFileAndNoOther)
{
    const std::string path = folder.write("file", "old");
    fs::create_directory(folder.pathOf("folder"));

    EXPECT_EQ(writeFileAtomically(folder.pathOf("absent/file"), "new"), WriteStatus::CannotOpen);
    EXPECT_EQ(writeFileAtomically(folder.pathOf("folder"), "new"), WriteStatus::NotWritten);

    const auto writeToASmallDisk = [&] {
        const rlimit limit{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(static_cast<int>(writeFileAtomically(path, "more than four bytes")));
    };
    EXPECT_EXIT(writeToASmallDisk(), testing::ExitedWithCode(static_cast<int>(WriteStatus::NotWritten)), "");

    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_THAT(names(), UnorderedElementsAre("file", "folder"));
}

} // namespace
} // namespace quorel::test
