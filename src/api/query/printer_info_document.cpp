/*
 * Writes what is known of a printer as one XML text, built by appending strings from top to
 * bottom. Small helpers make escaped attributes and elements, larger ones turn a media source,
 * print mode or raster format into its element, and writePrinterInfoDocument joins them in a fixed
 * order. The raster language decides which print modes appear and which formats they list. No
 * state is kept between calls; blanks, line breaks and the order of the appends are part of the
 * result.
 */
#include "api/query/printer_info_document.h"

#include "common/xml/xml_document.h"
#include "common/xml/xml_escape.h"
#include "common/xml/xml_input.h"
#include "config/capabilities/capabilities.h"

#include <algorithm>
#include <utility>

namespace quorel {
namespace {

std::string attribute(const char* name, std::string_view value)
{
    // The leading blank lets attributes be chained directly behind a tag name or behind one
    // another.
    return formatText(" %s=\"%s\"", name, escapeXml(value, XmlPlace::Attribute).c_str());
}

std::string attribute(const char* name, int64_t value)
{
    return attribute(name, std::to_string(value));
}

std::string element(const char* name, std::string_view text)
{
    return formatText("<%s>%s</%s>", name, escapeXml(text, XmlPlace::Text).c_str(), name);
}

std::string element(const char* name, uint32_t number)
{
    return element(name, std::to_string(number));
}

std::string elementUnlessEmpty(const char* name, std::string_view text)
{
    return text.empty() ? "" : element(name, text);
}

// A setting that is not given has the empty keyword.
template <typename Table, typename Code>
std::string elementIfGiven(const char* name, const Table& keywords, Code code)
{
    return elementUnlessEmpty(name, keywordOf(keywords, code));
}

// An element as the database has it, unless it cannot stand alone: it may use an entity that the database declares.
std::string storedLine(const std::string& stored, const std::string& fromRecord)
{
    // The stored text is parsed only to see whether it yields a root; the parsed form is dropped
    // and the text goes out unchanged. An empty text skips the test and gives a blank line, not
    // the element made from the record.
    return (stored.empty() || readXmlText(stored).root() != nullptr ? stored : fromRecord) + '\n';
}

std::string identityLines(const _TPrinterModelData& printer)
{
    // The name comes first and the aliases follow in their stored order. This list is used only
    // where the stored Model element cannot be.
    std::string names = element("Name", printer.name);
    for (const std::string& alias : printer.aliases) {
        names += element("Alias", alias);
    }
    return storedLine(printer.modelXml, "<Model>" + names + "</Model>") +
           storedLine(printer.manufacturerXml, element("Manufacturer", printer.manufacturer)) +
           storedLine(printer.familyXml, element("Family", printer.family));
}

std::string mediaSourceLine(const _TMediaSourceData& source)
{
    // The order of this table is the order of the attributes in the document: left, right, top,
    // bottom within each group of margins, then the sizes. It differs from the left, top, right,
    // bottom of the overspray line.
    const std::pair<const char*, int32_t> lengths[] = {
        {"margin_small_left", source.marginsSmallLeft},       {"margin_small_right", source.marginsSmallRight},
        {"margin_small_top", source.marginsSmallTop},         {"margin_small_bottom", source.marginsSmallBottom},
        {"margin_normal_left", source.marginsNormalLeft},     {"margin_normal_right", source.marginsNormalRight},
        {"margin_normal_top", source.marginsNormalTop},       {"margin_normal_bottom", source.marginsNormalBottom},
        {"margin_extended_left", source.marginsExtendedLeft}, {"margin_extended_right", source.marginsExtendedRight},
        {"margin_extended_top", source.marginsExtendedTop},   {"margin_extended_bottom", source.marginsExtendedBottom},
        {"minWidth", static_cast<int32_t>(source.minWidth)},  {"minLength", static_cast<int32_t>(source.minLength)},
        {"maxWidth", static_cast<int32_t>(source.maxWidth)},  {"maxLength", static_cast<int32_t>(source.maxLength)},
    };
    std::string line = "\t<MediaSource" + attribute("id", source.id) +
                       attribute("type", keywordOf(kMediaSourceTypeKeywords, source.type));
    for (const auto& [name, length] : lengths) {
        line += attribute(name, length);
    }
    return line + "/>\n";
}

std::string oversprayLine(const _TOverspray& overspray)
{
    return "<Overspray" + attribute("left", overspray.left) + attribute("top", overspray.top) +
           attribute("right", overspray.right) + attribute("bottom", overspray.bottom) + "/>\n";
}

std::string mediaTypeElement(const CPrintMode& mode)
{
    // Either id is enough for an element. With only the unique id, the element has the attribute
    // and an empty text; with only the type id, the attribute is left out.
    if (mode.mediaTypeId.empty() && mode.mediaTypeUniqueId.empty()) {
        return {};
    }
    const std::string uniqueId = mode.mediaTypeUniqueId.empty() ? "" : attribute("uniqueId", mode.mediaTypeUniqueId);
    // Of all the texts, only this one is stored with its entities encoded.
    return "<MediaTypeId" + uniqueId + ">" + escapeXmlOnce(mode.mediaTypeId, XmlPlace::Text) + "</MediaTypeId>";
}

std::string directionElement(TDirection direction)
{
    // A direction that is not given still gets its element, with a single blank as text, unlike
    // the optional settings, which are left out.
    return element("Direction", direction == TDirection::NotGiven ? " " : keywordOf(kDirectionKeywords, direction));
}

// The settings that standard and halftone modes have in common.
template <typename Mode>
std::string passesGlossAndEconomy(const Mode& mode)
{
    return elementIfGiven("ExtraPasses", kSwitchKeywords, mode.extraPasses) +
           elementIfGiven("GlossEnhancer", kGlossEnhancerKeywords, mode.glossEnhancer) +
           elementIfGiven("EconoMode", kSwitchKeywords, mode.econoMode);
}

// The three overloads take the same parameters so that printModeElements can call settingsOf for
// any kind of mode. Only the halftone one looks at the printer's capabilities.
std::string settingsOf(const CPrintModeStandard& mode, const _TCapabilities& /*printer*/)
{
    std::string text = element("Quality", mode.qualityId);
    text += passesGlossAndEconomy(mode);
    text += elementUnlessEmpty("ExtendedPM", mode.extendedPM);
    text += element("MinRasterResolution", mode.minRasterResolution);
    text += element("MaxRasterResolution", mode.maxRasterResolution);
    text += element("PrinterResolution", mode.printerResolution);
    return text;
}

std::string settingsOf(const CPrintModeHalftone& mode, const _TCapabilities& printer)
{
    // Ink set support changes two things below: the extended mode is written as PrintMode instead
    // of ExtendedPM, and an inkSet element is added.
    const bool hasInkSets = printer.printModeCaps[TAVRIN_MODE_HasInkSetSupport] != 0;

    std::string text = element("PassesNumber", mode.passesNumber) + ' ';
    text += directionElement(mode.direction);
    text += passesGlossAndEconomy(mode);
    text += elementUnlessEmpty(hasInkSets ? "PrintMode" : "ExtendedPM", mode.extendedPM);
    if (mode.InkLevel != TInkLevel::NotGiven) {
        text += element("InkLevel", mode.InkLevel == TInkLevel::High ? "high" : "low");
    }
    text += elementUnlessEmpty("Bpp", mode.Bpp);
    if (hasInkSets) {
        text += element("inkSet", mode.inkSet);
    }
    // One value goes out under two names, HorizResolution and PrinterResolution. The blank between
    // them, like the one after PassesNumber, belongs to the fixed text.
    text += element("HorizResolution", mode.printerResolution) + ' ';
    text += element("PrinterResolution", mode.printerResolution);
    // A value of 0 or 1 is not written, nor is a larger one when the printer lacks the capability.
    // Contone modes write theirs without either test.
    if (mode.VertResolution >= 2 && has(printer, Capability::HasVerticalResolution)) {
        text += element("VertResolution", mode.VertResolution);
    }
    text += elementUnlessEmpty("speed", mode.speed);
    return text;
}

std::string settingsOf(const CPrintModeContone& mode, const _TCapabilities& /*printer*/)
{
    std::string text = elementUnlessEmpty("Bpp", mode.Bpp);
    text += elementIfGiven("color", kColorKeywords, mode.color);
    text += element("InkDensity", mode.InkDensity);
    // Uses element, not elementIfGiven, so a switch that is not given shows as an empty element
    // here, while EconoMode below disappears.
    text += element("EfficiencyMode", keywordOf(kSwitchKeywords, mode.EfficiencyMode));
    text += directionElement(mode.direction);
    text += element("HorizResolution", mode.printerResolution);
    text += element("PassesNumber", mode.passesNumber);
    text += elementIfGiven("printQuality", kPrintQualityKeywords, mode.printQuality);
    text += elementUnlessEmpty("speed", mode.speed);
    text += element("VertResolution", mode.VertResolution);
    text += elementIfGiven("EconoMode", kSwitchKeywords, mode.econoMode);
    return text;
}

// The mode's raster formats that belong to the language, separated by commas.
std::string usableFormatIds(const CPrintMode& mode, const _TRasterLangData& language)
{
    std::string list;
    for (const int32_t id : mode.ValidRasterFormatIds) {
        // The mode's list sets the order, and the language's list only filters it: ids 3, 5, 9 in
        // the mode and 9, 3 in the language give "3,9".
        if (std::ranges::find(language.rasterFormatIds, id) != language.rasterFormatIds.end()) {
            list += (list.empty() ? "" : ",") + std::to_string(id);
        }
    }
    return list;
}

template <typename Mode>
std::string printModeElements(const std::vector<Mode>& modes, const _TCapabilities& printer,
                              const _TRasterLangData& language)
{
    std::string text;
    for (const Mode& mode : modes) {
        const std::string formatIds = usableFormatIds(mode, language);
        // A mode that shares no format with the language cannot be used with it, so the whole
        // element is left out.
        if (!formatIds.empty()) {
            text += "<PrintMode" + attribute("type", keywordOf(kPrintModeTypeKeywords, mode.type)) + ">" +
                    mediaTypeElement(mode) + settingsOf(mode, printer) + element("ValidRasterFormatIds", formatIds) +
                    "</PrintMode>";
        }
    }
    return text;
}

std::string planeElements(const CRasterFormat& format)
{
    std::string text;
    // Counts from 0 across all planes of the format, not per component, since addPlane raises it
    // on every call.
    int64_t order = 0;
    const auto addPlane = [&](const _TRasterComponentData& first, std::string_view layout) {
        text += "<Plane" + attribute("order", order++) + attribute("hres", first.hres) + attribute("vres", first.vres) +
                attribute("layout", layout) + "/>";
    };

    std::string interleavedLayout;
    // Take components C and M of 2 bits each. A format that is not planar collects "CCMM" for one
    // plane after the loop. A planar one gives the planes "CC" and "MM", or, where the components
    // are bitPlaneMajor, four planes "C", "C", "M", "M".
    for (const _TRasterComponentData& component : format.components) {
        if (!format.IsPlanar()) {
            interleavedLayout.append(component.bits, component.letter);
        } else if (!component.bitPlaneMajor) {
            addPlane(component, std::string(component.bits, component.letter));
        } else {
            for (uint32_t bit = 0; bit < component.bits; ++bit) {
                addPlane(component, {&component.letter, 1});
            }
        }
    }
    // A format without components gets no plane; front() must not be called on an empty list. The
    // single interleaved plane takes its hres and vres from the first component.
    if (!format.IsPlanar() && !format.components.empty()) {
        addPlane(format.components.front(), interleavedLayout);
    }
    return text;
}

std::string rasterFormatElements(const _TRasterLangData& language)
{
    std::string text;
    // Formats and ids are two lists matched by position. Stopping at the shorter one keeps both
    // lookups in range, and an entry without a partner is not written.
    for (size_t i = 0; i < std::min(language.rasterFormats.size(), language.rasterFormatIds.size()); ++i) {
        const CRasterFormat& format = language.rasterFormats[i];
        text += "<RasterFormat" + attribute("id", language.rasterFormatIds[i]) +
                attribute("alignment", format.alignment) + ">" + planeElements(format) + "</RasterFormat>";
    }
    return text;
}

} // namespace

std::string writePrinterInfoDocument(const _TPrinterModelData& printer, const _TPrinterInfo& info,
                                     const _TRasterLangData* language)
{
    std::string document(kXmlDeclaration);
    document += "\n<PrinterInfo>\n";
    document += identityLines(printer);

    document += "<MediaSources>\n";
    for (const _TMediaSourceData& source : printer.mediaSources) {
        document += mediaSourceLine(source);
    }
    document += "</MediaSources>\n";
    document += oversprayLine(printer.overspray);

    document += "<Capabilities>\n\t<BasicCaps>\n";
    // Capabilities are taken from info, not from the printer, because info carries the flavour of
    // the chosen language. It has to be filled before this function is called.
    document += CCapabilities::getAllCapabilitiesSupported(info);
    document += "\t</BasicCaps>\n</Capabilities>\n";

    document += "<PrintModes>\n";
    if (language != nullptr) {
        // Standard, halftone, contone: this order is part of the text that hosts may compare.
        document += printModeElements(printer.standardPrintModes, info.capabilities, *language);
        document += printModeElements(printer.halftonePrintModes, info.capabilities, *language);
        document += printModeElements(printer.contonePrintModes, info.capabilities, *language);
    }
    document += "</PrintModes><RasterFormats>";
    if (language != nullptr) {
        document += rasterFormatElements(*language);
    }
    document += "</RasterFormats></PrinterInfo>";
    return document;
}

} // namespace quorel
