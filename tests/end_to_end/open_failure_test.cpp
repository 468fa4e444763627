// A file that is there but does not open is reported, and never taken for one that is absent.
#include "end_to_end/failing_opens.h"
#include "end_to_end/reconfigure_fixture.h"

#include <cerrno>
#include <filesystem>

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

class OpenFailures : public ReconfigureFixture {
protected:
    void SetUp() override { use(flexiblePrinter()); }

    ApiResultCode createContext(ContextHandle& created) const { return CreateContext("1", kModel, &created); }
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

TEST_F(OpenFailures, AMediaSettingsFileThatDoesNotOpenIsNotReadAsTheDocument)
{
    const std::string file = folder.write("media.xml", mediumSettings("Canvas"));
    const std::string before = printerInfoXml(kModel, nullptr, context);
    for (const OpenFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        const FailingOpens failing("media.xml", failure.error);
        EXPECT_EQ(ReconfigureMediaSettingsByFile_Context(kModel, file.c_str(), context), failure.mediaSettingsFile);
        EXPECT_FALSE(hasActiveFile());
    }
    EXPECT_EQ(printerInfoXml(kModel, nullptr, context), before);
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
