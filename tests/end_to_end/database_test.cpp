// Which database file counts, and which of its printers.
#include "end_to_end/library_fixture.h"
#include "support/edited_text.h"
#include "support/printer_builder.h"

#include <filesystem>

namespace quorel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The family tells which file a printer came from.
std::string databaseOf(const std::string& family, std::initializer_list<const char*> models = {"A", "B"})
{
    std::vector<PrinterBuilder> printers;
    for (const char* model : models) {
        printers.push_back(PrinterBuilder(model).family(family));
    }
    return databaseDocument(printers);
}

class Database : public LibraryFixture {
protected:
    // Wraps the document by datImageOf into the image that the library decodes. Tests that need a
    // broken or cut image write it through folder.write instead.
    void writeDat(std::string_view name, std::string_view document) { folder.write(name, datImageOf(document)); }

    std::string originOf(const char* model, ContextHandle context = nullptr) const
    {
        return printerInfo(model, nullptr, context).family;
    }

    // Returns the result code alone, for models that may be missing. The info is zeroed and gets
    // neither a size nor any buffer, as nothing in it is read afterwards.
    ApiResultCode query(const char* model) const
    {
        _TPrinterInfo info{};
        return QueryPrinterInfo(model, &info, nullptr);
    }
};

TEST_F(Database, AnXmlFileHidesEveryDatFile)
{
    folder.write("quorel.xml", databaseOf("base xml"));
    writeDat("quorel.dat", databaseOf("base dat", {"A", "C"}));
    writeDat("quorel_active.dat", databaseOf("active dat"));
    // The child process makes its own first model load, so the load further down is still the
    // first one of the test's own process. C stands in quorel.dat alone, and its refusal shows
    // that the DAT files are not even a fallback while an XML file exists.
    inAnotherProcess([&] {
        EXPECT_EQ(originOf("A"), "base xml");
        EXPECT_EQ(query("C"), TAVRIN_E_PRINTER_MODEL);
    });

    folder.write("quorel_active.xml", databaseOf("active xml", {"A"}));
    EXPECT_EQ(originOf("A"), "active xml");
}

TEST_F(Database, OnlyTheFirstModelLoadOfAProcessReadsAnActiveFile)
{
    writeDat("quorel.dat", databaseOf("base"));
    writeDat("A_1_quorel_active.dat", databaseOf("active", {"A"}));
    writeDat("B_2_quorel_active.dat", databaseOf("active", {"B"}));

    // The part of the file name before "_quorel_active" holds the two strings of the context in
    // reverse: newContext("1", "A") goes with A_1. Listing the printers first does not use up the
    // one reading of an active file, since A still comes from its active file afterwards.
    inAnotherProcess([&] {
        supportedPrinters();
        EXPECT_EQ(originOf("A", newContext("1", "A")), "active");
        EXPECT_EQ(originOf("B", newContext("2", "B")), "base");
    });
    // The same two loads in the opposite order. Now B gets its active file and A the base, so it
    // is the order of the loads that decides, not the model or the context.
    inAnotherProcess([&] {
        EXPECT_EQ(originOf("B", newContext("2", "B")), "active");
        EXPECT_EQ(originOf("A", newContext("1", "A")), "base");
    });
}

TEST_F(Database, KeepsEveryPrinterOfAnActiveFileBesideThoseOfTheBase)
{
    writeDat("quorel.dat", databaseOf("base", {"Faulty", "A", "B", "C"}));
    // The reader gives up on a printer that has two rules for media types.
    const PrinterBuilder faulty = PrinterBuilder("Faulty").with(Capability::MediaTypeInPrintModeRequired,
                                                                Capability::MediaTypeInPrintModeUnsupported);
    // The faulty printer stands first, so A and B can be found only if the reader goes on after
    // giving up on it.
    writeDat("quorel_active.dat",
             databaseDocument({faulty, PrinterBuilder("A").family("active"), PrinterBuilder("B").family("active")}));
    // C is asked for first although the active file lacks it. That load still reads the active
    // file and keeps A and B from it, while C itself comes from the base.
    inAnotherProcess([&] {
        EXPECT_EQ(originOf("C"), "base");
        EXPECT_EQ(originOf("A"), "active");
        EXPECT_EQ(originOf("B"), "active");
    });

    inAnotherProcess([&] {
        folder.write("quorel.dat", "damaged for the moment");
        EXPECT_EQ(query("C"), TAVRIN_E_DATABASE);
        // Nothing of the failed load is left.
        writeDat("quorel.dat", databaseOf("base"));
        // The answer is "base", not "active": the failed load has used up this process's one
        // reading of the active file, and the printers taken from it were dropped along with the
        // load.
        EXPECT_EQ(originOf("A"), "base");
    });

    // With no base file left, the active file alone makes a load succeed. C is then an unknown
    // model and no database error, and A is found among the printers that the load of B kept.
    std::filesystem::remove(folder.pathOf("quorel.dat"));
    EXPECT_EQ(originOf("B"), "active");
    EXPECT_EQ(query("C"), TAVRIN_E_PRINTER_MODEL);
    EXPECT_EQ(originOf("A"), "active");
}

TEST_F(Database, FallsBackToTheBaseFromAnActiveFileOfNoUse)
{
    writeDat("quorel.dat", databaseOf("base"));
    const std::string active = databaseOf("active", {"A"});
    // In turn: an empty file, bytes that do not decode, a document without printers, XML cut in
    // half, and a printer without modes.
    for (const std::string& image : {
             std::string(),
             std::string("not a container"),
             datImageOf("<Configuration><PrinterSpecific/></Configuration>"),
             datImageOf(active.substr(0, active.size() / 2)),
             datImageOf("<C><P><Printer><Model><Name>A</Name></Model><Family>no modes</Family></Printer></P></C>"),
         }) {
        folder.write("quorel_active.dat", image);
        // Each image needs a new process, because a second load in the same one would skip the
        // active file and pass without testing anything.
        inAnotherProcess([&] { EXPECT_EQ(originOf("A"), "base"); });
    }
}

TEST_F(Database, ReportsABaseFileThatIsMissingOrDamagedAndRecovers)
{
    switchLogOn("Warning");
    EXPECT_EQ(query("B"), TAVRIN_E_DATABASE);
    EXPECT_THAT(takeLog(),
                Contains("WARNING CExceptionHandler::CExceptionHandler: Exception Found with "
                         "UserDefinedMessage==>'Database can not be initialized due to Corrupted Dat file' "));

    folder.write("quorel.dat", "not a container");
    EXPECT_EQ(query("B"), TAVRIN_E_DATABASE);
    EXPECT_THAT(takeLog(), Contains("ERROR CXmlDatabaseHandler::getDecodedDatabaseBuffer: Unable to decode pData"));

    // The container decodes here, but the closing tag no longer matches its opening one, so the
    // failure comes from the XML parser and is logged differently from the two before.
    writeDat("quorel.dat", edited(databaseOf("base"), {{"</Family>", "</Famly>"}}));
    EXPECT_EQ(query("B"), TAVRIN_E_DATABASE);
    EXPECT_THAT(takeLog(), Contains(testing::ContainsRegex(
                               "WARNING CXmlDatabaseHandler::initializeDatabase: ExceptionType==>.*CParserException")));
    // Starts at 7 so that the 0 below must have been written by the failing call.
    uint32_t count = 7;
    EXPECT_EQ(QuerySupportedPrinters(nullptr, &count, nullptr), TAVRIN_E_DATABASE);
    EXPECT_EQ(count, 0U);

    // The same process succeeds as soon as the file is good, so a failed load is not remembered.
    writeDat("quorel.dat", databaseOf("base"));
    EXPECT_EQ(query("B"), TAVRIN_OK);
}

TEST_F(Database, HidesADisabledPrinterOfADatFileUntilTheListBesideTheLibraryReleasesIt)
{
    const std::string database = databaseDocument(
        {PrinterBuilder("A"), PrinterBuilder("New").alias("N1").alias("N2").disabled(), PrinterBuilder("B")});
    const TempFolder data;
    // The database lies in a configured folder and the list of released printers in the library's
    // own, which shows that the list is looked up beside the library and not beside the database.
    data.write("quorel.dat", datImageOf(database));
    ASSERT_EQ(ConfigureRasterFileDataFolderPath(data.path().c_str()), TAVRIN_OK);

    EXPECT_THAT(supportedPrinters(), ElementsAre("A", "B"));
    EXPECT_EQ(query("A"), TAVRIN_OK);
    EXPECT_EQ(query("New"), TAVRIN_E_PRINTER_MODEL);

    // The closing tag of L is missing. A list that does not parse releases nothing, even though
    // New stands in it complete.
    writeDat("enablePrinterList.dat", "<L><M><N>New</N></M>");
    EXPECT_THAT(supportedPrinters(), ElementsAre("A", "B"));

    // The first name that is not released hides those after it.
    writeDat("enablePrinterList.dat", "<L><M><N>Other</N></M><M><N>NEW</N><N>N2</N></M></L>");
    // NEW releases New, so case does not count. N1 is not on the list and therefore hides N2 as
    // well, although N2 is listed.
    EXPECT_THAT(supportedPrinters(), ElementsAre("A", "New", "B"));
    EXPECT_EQ(query("N2"), TAVRIN_E_PRINTER_MODEL);
    EXPECT_EQ(query("New"), TAVRIN_OK);

    // An XML file takes the place of the DAT file in the same folder, and the disabled mark has no
    // effect there: N1 appears without being on the list.
    data.write("quorel.xml", database);
    EXPECT_THAT(supportedPrinters(), ElementsAre("A", "New", "N1", "N2", "B"));
}

TEST_F(Database, TakesAConfiguredFolderEvenWithoutADatFile)
{
    writeDat("quorel.dat", databaseOf("module's"));
    const TempFolder data;
    // Loads A before any folder is configured. The last line of the test depends on it, as a
    // printer once loaded keeps its data.
    EXPECT_EQ(originOf("A"), "module's");

    // The call reports that the empty folder has no database, yet the folder is taken: B is later
    // read from it. The two refused arguments after it leave that setting alone.
    EXPECT_EQ(ConfigureRasterFileDataFolderPath(data.path().c_str()), TAVRIN_E_DATABASE);
    EXPECT_EQ(ConfigureRasterFileDataFolderPath(""), TAVRIN_E_INVALID_ARGUMENT);
    EXPECT_EQ(ConfigureRasterFileDataFolderPath(nullptr), TAVRIN_E_INVALID_ARGUMENT);
    data.write("quorel.xml", databaseOf("configured"));

    EXPECT_EQ(originOf("B"), "configured");
    EXPECT_EQ(originOf("A"), "module's");
}

TEST_F(Database, IsReplacedOnlyByAFileThatDecodes)
{
    const std::string oldImage = datImageOf(databaseOf("old"));
    const std::string newImage = datImageOf(databaseOf("new"));

    // A good backup alone is not enough. Without a current quorel.dat the call fails and creates
    // none.
    folder.write("quorel_backup.dat", newImage);
    EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_E_DATABASE);
    EXPECT_FALSE(folder.has("quorel.dat"));

    folder.write("quorel.dat", oldImage);
    // Nine bytes short, the backup no longer decodes, so both files stay as they were.
    folder.write("quorel_backup.dat", newImage.substr(0, newImage.size() - 9));
    EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_E_DATABASE);
    EXPECT_EQ(folder.read("quorel.dat"), oldImage);
    EXPECT_TRUE(folder.has("quorel_backup.dat"));
    EXPECT_EQ(originOf("A"), "old");

    folder.write("quorel_backup.dat", newImage);
    EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_OK);
    EXPECT_EQ(folder.read("quorel.dat"), newImage);
    // A was loaded before the replacement and keeps its old data, while B is loaded now and comes
    // from the new file.
    EXPECT_EQ(originOf("A"), "old");
    EXPECT_EQ(originOf("B"), "new");

    // No new backup has been written since the last call, so this one fails and leaves the current
    // file in place.
    EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_E_DATABASE);
    EXPECT_EQ(folder.read("quorel.dat"), newImage);
}

TEST_F(Database, AReplacementReportsTheInitialisationThatFollowsIt)
{
    // Loads take a file of any version, but the library-wide initialisation only its own.
    std::string otherVersion = datImageOf(databaseOf("new"));
    // The first byte of the image carries the version.
    otherVersion[0] = 9;
    writeDat("quorel.dat", databaseOf("old"));
    folder.write("quorel_backup.dat", otherVersion);

    // The error comes after the file has been replaced, as the next line proves. A caller cannot
    // conclude from this code that the old file is still there.
    EXPECT_EQ(ReplaceConfigurationFile(), TAVRIN_E_DATABASE);
    EXPECT_EQ(originOf("A"), "new");
}

} // namespace
} // namespace quorel::test
