// The course of a reconfiguration: its refusals, the merge, the active file, and printing with the result.
#include "end_to_end/job_documents.h"
#include "end_to_end/reconfigure_fixture.h"
#include "support/edited_text.h"
#include "support/recording_host.h"
#include "support/stream_reader.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// For every reader.
std::string modesOfEachKind(const std::string& modes = "<Mode Passes='6'/>")
{
    return supportedModes(modes) + halftonePath(modes);
}

std::string canvas()
{
    return media(medium("Canvas", modesOfEachKind()));
}

class Reconfigure : public ReconfigureFixture {
protected:
    // Prints a page with the mode, and reads it back.
    void expectToPrint(const char* model, const std::string& printMode, const CRasterFormat& format, StreamReader read)
    {
        constexpr uint32_t kWidth = 6400;
        constexpr uint32_t kHeight = 640;
        // The industrial line measures a page in dots, and wants it filled.
        const std::string page = read == readOstrel ? pageInfo(kWidth, kHeight) : pageInfo(12 * 9600, 12 * 9600);
        const PixelRow row(kWidth * format.GetBitsPerPixel() / 8, 0x5A);
        RecordingHost host;
        JobHandle job = nullptr;
        ASSERT_EQ(JobStart_Context(&job, jobInfo(model, host, printMode).c_str(), context), TAVRIN_OK);
        ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
        ASSERT_EQ(RasterStart(job, rasterFormatInfo(format).c_str(), nullptr, 0, 0, kWidth, kHeight, kWidth, kHeight),
                  TAVRIN_OK);
        for (uint32_t y = 0; y < kHeight; ++y) {
            ASSERT_EQ(RasterRow(job, row.data()), TAVRIN_OK);
        }
        ASSERT_EQ(RasterEnd(job), TAVRIN_OK);
        ASSERT_EQ(PageEnd(job), TAVRIN_OK);
        ASSERT_EQ(JobEnd(job), TAVRIN_OK);
        EXPECT_TRUE(read(host.stream(), {{format, kWidth}}).at(0).rows() == std::vector(kHeight, row));
    }
};

TEST_F(Reconfigure, NewModesAreListedAndPrintAtOnceAndInTheNextProcess)
{
    folder.write("quorel.dat", datImageOf(contentOf(QUOREL_SAMPLE_XML)));
    const std::string mode = "<Mode Passes='6' Direction='Bidir' Bpp='1' HorizResolution='600' VertResolution='600' ";
    const std::string request = "<PrintMode type='Halftone'><MediaTypeId>Canvas</MediaTypeId><Passes>6</Passes>"
                                "<Direction>Bidir</Direction><Bpp>1</Bpp><VertResolution>600</VertResolution>"
                                "<PrinterResolution>600</PrinterResolution>";
    const struct {
        const char* model;
        const char* inkSetOffered;
        const char* inkSetRequested;
        StreamReader read;
    } platforms[] = {
        {"Marlet 44", "", "", readPcl3gui},
        {"Tessel 24", "", "", readPcl3gui},
        {"Ondry 36", "", "", readPcl3gui},
        {"Halvek 126", "Inkset='KCMY'", "<InkSet>KCMY</InkSet>", readOstrel},
    };
    for (const auto& platform : platforms) {
        SCOPED_TRACE(platform.model);
        const std::string file =
            folder.write("media.xml", media(medium("Canvas", modesOfEachKind(mode + platform.inkSetOffered + "/>"))));
        const auto expectCanvas = [&] {
            EXPECT_THAT(printerInfoXml(platform.model, nullptr, context),
                        AllOf(HasSubstr(R"("Canvas">Canvas</MediaTypeId><PassesNumber>6<)"), HasSubstr(">Plain<")));
            expectToPrint(platform.model, request + platform.inkSetRequested + "</PrintMode>", bitPlanes("KCMY"),
                          platform.read);
        };
        inAnotherProcess([&] {
            context = newContext("1", platform.model);
            ASSERT_EQ(ReconfigureMediaSettingsByFile_Context(platform.model, file.c_str(), context), TAVRIN_OK);
            expectCanvas();
            EXPECT_THAT(printerInfoXml(platform.model), Not(HasSubstr("Canvas"))) << "in the default context";
        });
        inAnotherProcess([&] {
            context = newContext("1", platform.model);
            expectCanvas();
        });
    }
}

TEST_F(Reconfigure, APrinterWithAStandardModeOfGlossOnStillPrintsAfterARestart)
{
    inAnotherProcess([&] {
        use(flexiblePrinter());
        const std::string modes = "<Mode HorizResolution='600'><Selectors><a k='PRINT-QUALITY' v='Best'/>"
                                  "<a k='GLOSS-ENHANCHER' v='On'/></Selectors></Mode>";
        ASSERT_EQ(reconfigure(media(medium("Canvas", contonePath(modes))), TAVRIN_RECONFIGURE_STANDARD), TAVRIN_OK);
    });
    context = newContext("1", kModel);
    expectToPrint(kModel,
                  "<PrintMode type='Standard'><MediaTypeId>Canvas</MediaTypeId><Quality>Best_Graphics</Quality>"
                  "</PrintMode>",
                  interleaved("RGB"), readPcl3gui);
}

TEST_F(Reconfigure, TheActiveFileDeclaresTheEntitiesThatThePrinterUses)
{
    folder.write("quorel.dat",
                 datImageOf(edited(flexiblePrinter().manufacturer("&maker;").document(),
                                   {{"<Configuration", "<!DOCTYPE C [<!ENTITY maker 'Works'>]><Configuration"}})));
    inAnotherProcess([&] {
        context = newContext("1", kModel);
        ASSERT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_HALFTONE), TAVRIN_OK);
    });
    context = newContext("1", kModel);
    EXPECT_STREQ(printerInfo(kModel, nullptr, context).manufacturer, "Works");
    ASSERT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_CONTONE), TAVRIN_OK);
    EXPECT_THAT(written({"type"}), ElementsAre("Standard", "Contone", "Halftone"));
}

TEST_F(Reconfigure, EveryExportReachesItsOwnContextsFileAndDeletingRemovesNoOther)
{
    use(flexiblePrinter());
    ContextHandle other = newContext("2", kModel);
    const std::string text = canvas();
    const std::string file = folder.write("media.xml", text);
    constexpr ReconfigurationMode kAll = TAVRIN_RECONFIGURE_ALL;

    EXPECT_THAT((std::vector{
                    ReconfigureMediaSettingsByFile(kModel, file.c_str()),
                    ReconfigureMediaSettingsByBuffer(kModel, text.c_str(), 0),
                    ReconfigureContoneAndHalftoneMediaSettingsByFile(kModel, file.c_str(), kAll),
                    ReconfigureContoneAndHalftoneMediaSettingsByBuffer(kModel, text.c_str(), 0, kAll),
                    ReconfigureMediaSettingsByFile_Context(kModel, file.c_str(), context),
                    ReconfigureMediaSettingsByBuffer_Context(kModel, text.c_str(), 0, context),
                    ReconfigureContoneAndHalftoneMediaSettingsByFile_Context(kModel, file.c_str(), kAll, other),
                    ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context(kModel, text.c_str(), 0, kAll, other),
                }),
                testing::Each(TAVRIN_OK));
    EXPECT_THAT(written({"type", "mediaTypeId"}), ElementsAre("Standard|Plain", "Contone|Canvas", "Halftone|Canvas"));

    ASSERT_EQ(DeleteContext(&other), TAVRIN_OK);
    for (const std::string name : {"quorel_active.dat", "quorel_active_backup.dat"}) {
        EXPECT_TRUE(folder.has(name));
        EXPECT_TRUE(folder.has("Test Printer_1_" + name));
        EXPECT_FALSE(folder.has("Test Printer_2_" + name));
    }
}

TEST_F(Reconfigure, RefusesWithoutChangingAnything)
{
    const std::string halftoneOnly = media(medium("Plain", halftonePath("<Mode/>")));
    const struct {
        PrinterBuilder printer;
        std::string text;
        ReconfigurationMode mode;
        ApiResultCode result;
    } cases[] = {
        {flexiblePrinter(), "", TAVRIN_RECONFIGURE_ALL, TAVRIN_E_INVALID_ARGUMENT},
        {PrinterBuilder(), "<broken", TAVRIN_RECONFIGURE_ALL, TAVRIN_E_MEDIA_FLEXIBILITY},
        {flexiblePrinter(), folder.pathOf("misspelt.xml"), TAVRIN_RECONFIGURE_ALL, TAVRIN_E_MEDIA_SETTINGS},
        {flexiblePrinter(), folder.write("broken.xml", "<broken"), 7, TAVRIN_E_MEDIA_SETTINGS},
        {flexiblePrinter(), "<Media/>", TAVRIN_RECONFIGURE_ALL, TAVRIN_E_NO_PRINT_MODES},
        {flexiblePrinter(), halftoneOnly, TAVRIN_RECONFIGURE_STANDARD, TAVRIN_E_NO_PRINT_MODES},
        {flexiblePrinter(), canvas(), -1, TAVRIN_E_NO_PRINT_MODES},
        {flexiblePrinter().with(kTolm), canvas(), TAVRIN_RECONFIGURE_ALL, TAVRIN_E_NO_PRINT_MODES},
        {flexiblePrinter().with(kVennik), canvas(), TAVRIN_RECONFIGURE_STANDARD, TAVRIN_E_NO_PRINT_MODES},
        {flexiblePrinter().with(kVennik), canvas(), TAVRIN_RECONFIGURE_CONTONE, TAVRIN_E_NO_PRINT_MODES},
    };
    EXPECT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_ALL), TAVRIN_E_DATABASE);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        use(each.printer);
        const std::string before = printerInfoXml(kModel, nullptr, context);
        EXPECT_EQ(reconfigure(each.text, each.mode), each.result);
        EXPECT_EQ(printerInfoXml(kModel, nullptr, context), before);
        EXPECT_FALSE(hasActiveFile());
    }
    EXPECT_EQ(ReconfigureMediaSettingsByBuffer("Unknown", canvas().c_str(), 0), TAVRIN_E_PRINTER_MODEL);
    EXPECT_EQ(ReconfigureMediaSettingsByBuffer(kModel, nullptr, 0), TAVRIN_E_INVALID_ARGUMENT);
}

TEST_F(Reconfigure, MergesByTheNumberOfMediaMentioned)
{
    const std::string halftone = halftonePath("<Mode/>");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"<a><b>c</b>" + halftone + "</a>", {"Contone|A", "Contone|a", "Halftone|A", "Halftone|a", "Halftone|"}},
        {medium("A", halftone), {"Contone|a", "Halftone|a", "Halftone|A"}},
        {medium("B", halftone) + medium("C", ""), {"Halftone|B"}},
        {"<a MediumId='B'><MediumId>B</MediumId>" + halftone + "</a>", {"Halftone|B"}},
    };
    const Attributes upper{{"mediaTypeId", "A"}};
    const Attributes lower{{"mediaTypeId", "a"}};
    for (const auto& [content, expected] : cases) {
        use(flexiblePrinter().contoneMode(upper).contoneMode(lower).halftoneMode(upper).halftoneMode(lower));
        ASSERT_EQ(reconfigure(media(content), TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE), TAVRIN_OK);
        EXPECT_THAT(written({"type", "mediaTypeUniqueId"}), ElementsAreArray(expected)) << content;
    }
}

TEST_F(Reconfigure, ReplacesOnlyTheKindsThatTheModeAndThePlatformRead)
{
    const PrinterBuilder printer = flexiblePrinter().standardMode().contoneMode().halftoneMode();
    const struct {
        PrinterBuilder printer;
        ReconfigurationMode mode;
        std::vector<std::string> standardContoneHalftone;
    } cases[] = {
        {printer, TAVRIN_RECONFIGURE_CONTONE, {"Plain", "New", "Plain"}},
        {printer, TAVRIN_RECONFIGURE_HALFTONE, {"Plain", "Plain", "New"}},
        {printer, TAVRIN_RECONFIGURE_STANDARD, {"New", "Plain", "Plain"}},
        {PrinterBuilder(printer).with(kBrasko), TAVRIN_RECONFIGURE_ALL, {"New", "New", "New"}},
        {PrinterBuilder(printer).with(kTolm), TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE, {"Plain", "New", "New"}},
        {PrinterBuilder(printer).with(kVennik), TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE, {"Plain", "Plain", "New"}},
    };
    for (const auto& each : cases) {
        use(each.printer);
        ASSERT_EQ(reconfigure(media(medium("New", modesOfEachKind()) + medium("Other", "")), each.mode), TAVRIN_OK);
        EXPECT_THAT(written({"mediaTypeId"}), ElementsAreArray(each.standardContoneHalftone)) << &each - cases;
    }
}

TEST_F(Reconfigure, WritesEachKindOfModeInItsFixedForm)
{
    use(flexiblePrinter());
    const std::string modes =
        "<Mode Bpp='8' Direction='Bidir' Passes='6' Color='COLOR' PrintQuality='HIGH' Speed='40' InkDensity='90' "
        "HorizResolution='600' VertResolution='1200' InkLevel='0' ExtraPasses='Off' GlossEnhancer='On' ExtendedPM='X'>"
        "<Selectors><a k='MAX-DETAIL' v='m'/><a k='ECONOMODE' v='On'/><a k='EXTENDED-PM' v='e'/><a k='RET' v='r'/>"
        "<a k='PRINT-QUALITY' v='Normal'/><a k='UNIDIRECTIONAL' v='u'/><a k='EXTRA-PASSES' v='Off'/>"
        "<a k='GLOSS-ENHANCHER' v='EconoMode'/><a k='EFFICIENCYMODE' v='f'/><a k='INKDENSITY' "
        "v='i'/></Selectors></Mode>";
    ASSERT_EQ(reconfigure(media(medium("Plain", modesOfEachKind(modes))), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);

    const std::string commands =
        "\t\t\t\t<LanguageCommands pjlMediaTypeCommandValue='' pjlMediaTypeIndexCommandValue='Plain' "
        "pclMediaTypeCommandValue='-1234' pclMediaTypeIndexCommandValue='-1234' hpglQualityCommandValue='51' "
        "pclQualityCommandValue='0' pjlMaxDetailCommandValue='m' pjlRETCommandValue='r' "
        "pjlExtraPassesCommandValue='Off' pjlGlossEnhancerCommandValue='' pjlEconoModeCommandValue='On' "
        "pclUnidirectionalCommandValue='' hpglUnidirectionalCommandValue='' pjlUnidirectionalCommandValue='u' "
        "pjlInkDensityCommandValue='i' pjlEfficiencyModeCommandValue='f' pjlExtendedPMCommandValue='e'/>\n"
        "\t\t\t</PrintMode>\n";
    const std::string expected =
        "\n\t\t<PrintModes>\n"
        "\t\t\t<PrintMode xsi:type='quorel:TPrintModeStandard' type='Standard'>\n"
        "\t\t\t\t<Definition mediaTypeId='Plain' mediaTypeUniqueId='Plain' qualityId='Normal_Graphics' "
        "extraPasses='Off' glossEnhancer='EconoMode' econoMode='On' extendedPM='e' minRasterResolution='150' "
        "maxRasterResolution='600' printerResolution='600'/>\n"
        "\t\t\t\t<ValidRasterFormatIds>1</ValidRasterFormatIds>\n" +
        edited(commands, {{"'m'", "''"}, {"'r'", "''"}, {"'u'", "''"}, {"'i'", "''"}, {"'f'", "''"}}) +
        "\t\t\t<PrintMode xsi:type='quorel:TPrintModeContone' type='Contone'>\n"
        "\t\t\t\t<Definition mediaTypeId='Plain' mediaTypeUniqueId='Plain' Bpp='8' color='COLOR' direction='Bidir' "
        "econoMode='' VertResolution='1200' passesNumber='6' InkDensity='90' EfficiencyMode='' printQuality='HIGH' "
        "speed='40' printerResolution='600'/>\n"
        "\t\t\t\t<ValidRasterFormatIds>1</ValidRasterFormatIds>\n" +
        commands +
        "\t\t\t<PrintMode xsi:type='quorel:TPrintModeHalftone' type='Halftone'>\n"
        "\t\t\t\t<Definition mediaTypeId='Plain' mediaTypeUniqueId='Plain' passesNumber='6' Bpp='8' InkLevel='LOW' "
        "VertResolution='1200' direction ='Bidir' extraPasses='Off' glossEnhancer='On' econoMode='' extendedPM='X' "
        "speed='40' inkSet='' printerResolution='600'/>\n"
        "\t\t\t\t<ValidRasterFormatIds></ValidRasterFormatIds>\n" +
        commands + "\t\t</PrintModes>\n<RasterLangs ";
    const std::string start =
        "<?xml version='1.0' encoding='UTF-8' ?>\n<Configuration xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
        "xsi:schemaLocation='http://quorel.example/quorel quorel.xsd' xmlns='http://quorel.example/quorel' "
        "xmlns:quorel='http://quorel.example/quorel'>\n<PrinterSpecific>\n\t<Printer>\n<Model>";
    EXPECT_THAT(activeDocument(),
                AllOf(StartsWith(edited(start, {{"'", "\""}})), HasSubstr(edited(expected, {{"'", "\""}})),
                      EndsWith("</RasterLangs>\n\t</Printer>\n</PrinterSpecific>\n</Configuration>")));
}

TEST_F(Reconfigure, BraskoAndTolmWriteAllHalftoneModesTheirOwnWay)
{
    const PrinterBuilder printer =
        flexiblePrinter().halftoneMode({{"econoMode", "On"}, {"passesNumber", "0"}, {"inkSet", "KCMY"}});
    const std::vector<std::string> names{"econoMode", "passesNumber", "inkSet", "pclMediaType", "pclMediaTypeIndex"};

    use(PrinterBuilder(printer).with(kBrasko));
    ASSERT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_HALFTONE), TAVRIN_OK);
    EXPECT_THAT(written(names), ElementsAre("Off|0||-1234|-1234", "Off|6||-1234|-1234"));
    EXPECT_THAT(activeDocument(),
                AllOf(HasSubstr("</PrintMode>\t\t\t<PrintMode "), HasSubstr("</PrintMode>\t\t</PrintModes>")));
    EXPECT_THAT(printerInfoXml(kModel, nullptr, context), HasSubstr("<EconoMode>On<"));

    use(PrinterBuilder(printer).with(kTolm));
    ASSERT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_HALFTONE), TAVRIN_OK);
    EXPECT_THAT(written(names), ElementsAre("On||KCMY||", "|6|||"));
}

TEST_F(Reconfigure, NoValueAddsToTheStructureOfTheActiveFileOrChangesOnTheWayBack)
{
    const std::string hostile = "\"/>&lt;a b=\"&amp;amp;&#10;\xC3\xA9";
    const std::string document = media(
        medium(hostile, contonePath("<Mode HorizResolution='600' VertResolution='600' Speed='" + hostile + "'/>")));
    inAnotherProcess([&] {
        use(flexiblePrinter().contoneMode());
        ASSERT_EQ(reconfigure(document, TAVRIN_RECONFIGURE_CONTONE), TAVRIN_OK);
        folder.write("before.xml", printerInfoXml(kModel, nullptr, context));
    });
    const std::string plain = "\"/><a b=\"&amp;\n\xC3\xA9";
    EXPECT_THAT(written({"mediaTypeId", "mediaTypeUniqueId", "speed"}),
                ElementsAre("Plain|Plain|40", plain + '|' + plain + '|' + plain));
    EXPECT_EQ(printerInfoXml(kModel, nullptr, newContext("1", kModel)), folder.read("before.xml"));
}

TEST_F(Reconfigure, TheActiveFileHoldsTheLoadedPrintersWithMediaFlexibility)
{
    folder.write("quorel.dat",
                 datImageOf(databaseDocument({flexiblePrinter("First"), PrinterBuilder("Rigid").with(kBrasko),
                                              flexiblePrinter("Last").alias("Final")})));
    const std::string document =
        media(medium("Canvas", contonePath("<Mode HorizResolution='600' VertResolution='600'/>")));
    printerInfo("First");
    ASSERT_EQ(ReconfigureMediaSettingsByBuffer("Rigid", document.c_str(), 0), TAVRIN_OK);
    ASSERT_EQ(ReconfigureMediaSettingsByBuffer("FINAL", document.c_str(), 0), TAVRIN_OK);

    std::vector<std::pair<std::string, size_t>> contoneModes;
    const auto active = loadDatabase(documentOf(folder.read("quorel_active.dat")));
    for (const _TPrinterModelData& printer : active->m_printerModels) {
        contoneModes.emplace_back(printer.name, printer.contonePrintModes.size());
    }
    EXPECT_THAT(contoneModes, ElementsAre(testing::Pair("First", 0), testing::Pair("Last", 1)));
    EXPECT_THAT(printerInfoXml("Rigid"), HasSubstr("Canvas"));
}

TEST_F(Reconfigure, AFailedWriteLeavesTheMergeInMemory)
{
    use(flexiblePrinter());
    std::filesystem::create_directory(folder.pathOf("Test Printer_1_quorel_active.dat"));
    EXPECT_EQ(
        reconfigure(media(medium("Canvas", contonePath("<Mode HorizResolution='600'/>"))), TAVRIN_RECONFIGURE_ALL),
        TAVRIN_E_NO_RESOURCES);
    EXPECT_THAT(printerInfoXml(kModel, nullptr, context), HasSubstr("Canvas"));
}

TEST_F(Reconfigure, LinksInTheDataFolderLendNothingAndAreReplacedNotFollowed)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a privileged process may give files to other users";
    }
    namespace fs = std::filesystem;
    const Owner owner(4321, 8765);
    const Owner intruder(5432, 5432);
    const std::string active = folder.pathOf("Test Printer_1_quorel_active.dat");
    const std::string backup = folder.pathOf("Test Printer_1_quorel_active_backup.dat");
    use(flexiblePrinter());
    // Someone who may write in the data folder points the active file at a file that only its owner may read, and
    // the backup at a file of their own.
    const TempFolder elsewhere;
    const struct {
        std::string path;
        Owner owner;
        fs::perms permissions;
        std::string linkedFrom;
    } targets[] = {
        {elsewhere.write("secret", "only its owner's"), owner, fs::perms(0600), active},
        {elsewhere.write("bait", "the intruder's"), intruder, fs::perms(0666), backup},
    };
    for (const auto& target : targets) {
        ASSERT_EQ(chown(target.path.c_str(), target.owner.first, target.owner.second), 0);
        fs::permissions(target.path, target.permissions);
        fs::create_symlink(target.path, target.linkedFrom);
    }

    ASSERT_EQ(reconfigure(canvas(), TAVRIN_RECONFIGURE_ALL), TAVRIN_OK);

    EXPECT_EQ(fs::symlink_status(backup).type(), fs::file_type::regular);
    EXPECT_EQ(contentOf(backup), "only its owner's");
    EXPECT_EQ(ownerOf(backup), owner);
    EXPECT_EQ(fs::status(backup).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::symlink_status(active).type(), fs::file_type::regular);
    EXPECT_EQ(ownerOf(active), Owner(geteuid(), getegid()));
    EXPECT_THAT(activeDocument(), HasSubstr("Canvas"));
    EXPECT_EQ(contentOf(targets[0].path), "only its owner's");
    EXPECT_EQ(contentOf(targets[1].path), "the intruder's");
    for (const auto& target : targets) {
        EXPECT_EQ(ownerOf(target.path), target.owner);
        EXPECT_EQ(fs::status(target.path).permissions(), target.permissions);
    }
}

TEST_F(Reconfigure, AVariantLogsUnderItsOwnName)
{
    switchLogOn("Verbose");
    use(flexiblePrinter().with(kVennik));
    reconfigure(media(medium("M", supportedModes("<Mode GlossEnhancer='?'/>"))),
                TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE);
    reconfigure("<broken", TAVRIN_RECONFIGURE_HALFTONE);

    const std::string flow = " CLibraryOperations_Vennik::getReconfiguredData: ";
    EXPECT_THAT(
        takeLog(),
        IsSupersetOf<std::string>({
            "INFO CReconfigureData::reconfigureData: Entry point: CReconfigureData::reconfigureData...",
            "INFO" + flow + "Entry point: CLibraryOperations_Vennik::getReconfiguredData",
            "INFO" + flow + "CLibraryOperations_Vennik::Retrieving activePrinterModel from Initialized Database....",
            "VERBOSE" + flow + "CLibraryOperations_Vennik::calling readInputMediaSettingFileOrData...",
            "INFO" + flow + "Reading Contone MediaSettings Data....",
            "ERROR CLibraryOperations_Vennik::getPrintModeHalftoneInformation: Bad gloss enhancer in Halftone print "
            "mode",
            "INFO" + flow + "Result: Read Halftone MediaSettings Data....0",
            "ERROR" + flow + "Result: Could not Parse MediaInformation File Successfully",
            "INFO CReconfigureData::reconfigureData: Exit point: CReconfigureData::reconfigureData==>-36",
        }));
}

} // namespace
} // namespace quorel::test
