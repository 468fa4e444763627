// What the exported functions cannot bring about; the rest is in end_to_end/.
#include "api/library_operations.h"
#include "config/library_data.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Reconfiguration : public testing::Test {
protected:
    static constexpr ReconfigurationRequest kRequest{
        "Test Printer", "<Media><a><MediumId>New</MediumId><supportedPrintmodes><b/></supportedPrintmodes></a></Media>",
        TAVRIN_RECONFIGURE_ALL};

    // libraryData is shared by the process, so each test points it to its own folder before a
    // database is looked for there.
    Reconfiguration() { libraryData.m_ConfigDataFileFolder = folder.path() + "/"; }

    PrinterBuilder printer = PrinterBuilder().with(Capability::HasMediaFlexibilityCapacity);
    TempFolder folder;
    CXmlDatabaseHandler database;
};

TEST_F(Reconfiguration, AnExceptionUndoesTheMerge)
{
    class OutOfMemory : public CLibraryOperations {
        // Throwing in place of writing the halftone modes makes the exception come from inside
        // getReconfiguredData, with the database handler still in the caller's hands.
        std::string writeHalftonePrintModes(const HalftoneModes& /*modes*/) const override { throw std::bad_alloc(); }
    };
    folder.write("quorel.xml", printer.standardMode().halftoneMode({{"mediaTypeId", "New"}}).document());

    EXPECT_THROW(OutOfMemory().getReconfiguredData(kRequest, database), std::bad_alloc);
    // The handler outlives the failed call. Its record must hold just what the file gave it, one
    // standard and one halftone mode, with nothing left of the merge for medium New.
    const _TPrinterModelData& record = database.configuration().m_printerModels.front();
    EXPECT_EQ(record.standardPrintModes.size(), 1U);
    EXPECT_EQ(record.contonePrintModes.size(), 0U);
    EXPECT_EQ(record.halftonePrintModes.size(), 1U);
}

TEST_F(Reconfiguration, AnObjectChosenWithoutADatabaseLeavesAVariantsPrinterAlone)
{
    // The folder has no quorel.xml yet, so the class is chosen without the printer's capabilities.
    // The file written next gives the printer HasInkSetSupport, and the call has to answer with an
    // error instead of reconfiguring it through an object chosen too early.
    const auto operations = CLibraryOperations::createLibraryOperationServices(kRequest.printerModel, database);
    folder.write("quorel.xml", printer.with(Capability::HasInkSetSupport).document());
    EXPECT_EQ(operations->getReconfiguredData(kRequest, database), TAVRIN_E_DATABASE);
}

TEST(PrintModeUtilities, GatherFormatIdsAndWriteModesWithThoseOfTheirResolution)
{
    CLibraryOperations operations;
    // The ids gather in the object from call to call: "3,7,3" leaves 3 and 7, and "12,7" then adds
    // only 12.
    operations.mergeValidRasterFormatIds("3,7,3");
    EXPECT_THAT(operations.mergeValidRasterFormatIds("12,7"), ElementsAre(3, 7, 12));

    const _TPrinterModelData printer =
        PrinterBuilder().contoneMode().halftoneMode({{"printerResolution", "1200"}}).record();
    // The contone mode takes the formats of 600, which are 4, 0 and 6; the 0 is dropped and "4,6"
    // is left. The halftone mode of 1200 finds only a 0, so it has no ids, is not written at all
    // and accounts for the single error in the log.
    const RasterDataRecord formats[] = {{"4", 600}, {"0", 600}, {"5", 300}, {"6", 600}, {"0", 1200}};
    const LogCapture log(Level::Error);
    EXPECT_THAT(CLibraryOperations::getContonePrintModeData(printer.contonePrintModes, formats),
                AllOf(StartsWith("\t\t\t\t<PrintMode "), HasSubstr("\n\t\t\t\t\t<ValidRasterFormatIds>4,6<")));
    EXPECT_EQ(CLibraryOperations::getHalftonePrintModeData(printer.halftonePrintModes, formats), "");
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("Empty Raster ID")));
}

} // namespace
} // namespace quorel::test
