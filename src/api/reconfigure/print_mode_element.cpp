#include "api/reconfigure/print_mode_element.h"

#include "common/xml/xml_escape.h"
#include "config/readers/record_attributes.h"

#include <algorithm>
#include <span>

namespace quorel {
namespace {

// The order in which attributes are written. The readers' tables tie each name to its field.
// clang-format off
constexpr std::string_view kStandardOrder[] = {
    "mediaTypeId", "mediaTypeUniqueId", "qualityId", "extraPasses", "glossEnhancer", "econoMode", "extendedPM",
    "minRasterResolution", "maxRasterResolution", "printerResolution",
};
constexpr std::string_view kContoneOrder[] = {
    "mediaTypeId", "mediaTypeUniqueId", "Bpp", "color", "direction", "econoMode", "VertResolution", "passesNumber",
    "InkDensity", "EfficiencyMode", "printQuality", "speed", "printerResolution",
};
constexpr std::string_view kHalftoneOrder[] = {
    "mediaTypeId", "mediaTypeUniqueId", "passesNumber", "Bpp", "InkLevel", "VertResolution", "direction",
    "extraPasses", "glossEnhancer", "econoMode", "extendedPM", "speed", "inkSet", "printerResolution",
};
// clang-format on

// A command that is not saved is written as not set, whatever the mode holds.
enum class Saved { No, Yes };

constexpr Keyword<Saved> kCommandOrder[] = {
    {"pjlMediaTypeCommandValue", Saved::No},       {"pjlMediaTypeIndexCommandValue", Saved::Yes},
    {"pclMediaTypeCommandValue", Saved::No},       {"pclMediaTypeIndexCommandValue", Saved::No},
    {"hpglQualityCommandValue", Saved::Yes},       {"pclQualityCommandValue", Saved::Yes},
    {"pjlMaxDetailCommandValue", Saved::Yes},      {"pjlRETCommandValue", Saved::Yes},
    {"pjlExtraPassesCommandValue", Saved::Yes},    {"pjlGlossEnhancerCommandValue", Saved::No},
    {"pjlEconoModeCommandValue", Saved::Yes},      {"pclUnidirectionalCommandValue", Saved::No},
    {"hpglUnidirectionalCommandValue", Saved::No}, {"pjlUnidirectionalCommandValue", Saved::Yes},
    {"pjlInkDensityCommandValue", Saved::Yes},     {"pjlEfficiencyModeCommandValue", Saved::Yes},
    {"pjlExtendedPMCommandValue", Saved::Yes},
};

// Of all the texts, only the media type id is stored with its entities encoded.
std::string escapedValue(std::string_view name, std::string_view value)
{
    return name == attr::kMediaTypeId ? escapeXmlOnce(value, XmlPlace::Attribute)
                                      : escapeXml(value, XmlPlace::Attribute);
}

template <typename... Pieces>
void append(std::string& text, const Pieces&... pieces)
{
    ((text += pieces), ...);
}

} // namespace

template <typename Mode, typename Table, typename Names>
PrintModeElement::PrintModeElement(const Mode& mode, const Table& definition, const Names& definitionOrder)
    : m_type(mode.type)
{
    for (const std::string_view name : definitionOrder) {
        m_attributes.push_back({name, attributeValue(*findAttribute(definition, name), mode)});
    }
    const Mode unset;
    for (const auto& [name, saved] : kCommandOrder) {
        const Attribute<CPrintMode>& command = *findAttribute(kContoneLanguageCommands, name);
        m_attributes.push_back({name, attributeValue(command, saved == Saved::Yes ? mode : unset)});
    }
    for (const int32_t id : mode.ValidRasterFormatIds) {
        rasterFormatIds.push_back(std::to_string(id));
    }
}

PrintModeElement::PrintModeElement(const CPrintModeStandard& mode)
    : PrintModeElement(mode, kStandardDefinition, kStandardOrder)
{
    // The readers refuse "On" in a standard mode, and with it the printer's raster formats.
    if (mode.glossEnhancer == TGlossEnhancer::On) {
        set("glossEnhancer", "");
    }
}

PrintModeElement::PrintModeElement(const CPrintModeContone& mode)
    : PrintModeElement(mode, kContoneDefinition, kContoneOrder)
{
    // The keyword table would give "FAST", which is the PrinterInfo document's word for it.
    if (mode.printQuality == TPrintQuality::Fast) {
        set("printQuality", "DRAFT");
    }
}

PrintModeElement::PrintModeElement(const CPrintModeHalftone& mode)
    : PrintModeElement(mode, kHalftoneDefinition, kHalftoneOrder)
{
    set("inkSet", "");
    attribute("direction").equalsSign = " =";
}

PrintModeElement::WrittenAttribute& PrintModeElement::attribute(std::string_view name)
{
    return *std::ranges::find(m_attributes, name, &WrittenAttribute::name);
}

void PrintModeElement::set(std::string_view name, std::string_view value)
{
    attribute(name).value = value;
}

void PrintModeElement::appendTo(std::string& text) const
{
    const std::string indent(tabs, '\t');
    const auto appendEmptyElement = [&](std::string_view name, std::span<const WrittenAttribute> attributes) {
        append(text, indent, "\t<", name);
        for (const WrittenAttribute& each : attributes) {
            append(text, ' ', each.name, each.equalsSign, '"', escapedValue(each.name, each.value), '"');
        }
        text += "/>\n";
    };
    const auto commands = m_attributes.end() - std::ssize(kCommandOrder);

    append(text, indent, "<PrintMode xsi:type=\"", keywordOf(kPrintModeSchemaTypeKeywords, m_type), "\" type=\"",
           keywordOf(kPrintModeTypeKeywords, m_type), "\">\n");
    appendEmptyElement(tag::kDefinition, {m_attributes.begin(), commands});
    append(text, indent, "\t<ValidRasterFormatIds>");
    for (size_t i = 0; i < rasterFormatIds.size(); ++i) {
        append(text, i > 0 ? "," : "", escapeXml(rasterFormatIds[i], XmlPlace::Text));
    }
    text += "</ValidRasterFormatIds>\n";
    appendEmptyElement(tag::kLanguageCommands, {commands, m_attributes.end()});
    append(text, indent, "</PrintMode>", endsLine ? "\n" : "");
}

} // namespace quorel
