/*
 * Fills a printer record's capability sets from XML elements and turns them back into XML text.
 * Both directions go through the rows that rowsOf gives for a set: reading finds a row by element
 * name, writing finds it by line number. Each update method clears its own set before reading,
 * because reading only turns slots on. The raster language update goes further: it also takes a
 * numeric null count, and from the flags and count it has gathered it writes the abort sequence
 * into the record's buffer, if there is one.
 */
#include "config/capabilities/capability_sets.h"

#include "common/log.h"
#include "common/xml/xml_document.h"
#include "config/capabilities/abort_sequence.h"
#include "config/capabilities/capability.h"

#include <algorithm>

namespace quorel {
namespace {

void logEntry(const char* operation)
{
    QUOREL_LOG(Verbose, operation, "Entry point: %s", operation);
}

// The first attribute counts, whatever its name.
std::string_view valueOf(const xmlNode* child)
{
    return orEmpty(textOf(firstAttributeOf(child)));
}

// Slot and flag are set together from the same row. A child whose name has no row is skipped
// without an error, and where rows share an element name only the first of them is applied.
void readSet(CapabilitySet set, const xmlNode* element, _TCapabilities& capabilities)
{
    const auto rows = rowsOf(set);
    for (const xmlNode* child : childElementsOf(element)) {
        // The comparison is exact, so `True` or `1` counts as not set and the slot keeps its
        // cleared value. A numeric value is passed over here too, which is why the null count
        // needs a loop of its own.
        if (valueOf(child) != "true") {
            continue;
        }
        if (const auto row = std::ranges::find(rows, nameOf(child), &CapabilityRow::element); row != rows.end()) {
            row->setSlot(capabilities);
            row->setFlag(capabilities);
        }
    }
}

std::string writeSet(CapabilitySet set, const _TCapabilities& capabilities)
{
    const auto rows = rowsOf(set);
    const int lastLine = std::ranges::max(rows, {}, &CapabilityRow::line).line;
    std::string text;
    for (int line = 1; line <= lastLine; ++line) {
        const CapabilityRow& row = *std::ranges::find(rows, line, &CapabilityRow::line);
        text.append("\t\t<").append(row.writtenName).append(" value=\"");
        text.append(row.slotIsSet(capabilities) ? "true" : "false").append("\"/>\n");
    }
    return text;
}

} // namespace

void CPrinterCapabilities::updatePrinterCapabilities(_TPrinterInfo& record, const xmlNode* element)
{
    logEntry("CPrinterCapabilities::updatePrinterCapabilities");
    // Has to precede readSet, which never turns a slot off: a slot left set by an earlier element
    // would otherwise survive a new element that says false.
    clearPrinterCapabilities(record.capabilities.printerCaps);
    readSet(CapabilitySet::Printer, element, record.capabilities);
}

std::string CPrinterCapabilities::getPrinterCapabilities(const _TPrinterInfo& record)
{
    logEntry("CPrinterCapabilities::getPrinterCapabilities");
    return writeSet(CapabilitySet::Printer, record.capabilities);
}

void CPrinterCapabilities::clearPrinterCapabilities(std::span<int32_t, TAVRIN_NUM_PRINTER_CAPS> slots)
{
    std::ranges::fill(slots, 0);
}

void CMediaCapabilities::updateMediaCapabilities(_TPrinterInfo& record, const xmlNode* element)
{
    logEntry("CMediaCapabilities::updateMediaCapabilities");
    clearMediaCapabilities(record.capabilities.mediaCaps);
    readSet(CapabilitySet::Media, element, record.capabilities);
}

std::string CMediaCapabilities::getMediaCapabilities(const _TPrinterInfo& record)
{
    logEntry("CMediaCapabilities::getMediaCapabilities");
    return writeSet(CapabilitySet::Media, record.capabilities);
}

void CMediaCapabilities::clearMediaCapabilities(std::span<int32_t, TAVRIN_NUM_MEDIA_CAPS> slots)
{
    std::ranges::fill(slots, 0);
}

void CJobCapabilities::updateJobCapabilities(_TPrinterInfo& record, const xmlNode* element)
{
    logEntry("CJobCapabilities::updateJobCapabilities");
    clearJobCapabilities(record.capabilities.jobCaps);
    readSet(CapabilitySet::Job, element, record.capabilities);
}

std::string CJobCapabilities::getJobCapabilities(const _TPrinterInfo& record)
{
    logEntry("CJobCapabilities::getJobCapabilities");
    return writeSet(CapabilitySet::Job, record.capabilities);
}

void CJobCapabilities::clearJobCapabilities(std::span<int32_t, TAVRIN_NUM_JOB_CAPS> slots)
{
    std::ranges::fill(slots, 0);
}

void CPrintModeCapabilities::updatePrintModeCapabilities(_TPrinterInfo& record, const xmlNode* element)
{
    logEntry("CPrintModeCapabilities::updatePrintModeCapabilities");
    clearPrintModeCapabilities(record.capabilities.printModeCaps);
    readSet(CapabilitySet::PrintMode, element, record.capabilities);
}

std::string CPrintModeCapabilities::getPrintModeCapabilities(const _TPrinterInfo& record)
{
    logEntry("CPrintModeCapabilities::getPrintModeCapabilities");
    return writeSet(CapabilitySet::PrintMode, record.capabilities);
}

void CPrintModeCapabilities::clearPrintModeCapabilities(std::span<int32_t, TAVRIN_NUM_MODE_CAPS> slots)
{
    std::ranges::fill(slots, 0);
}

void CRasterLangFlavourCapabilities::updateRasterLangFlavourCapabilities(_TPrinterInfo& record, const xmlNode* element,
                                                                         std::string_view languageName)
{
    logEntry("CRasterLangFlavourCapabilities::updateRasterLangFlavourCapabilities");
    _TRasterLangFlavourCaps& flavour = record.capabilities.rasterLangFlavourCaps;
    clearRasterLangFlavourCapabilities(flavour);
    readSet(CapabilitySet::RasterLangFlavour, element, record.capabilities);
    // This loop must follow the clear, which would wipe its results. A count of -3 is stored as 0,
    // yet the flag is still set; if the element occurs twice, the last count wins.
    for (const xmlNode* child : childElementsOf(element)) {
        if (nameOf(child) == kNullSequenceElement) {
            flavour.langFlags |= TAVRIN_LANG_NullSequenceToExitRasterRow;
            flavour.nullCount = std::max(parseDecimal(valueOf(child)), 0);
        }
    }

    // Runs last because the sequence depends on the flags and null count settled above. A language
    // name without an exact keyword match is passed on as None.
    if (record.pAbortSequence != nullptr) {
        writeAbortSequence(findExactKeyword(kRasterLangKeywords, languageName).value_or(TRasterLangID::None),
                           record.pAbortSequence, record.pNumBytesInAbortSequence, flavour.langFlags,
                           flavour.nullCount);
    }
}

std::string CRasterLangFlavourCapabilities::getRasterLangFlavourCapabilities(const _TPrinterInfo& record)
{
    logEntry("CRasterLangFlavourCapabilities::getRasterLangFlavourCapabilities");
    return writeSet(CapabilitySet::RasterLangFlavour, record.capabilities);
}

void CRasterLangFlavourCapabilities::clearRasterLangFlavourCapabilities(_TRasterLangFlavourCaps& flavour)
{
    // Resets the whole structure, so the null sequence flag and count of an earlier update go as
    // well.
    flavour = {};
}

} // namespace quorel
