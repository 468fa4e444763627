// A file that is there but does not open is reported, and never taken for one that is absent. No opening waits for a
// pipe's writer, and a file that a lease holds is read once its holder gives it up.
#include "end_to_end/failing_opens.h"
#include "end_to_end/reconfigure_fixture.h"
#include "support/held_lease.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kActiveName = "Test Printer_1_quorel_active.dat";
constexpr const char* kBackupName = "Test Printer_1_quorel_active_backup.dat";

// Failures that say nothing of whether the file is there, with the code of the calls whose own argument names the
// file that does not open. Only lack of memory has a code of its own.
const struct OpenFailure {
    const char* name;
    int error;
    ApiResultCode mediaSettingsFile;
    ApiResultCode dataFolder;
} kFailures[] = {
    {"ENOMEM", ENOMEM, TAVRIN_E_NO_RESOURCES, TAVRIN_E_NO_RESOURCES},
    {"EMFILE", EMFILE, TAVRIN_E_MEDIA_SETTINGS, TAVRIN_E_DATABASE},
    {"EIO", EIO, TAVRIN_E_MEDIA_SETTINGS, TAVRIN_E_DATABASE},
};

std::string mediumSettings(const std::string& id)
{
    const std::string mode = "<Mode Passes='6'/>";
    return media(medium(id, supportedModes(mode) + halftonePath(mode)));
}

// Longer than any call takes that does not wait.
constexpr unsigned kSecondsOfWaiting = 30;

// Sends a document into a pipe while the library reads it: the pipe has a writer from the start, and the writer
// leaves once another descriptor of the process has the pipe open, so that the reader sees the whole document end.
class PipeWriter {
public:
    PipeWriter(const std::string& pipe, const std::string& document) : m_descriptor(open(pipe.c_str(), O_RDWR))
    {
        EXPECT_EQ(write(m_descriptor, document.data(), document.size()), static_cast<ssize_t>(document.size()));
        m_leaving = std::thread([this] {
            while (!isOpenedElsewhere()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            close(m_descriptor);
        });
    }
    ~PipeWriter() { m_leaving.join(); }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    bool isOpenedElsewhere() const
    {
        struct stat own = {};
        fstat(m_descriptor, &own);
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            struct stat other = {};
            if (entry.path().filename() != std::to_string(m_descriptor) && stat(entry.path().c_str(), &other) == 0 &&
                other.st_ino == own.st_ino && other.st_dev == own.st_dev) {
                return true;
            }
        }
        return false;
    }

    int m_descriptor;
    std::thread m_leaving;
};

class OpenFailures : public ReconfigureFixture {
protected:
    void SetUp() override { use(flexiblePrinter()); }

    ApiResultCode createContext(ContextHandle& created) const { return CreateContext("1", kModel, &created); }

    // In a process of their own, which ends when they wait.
    void withoutWaiting(const std::function<void()>& steps)
    {
        inAnotherProcess([&] {
            alarm(kSecondsOfWaiting);
            steps();
            alarm(0);
        });
    }

    // In place of the file of that name, which comes back afterwards.
    void withPipeFor(const char* name, const std::function<void()>& steps)
    {
        const std::string path = folder.pathOf(name);
        const bool existed = folder.has(name);
        const std::string content = existed ? folder.read(name) : "";
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        steps();
        std::filesystem::remove(path);
        if (existed) {
            folder.write(name, content);
        }
    }

    // Runs `call` while the file of that name is under a lease, which its opening breaks.
    void underLease(const char* name, const std::function<void()>& call) const
    {
        HeldLease lease(folder.pathOf(name));
        ASSERT_EQ(lease.failure(), "") << name;
        call();
        EXPECT_TRUE(lease.wasBroken()) << name << " was not opened";
    }
};

TEST_F(OpenFailures, AReconfigurationThatCannotKeepTheActiveFileChangesNothingOnDisk)
{
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        use(flexiblePrinter());
        ASSERT_EQ(reconfigure(mediumSettings("Canvas"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
        const std::string active = folder.read(kActiveName);
        {
            const FailingOpens failing(kActiveName, failure.error);
            EXPECT_EQ(reconfigure(mediumSettings("Paper"), TAVRIN_RECONFIGURE_ALL), TAVRIN_E_NO_RESOURCES);
        }
        EXPECT_EQ(folder.read(kActiveName), active);
        EXPECT_FALSE(folder.has(kBackupName));

        EXPECT_EQ(reconfigure(mediumSettings("Paper"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
        EXPECT_EQ(folder.read(kBackupName), active);
    }
}

// When the reconfiguration is the process's first load of a model, the load meets the file first.
TEST_F(OpenFailures, AFirstReconfigurationThatCannotOpenTheActiveFileGivesTheLoadsCode)
{
    const std::string settings = mediumSettings("Paper");
    inAnotherProcess([&] { ASSERT_EQ(ReconfigureMediaSettingsByBuffer(kModel, settings.c_str(), 0), TAVRIN_OK); });
    const std::string active = folder.read("quorel_active.dat");
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        inAnotherProcess([&] {
            const FailingOpens failing("quorel_active.dat", failure.error);
            EXPECT_EQ(ReconfigureMediaSettingsByBuffer(kModel, settings.c_str(), 0), TAVRIN_E_DATABASE);
        });
        EXPECT_EQ(folder.read("quorel_active.dat"), active);
        EXPECT_FALSE(folder.has("quorel_active_backup.dat"));
    }
}

TEST_F(OpenFailures, AFirstLoadThatCannotOpenTheActiveFileFailsAndLeavesItToTheNextLoad)
{
    inAnotherProcess([&] {
        context = newContext("1", kModel);
        ASSERT_EQ(reconfigure(mediumSettings("Canvas"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
    });
    const std::string active = folder.read(kActiveName);
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        inAnotherProcess([&] {
            ContextHandle created = nullptr;
            {
                const FailingOpens failing(kActiveName, failure.error);
                EXPECT_EQ(createContext(created), TAVRIN_E_DATABASE);
                EXPECT_EQ(created, INVALID_CONTEXT);
            }
            // The medium of the active file is kept only if this load read it.
            context = newContext("1", kModel);
            ASSERT_EQ(reconfigure(mediumSettings("Paper"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
            EXPECT_THAT(activeDocument(), AllOf(HasSubstr("Canvas"), HasSubstr("Paper")));

            const FailingOpens failing(kActiveName, failure.error);
            EXPECT_EQ(createContext(created), TAVRIN_OK) << "a later load does not read the active file";
        });
        folder.write(kActiveName, active);
    }
}

TEST_F(OpenFailures, ALoadThatCannotOpenADatabaseFileFails)
{
    folder.write("quorel.dat", datImageOf(databaseDocument({PrinterBuilder(kModel).disabled()})));
    folder.write("enablePrinterList.dat", datImageOf(std::string("<L><M><N>") + kModel + "</N></M></L>"));
    for (const char* file : {"quorel.dat", "enablePrinterList.dat"}) {
        for (const OpenFailure& failure : kFailures) {
            SCOPED_TRACE(std::string(file) + " " + failure.name);
            inAnotherProcess([&] {
                {
                    const FailingOpens failing(file, failure.error);
                    ContextHandle created = nullptr;
                    EXPECT_EQ(createContext(created), TAVRIN_E_DATABASE);
                    _TPrinterInfo info{};
                    EXPECT_EQ(QueryPrinterInfo(kModel, &info, nullptr), TAVRIN_E_DATABASE);
                }
                printerInfo(kModel);
            });
        }
    }

    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        const FailingOpens failing("quorel.dat", failure.error);
        uint32_t count = 0;
        EXPECT_EQ(QuerySupportedPrinters(nullptr, &count, nullptr),
                  failure.error == ENOMEM ? TAVRIN_E_NO_RESOURCES : TAVRIN_E_DATABASE);
        EXPECT_EQ(count, 0U);
    }
}

// The name is then read as the document, which it is not, and the log says why the file was not read.
TEST_F(OpenFailures, AMediaSettingsFileThatDoesNotOpenIsRefusedWithTheReason)
{
    const std::string file = folder.write("media.xml", mediumSettings("Canvas"));
    const std::string before = printerInfoXml(kModel, nullptr, context);
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        inAnotherProcess([&] {
            switchLogOn("Error");
            {
                const FailingOpens failing("media.xml", failure.error);
                EXPECT_EQ(ReconfigureMediaSettingsByFile(kModel, file.c_str()), failure.mediaSettingsFile);
            }
            EXPECT_FALSE(folder.has("quorel_active.dat"));
            if (failure.error != ENOMEM) {
                EXPECT_THAT(takeLog(), testing::Contains("ERROR CLibraryOperations::readInputMediaSettingFileOrData: " +
                                                         file + " cannot be opened: " + std::strerror(failure.error)));
            }
        });
    }
    EXPECT_EQ(printerInfoXml(kModel, nullptr, context), before);
}

// A text without "<" holds no markup, so it was meant as a name, and the log says why nothing of that name opened. One
// with markup is taken for a name only where its opening failed for a reason that is none of its own.
TEST_F(OpenFailures, TheLogSaysWhyANameDidNotOpen)
{
    const std::string file = folder.write("media.xml", mediumSettings("Canvas"));
    const struct {
        std::string text;
        int error; // of the opening, where the system's own is not meant
        const char* reason;
    } cases[] = {
        {folder.pathOf("misspelt.xml"), 0, std::strerror(ENOENT)},
        {file + "/media.xml", 0, std::strerror(ENOTDIR)},
        {folder.path(), 0, std::strerror(EISDIR)},
        {folder.pathOf(std::string(300, 'n')), 0, std::strerror(ENAMETOOLONG)},
        {"/dev/null", 0, "Not a regular file"},
        {"<Media><Medium/>", EACCES, std::strerror(EACCES)},
        {"<Media", 0, nullptr},
        {"<Media><Medium/>", 0, nullptr},
    };
    const std::string parseFailure =
        "ERROR CLibraryOperations::getReconfiguredData: Result: Could not Parse MediaInformation File Successfully";
    inAnotherProcess([&] {
        switchLogOn("Error");
        context = newContext("1", kModel);
        for (const auto& each : cases) {
            SCOPED_TRACE(each.text.substr(0, 80));
            {
                const FailingOpens failing(each.text.substr(each.text.rfind('/') + 1), each.error);
                EXPECT_EQ(ReconfigureMediaSettingsByFile_Context(kModel, each.text.c_str(), context),
                          TAVRIN_E_MEDIA_SETTINGS);
            }
            std::vector<std::string> expected;
            if (each.reason != nullptr) {
                expected.push_back("ERROR CLibraryOperations::readInputMediaSettingFileOrData: " + each.text +
                                   " cannot be opened: " + each.reason);
            }
            expected.push_back(parseFailure);
            EXPECT_EQ(takeLog(), expected);
        }
    });
}

// The opening fails for a reason that is none of the document's, as in a working folder that the host may not
// search: every document holds a "/", and the name's first part is looked up there.
TEST_F(OpenFailures, ADocumentWhoseOpeningFailsIsReadAsTheDocument)
{
    const std::string settings = mediumSettings("Canvas");
    const char* text = settings.c_str();
    constexpr ReconfigurationMode kMode = TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE;
    const std::pair<const char*, std::function<ApiResultCode()>> calls[] = {
        {"ByFile", [&] { return ReconfigureMediaSettingsByFile(kModel, text); }},
        {"ByFile_Context", [&] { return ReconfigureMediaSettingsByFile_Context(kModel, text, context); }},
        {"ByBuffer", [&] { return ReconfigureMediaSettingsByBuffer(kModel, text, 0); }},
        {"ByBuffer_Context", [&] { return ReconfigureMediaSettingsByBuffer_Context(kModel, text, 0, context); }},
        {"ContoneAndHalftoneByFile",
         [&] { return ReconfigureContoneAndHalftoneMediaSettingsByFile(kModel, text, kMode); }},
        {"ContoneAndHalftoneByFile_Context",
         [&] { return ReconfigureContoneAndHalftoneMediaSettingsByFile_Context(kModel, text, kMode, context); }},
        {"ContoneAndHalftoneByBuffer",
         [&] { return ReconfigureContoneAndHalftoneMediaSettingsByBuffer(kModel, text, 0, kMode); }},
        {"ContoneAndHalftoneByBuffer_Context",
         [&] { return ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context(kModel, text, 0, kMode, context); }},
    };
    for (const int error : {EACCES, EIO, EMFILE, ENFILE}) {
        const FailingOpens failing(settings.substr(settings.rfind('/') + 1), error);
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(std::string(name) + " " + std::strerror(error));
            EXPECT_EQ(call(), TAVRIN_OK);
        }
    }
    EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
}

TEST_F(OpenFailures, AServiceInAFolderThatItMayNotSearchHasItsDocumentsRead)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a privileged process may become another user";
    }
    constexpr uid_t kServiceUser = 4321;
    const TempFolder unsearchable;
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    inAnotherProcess([&] {
        ASSERT_EQ(chdir(unsearchable.path().c_str()), 0);
        ASSERT_EQ(setgroups(0, nullptr), 0);
        ASSERT_EQ(setgid(kServiceUser), 0);
        ASSERT_EQ(setuid(kServiceUser), 0);
        context = newContext("1", kModel);
        EXPECT_EQ(reconfigure(mediumSettings("Canvas"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
        EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
    });
}

// A pipe with no writer reads as empty; a host may write its document into one.
TEST_F(OpenFailures, AMediaSettingsPipeIsReadAsItStands)
{
    withPipeFor("media.pipe", [&] {
        const std::string pipe = folder.pathOf("media.pipe");
        withoutWaiting([&] {
            context = newContext("1", kModel);
            EXPECT_EQ(ReconfigureMediaSettingsByFile_Context(kModel, pipe.c_str(), context), TAVRIN_E_MEDIA_SETTINGS);
            {
                const PipeWriter writer(pipe, mediumSettings("Canvas"));
                EXPECT_EQ(ReconfigureMediaSettingsByFile_Context(kModel, pipe.c_str(), context), TAVRIN_OK);
            }
            EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
        });
    });
}

// As a file server holds the files that its clients have open: each is read once the holder gives it up.
TEST_F(OpenFailures, AFileUnderALeaseIsReadOnceItsHolderGivesItUp)
{
    if (const std::optional<std::string> why = HeldLease::whyNone()) {
        GTEST_SKIP() << *why;
    }
    const std::string settings = folder.write("media.xml", mediumSettings("Canvas"));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the database, by a load", [&] { underLease("quorel.dat", [&] { context = newContext("1", kModel); }); }},
        {"a media-settings file, by a reconfiguration",
         [&] {
             context = newContext("1", kModel);
             underLease("media.xml", [&] {
                 EXPECT_EQ(ReconfigureMediaSettingsByFile_Context(kModel, settings.c_str(), context), TAVRIN_OK);
             });
             EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
         }},
        {"the active file, by a later reconfiguration",
         [&] {
             context = newContext("1", kModel);
             ASSERT_EQ(reconfigure(mediumSettings("Paper"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
             const std::string active = folder.read(kActiveName);
             underLease(kActiveName,
                        [&] { EXPECT_EQ(reconfigure(mediumSettings("Card"), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK); });
             EXPECT_EQ(folder.read(kBackupName), active);
         }},
        {"the logging settings, by the first call",
         [&] {
             switchLogOn();
             underLease("quorel.lcf", [&] { context = newContext("1", kModel); });
             EXPECT_TRUE(folder.has("quorel.log"));
         }},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        inAnotherProcess(steps);
    }
}

TEST_F(OpenFailures, ADatabaseFileThatIsNoRegularFileDoesNotOpen)
{
    folder.write("quorel.dat", datImageOf(databaseDocument({flexiblePrinter().disabled()})));
    folder.write("enablePrinterList.dat", datImageOf(std::string("<L><M><N>") + kModel + "</N></M></L>"));
    for (const char* file : {"quorel.xml", "quorel.dat", "enablePrinterList.dat", kActiveName}) {
        SCOPED_TRACE(file);
        withPipeFor(file, [&] {
            withoutWaiting([&] {
                for (int load = 0; load < 2; ++load) {
                    ContextHandle created = nullptr;
                    EXPECT_EQ(createContext(created), TAVRIN_E_DATABASE);
                    EXPECT_EQ(created, INVALID_CONTEXT);
                }
            });
        });
    }
    withoutWaiting([&] { printerInfo(kModel); });

    const std::string current = folder.read("quorel.dat");
    withPipeFor("quorel_backup.dat",
                [&] { withoutWaiting([&] { EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_E_DATABASE); }); });
    EXPECT_EQ(folder.read("quorel.dat"), current);
}

TEST_F(OpenFailures, ALoggingConfigurationThatIsNoRegularFileLeavesLoggingOff)
{
    withPipeFor("quorel.lcf", [&] {
        withoutWaiting([&] {
            context = newContext("1", kModel);
            folder.write("quorel_backup.dat", folder.read("quorel.dat"));
            EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_OK);
        });
    });
    EXPECT_FALSE(folder.has("quorel.log"));
}

// No file has a name of that length, so the text is the document.
TEST_F(OpenFailures, ATextTooLongForAFileNameIsTheDocument)
{
    const std::string settings = "<!--" + std::string(300, 'x') + "-->" + mediumSettings("Canvas");
    EXPECT_EQ(reconfigure(settings, TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);
    EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
}

TEST_F(OpenFailures, SettingTheDataFolderReportsADatabaseThatDoesNotOpen)
{
    const TempFolder data;
    data.write("quorel.dat", datImageOf(flexiblePrinter().family("configured").document()));
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        const FailingOpens failing("quorel.dat", failure.error);
        EXPECT_EQ(ConfigureRasterFileDataFolderPath(data.path().c_str()), failure.dataFolder);
    }
    EXPECT_EQ(printerInfo(kModel).family, std::string("configured")) << "the folder is taken all the same";
}

TEST_F(OpenFailures, AReplacementOfTheDatabaseThatCannotOpenItsFilesDoesNotPassForOneThatWorked)
{
    const std::string current = folder.read("quorel.dat");
    const std::string replacement = datImageOf(flexiblePrinter().family("replaced").document());
    const ApiResultCode lackOfMemory = TAVRIN_E_NO_RESOURCES;
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        const ApiResultCode expected = failure.error == ENOMEM ? lackOfMemory : TAVRIN_E_DATABASE;
        folder.write("quorel_backup.dat", replacement);
        for (const char* file : {"quorel.dat", "quorel_backup.dat"}) {
            const FailingOpens failing(file, failure.error);
            EXPECT_EQ(ReplaceConfigurationFile(), expected) << file;
        }
        EXPECT_EQ(folder.read("quorel.dat"), current);

        // An XML database, which loads read in place of the .dat file, is not vetted by the .dat file.
        folder.write("quorel.xml", flexiblePrinter().document());
        {
            const FailingOpens failing("quorel.xml", failure.error);
            EXPECT_EQ(ReplaceConfigurationFile(), expected);
        }
        EXPECT_EQ(folder.read("quorel.dat"), replacement) << "the replacement stays in place";
        std::filesystem::remove(folder.pathOf("quorel.xml"));
        folder.write("quorel.dat", current);
    }
}

} // namespace
} // namespace quorel::test
