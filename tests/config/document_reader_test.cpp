/*
 * Exercises the strict readings of the database: ReadFromData for a whole document and
 * ReadFromData2 for a single printer. Documents come from PrinterBuilder and are then altered by
 * text edits, so each case differs from a readable one in a few known places. Accepted documents
 * are checked through the record they leave behind, refused ones through their messages, and an
 * empty message list means a refusal without any report. Names, required attributes and the order
 * of checks matter here far more than in the element-wise reading.
 */
#include "config/library_data.h"
#include "support/edited_text.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shape edits below need text from all three kinds of mode to act on.
PrinterBuilder printerOfEveryMode()
{
    return PrinterBuilder().standardMode().contoneMode().halftoneMode();
}

_TPrinterModelData readStrictly(const std::string& document)
{
    CConfigInfoXML database;
    EXPECT_TRUE(database.ReadFromData(document));
    // A failed reading may leave no printer, and front() on an empty list is undefined, so an
    // empty record is returned and the expectations report the failure.
    return database.m_printerModels.empty() ? _TPrinterModelData{} : database.m_printerModels.front();
}

// The messages of a reading that must fail.
std::vector<std::string> refusalOf(const std::string& document)
{
    const LogCapture log;
    EXPECT_FALSE(CConfigInfoXML().ReadFromData(document));
    // Level and method are checked here once, so that callers only need to compare the messages.
    for (const LogRecord& record : log.records()) {
        EXPECT_EQ(record, (LogRecord{Level::Error, "CConfigInfoXML::ReadFromData", record.message}));
    }
    return log.messages();
}

TEST(DocumentReader, ReplacesCommentSettingsAndPrinters)
{
    CConfigInfoXML database;
    // The first reading and the two assignments leave old content behind, all of which the second
    // reading has to replace.
    ASSERT_TRUE(database.ReadFromData(PrinterBuilder("Old").document()));
    database.m_bHostNumCPUs = true;
    database.m_comments = {"old"};

    ASSERT_TRUE(database.ReadFromData(databaseDocument({PrinterBuilder("A"), PrinterBuilder("B")}, R"(
        <Comments libraryVersion="YES" printerModel="on" hostNumCPUs="1" hostCPUArchitecture="" hostOperatingSystem="true">
            <Comment>  First</Comment><Comment/><Remark>Ignored</Remark>
        </Comments>)")));

    EXPECT_TRUE(database.m_bLibraryVersion && database.m_bPrinterModel && database.m_bHostOperatingSystem);
    // A 1 does not count as true, and the switch preset to true is cleared by it, unlike in
    // ReadComments, which leaves such a switch on.
    EXPECT_FALSE(database.m_bHostNumCPUs || database.m_bHostCPUArchitecture);
    // Leading blanks are dropped and an empty Comment keeps its place as an empty line, while
    // Remark is ignored. ReadComments does the opposite with the last two.
    EXPECT_THAT(database.m_comments, ElementsAre("First", ""));
    ASSERT_EQ(database.m_printerModels.size(), 2);
    EXPECT_EQ(database.m_printerModels.front().name, "A");
}

TEST(DocumentReader, KeepsEntitiesAsWrittenAndReadsNumbersAsInC)
{
    // The edits give the root a lower-case name, which is accepted, and put a leading zero and an
    // empty piece into the list of format ids.
    const auto printer =
        readStrictly(edited(PrinterBuilder("Ink&amp;Co")
                                .mediaSource("Roll", {{"margin_small_left", "-5"}, {"minWidth", "0x10"}})
                                .overspray(10, 1733, 1734, -1)
                                .standardMode({{"qualityId", "&lt;1"}, {"printerResolution", "010"}})
                                .document(),
                            {{"Configuration", "configuration"}, {">1,2<", ">1,010,,3<"}}));

    EXPECT_EQ(printer.name, "Ink&amp;Co");
    // Lengths are given in tenths of a millimetre, with 4800 units to 127 of them, and are
    // rounded: -5 gives -188.98, so -189, and 0x10 is 16 and gives 604.7, so 605.
    EXPECT_EQ(printer.mediaSources.at(1).marginsSmallLeft, -189);
    EXPECT_EQ(printer.mediaSources.at(1).minWidth, 605);
    const auto [left, top, right, bottom] = printer.overspray;
    // Overspray is held between 0 and 65535: 1733 gives 65499, but 1734 would give 65537 and is
    // capped, and -1 becomes 0.
    EXPECT_THAT((std::vector{left, top, right, bottom}), ElementsAre(378, 65499, 65535, 0));
    EXPECT_EQ(printer.standardPrintModes.at(0).qualityId, "&lt;1");
    // A leading zero makes an attribute octal, so 010 is 8, while in the id list the same text is
    // read as decimal 10 and the empty piece as 0.
    EXPECT_EQ(printer.standardPrintModes.at(0).printerResolution, 8);
    EXPECT_THAT(printer.standardPrintModes.at(0).ValidRasterFormatIds, ElementsAre(1, 10, 0, 3));
    EXPECT_EQ(printer.modelXml, "");
}

TEST(DocumentReader, FillsFlagWordsAndTheSwitchMapButNoSlots)
{
    const auto printer = readStrictly(edited(PrinterBuilder()
                                                 .with(Capability::HasCutter, Capability::HasBpp)
                                                 .with(Capability::MaxWidthCheckRequired, Flavour::CopiesSupport)
                                                 .nullCount(12)
                                                 .document(),
                                             {{"\"true\"", "\"YES\""}}));

    // CopiesSupport leaves no bit here; in this reading a language switch goes only into the map
    // of its language. The element-wise reading does add it to the flag word.
    EXPECT_EQ(printer.capabilities.basicCaps, 0x5);
    EXPECT_EQ(printer.capabilities.basicCaps2, 0x40);
    EXPECT_THAT(printer.capabilities.printerCaps, testing::Each(0));
    EXPECT_THAT(printer.flavourCaps, IsEmpty());
    const auto& switches = printer.rasterLangs.at(0).flavourSwitches;
    EXPECT_TRUE(switches.at("CopiesSupport").getBool());
    EXPECT_FALSE(switches.at("CommentsSupport").getBool());
    EXPECT_EQ(switches.at("NullSequenceToExitRasterRow").getUInt(), 12);
}

TEST(DocumentReader, RequiresEachLanguagesOwnSwitches)
{
    using enum TRasterLangID;
    const std::pair<TRasterLangID, size_t> counts[] = {
        {PCL3GUI_VLTRA, 39}, {PCL3GUI_GLMR, 16}, {RTL_VLTRA, 31}, {RASTER_OSTREL, 39}};
    for (const auto& [language, count] : counts) {
        const std::string document = PrinterBuilder().language(language).document();
        // The map has to hold exactly the switches of its language, so an extra or a missing entry
        // changes the count.
        EXPECT_EQ(readStrictly(document).rasterLangs.at(0).flavourSwitches.size(), count);
    }
    const std::string glmr = PrinterBuilder().language(PCL3GUI_GLMR).document();
    // Renaming one switch removes a required name, and the document is refused without a message.
    EXPECT_THAT(refusalOf(edited(glmr, {{"BorderlessMethodCrop", "BorderlessMethodCommandCrop"}})), IsEmpty());
}

TEST(DocumentReader, ReadsDensityAndEfficiencyOnlyWithTheCapabilities)
{
    auto builder = PrinterBuilder().contoneMode(
        {{"InkDensity", "90"}, {"EfficiencyMode", "ON"}, {"pjlInkDensityCommandValue", "D90"}});
    // Without the two capabilities the attributes are passed over, so even a missing one does no
    // harm. Once they are set, the same edit makes the document unreadable.
    const auto without = readStrictly(edited(builder.document(), {{"pjlEfficiencyModeCommandValue", "absent"}}));
    EXPECT_EQ(without.contonePrintModes.at(0).InkDensity, "");
    EXPECT_EQ(without.contonePrintModes.at(0).pjlInkDensityCommandValue, "");
    EXPECT_EQ(without.contonePrintModes.at(0).EfficiencyMode, TSwitch::NotGiven);

    const std::string document = builder.with(Capability::HasInkdensity, Capability::HasEfficiencyMode).document();
    const auto with = readStrictly(document);
    EXPECT_EQ(with.contonePrintModes.at(0).InkDensity, "90");
    EXPECT_EQ(with.contonePrintModes.at(0).pjlInkDensityCommandValue, "D90");
    EXPECT_EQ(with.contonePrintModes.at(0).EfficiencyMode, TSwitch::On);
    EXPECT_THAT(refusalOf(edited(document, {{"pjlEfficiencyModeCommandValue", "absent"}})), IsEmpty());
}

TEST(DocumentReader, TakesPlanesByOrderAndTheirKindFromTheLanguagesSwitch)
{
    // The parameter is generic because the two calls pass different enumerations, a language
    // switch and a printer capability of the same name.
    const auto componentsWith = [](auto planeMajor) {
        const std::string document = PrinterBuilder().with(planeMajor).format(bitPlanes("CM")).document();
        // The orders 0 and 1 are exchanged by way of x. Replacing 0 by 1 directly would leave two
        // equal values that the next edit could no longer tell apart.
        const std::vector<Edit> swap = {{"r=\"0\"", "r=\"x\""}, {"r=\"1\"", "r=\"0\""}, {"r=\"x\"", "r=\"1\""}};
        return readStrictly(edited(document, swap)).rasterLangs.at(0).rasterFormats.at(0).components;
    };
    using Component = _TRasterComponentData;
    // M now has order 0 and comes first although it is still second in the text. Only the switch
    // of the language sets the third field; the capability of the same name leaves it false.
    EXPECT_THAT(componentsWith(Flavour::Halftone1BitPixelIsComponentPlaneMajor),
                ElementsAre(Component{'M', 1, true, 600, 600}, Component{'C', 1, true, 600, 600}));
    EXPECT_THAT(componentsWith(Capability::Halftone1BitPixelIsComponentPlaneMajor),
                ElementsAre(Component{'M', 1, false, 600, 600}, Component{'C', 1, false, 600, 600}));
}

TEST(DocumentReader, RefusesAWronglyShapedDocument)
{
    const std::string badRoot = "Error parsing config file or TAG_CONFIGXML_CONFIGURATION_ROOT element not found";
    // Where a row makes two edits, the outcome shows which check comes first. A bad source type is
    // reported although a margin is missing too, but a missing speed ends the reading before the
    // bad direction is noticed. Kovra2 is a known method, so that row is refused for its missing
    // threshold. The plane orders may have neither a gap (4 for 3) nor a repeat (2 for 3).
    // Messages run from the inner fault to the outer one.
    const struct {
        std::vector<Edit> edits;
        std::vector<std::string> messages;
    } cases[] = {
        {{{"</Configuration>", ""}}, {badRoot}},
        {{{"Configuration", "Database"}}, {badRoot}},
        {{{"PrinterNonSpecific", "printerNonSpecific"}}, {"Error reading printer-non-specific info"}},
        {{{"<Comments ", "<Notes "}}, {"Error reading comments to be generated"}},
        {{{"hostOperatingSystem", "absent"}}, {}},
        {{{"PrinterSpecific", "Absent"}}, {"Error reading printer specific info"}},
        {{{"<Printer>", "<printer>"}, {"</Printer>", "</printer>"}}, {"Error reading printer specific info"}},
        {{{"Test Printer", ""}}, {}},
        {{{"</Name>", "</Name><Alias/>"}}, {}},
        {{{"Family", "Absent"}}, {}},
        {{{"HasFPPrintPreviewSupport", "Absent"}}, {}},
        {{{"Optional value=\"true", "Optional value=\"false"}}, {}},
        {{{"Required value=\"false", "Required value=\"true"}}, {}},
        {{{"default=\"AutoSelect", "default=\"autoselect"}}, {}},
        {{{"default=\"AutoSelect", "default=\"Roll"}, {"id=\"AutoSelect", "id=\"Roll"}}, {}},
        {{{"type=\"AutoSelect", "type=\"Tray"}, {"margin_small_top", "absent"}}, {"Bad media source type"}},
        {{{"margin_small_top", "Margin_Small_Top"}}, {}},
        {{{" bottom=", " absent="}}, {}},
        {{{"PrintModes", "Absent"}}, {}},
        {{{"type=\"Contone", "type=\"Photo"}}, {"Bad print mode type"}},
        {{{"type=\"Standard", "type=\"Photo"}, {"LanguageCommands", "Absent"}}, {}},
        {{{"\"Bidir", "\"Sideways"}, {"speed", "absent"}}, {}},
        {{{">1,2<", "><"}}, {}},
        {{{"id=\"PCL3GUI_VLTRA", "id=\"Morse"}}, {"Bad raster language"}},
        {{{"default=\"PCL3GUI_VLTRA", "default=\"pcl3gui_vltra"}}, {}},
        {{{"NullSequenceToExitRasterRow", "Absent"}}, {}},
        {{{"RasterFormats", "Absent"}}, {"Unable to get raster formats"}},
        {{{"alignment", "absent"}}, {"Bad raster format"}},
        {{{"Unencoded", "Origami"}}, {"Bad compression method", "Bad raster format"}},
        {{{"Unencoded", "Kovra2"}, {"filterThresholdMax", "absent"}}, {"Bad raster format"}},
        {{{"<Plane ", "<Layer "}}, {"Bad raster format"}},
        {{{"order=\"3", "order=\"4"}}, {}},
        {{{"order=\"3", "order=\"2"}}, {}},
        {{{"hres", "absent"}}, {}},
        {{{"layout=\"M", "layout=\"K"}}, {}},
        {{{"vres=\"600\" layout=\"Y", "vres=\"300\" layout=\"Y"}}, {}},
    };
    const std::string document = printerOfEveryMode().document();
    // The unedited document must be readable, or each refusal below could have a cause other than
    // its edit.
    ASSERT_TRUE(CConfigInfoXML().ReadFromData(document));
    for (const auto& [edits, messages] : cases) {
        // Rows are identified in a failure by the text their first edit looks for.
        SCOPED_TRACE(edits.front().from);
        EXPECT_EQ(refusalOf(edited(document, edits)), messages);
    }
}

TEST(DocumentReader, NamesTheFirstBadKeywordOfAMode)
{
    // The capability is needed for the contone rows, since without it EfficiencyMode is not read
    // and a bad value would go unnoticed.
    const auto printer = [] { return PrinterBuilder().with(Capability::HasEfficiencyMode); };
    // Rows with two bad keywords fix the order of the checks, because this reading stops at the
    // first. For contone modes it is efficiency, direction, color, print quality and econo mode.
    // Which gloss keywords are valid depends on the kind of mode: FullPage is refused for halftone
    // here.
    const std::pair<PrinterBuilder, const char*> cases[] = {
        {printer().standardMode({{"extraPasses", "?"}, {"econoMode", "?"}}), "Bad extra passes in standard print mode"},
        {printer().standardMode({{"glossEnhancer", "On"}}), "Bad gloss enhancer in standard print mode"},
        {printer().standardMode({{"econoMode", "?"}}), "Bad econo mode in standard print mode"},
        {printer().halftoneMode({{"direction", "?"}, {"extraPasses", "?"}}), "Bad direction in halftone print mode"},
        {printer().halftoneMode({{"extraPasses", "?"}, {"InkLevel", "?"}}), "Bad extra passes in halftone print mode"},
        {printer().halftoneMode({{"glossEnhancer", "FullPage"}}), "Bad gloss enhancer in halftone print mode"},
        {printer().halftoneMode({{"econoMode", "?"}}), "Bad econo mode in halftone print mode"},
        {printer().contoneMode({{"EfficiencyMode", "?"}, {"color", "?"}}), "Bad Efficiency Mode in Contone print mode"},
        {printer().contoneMode({{"direction", "?"}, {"color", "?"}}), "Bad direction in Contone print mode"},
        {printer().contoneMode({{"color", "?"}, {"printQuality", "?"}}), "Bad color in Contone print mode"},
        {printer().contoneMode({{"printQuality", "?"}, {"econoMode", "?"}}), "Bad Print Quality in Contone print mode"},
        {printer().contoneMode({{"econoMode", "?"}}), "Bad econo mode in Contone print mode"},
    };
    for (const auto& [builder, message] : cases) {
        EXPECT_THAT(refusalOf(builder.document()), ElementsAre(message));
    }
}

TEST(DocumentReader, ASinglePrinterDocumentFillsSlotsTooAndMarksTheLibraryInitialised)
{
    const auto printer = PrinterBuilder().with(Capability::HasCutter, Capability::MaxWidthCheckRequired);
    libraryData.m_bInitialized = false;
    CConfigInfoXML database;
    // A whole database document is not accepted, and the refusal must leave the library flag
    // alone.
    EXPECT_FALSE(database.ReadFromData2(printer.document()));
    EXPECT_FALSE(libraryData.m_bInitialized);

    ASSERT_TRUE(database.ReadFromData2(printer.xml()));
    // These lookups go through the capability slots, which ReadFromData leaves at zero.
    EXPECT_TRUE(database.m_printerModels.back().has(Capability::HasCutter));
    EXPECT_TRUE(database.m_printerModels.back().has(Capability::MaxWidthCheckRequired));
    // The flag is global, so the exchange reads it and also resets it for the tests that follow.
    EXPECT_TRUE(std::exchange(libraryData.m_bInitialized, false));
}

} // namespace
} // namespace quorel::test
