// What each reader makes of a media-settings document, as the active file shows it.
#include "end_to_end/reconfigure_fixture.h"

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Selectors = std::vector<std::pair<std::string, std::string>>;

// Builds one Mode element. The attributes go in as given, so the caller writes their quotes, and
// nothing is escaped: a quote or "<" in a selector's value would break the document. The Selectors
// element is there even when the list is empty, and the pairs keep their order.
std::string mode(const std::string& attributes, const Selectors& selectors = {})
{
    std::string text = "<Mode " + attributes + "><Selectors>";
    for (const auto& [key, value] : selectors) {
        // The key has to stand before its value, because the reader takes a setting from the
        // attribute that follows the one holding the key.
        text += formatText("<Selector key='%s' value='%s'/>", key.c_str(), value.c_str());
    }
    return text + "</Selectors></Mode>";
}

// Its one mode is a halftone one of the medium "M", so a document about that medium leaves only what it adds itself.
PrinterBuilder barePrinter()
{
    return flexiblePrinter().halftoneMode({{"mediaTypeId", "M"}});
}

class MediaSettings : public ReconfigureFixture {
protected:
    // Gives the library this printer, then reconfigures it with one medium "M" around the content;
    // `kinds` selects which sorts of mode are rewritten. The ASSERT leaves only this helper, so
    // after a failure the calling test still goes on to its own expectations.
    void read(const PrinterBuilder& printer, const std::string& content, ReconfigurationMode kinds)
    {
        use(printer);
        ASSERT_EQ(reconfigure(media(medium("M", content)), kinds), TAVRIN_OK);
    }
};

// Each expected row is name|identifier|passes, in document order. In the first case '2x' reads as
// 2, '+3' as 3 and 'x' as 0, while the Mode after the list and the halftone one leave no row. A
// medium without content ends the walk, so the second "Z" is missing there; in the last case line
// breaks around the comment are enough to keep the walk going.
TEST_F(MediaSettings, WalksMediaContainersAndModes)
{
    const std::string one = "<Mode Passes='1'/>";
    const std::string good = medium("Z", contonePath("<Mode Passes='9'/>"));
    const struct {
        const char* what;
        std::string media;
        std::vector<std::string> modes;
    } cases[] = {
        {"any letter case, both containers, a wrapper",
         "<a><MEDIUMID>7</MEDIUMID><localization><x/><SHORTNAME>N</SHORTNAME></localization>" +
             supportedModes("<PRINTMODELIST><b PASSES='2x'/></PRINTMODELIST>" + one) + halftonePath(one) +
             contonePath("<c passes='+3'/><d passes='x'/>") + "</a>",
         {"N|7|2", "N|7|3", "N|7|0"}},
        {"a mode inherits within its medium only",
         medium("A", contonePath(one + "<Mode/>")) + medium("B", contonePath("<Mode/>")),
         {"A|A|1", "A|A|1", "B|B|0"}},
        {"the first child is only ever an identifier",
         "<a><Localization><ShortName>N</ShortName></Localization>" + contonePath(one) + "</a><b>" + contonePath(one) +
             "</b>",
         {"||1"}},
        {"a name counts from where it stands, an empty one never",
         medium("A", contonePath(one) + "<Localization><ShortName>N</ShortName><ShortName/></Localization>" +
                         contonePath(one)),
         {"A|A|1", "N|A|1"}},
        {"an empty first child silences its medium", "<a><MediumId/>" + contonePath(one) + "</a>" + good, {"Z|Z|9"}},
        {"an empty medium ends the walk", good + "<a MediumId='A'/>" + good, {"Z|Z|9"}},
        {"and so does one with only a comment", good + "<a><!--c--></a>" + good, {"Z|Z|9"}},
        {"comments and processing instructions are not there",
         "<!--c--><?p?><a><!--c--><MediumId><!--c-->4<?p?>2</MediumId>" + contonePath(one + "<!--c--><?p?>" + one) +
             "</a>\n<!--c-->\n<a>\n<!--c-->\n</a>" + good,
         {"|42|1", "|42|1", "Z|Z|9"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A fresh printer for each case, since the reconfiguration before it has changed the
        // modes.
        use(flexiblePrinter().contoneMode({{"mediaTypeId", "Old"}}));
        // The medium "Old" takes the printer's own mode away.
        ASSERT_EQ(reconfigure(media(medium("Old", "") + each.media), TAVRIN_RECONFIGURE_CONTONE), TAVRIN_OK);
        EXPECT_THAT(written({"mediaTypeId", "mediaTypeUniqueId", "passesNumber"}), ElementsAreArray(each.modes));
    }
}

// The three modes are read in turn, each starting from the one before. The '?' attributes leave
// Unidir, TRUEBLACK, DRAFT, On and Off as they were, whereas the empty ones of the third mode
// clear them and turn pjlUnidirectional to OFF. The quality selector works differently: an unknown
// word is not kept out but gives numbers of its own, 2|101 for "Marvelous" and -1|0 for "?".
TEST_F(MediaSettings, ReadsContoneSettingsAndKeepsThemAgainstUnknownWords)
{
    // Has to come before the reading, whose messages are compared below.
    switchLogOn("Error");
    read(
        barePrinter(),
        contonePath(mode("Direction='unidir' Color='TrueBlack' PrintQuality='Fast' Econofast='on' EfficiencyMode='Off'",
                         {{"print-quality", "Marvelous"}}) +
                    mode("Direction='?' Color='?' PrintQuality='?' EconoMode='?' EfficiencyMode='?'",
                         {{"PRINT-QUALITY", "?"}}) +
                    mode("Direction='' Color='' PrintQuality='' EconoMode='' EfficiencyMode=''",
                         {{"PRINT-QUALITY", "AutoSelect"}})),
        TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE);

    EXPECT_THAT(written({"direction", "pjlUnidirectional", "color", "printQuality", "econoMode", "EfficiencyMode",
                         "pclQuality", "hpglQuality"}),
                ElementsAre("Unidir|ON|TRUEBLACK|DRAFT|On|Off|2|101", "Unidir|ON|TRUEBLACK|DRAFT|On|Off|-1|0",
                            "|OFF|||||-2|-51"));
    const std::string bad = "ERROR CLibraryOperations::getPrintModeContoneInformation: Bad ";
    // One line for each of the five attributes and no more, so the unknown selector words go
    // unreported.
    EXPECT_THAT(takeLog(),
                ElementsAre(bad + "Direction in Contone print mode", bad + "Color in Contone print mode",
                            bad + "Print Quality in Contone print mode", bad + "econo mode in Contone print mode",
                            bad + "Efficiency mode in Contone print mode"));
}

// The names of elements and attributes inside the selectors do not matter, only the order of the
// values. 'ret' makes the next value, INKDENSITY, the RET setting, and INKDENSITY is in turn the
// key for 80. MAX-DETAIL has no attribute after it and stays empty, as does ECONOMODE, which
// stands outside the selectors.
TEST_F(MediaSettings, TakesASelectorsSettingFromTheAttributeAfterItsKey)
{
    read(barePrinter(),
         halftonePath("<Mode><selectors><a x='other' y='ret' z='INKDENSITY' w='80'/><b key='MAX-DETAIL'/></selectors>"
                      "<Other><c key='ECONOMODE' value='ON'/></Other></Mode>"),
         TAVRIN_RECONFIGURE_HALFTONE);
    EXPECT_THAT(written({"pjlRET", "pjlInkDensity", "pjlMaxDetail", "pjlEconoMode"}), ElementsAre("INKDENSITY|80||"));
}

// Ten contone modes give eight standard ones. Selector settings carry over from mode to mode, so
// each of the middle modes adds one more to the row. The third mode makes no row: "High" counts as
// "Best", and Passes and RET are not part of the combination. The last returns to "Best" with all
// that was gathered, which the sixth row already has. The ninth row is the printer's own halftone
// mode, which a reconfiguration of standard modes leaves alone.
TEST_F(MediaSettings, MakesOneStandardModeOfEachDistinctCombination)
{
    const Selectors best{{"PRINT-QUALITY", "Best"}};
    read(barePrinter(),
         contonePath(mode("HorizResolution='1200'", best) + mode("HorizResolution='600'", best) +
                     mode("Passes='8'", {{"PRINT-QUALITY", "High"}, {"RET", "ON"}}) + mode("", {{"ECONOFAST", "On"}}) +
                     mode("", {{"EXTRA-PASSES", "Off"}}) + mode("", {{"GLOSS-ENHANCHER", "FullPage"}}) +
                     mode("", {{"EXTENDEDPM", "X"}}) + mode("", {{"PRINT-QUALITY", "?"}}) +
                     mode("", {{"PRINT-QUALITY", "Draft"}}) + mode("", best)),
         TAVRIN_RECONFIGURE_STANDARD);

    EXPECT_THAT(written({"qualityId", "hpglQuality", "maxRasterResolution", "econoMode", "extraPasses", "glossEnhancer",
                         "extendedPM"}),
                ElementsAre("Premium_Graphics|100|1200||||", "Best_Graphics|100|600||||", "Best_Graphics|100|600|On|||",
                            "Best_Graphics|100|600|On|Off||", "Best_Graphics|100|600|On|Off|FullPage|",
                            "Best_Graphics|100|600|On|Off|FullPage|X", "Autoselect|-51|600|On|Off|FullPage|X",
                            "Fast_Graphics|0|600|On|Off|FullPage|X", "-|-1234|-||||"));
}

// The one mode names several settings twice with different values, so each row shows which word
// won. The plain printer takes econoMode from the attribute (On), the capability and Brasko from
// the selector (Off). Vennik reads EXTRAPASSES and PRINTQUALITY, hence y and 100 in place of x and
// 51. Tolm writes Bpp 1 despite the 2, keeps the ink set and takes Printmode for ExtendedPM.
TEST_F(MediaSettings, EachPlatformHasItsOwnHalftoneWords)
{
    const std::string modes = mode("Bpp='2' Inkset='KCMY' InkLevel='high' ExtendedPM='E' Printmode='P' EconoMode='On'",
                                   {{"RET", "r"},
                                    {"MAX-DETAIL", "m"},
                                    {"EXTENDED-PM", "e"},
                                    {"printmode", "p"},
                                    {"EXTRA-PASSES", "x"},
                                    {"EXTRAPASSES", "y"},
                                    {"PRINT-QUALITY", "Normal"},
                                    {"PRINTQUALITY", "Best"},
                                    {"ECONOMODE", "Off"}}) +
                              "<!--c-->stray text";
    // Where variants are combined, the rows show Tolm going before Vennik and Vennik before
    // Brasko.
    const std::pair<PrinterBuilder, const char*> cases[] = {
        {barePrinter(), "2||HIGH|E|On|r|m|e|x|51|Off"},
        {barePrinter().with(Capability::HasEconoModeInPrintModeSelectorListSupport), "2||HIGH|E|Off|r|m|e|x|51|Off"},
        {barePrinter().with(kBrasko), "2||HIGH|E|Off|r|m|e|x|51|Off"},
        {barePrinter().with(kVennik, kBrasko), "2||HIGH|E|On|r|m|e|y|100|Off"},
        {barePrinter().with(kTolm, kVennik, kBrasko), "1|KCMY|HIGH|P|On|OFF|OFF|p|x|51|Off"},
    };
    for (const auto& [printer, expected] : cases) {
        // The modes stand in both containers so that one document serves all the printers; still,
        // a single row is expected from each.
        read(printer, halftonePath(modes) + supportedModes(modes), TAVRIN_RECONFIGURE_HALFTONE);
        EXPECT_THAT(written({"Bpp", "inkSet", "InkLevel", "extendedPM", "econoMode", "pjlRET", "pjlMaxDetail",
                             "pjlExtendedPM", "pjlExtraPasses", "hpglQuality", "pjlEconoMode"}),
                    ElementsAre(expected));
    }
}

// The child elements say X throughout and change nothing. A printmodeList counts as a mode itself,
// with its 2 passes, and the Mode with 3 inside it is not read. InkLevel 'low' becomes LOW, but
// '2' leaves the setting empty.
TEST_F(MediaSettings, TolmAndVennikNameAMediumByItsAttributesAlone)
{
    // Two identifiers replace the printer's other medium as well; the later one names the modes.
    const std::string document =
        media("<a MediumId='X' MediaKey='M' shortName='N'>" + supportedModes("<Mode Passes='1' InkLevel='low'/>") +
              "<MediumId>X</MediumId><Localization><ShortName>X</ShortName></Localization>" +
              supportedModes("<printmodeList Passes='2' InkLevel='2'><Mode Passes='3'/></printmodeList>") + "</a>");
    for (const Capability variant : {kTolm, kVennik}) {
        // Set up anew for each variant, because the reconfiguration takes the "Other" mode away.
        use(barePrinter().halftoneMode({{"mediaTypeId", "Other"}}).with(variant));
        ASSERT_EQ(reconfigure(document, TAVRIN_RECONFIGURE_HALFTONE), TAVRIN_OK);
        EXPECT_THAT(written({"mediaTypeId", "mediaTypeUniqueId", "passesNumber", "InkLevel"}),
                    ElementsAre("N|M|1|LOW", "N|M|2|"));
    }
}

// Formats are numbered through both languages, and attributes carry over: the second mode is still
// 600 by 600, the third still has 2 bits and KCMY. A standard mode of 1200 adds format 7, while
// 300 in one direction leaves a contone mode only format 1. For halftone the bits decide: 1 gives
// 4 and 8, 2 gives 6, and at 1200 by 300 nothing fits. Tolm goes by the ink set and 1 bit, so it
// gets 5 and then 4 and 8.
TEST_F(MediaSettings, AllowsTheRasterFormatsThatFit)
{
    constexpr auto kPlain = TCompressionMethod::Unencoded;
    const PrinterBuilder printer =
        barePrinter()
            .language(TRasterLangID::PCL3GUI_VLTRA, {},
                      {interleaved("RGB", kPlain, 300), interleaved("RGB"), bitPlanes("K"), bitPlanes("KCMY"),
                       bitPlanes("KCMYcm"), rasterFormat("KCMY", 2, TPlanar::Planar, kPlain, 600)})         // 1 to 6
            .language(TRasterLangID::RTL_VLTRA, {}, {interleaved("RGB", kPlain, 1200), bitPlanes("KCMY")}); // 7, 8
    const std::string modes = mode("HorizResolution='600' VertResolution='600' Bpp='1' Inkset='KCMYcm'") +
                              mode("Bpp='2' Inkset='KCMY'") + mode("HorizResolution='1200' VertResolution='300'");
    const std::string content = supportedModes(modes) + halftonePath(modes);

    read(printer, content, TAVRIN_RECONFIGURE_ALL);
    EXPECT_THAT(written({"type", "ValidRasterFormatIds"}),
                ElementsAre("Standard|1,2,3", "Standard|1,2,3,7", "Contone|1,2,3", "Contone|1,2,3", "Contone|1",
                            "Halftone|4,8", "Halftone|6", "Halftone|"));
    // A copy for each variant keeps Vennik out of the Tolm printer below.
    read(PrinterBuilder(printer).with(kVennik), content, TAVRIN_RECONFIGURE_HALFTONE);
    EXPECT_THAT(written({"ValidRasterFormatIds"}), ElementsAre("4,8", "6", ""));
    read(PrinterBuilder(printer).with(kTolm), content, TAVRIN_RECONFIGURE_HALFTONE);
    EXPECT_THAT(written({"ValidRasterFormatIds"}), ElementsAre("5", "4,8", ""));
}

} // namespace
} // namespace quorel::test
