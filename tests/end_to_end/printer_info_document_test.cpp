/*
 * Checks the XML text in which the library describes a printer, down to its line breaks, tabs and
 * blanks. A test builds a printer with PrinterBuilder, writes it to quorel.xml in the fixture's
 * folder and compares the answer of the query with literal text. The first and last tests do these
 * steps themselves; the others go through documentFor, or through printModesOf where just the
 * modes matter. The database must be written before the query. Its lengths are tenths of a
 * millimetre, while the document counts 9600 units to the inch.
 */
#include "common/xml/xml_operations.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"

namespace quorel::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class PrinterInfoDocument : public LibraryFixture {
protected:
    // Replaces quorel.xml on each call, so a test can query one builder several times under
    // different conditions. The name asked for is fixed, so the builder has to describe a printer
    // called Test Printer.
    std::string documentFor(const PrinterBuilder& printer, const char* conditions = nullptr)
    {
        folder.write("quorel.xml", printer.document());
        return printerInfoXml("Test Printer", conditions, newContext("1", "Test Printer"));
    }

    // What stands between the PrintModes tags.
    std::string printModesOf(const PrinterBuilder& printer, const char* conditions = nullptr)
    {
        const std::string document = documentFor(printer, conditions);
        // The opening tag has 12 characters and its line break is one more, so 13 steps past both.
        // With no modes, the closing tag follows at once and the result is empty.
        const size_t start = document.find("<PrintModes>\n") + 13;
        return document.substr(start, document.find("</PrintModes>") - start);
    }
};

// A null buffer asks how much room to allocate. The answer is the length of the document plus a
// reserve of 5 MiB (5'242'880 bytes).
TEST_F(PrinterInfoDocument, AsksForItsLengthAndAReserveAndNeverReadsTheCount)
{
    folder.write("quorel.xml", PrinterBuilder("A").document());
    uint32_t room = 0;
    ASSERT_EQ(QueryPrinterInfoXML("A", nullptr, &room, nullptr), TAVRIN_OK);

    std::string buffer(room, '#');
    // Far too small on purpose: the call still succeeds and delivers the whole document, so the
    // count passed in is not taken as the size of the buffer. On return it holds the length of the
    // text.
    uint32_t length = 1;
    ASSERT_EQ(QueryPrinterInfoXML("A", buffer.data(), &length, nullptr), TAVRIN_OK);
    EXPECT_EQ(room, length + 5'242'880);
    // The closing tag ends in "o>". After it come one terminating null, which the length leaves
    // out, and a '#' that was never overwritten. The expected string needs its explicit size of 4,
    // or it would end at the null.
    EXPECT_EQ(buffer.substr(length - 2, 4), std::string("o>\0#", 4));
}

TEST_F(PrinterInfoDocument, HasAFixedLayout)
{
    // Lengths convert at 4800 units for 127 tenths of a millimetre: -127 gives -4800 with its sign
    // kept, 254 gives 9600, 381 gives 14400 and 508 gives 19200. Margins not set here are written
    // as 0 rather than left out.
    const std::string document = documentFor(PrinterBuilder()
                                                 .with(Capability::HasCutter)
                                                 .mediaSource("AutoSelect", {{"margin_small_left", "-127"},
                                                                             {"margin_small_top", "254"},
                                                                             {"margin_normal_right", "381"},
                                                                             {"margin_extended_bottom", "508"}})
                                                 .overspray(127, 254, 381, 508)
                                                 .format(bitPlanes("K")));
    // Margins are written left, right, top, bottom, but the overspray goes left, top, right,
    // bottom. The capabilities between this head and the tail below are not compared.
    EXPECT_THAT(document, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                     "<PrinterInfo>\n"
                                     "<Model>\n  <Name>Test Printer</Name>\n</Model>\n"
                                     "<Manufacturer>Test Works</Manufacturer>\n"
                                     "<Family>Test</Family>\n"
                                     "<MediaSources>\n"
                                     "\t"
                                     R"(<MediaSource id="AutoSelect" type="AutoSelect" margin_small_left="-4800")"
                                     R"( margin_small_right="0" margin_small_top="9600" margin_small_bottom="0")"
                                     R"( margin_normal_left="0" margin_normal_right="14400" margin_normal_top="0")"
                                     R"( margin_normal_bottom="0" margin_extended_left="0" margin_extended_right="0")"
                                     R"( margin_extended_top="0" margin_extended_bottom="19200")"
                                     R"( minWidth="9600" minLength="9600" maxWidth="422400" maxLength="34560000"/>)"
                                     "\n</MediaSources>\n"
                                     R"(<Overspray left="4800" top="9600" right="14400" bottom="19200"/>)"
                                     "\n<Capabilities>\n\t<BasicCaps>\n\t\t<Cutter value=\"true\"/>\n"));
    // After the opening PrintModes tag there are no more line breaks: modes and formats run on in
    // one line to the end.
    EXPECT_THAT(document,
                EndsWith("\"/>\n\t</BasicCaps>\n</Capabilities>\n<PrintModes>\n"
                         R"(<PrintMode type="Standard"><MediaTypeId uniqueId="Plain">Plain</MediaTypeId>)"
                         "<Quality>Normal</Quality><MinRasterResolution>75</MinRasterResolution>"
                         "<MaxRasterResolution>1200</MaxRasterResolution><PrinterResolution>600</PrinterResolution>"
                         "<ValidRasterFormatIds>1</ValidRasterFormatIds></PrintMode></PrintModes>"
                         R"(<RasterFormats><RasterFormat id="1" alignment="1">)"
                         R"(<Plane order="0" hres="600" vres="600" layout="K"/>)"
                         "</RasterFormat></RasterFormats></PrinterInfo>"));
}

// The modes are added as contone, halftone, standard, yet the document groups them as standard,
// halftone, contone and gives the settings of each kind an order of their own.
TEST_F(PrinterInfoDocument, ListsEverySettingOfEachKindOfMode)
{
    PrinterBuilder printer;
    // Some values do not come out as given: InkLevel 0 becomes low, printQuality DRAFT becomes
    // FAST and EfficiencyMode ON becomes On. The halftone extendedPM appears here as an inner
    // element named PrintMode.
    printer
        .with(Capability::HasInkSetSupport, Capability::HasVerticalResolution, Capability::HasInkdensity,
              Capability::HasEfficiencyMode)
        .contoneMode({{"mediaTypeId", ""},
                      {"mediaTypeUniqueId", ""},
                      {"color", "TRUEBLACK"},
                      {"InkDensity", "90"},
                      {"EfficiencyMode", "ON"},
                      {"printQuality", "DRAFT"},
                      {"econoMode", "Off"},
                      {"VertResolution", "1200"}})
        .halftoneMode({{"mediaTypeUniqueId", ""},
                       {"direction", "Unidir"},
                       {"extraPasses", "On"},
                       {"glossEnhancer", "On"},
                       {"econoMode", "Off"},
                       {"extendedPM", "X"},
                       {"InkLevel", "0"},
                       {"Bpp", "2"},
                       {"inkSet", "CMYK"},
                       {"VertResolution", "1200"},
                       {"speed", "30"}})
        .standardMode({{"mediaTypeId", ""},
                       {"mediaTypeUniqueId", "Plain"},
                       {"extraPasses", "Off"},
                       {"glossEnhancer", "FullPage"},
                       {"econoMode", "On"},
                       {"extendedPM", "Y"}});

    // Standard has an empty media id and keeps an empty element with its unique id. Halftone has
    // an empty unique id and loses just that attribute. Contone has both empty and loses the whole
    // MediaTypeId element.
    EXPECT_EQ(printModesOf(printer),
              R"(<PrintMode type="Standard"><MediaTypeId uniqueId="Plain"></MediaTypeId><Quality>Normal</Quality>)"
              "<ExtraPasses>Off</ExtraPasses><GlossEnhancer>FullPage</GlossEnhancer><EconoMode>On</EconoMode>"
              "<ExtendedPM>Y</ExtendedPM><MinRasterResolution>75</MinRasterResolution>"
              "<MaxRasterResolution>1200</MaxRasterResolution><PrinterResolution>600</PrinterResolution>"
              "<ValidRasterFormatIds>1,2</ValidRasterFormatIds></PrintMode>"

              R"(<PrintMode type="Halftone"><MediaTypeId>Plain</MediaTypeId><PassesNumber>4</PassesNumber> )"
              "<Direction>Unidir</Direction><ExtraPasses>On</ExtraPasses><GlossEnhancer>On</GlossEnhancer>"
              "<EconoMode>Off</EconoMode><PrintMode>X</PrintMode><InkLevel>low</InkLevel><Bpp>2</Bpp>"
              "<inkSet>CMYK</inkSet><HorizResolution>600</HorizResolution> <PrinterResolution>600</PrinterResolution>"
              "<VertResolution>1200</VertResolution><speed>30</speed>"
              "<ValidRasterFormatIds>1,2</ValidRasterFormatIds></PrintMode>"

              R"(<PrintMode type="Contone"><Bpp>8</Bpp><color>TRUEBLACK</color><InkDensity>90</InkDensity>)"
              "<EfficiencyMode>On</EfficiencyMode><Direction>Bidir</Direction><HorizResolution>600</HorizResolution>"
              "<PassesNumber>4</PassesNumber><printQuality>FAST</printQuality><speed>40</speed>"
              "<VertResolution>1200</VertResolution><EconoMode>Off</EconoMode>"
              "<ValidRasterFormatIds>1,2</ValidRasterFormatIds></PrintMode>");
}

TEST_F(PrinterInfoDocument, LeavesOutWhatIsNotGivenAndWhatBelongsToAnotherLanguage)
{
    PrinterBuilder printer;
    // Format ids run on across the languages: RGB in the first is 1, K and KCMY in the second are
    // 2 and 3. The lists in the modes below refer to these ids.
    printer.language(TRasterLangID::PCL3GUI_VLTRA, {}, {interleaved("RGB")})
        .language(TRasterLangID::RTL_VLTRA, {}, {bitPlanes("K"), bitPlanes("KCMY")})
        .standardMode({{"ValidRasterFormatIds", "1"}})
        .halftoneMode({{"direction", ""}, {"extendedPM", "X"}, {"ValidRasterFormatIds", "3,1,2"}})
        .contoneMode({{"direction", ""},
                      {"Bpp", ""},
                      {"color", ""},
                      {"printQuality", ""},
                      {"speed", ""},
                      {"ValidRasterFormatIds", "2"}});

    // Format 1 belongs to the other language. The standard mode, which has no other format,
    // disappears, and the halftone list 3,1,2 becomes 3,2 with its order kept. An empty direction
    // is written as one blank, while an empty Bpp, color, printQuality or speed is left out.
    // Contone shows InkDensity and EfficiencyMode even without a value.
    EXPECT_EQ(printModesOf(printer, conditionsFor("RTL_VLTRA").c_str()),
              R"(<PrintMode type="Halftone"><MediaTypeId uniqueId="Plain">Plain</MediaTypeId>)"
              "<PassesNumber>4</PassesNumber> <Direction> </Direction><ExtendedPM>X</ExtendedPM>"
              "<HorizResolution>600</HorizResolution> <PrinterResolution>600</PrinterResolution>"
              "<ValidRasterFormatIds>3,2</ValidRasterFormatIds></PrintMode>"

              R"(<PrintMode type="Contone"><MediaTypeId uniqueId="Plain">Plain</MediaTypeId><InkDensity></InkDensity>)"
              "<EfficiencyMode></EfficiencyMode><Direction> </Direction><HorizResolution>600</HorizResolution>"
              "<PassesNumber>4</PassesNumber><VertResolution>600</VertResolution>"
              "<ValidRasterFormatIds>2</ValidRasterFormatIds></PrintMode>");
    // This printer does not have the language asked for. The query still succeeds, and both lists
    // are present but empty.
    EXPECT_THAT(documentFor(printer, conditionsFor("PCL3GUI_GLMR").c_str()),
                EndsWith("<PrintModes>\n</PrintModes><RasterFormats></RasterFormats></PrinterInfo>"));
}

TEST_F(PrinterInfoDocument, DescribesThePlanesOfEachFormat)
{
    // Both components have two bits. K is bit-plane major, so its bits go into two planes of one
    // letter; C is not, and keeps its bits together in one plane as CC. The order counts planes
    // through the whole format, hence 0, 1 and 2.
    CRasterFormat mixed = rasterFormat("KC", 2, TPlanar::Planar, TCompressionMethod::Unencoded, 300);
    mixed.components[0].bitPlaneMajor = true;
    // Resolution belongs to the component, so the plane of C shows 600 vertically while those of K
    // stay at 300.
    mixed.components[1].vres = 600;
    // Interleaved components share one plane, so two bits of C and two of M make the layout CCMM.
    const CRasterFormat chunky = rasterFormat("CM", 2, TPlanar::Interleaved, TCompressionMethod::RLE, 600);

    EXPECT_THAT(documentFor(PrinterBuilder().format(mixed).format(chunky)),
                HasSubstr(R"(<RasterFormat id="1" alignment="1"><Plane order="0" hres="300" vres="300" layout="K"/>)"
                          R"(<Plane order="1" hres="300" vres="300" layout="K"/>)"
                          R"(<Plane order="2" hres="300" vres="600" layout="CC"/></RasterFormat>)"
                          R"(<RasterFormat id="2" alignment="1"><Plane order="0" hres="600" vres="600" layout="CCMM"/>)"
                          "</RasterFormat>"));
}

TEST_F(PrinterInfoDocument, EscapesEachTextExactlyOnce)
{
    const std::string text = "&lt;a&amp;amp;b&quot;"; // <a&amp;b"
    // The builder puts texts into the database as they stand, so they are passed already escaped.
    // Once parsed, the value still contains what looks like an escaped ampersand: one unescape too
    // many would lose it, and one escape too many would double it.
    const std::string document = documentFor(PrinterBuilder().manufacturer("R&amp;D").mediaSource(text).standardMode(
        {{"mediaTypeId", text}, {"mediaTypeUniqueId", text}, {"qualityId", text}}));

    EXPECT_THAT(document, HasSubstr("<Manufacturer>R&amp;D</Manufacturer>"));
    EXPECT_THAT(document, HasSubstr(R"(<MediaSource id="&lt;a&amp;amp;b&quot;" )"));
    // The quotation mark is escaped in the uniqueId attribute, where it would end the value, but
    // stays bare in element text.
    EXPECT_THAT(document, HasSubstr(R"(<MediaTypeId uniqueId="&lt;a&amp;amp;b&quot;">&lt;a&amp;amp;b"</MediaTypeId>)"
                                    R"(<Quality>&lt;a&amp;amp;b"</Quality>)"));
    EXPECT_NO_THROW(CXmlOperations::parseXmlMemory(document));
}

TEST_F(PrinterInfoDocument, UsesNoEntityThatOnlyTheDatabaseDeclares)
{
    // The entity is declared in the DOCTYPE of the database. The document carries no such
    // declaration, so a reference copied into it would be undefined for its reader; the expanded
    // text has to appear instead.
    folder.write("quorel.xml", "<!DOCTYPE C [<!ENTITY maker 'Test Works'>]><C><P>" +
                                   PrinterBuilder("A").manufacturer("&maker;").xml() + "</P></C>");
    EXPECT_THAT(printerInfoXml("A"), HasSubstr("\n<Manufacturer>Test Works</Manufacturer>\n"));
}

} // namespace
} // namespace quorel::test
