#include "api/context/library_interface.h"
#include "config/library_data.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DatabaseHandler : public testing::Test {
protected:
    DatabaseHandler() { libraryData.m_ConfigDataFileFolder = folder.path() + "/"; }

    std::vector<std::string> fileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    std::optional<std::string> decoded(std::string_view name) const
    {
        return CXmlDatabaseHandler::getDecodedDatabaseBuffer(folder.pathOf(name));
    }

    TempFolder folder;
};

TEST_F(DatabaseHandler, KeepsThePreviousActiveFileAsABackupInsideTheDataFolder)
{
    CXmlDatabaseHandler database("../a\\b", "M/1");
    constexpr const char* kActive = "M%2F1_..%2Fa%5Cb_quorel_active.dat";
    constexpr const char* kBackup = "M%2F1_..%2Fa%5Cb_quorel_active_backup.dat";

    EXPECT_EQ(database.updateDatabase("<first/>"), TAVRIN_OK);
    EXPECT_THAT(fileNames(), ElementsAre(kActive));
    EXPECT_THAT(folder.read(kActive), testing::StartsWith(std::string{4, 6, 0, 26}));

    EXPECT_EQ(database.updateDatabase("<second/>"), TAVRIN_OK);
    EXPECT_THAT(fileNames(), UnorderedElementsAre(kActive, kBackup));
    EXPECT_EQ(decoded(kActive), "<second/>");
    EXPECT_EQ(decoded(kBackup), "<first/>");
}

TEST_F(DatabaseHandler, AFailedUpdateLeavesTheActiveFileAndNothingElse)
{
    CXmlDatabaseHandler database;
    ASSERT_EQ(database.updateDatabase("<first/>"), TAVRIN_OK);
    LogCapture log(Level::Error);

    EXPECT_EQ(database.updateDatabase(""), TAVRIN_E_NO_RESOURCES);
    std::filesystem::create_directory(folder.pathOf("quorel_active_backup.dat"));
    EXPECT_EQ(database.updateDatabase("<second/>"), TAVRIN_E_NO_RESOURCES);

    EXPECT_THAT(log.messages(),
                ElementsAre("\n DECODING CONFIG DAT FILE ERROR", "Creation of encrypt dat file is failed"));
    EXPECT_THAT(fileNames(), UnorderedElementsAre("quorel_active.dat", "quorel_active_backup.dat"));
    EXPECT_EQ(decoded("quorel_active.dat"), "<first/>");
}

TEST_F(DatabaseHandler, LoadingAgainNeitherRepeatsNorMovesAPrinter)
{
    folder.write("quorel.xml", databaseDocument({PrinterBuilder("A").alias("A1"), PrinterBuilder("B")}));
    CXmlDatabaseHandler database;
    CLibraryOperations operations;

    operations.loadDatabase("A", database);
    ASSERT_TRUE(database.selectPrinter("a1"));
    for (const char* model : {"B", "A1", "Unknown", "B"}) {
        operations.loadDatabase(model, database);
    }
    EXPECT_EQ(database.configuration().m_printerModels.size(), 2U);
    EXPECT_EQ(database.configuration().FindPrinterModel("A"), database.selectedPrinter());
}

TEST_F(DatabaseHandler, LoadsAPrinterIntoTheLibraryWideConfiguration)
{
    folder.write("quorel.xml", PrinterBuilder("A").document());
    EXPECT_EQ(CLibraryInterface::initializeAndLoadDatabase("B"), TAVRIN_E_PRINTER_MODEL);
    EXPECT_EQ(CLibraryInterface::initializeAndLoadDatabase("A"), TAVRIN_OK);

    const std::shared_ptr<IConfigInfo> ofJob = PrinterBuilder("B").load();
    libraryData.m_JobConfigInfoMap["job"] = ofJob;
    EXPECT_EQ(CLibraryInterface::decidePrinterModelMemoryLocation("B", "job"), ofJob.get());
    EXPECT_NE(CLibraryInterface::decidePrinterModelMemoryLocation("A", "job")->FindPrinterModel("A"), nullptr);
}

} // namespace
} // namespace quorel::test
