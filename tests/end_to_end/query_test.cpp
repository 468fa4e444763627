/*
 * Calls the library's query functions and checks what lands in the caller's memory: results,
 * counts, texts cut to size and bytes that must stay as they were. A test writes one or two
 * database files, often marks a record or buffer, then queries and compares. The database must be
 * in the folder before the query, and quorel_active.xml can add printers to those that a query by
 * name finds. Pointers in a marked record are garbage, so pAbortSequence must be set to null or to
 * a real buffer before a query that should succeed.
 */
#include "end_to_end/library_fixture.h"
#include "support/edited_text.h"
#include "support/printer_builder.h"

#include <cstring>

namespace quorel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Not zero, because the library fills the ends of texts with zeros, and those must count as
// written.
constexpr char kUntouched = 0x55;

// A host record in which every byte shows whether it was written.
template <typename Record>
Record marked()
{
    // Filling the bytes directly also marks the padding between members. It suits plain records
    // alone, since no constructor or member initialiser may be relied on afterwards.
    Record record;
    std::memset(&record, kUntouched, sizeof(record));
    return record;
}

using Queries = LibraryFixture;

TEST_F(Queries, TheLibraryDescribesItself)
{
    auto info = marked<_TLibraryInfo>();
    ASSERT_EQ(QueryLibraryInfo(&info), TAVRIN_OK);
    // The size of 4 bytes, two texts of 201 each, 2 bytes of padding and the version of 4 make
    // 412.
    EXPECT_EQ(info.size, 412U);
    // Comparing all 201 characters shows that zeros fill the array to its end, not just the place
    // after the text: 38 characters and 163 zeros here, 12 and 189 for the provider.
    EXPECT_EQ(std::string(info.libName, 201), "Norvane Veltra Raster Language Library" + std::string(163, '\0'));
    EXPECT_EQ(std::string(info.provider, 201), "Norvane Inc." + std::string(189, '\0'));
    // Byte 406 is the first of the padding, right after the texts (4 + 201 + 201). It must keep
    // its mark, so the library may not clear or copy over the record as a whole.
    EXPECT_EQ(reinterpret_cast<const char*>(&info)[406], kUntouched);
    EXPECT_EQ(info.version, 0x0406001AU);

    EXPECT_EQ(QueryLibraryInfo(nullptr), TAVRIN_E_FAILED);
}

TEST_F(Queries, TheSupportedPrintersAreThoseOfTheBaseFileAsItStands)
{
    folder.write("quorel.xml", databaseDocument({PrinterBuilder("A").alias("A1"), PrinterBuilder("B")}));
    folder.write("quorel_active.xml", PrinterBuilder("Active").document());
    // A query by name comes first, so the list is taken after the library has already worked with
    // the databases. The printer in quorel_active.xml still does not appear. An alias is listed as
    // a name of its own, right after its printer.
    printerInfo("A");
    EXPECT_THAT(supportedPrinters(), ElementsAre("A", "A1", "B"));

    char names[3][TAVRIN_PRINTER_MODEL_SIZE] = {"-", "-", "-"};
    // With room for 0 names, the call reports the full count of 3 and leaves the rows alone.
    uint32_t count = 0;
    EXPECT_EQ(QuerySupportedPrinters(names, &count, nullptr), TAVRIN_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_STREQ(names[0], "-");
    // With room for 2 of the 3 names, the call succeeds, fills two rows and reports 2, so the
    // result does not tell the caller that a name is missing. The third row keeps its dash, and
    // the last argument has no effect.
    count = 2;
    EXPECT_EQ(QuerySupportedPrinters(names, &count, "ignored"), TAVRIN_OK);
    EXPECT_EQ(count, 2U);
    EXPECT_THAT(std::vector<std::string>(names, names + 3), ElementsAre("A", "A1", "-"));
    // Without an array, the count passed in does not matter: it goes in as 2 and comes back as 3.
    EXPECT_EQ(QuerySupportedPrinters(nullptr, &count, nullptr), TAVRIN_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(QuerySupportedPrinters(names, nullptr, nullptr), TAVRIN_E_INVALID_ARGUMENT);

    // The changed file shows in the next list at once. Of the 70 characters of the name, 64 are
    // kept.
    folder.write("quorel.xml", PrinterBuilder(std::string(70, 'L')).document());
    EXPECT_THAT(supportedPrinters(), ElementsAre(std::string(64, 'L')));
}

TEST_F(Queries, TheRecordHoldsThePrintersSourcesAndCapabilities)
{
    // 127 tenths of a millimetre are 4800 units.
    Attributes roll;
    int multiple = 0;
    // Group and edge run in the order of the record's fields, so the sixteen lengths are 127 times
    // 1 to 16. A swapped pair of fields would therefore show: the left normal margin is number 5,
    // set to 635 and expected as 24000.
    for (const std::string group : {"small", "normal", "extended"}) {
        for (const char* edge : {"left", "top", "right", "bottom"}) {
            roll["margin_" + group + "_" + edge] = std::to_string(127 * ++multiple);
        }
    }
    for (const char* limit : {"minWidth", "minLength", "maxWidth", "maxLength"}) {
        roll[limit] = std::to_string(127 * ++multiple);
    }
    folder.write("quorel.xml", PrinterBuilder("A")
                                   .with(Capability::HasCutter, Capability::HasInkSetSupport)
                                   .mediaSource("Roll1", roll)
                                   .overspray(127, 254, 381, 508)
                                   .document());

    auto info = marked<_TPrinterInfo>();
    // Null means that the abort sequence is not wanted. The byte count pointer may then keep its
    // mark, as the query succeeds without it.
    info.pAbortSequence = nullptr;
    // The database calls the printer "A"; the lower case name finds it too.
    ASSERT_EQ(QueryPrinterInfo("a", &info, nullptr), TAVRIN_OK);

    EXPECT_EQ(info.size, sizeof(_TPrinterInfo));
    EXPECT_STREQ(info.manufacturer, "Test Works");
    EXPECT_STREQ(info.family, "Test");
    EXPECT_THAT((std::vector{info.overspray.left, info.overspray.top, info.overspray.right, info.overspray.bottom}),
                ElementsAre(4800, 9600, 14400, 19200));
    EXPECT_EQ(info.capabilities.basicCaps, TAVRIN_CAPS_HasCutter | TAVRIN_CAPS_MediaTypeInPrintModeOptional);
    EXPECT_EQ(info.capabilities.basicCaps2, TAVRIN_CAPS2_HasInkSetSupport);
    // A capability is reported twice, as a bit in a flag word and as an entry in an array indexed
    // by capability.
    EXPECT_EQ(info.capabilities.printerCaps[TAVRIN_PRINTER_HasCutter], 1);
    EXPECT_EQ(info.capabilities.printModeCaps[TAVRIN_MODE_HasInkSetSupport], 1);

    // The builder brings a media source of its own at index 0, so the added roll is at index 1.
    ASSERT_EQ(info.numMediaSources, 2U);
    EXPECT_STREQ(info.mediaSources[1].id, "Roll1");
    EXPECT_EQ(info.mediaSources[1].type, TAVRIN_SOURCE_ROLL);
    int32_t lengths[16];
    // The id and type take the first 28 bytes of a source. The sixteen lengths follow without a
    // gap, so they can be copied out as one array and checked in a loop.
    std::memcpy(lengths, reinterpret_cast<const char*>(&info.mediaSources[1]) + 28, sizeof(lengths));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(lengths[i], 4800 * (i + 1));
    }
    // Entries past the count are not cleared, so a caller must go by numMediaSources.
    EXPECT_EQ(info.mediaSources[2].id[0], kUntouched);
}

TEST_F(Queries, TheRecordCutsWhatDoesNotFit)
{
    PrinterBuilder printer("A");
    printer.manufacturer(std::string(99, 'm')).family(std::string(99, 'f'));
    // Twelve sources join the one that the builder brings, 13 in all, of which the record takes
    // 10. Index 0 is the builder's and 1 is 'a', so the last kept, index 9, is 'i'. Surplus
    // sources are dropped without an error.
    for (char letter = 'a'; letter <= 'l'; ++letter) {
        printer.mediaSource(std::string(30, letter));
    }
    folder.write("quorel.xml", printer.document());

    const _TPrinterInfo info = printerInfo("A");
    EXPECT_EQ(info.manufacturer, std::string(64, 'm'));
    EXPECT_EQ(info.family, std::string(50, 'f'));
    EXPECT_EQ(info.numMediaSources, 10U);
    EXPECT_EQ(info.mediaSources[9].id, std::string(23, 'i'));
}

TEST_F(Queries, TheConditionsChooseTheFlavourAndTheAbortSequence)
{
    // The two languages differ in their flavours, so the result shows which was chosen:
    // PCL3GUI_VLTRA, the default, adds a reset to the abort sequence, and RTL_VLTRA supports
    // copies.
    const std::string database = PrinterBuilder("A")
                                     .nullCount(3)
                                     .language(TRasterLangID::PCL3GUI_VLTRA, {Flavour::ResetBeforeUEL})
                                     .language(TRasterLangID::RTL_VLTRA, {Flavour::CopiesSupport})
                                     .document();
    // Taking the default attribute out of the finished text leaves a printer whose language has to
    // be named. It goes into quorel_active.xml, and the query finds it there.
    const std::string withoutDefault = edited(PrinterBuilder("NoDefault").with(Flavour::CopiesSupport).document(),
                                              {{R"( default="PCL3GUI_VLTRA")", ""}});
    folder.write("quorel.xml", database);
    folder.write("quorel_active.xml", withoutDefault);

    const std::string nulls(3, '\0');
    // No language or an unknown one falls back to the default. The third case shows that element
    // names, a comment and letter case do not matter, as the text rtl_vltra is enough.
    // RASTER_OSTREL does not fall back: the printer lacks it, so neither the nulls nor the
    // flavours of a language appear. Without a default, the sequence is empty and copies stay 0,
    // although the printer's language supports them.
    const struct {
        const char* model;
        std::string conditions;
        int32_t copiesSupport;
        std::string abortSequence;
    } cases[] = {
        {"A", "<C/>", 0, nulls + "\033E\033%-12345X"},
        {"A", conditionsFor("Unknown"), 0, nulls + "\033E\033%-12345X"},
        {"A", "<Any><!--c--><Thing>rtl_vltra</Thing></Any>", 1, nulls + "\033%-12345X"},
        {"A", conditionsFor("RASTER_OSTREL"), 0, "\033%-12345X"},
        {"NoDefault", "<C/>", 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.conditions);
        // The buffer must hold the null bytes, 3 here, on top of the longest abort command.
        uint8_t sequence[3 + TAVRIN_MAX_ABORT_COMMAND_BYTES];
        uint32_t length = 0;
        auto info = marked<_TPrinterInfo>();
        info.pAbortSequence = sequence;
        info.pNumBytesInAbortSequence = &length;
        ASSERT_EQ(QueryPrinterInfo(expected.model, &info, expected.conditions.c_str()), TAVRIN_OK);
        EXPECT_EQ(info.capabilities.rasterLangFlavourCaps.CopiesSupport, expected.copiesSupport);
        // The sequence begins with nulls, so it is compared by its reported length and not as a C
        // string.
        EXPECT_EQ(std::string(sequence, sequence + length), expected.abortSequence);
    }
}

TEST_F(Queries, ARefusedQueryWritesNothing)
{
    folder.write("quorel.xml", PrinterBuilder("A").document());
    switchLogOn("Error");
    auto info = marked<_TPrinterInfo>();
    // The marked pAbortSequence is not null, so a sequence counts as wanted, and a missing place
    // for its length refuses the call.
    info.pNumBytesInAbortSequence = nullptr;
    EXPECT_EQ(QueryPrinterInfo("A", &info, nullptr), TAVRIN_E_INVALID_ARGUMENT);
    EXPECT_EQ(QueryPrinterInfo("A", nullptr, nullptr), TAVRIN_E_INVALID_ARGUMENT);
    EXPECT_EQ(QueryPrinterInfoXML("A", nullptr, nullptr, nullptr), TAVRIN_E_INVALID_ARGUMENT);
    // With the sequence no longer wanted, the refusals below come from the model and the
    // conditions alone.
    info.pAbortSequence = nullptr;

    // The third case has two faults, an absent printer and unreadable conditions. It reports the
    // printer, so the model is looked up before the conditions are judged.
    const std::tuple<const char*, const char*, ApiResultCode> cases[] = {
        {nullptr, nullptr, TAVRIN_E_INVALID_ARGUMENT},
        {"", nullptr, TAVRIN_E_INVALID_ARGUMENT},
        {"B", "not XML", TAVRIN_E_PRINTER_MODEL},
        {"A", "not XML", TAVRIN_E_INVALID_ARGUMENT},
    };
    for (const auto& [model, conditions, result] : cases) {
        // One byte is enough for a buffer here, because a refused call may not write to it. The
        // size must keep its 7 as well.
        char buffer = kUntouched;
        uint32_t size = 7;
        EXPECT_EQ(QueryPrinterInfo(model, &info, conditions), result);
        EXPECT_EQ(QueryPrinterInfoXML(model, &buffer, &size, conditions), result);
        EXPECT_TRUE(info.family[0] == kUntouched && buffer == kUntouched && size == 7);
    }
    const std::vector<std::string> log = takeLog();
    EXPECT_THAT(log, Contains("ERROR CLibraryOperations::getPrinterInfo: "
                              "CLibraryOperations::PrinterModel not available in Database...."));
    EXPECT_THAT(log, Contains("ERROR CLibraryOperations::getPrinterInfoXML: Error parsing pConditionsXML or "
                              "TAG_CONDITIONSXMLQUERYPRINTERINFO_CONDITIONS_ROOT element not found"));
}

// The sample database's first printer, worked out from its XML: lengths are in tenths of a millimetre there (30 are
// 1134 units, 170 are 6425, 2790 are 105449, 16760 are 633449), and the margin type, comment and copy switches of its
// languages reach the record's flag words.
TEST_F(Queries, TheSamplePrinterIsReportedAsItsDatabaseDescribesIt)
{
    folder.write("quorel.xml", contentOf(QUOREL_SAMPLE_XML));
    // The sample printer sends 600 null bytes ahead of the abort command, and the buffer has to
    // hold both.
    uint8_t sequence[600 + TAVRIN_MAX_ABORT_COMMAND_BYTES];
    uint32_t length = 0;
    auto info = marked<_TPrinterInfo>();
    info.pAbortSequence = sequence;
    info.pNumBytesInAbortSequence = &length;
    ASSERT_EQ(QueryPrinterInfo("marlet", &info, nullptr), TAVRIN_OK);

    EXPECT_STREQ(info.manufacturer, "Norvane");
    EXPECT_STREQ(info.family, "Marlet");
    ASSERT_EQ(info.numMediaSources, 3U);
    // Four small, four normal and four extended margins, each left, top, right, bottom, then the
    // least width and length and the greatest. Values round to the nearest unit: 30 tenths are
    // 1133.86 and become 1134, 170 are 6425.2 and become 6425.
    const std::vector<int64_t> autoSelect = {1134, 1134, 1134, 1134, 1890,  1890,  1890,   1890,
                                             1890, 7559, 1890, 7559, 79370, 79370, 422400, 34560000};
    // Copies the AutoSelect lengths and replaces those at the given indexes, so the table below
    // shows just how a source differs. The sheet has larger bottom margins (3 and 7) and its own
    // length limits (13 and 15).
    const auto changed = [&](const std::vector<std::pair<size_t, int64_t>>& changes) {
        std::vector<int64_t> lengths = autoSelect;
        for (const auto& [index, value] : changes) {
            lengths[index] = value;
        }
        return lengths;
    };
    const struct {
        const char* id;
        int32_t type;
        std::vector<int64_t> lengths;
    } sources[] = {
        {"AutoSelect", TAVRIN_SOURCE_AUTO_SELECT, autoSelect},
        {"Roll", TAVRIN_SOURCE_ROLL, changed({{12, 105449}})},
        {"Sheet", TAVRIN_SOURCE_SHEET, changed({{3, 6425}, {7, 6425}, {13, 105449}, {15, 633449}})},
    };
    for (size_t i = 0; i < 3; ++i) {
        const _TMediaSourceInfo& source = info.mediaSources[i];
        EXPECT_STREQ(source.id, sources[i].id);
        EXPECT_EQ(source.type, sources[i].type);
        // The fields are listed in the order of the expected lengths. Indexes 3, 7, 12, 13 and 15
        // above depend on it.
        EXPECT_EQ(
            std::vector<int64_t>({source.marginsSmallLeft, source.marginsSmallTop, source.marginsSmallRight,
                                  source.marginsSmallBottom, source.marginsNormalLeft, source.marginsNormalTop,
                                  source.marginsNormalRight, source.marginsNormalBottom, source.marginsExtendedLeft,
                                  source.marginsExtendedTop, source.marginsExtendedRight, source.marginsExtendedBottom,
                                  source.minWidth, source.minLength, source.maxWidth, source.maxLength}),
            sources[i].lengths)
            << source.id;
    }
    EXPECT_THAT((std::vector{info.overspray.left, info.overspray.top, info.overspray.right, info.overspray.bottom}),
                ElementsAre(756, 756, 756, 756));
    EXPECT_EQ(info.capabilities.basicCaps,
              TAVRIN_CAPS_HasCutter | TAVRIN_CAPS_MediaTypeInPrintModeRequired |
                  TAVRIN_CAPS_HasRGBColorModeGrayscaleComposite | TAVRIN_CAPS_HasRGBColorManagementSRGB |
                  TAVRIN_CAPS_HasAccountingInfo | TAVRIN_CAPS_MarginTypeNoMarginsSupport |
                  TAVRIN_CAPS_MarginTypeSmallSupport | TAVRIN_CAPS_MarginTypeExtendedSupport |
                  TAVRIN_CAPS_BorderlessMethodCommandAutofitSupport | TAVRIN_CAPS_CommentsSupport |
                  TAVRIN_CAPS_CopiesSupport | TAVRIN_CAPS_DifferentPageDimensionsSupport);
    EXPECT_EQ(info.capabilities.basicCaps2, TAVRIN_CAPS2_MarginTypeUserDefinedSupport | TAVRIN_CAPS2_HasBpp |
                                                TAVRIN_CAPS2_HasVerticalResolution |
                                                TAVRIN_CAPS2_HasMediaFlexibilityCapacity | TAVRIN_CAPS2_HasCropMarks |
                                                TAVRIN_CAPS2_HasSpeed | TAVRIN_CAPS2_HasFPPrintPreviewSupport);
    const _TRasterLangFlavourCaps& flavour = info.capabilities.rasterLangFlavourCaps;
    EXPECT_EQ(flavour.nullCount, 600);
    EXPECT_EQ(flavour.langFlags, 0xC1U);
    EXPECT_EQ(flavour.PCLMoveCAPHorizContoneSupport, 1);
    // The 5 before the W counts the data bytes that follow it. Three of them are null, so that
    // string is built with an explicit length.
    EXPECT_EQ(std::string(sequence, sequence + length), std::string(600, '\0') + "\033*o5W" +
                                                            std::string("\x45\xED\0\0\0", 5) +
                                                            "\033%-12345X@PJL EOJ\n\033E\033%-12345X");

    // Format ids start at 11 because they run on across the printer's languages instead of
    // starting afresh for each one. The modes refer to these same ids, 11 to 16. A layout has one
    // letter for each bit, so 8-bit RGB takes 24 letters in one plane, while format 15 has four
    // planes of one bit.
    EXPECT_THAT(printerInfoXml("Marlet 44", conditionsFor("rtl_vltra").c_str()),
                EndsWith("<PrintModes>\n"
                         R"(<PrintMode type="Standard"><MediaTypeId uniqueId="1001">Plain</MediaTypeId>)"
                         "<Quality>Draft</Quality><MinRasterResolution>300</MinRasterResolution>"
                         "<MaxRasterResolution>600</MaxRasterResolution><PrinterResolution>600</PrinterResolution>"
                         "<ValidRasterFormatIds>11</ValidRasterFormatIds></PrintMode>"
                         R"(<PrintMode type="Standard"><MediaTypeId uniqueId="1001">Plain</MediaTypeId>)"
                         "<Quality>Normal</Quality><MinRasterResolution>300</MinRasterResolution>"
                         "<MaxRasterResolution>600</MaxRasterResolution><PrinterResolution>600</PrinterResolution>"
                         "<ValidRasterFormatIds>12,13</ValidRasterFormatIds></PrintMode>"
                         R"(<PrintMode type="Halftone"><MediaTypeId uniqueId="1001">Plain</MediaTypeId>)"
                         "<PassesNumber>4</PassesNumber> <Direction>Bidir</Direction><Bpp>1</Bpp>"
                         "<HorizResolution>600</HorizResolution> <PrinterResolution>600</PrinterResolution>"
                         "<VertResolution>600</VertResolution><ValidRasterFormatIds>15,16</ValidRasterFormatIds>"
                         "</PrintMode>"
                         R"(<PrintMode type="Contone"><MediaTypeId uniqueId="1001">Plain</MediaTypeId>)"
                         "<Bpp>8</Bpp><color>COLOR</color><InkDensity></InkDensity><EfficiencyMode></EfficiencyMode>"
                         "<Direction>Bidir</Direction><HorizResolution>600</HorizResolution>"
                         "<PassesNumber>8</PassesNumber><printQuality>HIGH</printQuality><speed>40</speed>"
                         "<VertResolution>600</VertResolution><ValidRasterFormatIds>14</ValidRasterFormatIds>"
                         "</PrintMode></PrintModes>"
                         "<RasterFormats>"
                         R"(<RasterFormat id="11" alignment="1">)"
                         R"(<Plane order="0" hres="600" vres="600" layout="RRRRRRRRGGGGGGGGBBBBBBBB"/></RasterFormat>)"
                         R"(<RasterFormat id="12" alignment="1">)"
                         R"(<Plane order="0" hres="600" vres="600" layout="RRRRRRRRGGGGGGGGBBBBBBBB"/></RasterFormat>)"
                         R"(<RasterFormat id="13" alignment="1">)"
                         R"(<Plane order="0" hres="600" vres="600" layout="IIIIIIII"/></RasterFormat>)"
                         R"(<RasterFormat id="14" alignment="1">)"
                         R"(<Plane order="0" hres="600" vres="600" layout="CCCCCCCCMMMMMMMMYYYYYYYYKKKKKKKK"/>)"
                         "</RasterFormat>"
                         R"(<RasterFormat id="15" alignment="1"><Plane order="0" hres="600" vres="600" layout="K"/>)"
                         R"(<Plane order="1" hres="600" vres="600" layout="C"/>)"
                         R"(<Plane order="2" hres="600" vres="600" layout="M"/>)"
                         R"(<Plane order="3" hres="600" vres="600" layout="Y"/></RasterFormat>)"
                         R"(<RasterFormat id="16" alignment="1"><Plane order="0" hres="600" vres="600" layout="K"/>)"
                         "</RasterFormat></RasterFormats></PrinterInfo>"));
}

} // namespace
} // namespace quorel::test
