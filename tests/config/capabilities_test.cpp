/*
 * Checks how capability records are filled from XML and written out as text. The helpers wrap a
 * few child elements in a root, parse them and run one of the two updates on a _TPrinterInfo that
 * the test owns; the tests then compare flag words, capability slots, the abort sequence, the text
 * or the log. Expected slots, bits and bytes are spelled out as literals, so a shift in the record
 * layout or in the order of the text shows up here.
 */
#include "common/xml/xml_operations.h"
#include "config/capabilities/capabilities.h"
#include "config/capabilities/capability.h"
#include "config/capabilities/capability_sets.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void update(_TPrinterInfo& record, const std::string& children)
{
    const XmlDocument document = CXmlOperations::parseXmlMemory("<Capabilities>" + children + "</Capabilities>");
    CCapabilities::updateAllCapabilitiesSupported(record, document.root());
}

void updateFlavour(_TPrinterInfo& record, const std::string& children, std::string_view language = "RTL_VLTRA")
{
    const XmlDocument document = CXmlOperations::parseXmlMemory("<Switchers>" + children + "</Switchers>");
    CRasterLangFlavourCapabilities::updateRasterLangFlavourCapabilities(record, document.root(), language);
}

// Gives the numbers of the nonzero slots, so that one comparison catches missing slots as well as
// stray ones.
std::vector<int> slotsSetIn(std::span<const int32_t> slots)
{
    std::vector<int> set;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot] != 0) {
            set.push_back(slot);
        }
    }
    return set;
}

TEST(Capabilities, AnUpdateStartsAfreshAndSetsSlotAndBitTogether)
{
    _TPrinterInfo record;
    // Fills the record with ones so that leftovers show: whatever the update does not clear stays
    // nonzero. The pointers in the record are junk too, so the update must not follow them.
    std::memset(&record, 1, sizeof record);
    // HasCutter comes as true and then as false, and its setting must survive. The attribute
    // called any shows that the attribute's name does not matter, and the XML comment must be
    // passed over.
    update(record, R"(<HasCutter value="true"/><HasCutter value="false"/><HasSpitbarsOptimizationSupport any="true"/>
                      <HasMediaMisMatchActionSupport value="true"/><HasJobSourceInfo value="true"/>
                      <!-- --><HasInkdensity value="true"/><CopiesSupport value="true"/>)");

    EXPECT_EQ(record.capabilities.basicCaps, 0x1 | 0x400000);
    EXPECT_EQ(record.capabilities.basicCaps2, 0x4000 | 0x8000000);
    EXPECT_THAT(slotsSetIn(record.capabilities.printerCaps), ElementsAre(0, 43));
    EXPECT_THAT(slotsSetIn(record.capabilities.mediaCaps), ElementsAre(5));
    EXPECT_THAT(slotsSetIn(record.capabilities.jobCaps), ElementsAre(8));
    EXPECT_THAT(slotsSetIn(record.capabilities.printModeCaps), ElementsAre(10));
    // 0x01010101 is the fill from above: this update must leave the flavour record alone, even
    // though CopiesSupport is among the children.
    EXPECT_EQ(record.capabilities.rasterLangFlavourCaps.CopiesSupport, 0x01010101);
}

TEST(Capabilities, OnlyAnExactNameWithAnExactTrueInItsFirstAttributeCounts)
{
    _TPrinterInfo record{};
    // Each element misses in one way: letter case, a leading space, another value, no attribute,
    // true only in the second attribute, and the element's own name in lower case.
    update(record, R"(<HasCutter value="True"/><HasCutter value=" true"/><HasCutter value="1"/><HasCutter/>
                      <HasCutter note="" value="true"/><hascutter value="true"/>)");
    EXPECT_EQ(record.capabilities.basicCaps, 0);
}

TEST(Capabilities, AFlavourUpdateReplacesTheRecordAndAddsToTheFlagWords)
{
    _TPrinterInfo record{};
    const _TRasterLangFlavourCaps& flavour = record.capabilities.rasterLangFlavourCaps;
    updateFlavour(record, R"(<CopiesSupport value="true"/><ResetBeforeUEL value="true"/>
                             <NullSequenceToExitRasterRow value="5"/><NullSequenceToExitRasterRow value="12"/>)");
    // Of the two counts the last one, 12, wins. The flavour reference points into the record, so
    // it also shows the later updates.
    EXPECT_EQ(std::tuple(flavour.CopiesSupport, flavour.ResetBeforeUEL, flavour.nullCount, flavour.langFlags),
              std::tuple(1, 1, 12, 0x41U));

    // The same record is used again, so the zeros prove that the old 1 and 12 were replaced. A
    // false, negative or absent count gives 0, yet the element still sets 0x40 in langFlags.
    for (const std::string noCount : {"value='false'", "value='-3'", ""}) {
        updateFlavour(record, "<NullSequenceToExitRasterRow " + noCount + "/>");
        EXPECT_EQ(std::tuple(flavour.CopiesSupport, flavour.nullCount, flavour.langFlags), std::tuple(0, 0, 0x40U));
    }
    EXPECT_EQ(record.capabilities.basicCaps, 0x800000);
}

TEST(Capabilities, AFlavourUpdateWritesTheAbortSequenceOfAnExactlyNamedLanguage)
{
    const auto abortSequenceOf = [](std::string_view language) {
        // The '?' and the length of 1 are what remains if the update writes nothing. The 2 in the
        // buffer size makes room for the two null bytes asked for below.
        std::array<uint8_t, 2 + TAVRIN_MAX_ABORT_COMMAND_BYTES> buffer{'?'};
        uint32_t length = 1;
        _TPrinterInfo record{};
        record.pAbortSequence = buffer.data();
        record.pNumBytesInAbortSequence = &length;
        updateFlavour(record, R"(<NullSequenceToExitRasterRow value="2"/><PCLCancelDriverwareSupport value="true"/>)",
                      language);
        return std::string(buffer.begin(), buffer.begin() + length);
    };
    using namespace std::string_literals;
    // The s suffix keeps the null bytes inside the text; without it the string would end at the
    // first one. The two leading nulls match the count of 2 in the XML.
    const std::string cancelling = "\0\0\033*o5W\x45\xED\0\0\0\033%-12345X@PJL EOJ\n\033%-12345X"s;
    EXPECT_EQ(abortSequenceOf("PCL3GUI_VLTRA"), cancelling);
    EXPECT_EQ(abortSequenceOf("RASTER_OSTREL"), cancelling);
    EXPECT_EQ(abortSequenceOf("PCL3GUI_GLMR"), "\0\0\033E\033%-12345X"s);
    // The XML is the same for each language, so the cancelling part depends on the language too:
    // here only the exit sequence follows the nulls.
    EXPECT_EQ(abortSequenceOf("RTL_VLTRA"), "\0\0\033%-12345X"s);
    EXPECT_EQ(abortSequenceOf("rtl_vltra"), "?");
}

TEST(Capabilities, TheTextHasEveryLineInItsPlace)
{
    _TPrinterInfo record{};
    // All flag bits are set, yet Cutter is expected to be false below: the text must come from the
    // slots, not from the flag words.
    record.capabilities.basicCaps = UINT32_MAX;
    // Any nonzero slot has to read as true, even a negative one.
    record.capabilities.printerCaps[10] = -7;
    record.capabilities.mediaCaps[1] = 1;
    record.capabilities.rasterLangFlavourCaps.MarginLayoutCommandClipInsideSupport = 1;
    const std::string text = CCapabilities::getAllCapabilitiesSupported(record);

    EXPECT_EQ(std::ranges::count(text, '\n'), 65);
    EXPECT_THAT(text, testing::StartsWith("\t\t<Cutter value=\"false\"/>\n"));
    // Checking neighbouring lines together pins the order as well as the values, here and at the
    // places where the text passes from one group of capabilities to the next.
    EXPECT_THAT(text, HasSubstr("<ColorLevelSupport value=\"false\"/>\n\t\t<PrivacyPrintingSupport value=\"true\"/>"));
    EXPECT_THAT(text, HasSubstr("<MediaFlexibilityCapacity value=\"true\"/>\n\t\t<DualSidePrintingSupport "));
    EXPECT_THAT(text, HasSubstr("<JobSourceInfo value=\"false\"/>\n\t\t<ExtraPasses "));
    EXPECT_THAT(text, HasSubstr("Dimensions value=\"false\"/>\n\t\t<MarginLayoutMethodIncluded value=\"true\"/>"));
    EXPECT_THAT(text, testing::EndsWith("\t\t<SpitbarsOptimizationSupport value=\"false\"/>\n"));
}

TEST(Capabilities, AnUpdateIsTraced)
{
    // The capture has to exist before the update runs, or the entries would be missed.
    const LogCapture log;
    _TPrinterInfo record{};
    update(record, "");

    const auto entry = [](const std::string& name) { return LogRecord{Level::Verbose, name, "Entry point: " + name}; };
    // ElementsAre wants exactly these records in this order: the outer entry, the four groups,
    // then a single exit. Even an update without children must pass through all four groups.
    EXPECT_THAT(log.records(), ElementsAre(entry("CCapabilities::updateAllCapabilitiesSupported"),
                                           entry("CPrinterCapabilities::updatePrinterCapabilities"),
                                           entry("CMediaCapabilities::updateMediaCapabilities"),
                                           entry("CJobCapabilities::updateJobCapabilities"),
                                           entry("CPrintModeCapabilities::updatePrintModeCapabilities"),
                                           LogRecord{Level::Verbose, "CCapabilities::updateAllCapabilitiesSupported",
                                                     "Exit point: CCapabilities::Updated the Capabilities list"}));
}

} // namespace
} // namespace quorel::test
