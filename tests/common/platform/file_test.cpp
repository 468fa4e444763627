/*
 * Tests reading, probing and atomically replacing files on a real file system. A replacement is
 * written to a file without a name, or to a named temporary one where the file system refuses
 * that, and a rename then puts it in place of the target. Many tests therefore run the same steps
 * twice, the second time through withoutUnnamedFiles. Steps that change the process for good, such
 * as its umask, user or limits, run in a forked child whose exit status brings failures back.
 */
#include "common/platform/file.h"
#include "common/platform/file_replacement.h"
#include "support/held_lease.h"
#include "support/paused_calls.h"
#include "support/temp_folder.h"
#include "support/unnamed_files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>

namespace quorel::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::UnorderedElementsAre;

class Files : public testing::Test {
protected:
    // The names come in whatever order the directory gives them, so compare them without regard to
    // order. Hidden files are included, which is how left-over temporary files show up.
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

// The id of a process that has ended.
pid_t deadProcess()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child remains as a zombie and its id still counts as that
    // of an existing process.
    waitpid(child, nullptr, 0);
    return child;
}

// Runs `steps` in a child process, for changes to the process that cannot be undone. A failed expectation in it fails
// the test.
void inChildProcess(const std::function<void()>& steps)
{
    // Output still in the buffers would be copied into the child and come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        steps();
        std::fflush(nullptr);
        // The child must end here. If it returned, it would run the rest of the test a second
        // time, next to the parent. The exit code is all that the parent learns, as expectations
        // that fail in the child are recorded only in the child's memory.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that a signal ends has a nonzero status too, so a crash counts as a failure.
    EXPECT_EQ(status, 0) << "the child process failed";
}

// Runs `steps` in a child process whose file system refuses files without a name.
void withoutUnnamedFiles(const std::function<void()>& steps)
{
    inChildProcess([&] {
        // The refusal is checked before the steps run. If it did not work, they would quietly test
        // the way with unnamed files once more.
        EXPECT_TRUE(refuseUnnamedFiles());
        EXPECT_EQ(open("/tmp", O_TMPFILE | O_WRONLY, 0600), -1);
        EXPECT_EQ(errno, EOPNOTSUPP);
        steps();
    });
}

// As a sweep by a writer of another pid namespace finds the file: one that it cannot lock is in use.
bool isLocked(const char* path)
{
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // A flock lock belongs to the opening, not to the process, so this second opening is refused
    // even where the same process holds the lock. EWOULDBLOCK tells a lock in use from other
    // errors. A lock that is granted here ends with the close below.
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return locked;
}

// Longer than any call takes that does not wait.
constexpr unsigned kSecondsOfWaiting = 30;

// In a child process that ends when they wait longer than any opening may.
void withoutWaiting(const std::function<void()>& steps)
{
    inChildProcess([&] {
        // SIGALRM ends the child when the time is up, and inChildProcess reports that as a failure
        // instead of hanging.
        alarm(kSecondsOfWaiting);
        steps();
    });
}

bool mayGiveFilesAway()
{
    return geteuid() == 0;
}

// As the database manager keeps a file before it replaces it.
WriteStatus copy(const std::string& from, const std::string& to)
{
    // The access is asked of the opened source, so for a link it is that of the file behind it.
    // The text written is always "copied" and not the source's bytes, which lets a test tell the
    // new content from the old.
    const File source(from, File::Mode::Read);
    const std::optional<FileAccess> access = source.access();
    return access ? writeFileAtomically(to, "copied", *access) : WriteStatus::CannotOpen;
}

bool isRegularFile(const std::string& path)
{
    // symlink_status does not follow links, so a link to a regular file does not count as one.
    return fs::symlink_status(path).type() == fs::file_type::regular;
}

TEST_F(Files, ReadingTellsItsFailuresApart)
{
    // A NUL, a line end of CR LF and 0x1A have to come through unchanged. The length of 5 is given
    // because the string would otherwise end at the NUL.
    const std::string bytes("a\0\r\n\x1A", 5);
    const FileContent content = readFile(folder.write("file", bytes));

    EXPECT_EQ(content.status, ReadStatus::Read);
    EXPECT_EQ(content.bytes, bytes);
    // An empty file can be opened but gives NotRead, while probeFile below reports the same file
    // as opened.
    EXPECT_EQ(readFile(folder.write("empty", "")).status, ReadStatus::NotRead);
    EXPECT_EQ(readFile("/dev/zero").status, ReadStatus::OpenFailed);
    EXPECT_EQ(readFile(folder.pathOf("absent")).status, ReadStatus::CannotOpen);
    EXPECT_EQ(readFile(folder.path()).status, ReadStatus::CannotOpen);
    EXPECT_EQ(probeFile(folder.pathOf("empty")).status, OpenStatus::Opened);
    EXPECT_EQ(probeFile(folder.path()).status, OpenStatus::Absent);
}

TEST_F(Files, OnlyANameThatNothingHasIsAbsent)
{
    const std::string file = folder.write("file", "bytes");
    // The link points to itself, so opening it ends in ELOOP. Something has that name, which is
    // why the result is Failed and not Absent.
    fs::create_symlink("loop", folder.pathOf("loop"));
    // ENOENT, ENOTDIR and EISDIR count as Absent: no file goes by that name, even if a folder
    // does. The other errors count as Failed, like that of the name of 300 characters, which is
    // longer than the usual limit of 255.
    const struct {
        std::string path;
        OpenStatus status;
        int error;
    } cases[] = {
        {file, OpenStatus::Opened, 0},
        {folder.pathOf("absent"), OpenStatus::Absent, ENOENT},
        {file + "/inside", OpenStatus::Absent, ENOTDIR},
        {folder.path(), OpenStatus::Absent, EISDIR},
        {folder.pathOf(std::string(300, 'n')), OpenStatus::Failed, ENAMETOOLONG},
        {folder.pathOf("loop"), OpenStatus::Failed, ELOOP},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        const OpenResult result = probeFile(each.path);
        EXPECT_EQ(result.status, each.status);
        EXPECT_EQ(result.error, each.error);
    }

    const FileContent content = readFile(folder.pathOf("loop"));
    EXPECT_EQ(content.status, ReadStatus::OpenFailed);
    EXPECT_EQ(content.error, ELOOP);
}

// None of these waits for a writer to appear.
TEST_F(Files, ReadingTakesARegularFileAndWherePipesAreTakenAPipe)
{
    const std::string file = folder.write("file", "bytes");
    const std::string pipe = folder.pathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each case has one expected result per mode. They differ only for the pipe, which Read turns
    // down with kNotARegularFile and ReadFileOrPipe opens; a device and a folder are refused in
    // both.
    const struct {
        std::string path;
        OpenResult read;
        OpenResult readFileOrPipe;
    } cases[] = {
        {file, {OpenStatus::Opened}, {OpenStatus::Opened}},
        {pipe, {OpenStatus::Failed, kNotARegularFile}, {OpenStatus::Opened}},
        {"/dev/null", {OpenStatus::Failed, kNotARegularFile}, {OpenStatus::Failed, kNotARegularFile}},
        {folder.path(), {OpenStatus::Absent, EISDIR}, {OpenStatus::Absent, EISDIR}},
    };
    // Opening a pipe for reading normally blocks until a writer opens it too, and there is no
    // writer here.
    withoutWaiting([&] {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.path);
            for (const auto& [mode, expected] :
                 {std::pair(File::Mode::Read, each.read), std::pair(File::Mode::ReadFileOrPipe, each.readFileOrPipe)}) {
                const OpenResult result = File(each.path, mode).openResult();
                EXPECT_EQ(result.status, expected.status);
                EXPECT_EQ(result.error, expected.error);
            }
        }
        EXPECT_EQ(readFile(pipe).status, ReadStatus::OpenFailed);
    });
    EXPECT_EQ(describeFailedOpen(pipe, kNotARegularFile), pipe + " cannot be opened: Not a regular file");
}

// A pipe with no writer reads as empty, and one with a writer gives what it sends until the writer leaves.
TEST_F(Files, APipeIsReadUntilItsWriterLeaves)
{
    const std::string pipe = folder.pathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    withoutWaiting([&] {
        char byte = 0;
        EXPECT_EQ(std::fread(&byte, 1, 1, File(pipe, File::Mode::ReadFileOrPipe).get()), 0U);

        // With O_RDWR, Linux opens a pipe at once; with O_WRONLY the call would wait for a reader,
        // and none is open yet.
        const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(::write(writer, "sent", 4), 4);
        // The reader has to open before the writer closes: once nobody has the pipe open, the
        // bytes in it are lost.
        File reader(pipe, File::Mode::ReadFileOrPipe);
        close(writer);
        // Eight bytes are asked for and four were sent. The read ends because the writer has left,
        // which is an end of file and not an error.
        std::string bytes(8, '\0');
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), reader.get()));
        EXPECT_EQ(bytes, "sent");
        EXPECT_FALSE(std::ferror(reader.get()));
    });
}

// As a file server holds the files that its clients have open: the opening waits for the holder, then reads the file.
TEST_F(Files, AFileUnderALeaseIsReadOnceItsHolderGivesItUp)
{
    if (const std::optional<std::string> why = HeldLease::whyNone()) {
        GTEST_SKIP() << *why;
    }
    const std::string file = folder.write("file", "bytes");
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"readFile",
         [&] {
             const FileContent content = readFile(file);
             EXPECT_EQ(content.status, ReadStatus::Read);
             EXPECT_EQ(content.bytes, "bytes");
         }},
        {"probeFile", [&] { EXPECT_EQ(probeFile(file).status, OpenStatus::Opened); }},
        {"ReadFileOrPipe",
         [&] {
             File opened(file, File::Mode::ReadFileOrPipe);
             std::string bytes(5, '\0');
             EXPECT_TRUE(opened.read(bytes));
             EXPECT_EQ(bytes, "bytes");
         }},
    };
    for (const auto& [name, opening] : openings) {
        SCOPED_TRACE(name);
        // Each opening gets a new lease, because the opening before it has broken the last one.
        HeldLease lease(file);
        ASSERT_EQ(lease.failure(), "");
        opening();
        // An opening that met no lease would pass the checks as well, so the lease itself has to
        // confirm that it was broken.
        EXPECT_TRUE(lease.wasBroken());
    }
}

// Whatever a name opened as, a read waits for the bytes that it asks for.
TEST_F(Files, ReadsOfWhatWasOpenedWait)
{
    const std::string file = folder.write("file", "bytes");
    const std::string pipe = folder.pathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [path, mode] : {std::pair(file, File::Mode::Read), std::pair(file, File::Mode::ReadFileOrPipe),
                                     std::pair(pipe, File::Mode::ReadFileOrPipe)}) {
        SCOPED_TRACE(path);
        const File opened(path, mode);
        ASSERT_TRUE(opened.isOpen());
        // O_NONBLOCK lets a pipe be opened without waiting for a writer. If it stayed set, a read
        // would fail at once whenever the writer had nothing ready, instead of waiting for it.
        EXPECT_EQ(fcntl(fileno(opened.get()), F_GETFL) & O_NONBLOCK, 0);
    }
}

TEST_F(Files, ProgramsThatTheHostStartsInheritNone)
{
    // Write comes first because it creates the file that the reading modes need.
    for (const auto mode : {File::Mode::Write, File::Mode::Append, File::Mode::Read, File::Mode::ReadFileOrPipe}) {
        const File file(folder.pathOf("file"), mode);
        ASSERT_TRUE(file.isOpen());
        // With FD_CLOEXEC the descriptor closes when the process starts another program, which
        // would otherwise hold the file open.
        EXPECT_EQ(fcntl(fileno(file.get()), F_GETFD), FD_CLOEXEC);
    }
}

TEST_F(Files, AFullDiskShowsAtTheLatestOnClosing)
{
    // /dev/full can be opened, but what is written to it fails for lack of space. The eight bytes
    // of the first write fit into the buffer, so it still succeeds, and the error appears only
    // when close() empties the buffer.
    File file("/dev/full", File::Mode::Write);

    EXPECT_TRUE(file.write("buffered"));
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(file.write("closed"));
}

TEST_F(Files, ReplacingNeverLosesTheTarget)
{
    const std::string target = folder.write("target", "old");

    // A missing source has to fail without touching the target, so there is no moment at which the
    // target has been removed first.
    EXPECT_FALSE(replaceFile(folder.pathOf("absent"), target));
    EXPECT_EQ(folder.read("target"), "old");

    EXPECT_TRUE(replaceFile(folder.write("source", "new"), target));
    EXPECT_EQ(folder.read("target"), "new");

    EXPECT_TRUE(removeFile(target));
    EXPECT_FALSE(removeFile(target));
    // The source is gone as well, so replacing moved it and did not copy it.
    EXPECT_THAT(names(), testing::IsEmpty());
}

TEST_F(Files, AnAtomicWriteKeepsThePermissionsAndStepsAroundLeftovers)
{
    // A writer in this thread would try this name first, so it has to go on to another one. The id
    // is that of a running thread, which is why the sweep leaves the file alone.
    const std::string leftover = ".quorel-" + std::to_string(gettid()) + "-0.tmp";
    folder.write(leftover, "another writer's");
    // The old content is longer than the new, so a remainder of it would show.
    const std::string path = folder.write("file", "old and longer");
    fs::permissions(path, fs::perms(0640));

    EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written);

    EXPECT_EQ(folder.read("file"), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_THAT(names(), UnorderedElementsAre("file", leftover));
}

TEST_F(Files, AnAtomicWriteRemovesWhatDeadWritersLeftAndNothingElse)
{
    const std::string dead = std::to_string(deadProcess());
    const std::string alive = std::to_string(getpid());
    const std::string abandoned[] = {".quorel-" + dead + "-0.tmp", ".quorel-" + dead + "-17.tmp"};
    // Each of these misses one condition for removal. The first has the id of a living process, 0
    // is no process's id, and the last id is too large for any process; the others are misspelt in
    // one place.
    const std::string kept[] = {
        ".quorel-" + alive + "-0.tmp",
        ".quorel-" + dead + "-0.tmp~",
        "quorel-" + dead + "-0.tmp",
        ".quorel-" + dead + ".tmp",
        ".quorel-" + dead + "-.tmp",
        ".quorel--" + dead + "-0.tmp",
        ".quorel-0-0.tmp",
        ".quorel-" + dead + "-x.tmp",
        ".quorel-99999999999999999999-0.tmp",
    };
    for (const std::string& name : abandoned) {
        folder.write(name, "killed");
    }
    for (const std::string& name : kept) {
        folder.write(name, "someone's");
    }
    // The dead writer's id may be taken by one that another machine or namespace runs, which holds its file.
    const std::string held = ".quorel-" + dead + "-1.tmp";
    // The lock lasts as long as holder does, so it is still in force when the sweep of the write
    // below comes to this file.
    const File holder(folder.write(held, "being written"), File::Mode::Read);
    ASSERT_EQ(flock(fileno(holder.get()), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(writeFileAtomically(folder.pathOf("file"), "new"), WriteStatus::Written);

    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(expected.end(), {held, "file"});
    EXPECT_THAT(names(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Files, TheSweepTakesOnlyNamesSpeltAsAWriterSpellsThem)
{
    const std::string dead = std::to_string(deadProcess());
    // A lenient conversion to a number would accept many of the names to keep, such as those with
    // signs, spaces or leading zeros. 2147483648 is one more than a signed 32-bit number holds,
    // and 4294967296, cut to 32 bits, would pass for attempt 0.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".quorel-" + dead + "-0.tmp", true},
        {".quorel-" + dead + "-99.tmp", true},   // a writer's last attempt
        {".quorel-2147483647-0.tmp", true},      // the largest id there can be; threads stay far below it
        {".quorel-" + dead + "-100.tmp", false}, // beyond a writer's attempts
        {".quorel-" + dead + "-00.tmp", false},
        {".quorel-" + dead + "-07.tmp", false},
        {".quorel-0" + dead + "-0.tmp", false},
        {".quorel-+" + dead + "-0.tmp", false},
        {".quorel-" + dead + "-+0.tmp", false},
        {".quorel-" + dead + "--0.tmp", false},
        {".quorel- " + dead + "-0.tmp", false},
        {".quorel-" + dead + " -0.tmp", false},
        {".quorel-" + dead + "- 0.tmp", false},
        {".quorel-" + dead + "-0 .tmp", false},
        {".quorel--0.tmp", false},
        {".quorel-" + dead + "-0-0.tmp", false},
        {".quorel-" + dead + "-4294967296.tmp", false},
        {".quorel-2147483648-0.tmp", false},
        {".quorel-0x10-0.tmp", false},
        {".QUOREL-" + dead + "-0.TMP", false},
    };
    for (const auto& file : cases) {
        folder.write(file.name, "someone's");
    }

    EXPECT_EQ(writeFileAtomically(folder.pathOf("file"), "new"), WriteStatus::Written);

    for (const auto& file : cases) {
        EXPECT_EQ(folder.has(file.name), !file.removed) << file.name;
    }
}

TEST_F(Files, WhereUnnamedFilesAreRefusedANamedOneServes)
{
    const std::string path = folder.write("file", "old and longer");
    fs::permissions(path, fs::perms(0640));
    fs::create_directory(folder.pathOf("folder"));

    withoutUnnamedFiles([&] {
        // The id has to be read inside the child, whose thread has another one than the parent's.
        // A name made outside would not be in the writer's way.
        const std::string leftover = ".quorel-" + std::to_string(gettid()) + "-0.tmp";
        folder.write(leftover, "another writer's");

        EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written);
        // A temporary file can be made beside the folder, but a rename cannot put it in the
        // folder's place, hence NotWritten. Where the parent folder is absent, not even the
        // temporary file can be made, hence CannotOpen.
        EXPECT_EQ(writeFileAtomically(folder.pathOf("folder"), "new"), WriteStatus::NotWritten);
        EXPECT_EQ(writeFileAtomically(folder.pathOf("absent/file"), "new"), WriteStatus::CannotOpen);

        EXPECT_EQ(folder.read("file"), "new");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
        EXPECT_THAT(names(), UnorderedElementsAre("file", "folder", leftover));
    });
}

TEST_F(Files, ATemporaryNameStaysLockedUntilTheRenameTakesItAway)
{
    const std::string path = folder.write("file", "old");
    const auto replaceWhileLooking = [&] {
        std::atomic<int> renames = 0;
        // The callback runs just before the rename, while the temporary name is there for others
        // to see. A sweep that could lock the file at that moment might take it for a leftover and
        // remove it.
        ASSERT_TRUE(runBeforeEachRename([&](const char* source) {
            ++renames;
            EXPECT_THAT(source, testing::HasSubstr("/.quorel-"));
            EXPECT_TRUE(isLocked(source)) << source;
        }));

        EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written);

        // Without this count the test would also pass if the callback had not run and nothing had
        // been looked at.
        EXPECT_EQ(renames, 1);
        EXPECT_EQ(folder.read("file"), "new");
    };

    inChildProcess(replaceWhileLooking);
    withoutUnnamedFiles(replaceWhileLooking);
}

TEST_F(Files, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (!mayGiveFilesAway()) {
        GTEST_SKIP() << "only a privileged process may give a file to another owner";
    }
    const std::string path = folder.write("file", "old");
    fs::permissions(path, fs::perms(0640));
    const auto replaceFileOf = [&](const Owner& owner) {
        ASSERT_EQ(chown(path.c_str(), owner.first, owner.second), 0);

        EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written);

        EXPECT_EQ(folder.read("file"), "new");
        EXPECT_EQ(ownerOf(path), owner);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    };

    // The second run has another owner and group than the first, so it cannot pass on what the
    // first one left behind.
    replaceFileOf({4321, 8765});
    withoutUnnamedFiles([&] { replaceFileOf({5432, 9876}); });

    // A new file is the writer's.
    EXPECT_EQ(writeFileAtomically(folder.pathOf("new"), "new"), WriteStatus::Written);
    EXPECT_EQ(ownerOf(folder.pathOf("new")), Owner(geteuid(), getegid()));
}

TEST_F(Files, AWriterWithoutPrivilegeKeepsWhatItMayAndStillWrites)
{
    if (!mayGiveFilesAway()) {
        GTEST_SKIP() << "only a privileged process may become another user";
    }
    constexpr uid_t writer = 4321;
    constexpr gid_t writersGroup = 4321;
    constexpr gid_t sharedGroup = 8765;
    constexpr uid_t someoneElse = 5432;
    constexpr gid_t foreignGroup = 9876;
    // An ordinary user cannot give a file to another user, but can give it to a group that he
    // belongs to. So "shared" keeps its group and changes its owner, "own" keeps both, and
    // "foreign" becomes the writer's in both respects.
    const struct {
        const char* name;
        Owner before;
        Owner after;
    } cases[] = {
        {"shared", {someoneElse, sharedGroup}, {writer, sharedGroup}},
        {"own", {writer, sharedGroup}, {writer, sharedGroup}},
        {"foreign", {someoneElse, foreignGroup}, {writer, writersGroup}},
    };
    for (const auto& file : cases) {
        const std::string path = folder.write(file.name, "old");
        ASSERT_EQ(chown(path.c_str(), file.before.first, file.before.second), 0);
        fs::permissions(path, fs::perms(0640));
    }
    // The child becomes an ordinary user below, and it needs write permission in the folder to
    // create the temporary file and rename it.
    fs::permissions(folder.path(), fs::perms::all);

    inChildProcess([&] {
        const gid_t groups[] = {writersGroup, sharedGroup};
        // The order matters: setuid gives up the privilege that changing the groups needs, so it
        // has to come last.
        ASSERT_EQ(setgroups(std::size(groups), groups), 0);
        ASSERT_EQ(setgid(writersGroup), 0);
        ASSERT_EQ(setuid(writer), 0);
        for (const auto& file : cases) {
            const std::string path = folder.pathOf(file.name);

            EXPECT_EQ(writeFileAtomically(path, "new"), WriteStatus::Written) << file.name;

            EXPECT_EQ(folder.read(file.name), "new") << file.name;
            EXPECT_EQ(ownerOf(path), file.after) << file.name;
            // The permissions stay at 0640 even where the owner or the group could not be kept.
            EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640)) << file.name;
        }
    });
}

TEST_F(Files, ACopyIsNoEasierToReadThanItsSource)
{
    const struct {
        const char* name;
        fs::perms permissions;
    } sources[] = {{"owner's", fs::perms(0600)}, {"group's", fs::perms(0640)}, {"read-only", fs::perms(0400)}};
    for (const auto& source : sources) {
        fs::permissions(folder.write(source.name, "bytes"), source.permissions);
        fs::create_symlink(source.name, folder.pathOf(std::string("link to ") + source.name));
    }
    const auto copyEach = [&](const std::string& prefix) {
        // Creation alone would give 0644.
        umask(022);
        for (const auto& source : sources) {
            SCOPED_TRACE(source.name);
            const std::string copied = folder.pathOf(prefix + "copy of " + source.name);
            const std::string replaced = folder.write(prefix + "replaced by " + source.name, "old");
            // The target starts out open to all, so permissions kept from it instead of taken from
            // the source would show.
            fs::permissions(replaced, fs::perms(0666));

            EXPECT_EQ(copy(folder.pathOf(std::string("link to ") + source.name), copied), WriteStatus::Written);
            EXPECT_EQ(copy(folder.pathOf(source.name), replaced), WriteStatus::Written);

            EXPECT_EQ(fs::status(copied).permissions(), source.permissions);
            EXPECT_EQ(fs::status(replaced).permissions(), source.permissions);
            EXPECT_EQ(contentOf(replaced), "copied");
        }
    };

    inChildProcess([&] { copyEach(""); });
    // The files of the first child stay on the disk, so the prefix gives the second run names that
    // do not exist yet.
    withoutUnnamedFiles([&] { copyEach("named "); });
}

TEST_F(Files, ACopyTakesTheOwnerAndGroupOfItsSource)
{
    if (!mayGiveFilesAway()) {
        GTEST_SKIP() << "only a privileged process may give a file to another owner";
    }
    const Owner owner(4321, 8765);
    const std::string source = folder.write("source", "bytes");
    ASSERT_EQ(chown(source.c_str(), owner.first, owner.second), 0);
    fs::permissions(source, fs::perms(0640));
    fs::create_symlink("source", folder.pathOf("link"));
    const auto copyTo = [&](const std::string& name) {
        EXPECT_EQ(copy(folder.pathOf("link"), folder.pathOf(name)), WriteStatus::Written);

        EXPECT_EQ(ownerOf(folder.pathOf(name)), owner);
        EXPECT_EQ(fs::status(folder.pathOf(name)).permissions(), fs::perms(0640));
    };

    copyTo("copy");
    withoutUnnamedFiles([&] { copyTo("named copy"); });
}

TEST_F(Files, AReplacedLinkKeepsNothingOfItsTargetAndLeavesItAsItWas)
{
    // The targets lie in a folder of their own, so that anything written through a link shows
    // there.
    const TempFolder elsewhere;
    const std::string target = elsewhere.write("target", "someone else's");
    fs::permissions(target, fs::perms(0600));
    const auto replaceLinks = [&](const std::string& prefix) {
        umask(022);
        // The link to "absent" leads nowhere. A writer that followed it would create that file
        // instead of replacing the link.
        for (const char* pointsTo : {"target", "absent"}) {
            SCOPED_TRACE(pointsTo);
            const std::string link = folder.pathOf(prefix + pointsTo);
            fs::create_symlink(elsewhere.pathOf(pointsTo), link);

            EXPECT_EQ(writeFileAtomically(link, "new"), WriteStatus::Written);

            EXPECT_TRUE(isRegularFile(link));
            EXPECT_EQ(contentOf(link), "new");
            // 0644 is what creation gives under the umask, 0666 without 022. The link is thus
            // treated like a name with no file before it, and the 0600 of its target is not taken
            // over.
            EXPECT_EQ(fs::status(link).permissions(), fs::perms(0644));
        }
        EXPECT_EQ(elsewhere.read("target"), "someone else's");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
        EXPECT_FALSE(elsewhere.has("absent"));
    };

    inChildProcess([&] { replaceLinks(""); });
    withoutUnnamedFiles([&] { replaceLinks("named "); });
}

TEST_F(Files, UntilAFileHasTheAccessThatItTakesNoOneElseMayOpenIt)
{
    const std::string source = folder.write("source", "bytes");
    fs::permissions(source, fs::perms(0640));
    const std::string replaced = folder.write("replaced", "old");
    fs::permissions(replaced, fs::perms(0640));
    const auto writeWhileLooking = [&] {
        // Creation alone would let anyone in.
        umask(0);
        std::atomic<int> changes = 0;
        // The callback sees the file just before its owner changes, when it does not yet have its
        // final access.
        ASSERT_TRUE(runBeforeEachChangeOfOwner([&](int descriptor) {
            ++changes;
            struct stat status = {};
            EXPECT_EQ(fstat(descriptor, &status), 0);
            // Whoever opens the file at this moment keeps it open after the permissions are
            // tightened, so group and others must be shut out from the start. With a umask of 0,
            // the mode given at creation has to see to that.
            EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0U);
        }));

        EXPECT_EQ(copy(source, folder.pathOf("copy")), WriteStatus::Written);
        EXPECT_EQ(writeFileAtomically(replaced, "new"), WriteStatus::Written);

        // Two files are written, and each has to pass through the callback at least once;
        // otherwise the checks in it would have seen nothing.
        EXPECT_GE(changes, 2);
        EXPECT_EQ(fs::status(folder.pathOf("copy")).permissions(), fs::perms(0640));
        EXPECT_EQ(fs::status(replaced).permissions(), fs::perms(0640));
    };

    inChildProcess(writeWhileLooking);
    withoutUnnamedFiles(writeWhileLooking);
}

TEST_F(Files, AFailedAtomicWriteLeavesTheOldFileAndNoOther)
{
    const std::string path = folder.write("file", "old");
    fs::create_directory(folder.pathOf("folder"));

    EXPECT_EQ(writeFileAtomically(folder.pathOf("absent/file"), "new"), WriteStatus::CannotOpen);
    EXPECT_EQ(writeFileAtomically(folder.pathOf("folder"), "new"), WriteStatus::NotWritten);

    const auto writeToASmallDisk = [&] {
        // No file may grow beyond 4 bytes, and the text has 20. By default SIGXFSZ would end the
        // process at that point; with the signal ignored, the write fails with an error that the
        // writer can handle.
        const rlimit limit{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the WriteStatus out, as nothing else of this process reaches the
        // test.
        _exit(static_cast<int>(writeFileAtomically(path, "more than four bytes")));
    };
    // EXPECT_EXIT runs the call in a child process, so the size limit does not hold for the tests
    // that follow.
    EXPECT_EXIT(writeToASmallDisk(), testing::ExitedWithCode(static_cast<int>(WriteStatus::NotWritten)), "");

    EXPECT_EQ(folder.read("file"), "old");
    // The temporary files of the failed writes must be gone too, including that of the child,
    // which ended right after its write.
    EXPECT_THAT(names(), UnorderedElementsAre("file", "folder"));
}

} // namespace
} // namespace quorel::test
