#include "end_to_end/library_fixture.h"

#include <filesystem>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Logging = LibraryFixture;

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
