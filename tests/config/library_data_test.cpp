/*
 * Checks how a CLibraryData object finds its folder and loads the printer database and the logging
 * settings from it. The fixture points a fresh object at a temporary folder; a test writes
 * quorel.xml, quorel.dat or quorel.lcf there, calls Initialize and inspects the return code and
 * the fields it filled. The plain quorel.xml is tried before the encoded quorel.dat, and a
 * successful load is not repeated. One test works on the global libraryData instead, which is
 * already written to during static initialisation.
 */
#include "common/host_description.h"
#include "common/logging_config.h"
#include "config/dat/dat_file_coder.h"
#include "config/library_data.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;

// Runs among the ordinary static objects, as the library's call of DllMain does.
const bool kUsableAtLoad = [] {
    // The order of static initialisation across source files is unspecified, so the mutex, string
    // and map must be usable even if this runs before other static objects are constructed.
    const std::scoped_lock lock(libraryData.DatabaseLock);
    libraryData.m_LogOutputFileName = "set at load";
    return libraryData.m_JobConfigInfoMap.empty();
}();

class LibraryDataTest : public testing::Test {
protected:
    LibraryDataTest() { data.m_ConfigDataFileFolder = folder.path() + "/"; }
    // Logging settings are applied outside the data object and would carry over into the next
    // test. This body runs before the members are destroyed, so the settings are replaced while
    // the folder they may name still exists.
    ~LibraryDataTest() override { applyLoggingSettings({}); }

    void writeDat(const std::string& printer) const
    {
        folder.write("quorel.dat", *encodeDatImage(PrinterBuilder(printer).document()));
    }

    TempFolder folder;
    CLibraryData data;
};

TEST(LibraryData, KeepsWhatIsWrittenToItAtLoad)
{
    EXPECT_TRUE(kUsableAtLoad);
    // Fails if libraryData were constructed after the write at load, since that would reset the
    // string.
    EXPECT_EQ(libraryData.m_LogOutputFileName, "set at load");
}

TEST_F(LibraryDataTest, TheDataFolderIsTheModulesUntilOneIsConfigured)
{
    EXPECT_EQ(data.dataFolder(), folder.path() + "/");
    EXPECT_EQ(CLibraryData().dataFolder(), getModuleFolder(nullptr));
}

TEST_F(LibraryDataTest, ReadsThePlainDatabaseFirstAndOnlyOnce)
{
    folder.write("quorel.xml", PrinterBuilder("Plain").document());
    writeDat("Packed");
    ASSERT_EQ(data.Initialize(), 0);
    EXPECT_EQ(g_RasterFileDataFolderPath, folder.path() + "/");

    // This text is no database, so a result of 0 and the name "Plain" below show that the second
    // call does not read the file again.
    folder.write("quorel.xml", "changed");
    EXPECT_EQ(data.Initialize(), 0);
    EXPECT_EQ(data.m_pConfigInfo->m_printerModels.front().name, "Plain");
}

TEST_F(LibraryDataTest, AFaultyPlainDatabaseLeavesNothingBehindTheEncodedOne)
{
    // The empty family makes the second printer faulty. "Good" comes before it, so a reader that
    // added printers to the final list as it went would leave "Good" in front of "Packed".
    folder.write("quorel.xml", databaseDocument({PrinterBuilder("Good"), PrinterBuilder("Bad").family("")}));
    writeDat("Packed");
    ASSERT_EQ(data.Initialize(), 0);
    EXPECT_THAT(data.m_pConfigInfo->m_printerModels, ElementsAre(testing::Field(&_TPrinterModelData::name, "Packed")));
}

TEST_F(LibraryDataTest, FailsWithoutADatabaseAndTriesAgainLater)
{
    folder.write("quorel.lcf",
                 "<Logging><LogFileName>" + folder.pathOf("log") + "</LogFileName><LogLevel>Info</LogLevel></Logging>");
    const LogCapture log;
    EXPECT_EQ(data.Initialize(), -9);
    EXPECT_EQ(data.m_pConfigInfo, nullptr);
    // ElementsAre demands exactly these five messages in this order; only the first is compared by
    // its beginning. The plain file is reported before the encoded one.
    EXPECT_THAT(log.messages(),
                ElementsAre(testing::StartsWith("CLibraryData::Initialize called.     [Library version]: v.04.06.0026"),
                            "The Dafault ConfigDataFile Folder is change, Current Folder is   " + folder.path() + "/",
                            "File " + folder.pathOf("quorel.xml") + " not available",
                            "File " + folder.pathOf("quorel.dat") + " not available",
                            "Config file missing or invalid"));

    // A failed call must not count as the one initialisation, or the database written now would go
    // unnoticed.
    writeDat("Packed");
    EXPECT_EQ(data.Initialize(), 0);
    EXPECT_TRUE(data.m_bInitialized);
}

TEST_F(LibraryDataTest, ReadsTheLoggingFileByExactNamesAndFirstChildren)
{
    const std::string file = "<LogFileName>" + folder.pathOf("log") + "</LogFileName>";
    const std::string copy = "<LogOutputFileName>\n  a&amp;b.prn</LogOutputFileName>";
    // In turn: the first LogLevel wins over the second; "info" is no known level, yet the output
    // name is still taken, with leading white space dropped and the entity decoded; a lower-case
    // root, an unclosed root and a missing LogFileName each leave the defaults.
    const struct {
        std::string text;
        Level threshold;
        std::string outputFile;
    } cases[] = {
        {"<Logging>" + file + "<LogLevel>Error</LogLevel><LogLevel>Verbose</LogLevel></Logging>", Level::Error, ""},
        {"<Logging>" + file + copy + "<LogLevel>info</LogLevel></Logging>", Level::Unknown, "a&b.prn"},
        {"<logging>" + file + copy + "<LogLevel>Info</LogLevel></logging>", Level::Unknown, ""},
        {"<Logging>" + file + copy + "<LogLevel>Info</LogLevel>", Level::Unknown, ""},
        {"<Logging><LogLevel>Info</LogLevel></Logging>", Level::Unknown, ""},
    };
    for (const auto& [text, threshold, outputFile] : cases) {
        SCOPED_TRACE(text);
        folder.write("quorel.lcf", text);
        // There is no database in the folder, so each call fails and the next one reads the
        // logging file again. Values must also be reset between rounds: "a&b.prn" from the second
        // case is expected to be gone in the third.
        data.Initialize();
        EXPECT_EQ(data.m_pLogger->threshold, threshold);
        EXPECT_EQ(data.m_LogOutputFileName, outputFile);
    }
}

} // namespace
} // namespace quorel::test
