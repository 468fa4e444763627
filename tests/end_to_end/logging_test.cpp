#include "common/text.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"

#include <cinttypes>
#include <filesystem>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Logging = LibraryFixture;

// Pointers print in capitals after "0x", handles in small letters without it; both at full width.
std::string pointer(const void* address)
{
    return formatText("0x%" PRIXPTR, reinterpret_cast<uintptr_t>(address));
}

std::string handle(const void* address)
{
    return formatText("%" PRIxPTR, reinterpret_cast<uintptr_t>(address));
}

TEST_F(Logging, FollowsACallFromTheExportInwardsAndOut)
{
    switchLogOn();
    _TLibraryInfo info;
    QueryLibraryInfo(&info);
    EXPECT_THAT(
        takeLog(),
        ElementsAre(StartsWith("INFO CLibraryOperations::initalizeLogging: CLibraryOperations::Initialize called.     "
                               "[Library version]: v.04.06.0026     [Host Number of Processors]: "),
                    "INFO TAVRIN_QueryLibraryInfo: Entry point: TAVRIN_QueryLibraryInfo",
                    "INFO CQueryLibraryData::getLibraryInfo: Entry point: CQueryLibraryData::getLibraryInfo",
                    "INFO CLibraryOperations::getLibraryInfo: Entry point: CLibraryOperations::getLibraryInfo",
                    "INFO CLibraryOperations::getLibraryInfo: Exit point: CLibraryOperations::getLibraryInfo",
                    "INFO CQueryLibraryData::getLibraryInfo: Exit point: CQueryLibraryData::getLibraryInfo",
                    "INFO CLibraryInterface::TAVRIN_QueryLibraryInfo: Result: pLibraryInfo->size=412     "
                    "pLibraryInfo->libName=Norvane Veltra Raster Language Library     "
                    "pLibraryInfo->provider=Norvane Inc.     pLibraryInfo->version=0x406001A",
                    "INFO CLibraryInterface::TAVRIN_QueryLibraryInfo: resCode = 0",
                    "INFO TAVRIN_QueryLibraryInfo: Result: TAVRIN_QueryLibraryInfo==>0"));

    QueryPrinterInfo_Context("%s", nullptr, nullptr, reinterpret_cast<ContextHandle>(UINTPTR_MAX));
    EXPECT_THAT(takeLog(),
                ElementsAre("INFO TAVRIN_QueryPrinterInfo_Context: Entry point: TAVRIN_QueryPrinterInfo_Context",
                            "INFO TAVRIN_QueryPrinterInfo_Context: TAVRIN_QueryPrinterInfo_Context:: printerModel==>%s",
                            "INFO TAVRIN_QueryPrinterInfo_Context: TAVRIN_QueryPrinterInfo_Context:: context = " +
                                std::string(2 * sizeof(void*), 'f')));

    ReconfigureMediaSettingsByBuffer(nullptr, nullptr, 0);
    EXPECT_EQ(takeLog().back(),
              "INFO TAVRIN_ReconfigureMediaSettingsByBuffer: Result: TAVRIN_ReconfigureMediaSettingsBybuffer==>-2");
}

TEST_F(Logging, EachExportRecordsItsParametersAndItsResultButNotForARefusedArgument)
{
    folder.write("quorel.xml", PrinterBuilder("A").document());
    switchLogOn();
    // The records that carry an export's own name, in order.
    const auto exportRecords = [&] {
        std::vector<std::string> log = takeLog();
        std::erase_if(log, [](const std::string& record) { return record.find(" TAVRIN_") != record.find(' '); });
        return log;
    };

    const std::string data = folder.path();
    ConfigureRasterFileDataFolderPath(nullptr);
    ConfigureRasterFileDataFolderPath(data.c_str());
    EXPECT_THAT(exportRecords(),
                ElementsAre("INFO TAVRIN_ConfigureRasterFileDataFolderPath: Entry point: "
                            "TAVRIN_ConfigureRasterFileDataFolderPath",
                            "INFO TAVRIN_ConfigureRasterFileDataFolderPath: TAVRIN_ConfigureRasterFileDataFolderPath: "
                            "Failed due to invalid FolderPath Parameter",
                            "INFO TAVRIN_ConfigureRasterFileDataFolderPath: resCode=-2",
                            "INFO TAVRIN_ConfigureRasterFileDataFolderPath: Entry point: "
                            "TAVRIN_ConfigureRasterFileDataFolderPath",
                            "INFO TAVRIN_ConfigureRasterFileDataFolderPath: "
                            "TAVRIN_ConfigureRasterFileDataFolderPath::pStrRasterDataFileFolderPath==>" +
                                data,
                            "INFO TAVRIN_ConfigureRasterFileDataFolderPath: resCode=-9"));

    ContextHandle context = nullptr;
    ContextHandle refused = nullptr;
    CreateContext("", "A", &refused);
    CreateContext("1", "B", &refused);
    CreateContext("1", "A", &context);
    EXPECT_THAT(
        exportRecords(),
        ElementsAre("INFO TAVRIN_CreateContext: TAVRIN_CreateContext::Creating Context....",
                    "ERROR TAVRIN_CreateContext: TAVRIN_CreateContext:: Context can not be created due to empty "
                    "ipAddress or pPrinterModel",
                    "INFO TAVRIN_CreateContext: TAVRIN_CreateContext::Creating Context....",
                    "INFO TAVRIN_CreateContext: TAVRIN_CreateContext::ipAddress==>1, printerModel==>B",
                    "ERROR TAVRIN_CreateContext: TAVRIN_CreateContext::PrinterModel not available in Database and "
                    "context could not be created....",
                    "INFO TAVRIN_CreateContext: TAVRIN_CreateContext::Creating Context....",
                    "INFO TAVRIN_CreateContext: TAVRIN_CreateContext::ipAddress==>1, printerModel==>A",
                    "INFO TAVRIN_CreateContext: TAVRIN_CreateContext::Successfully created the Context = " +
                        handle(context)));

    uint32_t count = 0;
    _TPrinterInfo info{};
    const char* model = "A";
    const char* filters = "<Filters/>";
    QuerySupportedPrinters(nullptr, &count, filters);
    QueryPrinterInfoXML_Context(model, nullptr, &count, nullptr, context);
    QueryPrinterInfo("", &info, nullptr);
    const std::string query = "TAVRIN_QueryPrinterInfoXML_Context";
    EXPECT_THAT(exportRecords(),
                ElementsAre("INFO TAVRIN_QuerySupportedPrinters: Entry point: TAVRIN_QuerySupportedPrinters",
                            "INFO TAVRIN_QuerySupportedPrinters: Parameters: pPrinterModels=0x0 pNumPrinters=" +
                                pointer(&count) + " pFiltersXML=" + pointer(filters),
                            "INFO TAVRIN_QuerySupportedPrinters: Result: TAVRIN_QuerySupportedPrinters==>0",
                            "INFO " + query + ": Entry point: " + query,
                            "INFO " + query + ": Parameters: pPrinterModel=" + pointer(model) +
                                " pPrinterInfoXML=0x0 pNumBytesInPrinterInfoXML=" + pointer(&count) +
                                " pConditionsXML=0x0",
                            "INFO " + query + ": " + query + ":: printerModel==>A",
                            "INFO " + query + ": " + query + ":: context = " + handle(context),
                            "INFO " + query + ": Result: " + query + "==>0",
                            "INFO TAVRIN_QueryPrinterInfo: Entry point: TAVRIN_QueryPrinterInfo",
                            "INFO TAVRIN_QueryPrinterInfo: TAVRIN_QueryPrinterInfo:: printerModel==>"));

    JobHandle job = nullptr;
    const char* description = "<JobInfo/>";
    JobStart_Context(&job, description, context);
    JobStart_Context(&job, description, INVALID_CONTEXT);
    const std::string parameters = "Parameters: &hJob=" + pointer(&job) + " pJobInfoXML=" + pointer(description);
    EXPECT_THAT(exportRecords(),
                ElementsAre("INFO TAVRIN_JobStart_Context: Entry point: TAVRIN_JobStart_Context",
                            "INFO TAVRIN_JobStart_Context: " + parameters,
                            "INFO TAVRIN_JobStart_Context: TAVRIN_JobStart_Context:: context = " + pointer(context),
                            "INFO TAVRIN_JobStart_Context: Result: TAVRIN_JobStart_Context==>-4",
                            "INFO TAVRIN_JobStart_Context: Parameters: hJob==>0x0",
                            "INFO TAVRIN_JobStart_Context: Entry point: TAVRIN_JobStart_Context",
                            "INFO TAVRIN_JobStart_Context: " + parameters));

    const ApiResultCode result =
        ReconfigureContoneAndHalftoneMediaSettingsByFile_Context("A", "missing.xml", TAVRIN_RECONFIGURE_ALL, context);
    const std::string reconfigure = "TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile_Context";
    const std::string deleted = handle(context);
    DeleteContext(&context);
    EXPECT_THAT(exportRecords(),
                ElementsAre("INFO " + reconfigure + ": Entry point: " + reconfigure,
                            "INFO " + reconfigure + ": " + reconfigure + ":: printerModel==>A",
                            "INFO " + reconfigure + ": " + reconfigure + ":: context = " + deleted,
                            "INFO " + reconfigure + ": Result: " + reconfigure + "==>" + std::to_string(result),
                            "INFO TAVRIN_DeleteContext: TAVRIN_DeleteContext:: Inside Delete Context",
                            "INFO TAVRIN_DeleteContext: TAVRIN_DeleteContext:: Context = " + deleted,
                            "INFO TAVRIN_DeleteContext: TAVRIN_DeleteContext:: Deleting the Context = " + deleted,
                            "INFO TAVRIN_DeleteContext: TAVRIN_DeleteContext::Successfully Deleted the Context"));
}

TEST_F(Logging, ReadsItsFileLeniently)
{
    const std::string name = "<logfilename>" + folder.pathOf("quorel.log") + "</logfilename>";
    // An empty context address logs one Info and one Error record, after the host's description.
    const std::pair<std::string, size_t> cases[] = {
        {"<Any>" + name + "<LOGLEVEL>info</LOGLEVEL></Any>", 3},
        {"<Any><LogLevel>Info</LogLevel><LogLevel>Error</LogLevel><LogLevel>Debug</LogLevel>" + name + "</Any>", 1},
        {"<Any>" + name + "</Any>", 0},
        {"<Any>" + name + "<LogLevel>Info</LogLevel><LogFileName/></Any>", 0},
        {"<Any>" + name + "<LogLevel>Info</LogLevel>", 0},
    };
    for (const auto& [configuration, records] : cases) {
        folder.write("quorel.lcf", configuration);
        inAnotherProcess([&] { CreateContext("", "A", nullptr); });
        EXPECT_EQ(takeLog().size(), records) << configuration;
    }
}

TEST_F(Logging, IsSetUpOnceByTheFirstCallThatHasAFrame)
{
    switchLogOn();
    inAnotherProcess([&] {
        DeleteContext(nullptr);
        ReplaceConfigurationFile();
    });
    EXPECT_FALSE(folder.has("quorel.log"));

    // The set-up comes before the folder is taken, and does not look again.
    const TempFolder data;
    std::filesystem::rename(folder.pathOf("quorel.lcf"), data.pathOf("quorel.lcf"));
    ConfigureRasterFileDataFolderPath(data.path().c_str());
    switchLogOn();
    QueryLibraryInfo(nullptr);
    EXPECT_THAT(takeLog(), IsEmpty());
}

} // namespace
} // namespace quorel::test
