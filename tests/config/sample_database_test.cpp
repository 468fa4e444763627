/*
 * Reads the sample database in its plain and encoded forms and checks that every reader gets the
 * same content from it. Printers are turned into text by walking the readers' own attribute
 * tables, and the texts are compared; raster languages, which the readers store differently, are
 * compared field by field. A second test checks the sample itself: its modes must lead to a raster
 * format, and its formats and the compression methods must be reachable from some mode.
 */
#include "config/readers/config_info_encoded_xml.h"
#include "config/readers/record_attributes.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace quorel::test {
namespace {

// Writes one line per table row, so an attribute added to a table is compared without a change
// here. Tables come in two row types: those with a field are rendered by attributeValue, the
// others hold a word and a pointer to the member with its code. The choice is made at compile time
// because neither branch would compile for the other type.
template <typename Table, typename Record>
void describeFields(std::ostream& out, const Table& table, const Record& record)
{
    for (const auto& row : table) {
        if constexpr (requires { row.field; }) {
            out << row.name << '=' << attributeValue(row, record) << '\n';
        } else {
            out << row.word << '=' << record.*row.code << '\n';
        }
    }
}

template <typename Mode, typename Table>
void describeModes(std::ostream& out, const std::vector<Mode>& modes, const Table& definition)
{
    for (const Mode& mode : modes) {
        describeFields(out, definition, mode);
        // These commands are written for standard and halftone modes too, not just for contone
        // ones.
        describeFields(out, kContoneLanguageCommands, mode);
        out << testing::PrintToString(mode.ValidRasterFormatIds) << '\n';
    }
}

// All that both readers fill alike, but for the raster formats.
std::string describe(const _TPrinterModelData& printer)
{
    std::ostringstream out;
    out << testing::PrintToString(std::tuple(printer.name, printer.aliases, printer.manufacturer, printer.family,
                                             printer.defaultMediaSource, printer.defaultRasterLang));
    // A capability's flag is a bit in one of two words, and the row says which. The masked bit is
    // printed as it is, so a line shows 0 or the bit's value, not 0 or 1.
    for (const CapabilityRow& row : allCapabilityRows()) {
        const uint32_t word = row.flag.word == CapabilityRow::Word::BasicCaps ? printer.capabilities.basicCaps
                                                                              : printer.capabilities.basicCaps2;
        out << row.element << '=' << (word & row.flag.bit) << '\n';
    }
    for (const _TMediaSourceData& source : printer.mediaSources) {
        // One media source record carries the fields of all three tables.
        describeFields(out, kMediaSourceAttributes, source);
        describeFields(out, kMarginAttributes, source);
        describeFields(out, kMediaSizeAttributes, source);
    }
    describeFields(out, kOversprayAttributes, printer.overspray);
    describeModes(out, printer.standardPrintModes, kStandardDefinition);
    describeModes(out, printer.contonePrintModes, kContoneDefinition);
    describeModes(out, printer.halftonePrintModes, kHalftoneDefinition);
    return out.str();
}

void expectSameLanguages(const _TPrinterModelData& lenient, const _TPrinterModelData& strict)
{
    // The loop indexes both lists by the strict one's size, so a difference must end this function
    // first.
    ASSERT_EQ(lenient.rasterLangs.size(), strict.rasterLangs.size());
    for (size_t i = 0; i < strict.rasterLangs.size(); ++i) {
        const _TRasterLangData& language = strict.rasterLangs[i];
        EXPECT_EQ(lenient.rasterLangs[i].id, language.id);
        EXPECT_EQ(lenient.rasterLangs[i].rasterFormatIds, language.rasterFormatIds);
        EXPECT_EQ(lenient.rasterLangs[i].rasterFormats, language.rasterFormats);
        const _TRasterLangFlavourCaps flavour = lenient.flavourOf(language.id);
        // The strict reader keeps the switches in a map by name, the lenient one in a struct of
        // slots. This entry has to be present in the map, whereas a switch missing below counts as
        // off.
        EXPECT_EQ(flavour.nullCount, language.flavourSwitches.at("NullSequenceToExitRasterRow").getUInt());
        for (const CapabilityRow& row : rowsOf(CapabilitySet::RasterLangFlavour)) {
            const auto read = language.flavourSwitches.find(std::string(row.element));
            EXPECT_EQ(flavour.*row.flavourSlot, read != language.flavourSwitches.end() && read->second.getBool());
        }
    }
}

void expectSame(const IConfigInfo& lenient, const IConfigInfo& strict)
{
    EXPECT_EQ(lenient.m_comments, strict.m_comments);
    for (const auto& [name, field] : kCommentSwitchAttributes) {
        EXPECT_EQ(lenient.*field, strict.*field) << name;
    }
    // Guards the second iterator, which advances in step with the first and has no end check of
    // its own.
    ASSERT_EQ(lenient.m_printerModels.size(), strict.m_printerModels.size());
    auto other = strict.m_printerModels.begin();
    for (const _TPrinterModelData& printer : lenient.m_printerModels) {
        // Comparing whole texts lets a failure show the lines that differ.
        EXPECT_EQ(describe(printer), describe(*other));
        // The iterator moves on within this call, so it must remain the last use of it in the
        // round.
        expectSameLanguages(printer, *other++);
    }
}

TEST(SampleDatabase, ReadsTheSameThroughBothReadersInBothForms)
{
    CConfigInfoXML strictFromXml;
    CConfigInfoEncodedXML strictFromDat;
    std::string decoded;
    ASSERT_TRUE(strictFromXml.ReadFromFile(QUOREL_SAMPLE_XML));
    ASSERT_TRUE(strictFromDat.ReadFromFile(QUOREL_SAMPLE_DAT));
    // Reads into the object that the file was just read into. The printers must replace the
    // earlier ones, or the count would be doubled in the comparison below. This call also yields
    // the decoded text.
    ASSERT_TRUE(strictFromDat.ReadFromData(contentOf(QUOREL_SAMPLE_DAT), &decoded));
    // The encoded form must hold the plain file byte for byte; only then does one lenient reading
    // of the text serve as the measure for both strict ones.
    ASSERT_EQ(decoded, contentOf(QUOREL_SAMPLE_XML));

    const auto lenient = loadDatabase(decoded);
    EXPECT_EQ(lenient->m_printerModels.size(), 4);
    expectSame(*lenient, strictFromXml);
    expectSame(*lenient, strictFromDat);
}

// The formats that a job in this mode can get: of those that look alike to a host, only the first.
std::vector<const CRasterFormat*> reachableFormats(const _TRasterLangData& language, const CPrintMode& mode)
{
    std::vector<const CRasterFormat*> formats;
    // Ids and formats are parallel lists, so one index serves both. The language's order decides
    // which of two alike formats comes first, not the order in which the mode names them.
    for (size_t i = 0; i < language.rasterFormats.size(); ++i) {
        const CRasterFormat& format = language.rasterFormats[i];
        // Only formats already accepted for this mode can hide another. If formats 1 and 2 differ
        // just in compression, a mode that lists both gets 1, but a mode that lists only 2 gets 2.
        const auto hides = [&](const CRasterFormat* earlier) { return earlier->EqualsIgnoringCompression(format); };
        if (std::ranges::count(mode.ValidRasterFormatIds, language.rasterFormatIds[i]) != 0 &&
            std::ranges::none_of(formats, hides)) {
            // Points into the language's own list, so the result is usable only while the database
            // lives.
            formats.push_back(&format);
        }
    }
    return formats;
}

TEST(SampleDatabase, EveryModeHasAFormatAndEveryFormatAndMethodIsReachable)
{
    const auto database = loadDatabase(contentOf(QUOREL_SAMPLE_XML));
    std::set<TCompressionMethod> methods;
    for (const _TPrinterModelData& printer : database->m_printerModels) {
        for (const _TRasterLangData& language : printer.rasterLangs) {
            SCOPED_TRACE(printer.name);
            // Holds addresses, not values, so that two equal formats would count as two and the
            // size can be compared with the language's list.
            std::set<const CRasterFormat*> reached;
            // Takes the base class, so it serves the three lists of different mode types.
            const auto reach = [&](const CPrintMode& mode) {
                const auto formats = reachableFormats(language, mode);
                EXPECT_FALSE(formats.empty());
                reached.insert(formats.begin(), formats.end());
            };
            std::ranges::for_each(printer.standardPrintModes, reach);
            std::ranges::for_each(printer.contonePrintModes, reach);
            std::ranges::for_each(printer.halftonePrintModes, reach);
            // Falls short if a format is listed by no mode, or is hidden by an earlier one in each
            // mode that lists it.
            EXPECT_EQ(reached.size(), language.rasterFormats.size());
            for (const CRasterFormat* format : reached) {
                methods.insert(format->compression.method);
            }
        }
    }
    // Collected over all printers, so one use anywhere is enough. A method added to the keyword
    // table needs a reachable format in the sample as well.
    EXPECT_EQ(methods.size(), std::size(kCompressionMethodKeywords));
}

} // namespace
} // namespace quorel::test
