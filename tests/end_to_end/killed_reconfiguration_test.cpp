// A host killed while it reconfigures: the files that it was writing stay whole, and nothing of its own stays behind.
#include "config/dat/dat_file_coder.h"
#include "end_to_end/reconfigure_fixture.h"
#include "support/unnamed_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

enum class FileSystem { WithUnnamedFiles, WithoutUnnamedFiles };

constexpr const char* kDatabaseFiles[] = {"Test Printer_1_quorel_active.dat",
                                          "Test Printer_1_quorel_active_backup.dat"};

constexpr int kTimedReconfigurations = 20;
constexpr int kKills = 40;
constexpr int kEndless = 1'000'000;
constexpr std::chrono::microseconds kLatestKill{100'000};
constexpr unsigned kSeed = 20240611;

std::string settingsOf(const std::string& mediumName)
{
    const std::string mode = "<Mode Passes='6'/>";
    return media(medium(mediumName, supportedModes(mode) + halftonePath(mode)));
}

int endOf(pid_t process)
{
    int status = -1;
    waitpid(process, &status, 0);
    return status;
}

class KilledReconfiguration : public ReconfigureFixture, public testing::WithParamInterface<FileSystem> {
protected:
    // A process that reconfigures `times` times, one medium and then the other, and ends with 0 when every one
    // succeeded.
    pid_t startReconfiguring(int times) const
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            bool succeeded = GetParam() == FileSystem::WithUnnamedFiles || refuseUnnamedFiles();
            for (int done = 0; done < times; ++done) {
                succeeded = reconfigure(m_settings[done % 2], TAVRIN_RECONFIGURE_ALL) == TAVRIN_OK && succeeded;
            }
            _exit(succeeded ? 0 : 1);
        }
        return child;
    }

    // Each file of the printer database that is there decodes to a whole document.
    void expectWholeFiles() const
    {
        for (const char* name : kDatabaseFiles) {
            if (folder.has(name)) {
                const std::optional<std::string> document = decodeDatImage(folder.read(name));
                ASSERT_TRUE(document.has_value()) << name;
                EXPECT_THAT(*document, AllOf(StartsWith("<?xml"), EndsWith("</Configuration>"))) << name;
            }
        }
    }

    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with(".quorel-")) {
                found.push_back(entry.path().filename());
            }
        }
        return found;
    }

private:
    const std::string m_settings[2] = {settingsOf("Canvas"), settingsOf("Paper")};
};

TEST_P(KilledReconfiguration, LeavesWholeFilesAndNoTemporaryOne)
{
    use(flexiblePrinter().standardMode());

    // The kills fall anywhere in the first three reconfigurations of a process, however slow the disk.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(endOf(startReconfiguring(kTimedReconfigurations)), 0);
    const auto each = (std::chrono::steady_clock::now() - start) / kTimedReconfigurations;
    const auto latest = std::min<std::chrono::microseconds>(
        std::chrono::duration_cast<std::chrono::microseconds>(3 * each), kLatestKill);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int64_t> moment(0, latest.count());

    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = startReconfiguring(kEndless);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(writer, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(endOf(writer))) << "the process ended before it was killed";
        expectWholeFiles();
    }

    // The next writer clears away what the last one left.
    ASSERT_EQ(endOf(startReconfiguring(1)), 0);
    expectWholeFiles();
    EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
    EXPECT_THAT(temporaryFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KilledReconfiguration,
                         testing::Values(FileSystem::WithUnnamedFiles, FileSystem::WithoutUnnamedFiles),
                         [](const auto& test) {
                             return test.param == FileSystem::WithUnnamedFiles ? "WithUnnamedFiles"
                                                                               : "WithoutUnnamedFiles";
                         });

} // namespace
} // namespace quorel::test
