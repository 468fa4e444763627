/*
 * Covers ReadFromData3, the lenient reading that walks sibling elements of an already parsed tree
 * and appends a printer for each Printer element. Small helpers wrap a fragment in just enough XML
 * for the part under test, and readSiblings runs it and collects the outcome, the printers and the
 * messages in one Reading. Names are matched without regard to case, and unknown or absent parts
 * are mostly skipped. Some faults are gathered while the reading goes on, others end it at once,
 * and the later cases tell the two apart.
 */
#include "common/xml/xml_operations.h"
#include "support/edited_text.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Component = _TRasterComponentData;
using Texts = std::vector<std::string>;

// Holds what one call left behind, so that a case can check the outcome, the records and the
// messages together. The accessors expect at least one printer, and language() also one raster
// language: front() on an empty list is undefined, while at() throws.
struct Reading {
    bool succeeded;
    std::list<_TPrinterModelData> printers;
    Texts messages;

    const _TPrinterModelData& printer() const { return printers.front(); }
    const _TRasterLangData& language() const { return printer().rasterLangs.at(0); }
};

Reading readSiblings(const std::string& elements)
{
    const LogCapture log(Level::Info);
    // XML allows a single root, so the fragment gets one and the reader starts at its first child.
    // The document has to stay alive until the reading is over, since the nodes belong to it.
    const XmlDocument document = CXmlOperations::parseXmlMemory("<root>" + elements + "</root>");
    CConfigInfoXML database;
    const bool succeeded = database.ReadFromData3(document.root()->children);
    // Level and method are the same for each report of this reading, so they are checked here and
    // the cases compare only the text.
    for (const LogRecord& record : log.records()) {
        EXPECT_EQ(record, (LogRecord{Level::Error, "CConfigInfoXML::ReadFromData3", record.message}));
    }
    return {succeeded, std::move(database.m_printerModels), log.messages()};
}

Reading readPrinter(const std::string& children)
{
    return readSiblings("<Printer>" + children + "</Printer>");
}

Reading readMode(const std::string& kind, const std::string& children)
{
    // The kind is recognised by the value of the first attribute, so its name can be an arbitrary
    // one such as kind.
    return readPrinter("<PrintModes><PrintMode kind='quorel:TPrintMode" + kind + "'>" + children +
                       "</PrintMode></PrintModes>");
}

Reading readFormats(const std::string& formats, const std::string& before = "")
{
    // Elements passed in before stand ahead of the languages, so capabilities given there are
    // already known when the formats are laid out.
    return readPrinter(before + "<RasterLangs><RasterLang id='RTL_VLTRA'><RasterFormats>" + formats +
                       "</RasterFormats></RasterLang></RasterLangs>");
}

std::string formatOf(const Texts& layouts)
{
    std::string planes;
    for (const std::string& layout : layouts) {
        // All planes get the same order because this reading goes by their position in the text.
        // The two resolutions differ so that a mix-up between them would show.
        planes += "<Plane order='9' hres='600' vres='300' layout='" + layout + "'/>";
    }
    return "<RasterFormat>" + planes + "</RasterFormat>";
}

TEST(ElementReader, AppendsPrintersUpToTheFirstOtherElement)
{
    // An empty list of siblings, given as a null pointer, counts as a success.
    EXPECT_TRUE(CConfigInfoXML().ReadFromData3(nullptr));
    EXPECT_THAT(readSiblings("<PrinterSpecific/><Printer/>").printers, IsEmpty());

    const Reading reading = readSiblings("<Printer/><!-- next --><PRINTER/><Other/><Printer/>");
    EXPECT_TRUE(reading.succeeded);
    // The comment is stepped over and PRINTER is accepted, but Other ends the walk, so the third
    // printer is not read. That still counts as success.
    EXPECT_EQ(reading.printers.size(), 2);
}

TEST(ElementReader, ReadsNamesAndKeepsTheElementsText)
{
    const Reading reading =
        readPrinter("<model><NAME>A &amp; B</NAME><Alias>one</Alias><Alias/><Alias>two</Alias></model>"
                    "<Unknown/><Manufacturer>Works</Manufacturer><Family/>");

    EXPECT_EQ(reading.printer().name, "A & B");
    // The empty Alias between the two is dropped from the list, though it remains in the kept text
    // below.
    EXPECT_THAT(reading.printer().aliases, ElementsAre("one", "two"));
    EXPECT_EQ(reading.printer().manufacturer, "Works");
    EXPECT_EQ(reading.printer().family, "");
    // The kept text is the element written out anew: indented by two blanks, with the entity
    // escaped again and the names in their given case.
    EXPECT_EQ(reading.printer().modelXml, "<model>\n  <NAME>A &amp; B</NAME>\n  <Alias>one</Alias>\n  <Alias/>\n"
                                          "  <Alias>two</Alias>\n</model>");
}

TEST(ElementReader, ThePrinterComesBackFromItsKeptTexts)
{
    // These eight texts together stand for the whole printer; their order follows that of the
    // elements, as later parts can depend on earlier ones.
    const auto textOf = [](const _TPrinterModelData& p) {
        return p.modelXml + p.manufacturerXml + p.familyXml + p.capabilitiesXml + p.mediaSourcesXml + p.oversprayXml +
               p.printModesXml + p.rasterLangsXml;
    };
    // The escapes are the UTF-8 bytes of two umlauts, which have to survive writing out and
    // reading back.
    const auto first = PrinterBuilder("Gr\xC3\xBCn").mediaSource("R\xC3\xB6ll").with(Flavour::CopiesSupport).record();
    // The wrapper declares the xsi prefix, since a fragment that uses it would otherwise refer to
    // an undeclared namespace. The address bound to it can be arbitrary.
    const Reading second = readSiblings("<Printer xmlns:xsi='urn:x'>" + textOf(first) + "</Printer>");

    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.printer().name, "Gr\xC3\xBCn");
    EXPECT_EQ(second.printer().mediaSources.at(1).id, "R\xC3\xB6ll");
    // 0x800000 is the bit of CopiesSupport: in this reading a language switch is also gathered
    // into the flag word of the printer.
    EXPECT_EQ(second.printer().capabilities.basicCaps, 0x800004);
    EXPECT_EQ(second.printer().standardPrintModes.size(), 1);
    EXPECT_EQ(second.language().rasterFormats, first.rasterLangs.at(0).rasterFormats);
}

// 127 tenths of a millimetre are 4800 length units.
TEST(ElementReader, ReadsMediaSourcesAndOverspray)
{
    // The element name Anything shows that a child of MediaSources is read whatever it is called.
    // Margin_Small_Top is a second attribute to XML, which minds case, but the same name to the
    // reader; the first one wins, so the margin comes from 20 and not from 99.
    const Reading reading = readPrinter(R"(
        <MediaSources>
          <Anything ID="Roll 1" type="roll" pjlMediaSourceCommandValue="ROLL1" pclMediaSourceCommandValue=" +010x"
              margin_small_left="-50" margin_small_top="20" margin_small_right="127" margin_small_bottom="254"
              margin_normal_left="381" margin_normal_top="508" margin_normal_right="635" margin_normal_bottom="762"
              margin_extended_left="889" margin_extended_top="1016" margin_extended_right="1143"
              margin_extended_bottom="1270" Margin_Small_Top="99"
              MINWIDTH="20" minLength="127" maxWidth="6096" maxLength="254"/>
        </MediaSources>
        <Overspray LEFT="10" top="1733" right="1734" bottom="-1"/>)");

    const _TMediaSourceData& s = reading.printer().mediaSources.at(0);
    // The command value " +010x" gives 10: blanks and a sign are accepted, the digits are decimal
    // despite the leading zero, and the trailing letter ends the number.
    EXPECT_EQ(std::tuple(s.id, s.type, s.pjlMediaSourceCommandValue, s.pclMediaSourceCommandValue),
              std::tuple("Roll 1", TMediaSourceType::Roll, "ROLL1", 10));
    // The margins from the third on are multiples of 127 and convert exactly, 254 to 9600 for
    // example. The first two are rounded: -50 gives -1889.8, so -1890, and 20 gives 755.9, so 756.
    EXPECT_THAT(
        (std::vector{s.marginsSmallLeft, s.marginsSmallTop, s.marginsSmallRight, s.marginsSmallBottom,
                     s.marginsNormalLeft, s.marginsNormalTop, s.marginsNormalRight, s.marginsNormalBottom,
                     s.marginsExtendedLeft, s.marginsExtendedTop, s.marginsExtendedRight, s.marginsExtendedBottom}),
        ElementsAre(-1890, 756, 4800, 9600, 14400, 19200, 24000, 28800, 33600, 38400, 43200, 48000));
    // The maximum width is kept twice, converted (6096 / 127 * 4800 = 230400) and as it was
    // written.
    EXPECT_THAT((std::vector{s.minWidth, s.minLength, s.maxWidth, s.maxWidthAsGiven, s.maxLength}),
                ElementsAre(756, 4800, 230400, 6096, 9600));
    const auto [left, top, right, bottom] = reading.printer().overspray;
    EXPECT_THAT((std::vector{left, top, right, bottom}), ElementsAre(378, 65499, 65535, 0));
}

TEST(ElementReader, ADefaultIsTheFirstAttributeAndGivesTheRecordsRealPosition)
{
    std::string sources;
    std::string languages;
    // With 300 records ahead of it, the default lies beyond what one byte can hold; a position cut
    // to 8 bits would come out as 44. The comments and text between the elements must not be
    // counted.
    for (int i = 0; i < 300; ++i) {
        sources += "<MediaSource id='Tray'/><!-- -->";
        languages += "<RasterLang/>text";
    }
    const auto defaultsOf = [&](const std::string& ofSources, const std::string& ofLanguages) {
        const Reading reading =
            readPrinter("<MediaSources " + ofSources + ">" + sources + "<MediaSource id='Roll'/></MediaSources>" +
                        "<RasterLangs " + ofLanguages + ">" + languages + "<RasterLang id='RTL_VLTRA'/></RasterLangs>");
        return std::pair(reading.printer().defaultMediaSource, reading.printer().defaultRasterLang);
    };
    EXPECT_EQ(defaultsOf("default='Roll'", "DEFAULT='RTL_VLTRA'"), std::pair(300, 300));
    // The id of a media source is compared with regard to case and the name of a language is not,
    // so only the source stays at -1.
    EXPECT_EQ(defaultsOf("default='roll'", "default='rtl_vltra'"), std::pair(-1, 300));
    // A default that is not the first attribute is not seen, and neither is one that is absent;
    // both leave -1.
    EXPECT_EQ(defaultsOf("a='' default='Roll'", ""), std::pair(-1, -1));
}

TEST(ElementReader, ReadsEachKindOfDefinition)
{
    const auto s = readMode("STANDARD", R"(<Definition mediaTypeId="Paper &amp; Film" mediaTypeUniqueId="a&amp;b"
        QUALITYID="Best" extraPasses="on" glossEnhancer="EconoMode" econoMode="Off" extendedPM="XPM1"
        minRasterResolution="0150" maxRasterResolution="600" printerResolution="1200"/>)")
                       .printer()
                       .standardPrintModes.at(0);
    // The first id keeps its entity as written, whereas the unique id is decoded.
    EXPECT_EQ((Texts{s.mediaTypeId, s.mediaTypeUniqueId, s.qualityId, s.extendedPM}),
              (Texts{"Paper &amp; Film", "a&b", "Best", "XPM1"}));
    EXPECT_EQ(std::tuple(s.extraPasses, s.glossEnhancer, s.econoMode),
              std::tuple(TSwitch::On, TGlossEnhancer::EconoMode, TSwitch::Off));
    // The 0150 is read as decimal 150. Read as in C it would be octal and give 104.
    EXPECT_THAT((std::vector{s.minRasterResolution, s.maxRasterResolution, s.printerResolution}),
                ElementsAre(150, 600, 1200));

    // The text attributes hold a different letter each, so two fields filled the wrong way round
    // would fail the comparison.
    const auto c = readMode("Contone", R"(<Definition mediaTypeId="a" mediaTypeUniqueId="b" Bpp="c" speed="d"
        InkDensity="e" color="TRUEBLACK" direction="Unidir" printQuality="draft" econoMode="Off" EfficiencyMode="ON"
        passesNumber="6" printerResolution="600" VertResolution="300"/>)")
                       .printer()
                       .contonePrintModes.at(0);
    EXPECT_EQ((Texts{c.mediaTypeId, c.mediaTypeUniqueId, c.Bpp, c.speed, c.InkDensity}),
              (Texts{"a", "b", "c", "d", "e"}));
    // The keyword draft is stored as Fast, and TRUEBLACK shows that case does not matter in the
    // values either.
    EXPECT_EQ(std::tuple(c.color, c.direction, c.printQuality, c.econoMode, c.EfficiencyMode),
              std::tuple(TColor::TrueBlack, TDirection::Unidir, TPrintQuality::Fast, TSwitch::Off, TSwitch::On));
    EXPECT_THAT((std::vector{c.passesNumber, c.printerResolution, c.VertResolution}), ElementsAre(6, 600, 300));

    const auto h = readMode("Halftone", R"(<Definition mediaTypeId="a" mediaTypeUniqueId="b" Bpp="c" speed="d"
        extendedPM="e" inkSet="f" direction="Bidir" extraPasses="On" glossEnhancer="fullpage" econoMode="Off"
        InkLevel="low" passesNumber="6" printerResolution="600" VertResolution="300"/>)")
                       .printer()
                       .halftonePrintModes.at(0);
    EXPECT_EQ((Texts{h.mediaTypeId, h.mediaTypeUniqueId, h.Bpp, h.speed, h.extendedPM, h.inkSet}),
              (Texts{"a", "b", "c", "d", "e", "f"}));
    // The gloss keyword fullpage is valid here, although the strict reading refuses FullPage for a
    // halftone mode.
    EXPECT_EQ(std::tuple(h.direction, h.extraPasses, h.glossEnhancer, h.econoMode, h.InkLevel),
              std::tuple(TDirection::Bidir, TSwitch::On, TGlossEnhancer::FullPage, TSwitch::Off, TInkLevel::Low));
    EXPECT_THAT((std::vector{h.passesNumber, h.printerResolution, h.VertResolution}), ElementsAre(6, 600, 300));
}

TEST(ElementReader, ReadsLanguageCommandsTheLastTwoForContoneModesOnly)
{
    const std::string commands = R"(<LanguageCommands pclMediaTypeCommandValue="1" pclMediaTypeIndexCommandValue="2"
        hpglQualityCommandValue="3" pclQualityCommandValue="-4" pjlMediaTypeCommandValue="a"
        pjlMediaTypeIndexCommandValue="b" pjlMaxDetailCommandValue="c" pjlRETCommandValue="d"
        pjlExtraPassesCommandValue="e" pjlGlossEnhancerCommandValue="f" pjlEconoModeCommandValue="g"
        pjlUnidirectionalCommandValue="h" pclUnidirectionalCommandValue="i" hpglUnidirectionalCommandValue="j"
        pjlExtendedPMCommandValue="k" pjlEfficiencyModeCommandValue="L" pjlInkDensityCommandValue="M"/>)";
    // Joins the four numbers and the letters of the text values in the order of the attributes, so
    // one comparison shows a missing or misplaced value.
    const auto valuesOf = [](const CPrintMode& m) {
        return formatText("%d %d %d %d ", m.pclMediaTypeCommandValue, m.pclMediaTypeIndexCommandValue,
                          m.hpglQualityCommandValue, m.pclQualityCommandValue) +
               m.pjlMediaTypeCommandValue + m.pjlMediaTypeIndexCommandValue + m.pjlMaxDetailCommandValue +
               m.pjlRETCommandValue + m.pjlExtraPassesCommandValue + m.pjlGlossEnhancerCommandValue +
               m.pjlEconoModeCommandValue + m.pjlUnidirectionalCommandValue + m.pclUnidirectionalCommandValue +
               m.hpglUnidirectionalCommandValue + m.pjlExtendedPMCommandValue + m.pjlEfficiencyModeCommandValue +
               m.pjlInkDensityCommandValue;
    };
    // L and M, the efficiency and ink density commands, arrive without any capability being set.
    // Standard and halftone modes leave both fields empty.
    EXPECT_EQ(valuesOf(readMode("Contone", commands).printer().contonePrintModes.at(0)), "1 2 3 -4 abcdefghijkLM");
    EXPECT_EQ(valuesOf(readMode("Standard", commands).printer().standardPrintModes.at(0)), "1 2 3 -4 abcdefghijk");
    EXPECT_EQ(valuesOf(readMode("Halftone", commands).printer().halftonePrintModes.at(0)), "1 2 3 -4 abcdefghijk");
}

TEST(ElementReader, SplitsFormatIdsAtEveryComma)
{
    const auto idsOf = [](const std::string& text) {
        const Reading reading = readMode("Standard", "<ValidRasterFormatIds>" + text + "</ValidRasterFormatIds>");
        return reading.printer().standardPrintModes.at(0).ValidRasterFormatIds;
    };
    // A comma always starts another piece and an empty piece counts as 0, so the trailing comma
    // adds a third id. Likewise an empty text gives one id of 0, where the strict reading refuses
    // the document.
    EXPECT_THAT(idsOf("3, 12,"), ElementsAre(3, 12, 0));
    EXPECT_THAT(idsOf(""), ElementsAre(0));
}

TEST(ElementReader, SkipsAModeWhoseFirstAttributeNamesNoKind)
{
    // The first mode does name a kind, but only in its second attribute, which is not looked at.
    // Both modes are skipped without a record, and the reading succeeds.
    const Reading reading = readPrinter("<PrintModes><PrintMode type='Standard' b='quorel:TPrintModeStandard'/>"
                                        "<PrintMode/><!-- --></PrintModes>");
    EXPECT_TRUE(reading.succeeded);
    EXPECT_THAT(reading.printer().standardPrintModes, IsEmpty());
}

TEST(ElementReader, ReportsEveryBadKeywordAndKeepsTheMode)
{
    // One definition carries a bad value for the keywords of all three kinds; each kind reports
    // just those it reads, in its own order.
    const std::string bad = "<Definition direction='?' extraPasses='?' glossEnhancer='?' econoMode='?' InkLevel='2' "
                            "color='?' printQuality='?' EfficiencyMode='?' printerResolution='600'/>";
    // The value On is valid for the switches but not for the gloss enhancer, so it is reported
    // like the question mark.
    EXPECT_THAT(readMode("Standard", edited(bad, {{"glossEnhancer='?'", "glossEnhancer='On'"}})).messages,
                ElementsAre("Bad extra passes in standard print mode", "Bad gloss enhancer in standard print mode",
                            "Bad econo mode in standard print mode"));
    EXPECT_THAT(readMode("Contone", bad).messages,
                ElementsAre("Bad Direction in Contone print mode", "Bad econo mode in Contone print mode",
                            "Bad Color in Contone print mode", "Bad Print Quality in Contone print mode",
                            "Bad Efficiency mode in Contone print mode"));

    const Reading halftone = readMode("Halftone", bad);
    EXPECT_FALSE(halftone.succeeded);
    EXPECT_THAT(halftone.messages,
                ElementsAre("Bad Direction in Halftone print mode", "Bad extra passes in Halftone print mode",
                            "Bad gloss enhancer in Halftone print mode", "Bad econo mode in Halftone print mode"));
    const CPrintModeHalftone& mode = halftone.printer().halftonePrintModes.at(0);
    EXPECT_EQ(mode.glossEnhancer, TGlossEnhancer::NotGiven);
    // A bad ink level is passed over without a message and stays at NotGiven. The resolution after
    // the bad keywords is still read.
    EXPECT_EQ(mode.InkLevel, TInkLevel::NotGiven);
    EXPECT_EQ(mode.printerResolution, 600);
}

TEST(ElementReader, TwoFaultsStopTheReadingAtOnce)
{
    using enum Capability;
    // Requiring the media type and making it optional at once is contradictory and refused without
    // a message. The other printer has a source type that is not known.
    const std::pair<PrinterBuilder, Texts> cases[] = {
        {PrinterBuilder().with(MediaTypeInPrintModeRequired, MediaTypeInPrintModeOptional), {}},
        {PrinterBuilder().mediaSource("Tray", {{"type", "Tray"}}), {"Bad media source type"}},
    };
    for (const auto& [faulty, messages] : cases) {
        // A sound printer follows the faulty one. It would give a second record if the reading
        // went on.
        const Reading reading = readSiblings(faulty.xml() + PrinterBuilder().xml());
        EXPECT_FALSE(reading.succeeded);
        EXPECT_EQ(reading.messages, messages);
        ASSERT_EQ(reading.printers.size(), 1);
        // What stands before the fault is kept, here the name, while the print modes after it have
        // not been reached.
        EXPECT_EQ(reading.printer().name, "Test Printer");
        EXPECT_THAT(reading.printer().standardPrintModes, IsEmpty());
    }
}

TEST(ElementReader, EachLanguageKeepsItsOwnSwitchesWhileTheFlagWordsGather)
{
    const Reading reading = readPrinter(R"(<RasterLangs>
        <RasterLang id="pcl3gui_vltra"><FlavourSwitchers><CopiesSupport value="true"/></FlavourSwitchers></RasterLang>
        <RasterLang id="RTL_VLTRA"><FlavourSwitchers><CommentsSupport value="true"/></FlavourSwitchers></RasterLang>
        <RasterLang id="Morse"><FlavourSwitchers/></RasterLang>
    </RasterLangs>)");
    const _TPrinterModelData& printer = reading.printer();

    EXPECT_THAT(reading.messages, ElementsAre("Bad raster language"));
    // The unknown language is reported but keeps its record, so the positions of the list still
    // match the elements.
    EXPECT_EQ(printer.rasterLangs.at(2).id, TRasterLangID::None);
    // The map is keyed by the standard spelling, even though the document gives this id in lower
    // case.
    EXPECT_EQ(printer.flavourCaps.at("PCL3GUI_VLTRA").CopiesSupport, 1);
    EXPECT_EQ(printer.flavourCaps.at("RTL_VLTRA").CopiesSupport, 0);
    EXPECT_EQ(printer.flavourCaps.at("RTL_VLTRA").CommentsSupport, 1);
    // One bit comes from each language, 0x800000 for copies and 0x200000 for comments. The flag
    // word collects them for the printer, while each entry above holds only its own.
    EXPECT_EQ(printer.capabilities.basicCaps, 0x800000 | 0x200000);
}

TEST(ElementReader, LaysPlanesOutInDocumentOrder)
{
    // Every component here has 600 by 300, the resolutions that formatOf writes, so the rows only
    // state letter, bit count and the flag.
    const auto bits = [](char letter, uint32_t count, bool major) { return Component{letter, count, major, 600, 300}; };
    // Each text is one plane, and equal neighbouring letters merge into one component, so CCM
    // gives two bits of C and one of M. The same two bits of K count as plane-major when spread
    // over two planes, but not when they share one. A letter X may return after another one, which
    // C may not do in the faults below. A format without planes stays NotSet.
    const struct {
        Texts layouts;
        TPlanar planar;
        std::vector<Component> components;
    } cases[] = {
        {{"CCM"}, TPlanar::Interleaved, {bits('C', 2, false), bits('M', 1, false)}},
        {{"XKX"}, TPlanar::Interleaved, {bits('X', 1, false), bits('K', 1, false), bits('X', 1, false)}},
        {{"II"}, TPlanar::Interleaved, {bits('I', 2, false)}},
        {{"K"}, TPlanar::Planar, {bits('K', 1, true)}},
        {{"KK"}, TPlanar::Planar, {bits('K', 2, false)}},
        {{"K", "K"}, TPlanar::Planar, {bits('K', 2, true)}},
        {{"C", "M"}, TPlanar::Planar, {bits('C', 1, false), bits('M', 1, false)}},
        {{}, TPlanar::NotSet, {}},
    };
    for (const auto& [layouts, planar, components] : cases) {
        SCOPED_TRACE(formatOf(layouts));
        EXPECT_EQ(readFormats(formatOf(layouts)).language().rasterFormats.at(0),
                  CRasterFormat(components, planar, 0, {}));
    }

    // With the capability set, a component of one bit in its own plane becomes plane-major; M has
    // two bits in one plane and does not. Without it, C came out false in the table above.
    const Reading planeMajor = readFormats(formatOf({"C", "MM"}), R"(<Capabilities>
        <MediaTypeInPrintModeOptional value="true"/><Halftone1BitPixelIsComponentPlaneMajor value="true"/>
    </Capabilities>)");
    EXPECT_THAT(planeMajor.language().rasterFormats.at(0).components,
                ElementsAre(bits('C', 1, true), bits('M', 2, false)));
}

TEST(ElementReader, CommentsAndAMissingIdShiftNoFormat)
{
    const Reading reading = readFormats(R"(
        <!-- first --><RasterFormat><Plane hres="600" vres="300" layout="K"/></RasterFormat>
        <RasterFormat id="7" alignment="4" compressionMethodToUse="rle" filterThresholdMin="1" filterThresholdMax="2">
          <!-- its only plane --><Plane layout="RG"/><?note?>
        </RasterFormat>)");

    EXPECT_TRUE(reading.succeeded);
    // A missing id is stored as -1 instead of being left out, so the ids and the formats keep the
    // same positions.
    EXPECT_THAT(reading.language().rasterFormatIds, ElementsAre(-1, 7));
    // The second format gives no resolutions and takes over 600 and 300 from the plane of the
    // format before it.
    const Component inheritingResolutions[] = {{'R', 1, false, 600, 300}, {'G', 1, false, 600, 300}};
    EXPECT_EQ(reading.language().rasterFormats.at(1),
              CRasterFormat(inheritingResolutions, TPlanar::Interleaved, 4, {TCompressionMethod::RLE, 1, 2}));
}

TEST(ElementReader, FormatsAfterAFaultGetNoComponents)
{
    // In the first row C returns after M, which is refused without a message, while the last two
    // rows are reported.
    const std::pair<std::string, Texts> cases[] = {
        {formatOf({"CMC"}), {}},
        {"<RasterFormat><Plane hres='600' layout='K'/><Plane hres='300'/></RasterFormat>", {}},
        {"<RasterFormat><Layer/></RasterFormat>", {"Bad raster format"}},
        {"<RasterFormat compressionMethodToUse='Origami'/>", {"Bad compression method"}},
    };
    for (const auto& [faulty, messages] : cases) {
        SCOPED_TRACE(faulty);
        const Reading reading = readFormats(faulty + formatOf({"K"}));
        EXPECT_FALSE(reading.succeeded);
        EXPECT_EQ(reading.messages, messages);
        // The format after the fault still gets its record, but its planes are no longer laid out.
        // On its own the same format yields one component, as the table of layouts shows.
        EXPECT_THAT(reading.language().rasterFormats.at(1).components, IsEmpty());
    }
}

} // namespace
} // namespace quorel::test
