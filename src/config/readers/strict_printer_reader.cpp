/*
 * Fills one printer from a parsed document and gives up at the first thing that is missing or
 * wrong. parseStrictly finds the root, read() takes its children in a fixed order, and each step
 * returns a bool that passes up through the && chains. The steps share m_printer and build on one
 * another: print modes depend on capabilities already read, and raster formats on the switches of
 * their language. After a failure the printer stays partly filled. Unknown keywords and bad
 * formats are logged through fail(), while many absences end in silence.
 */
#include "config/readers/strict_printer_reader.h"

#include "common/log.h"
#include "config/model/length.h"
#include "config/model/plane_layout.h"
#include "config/readers/printer_rules.h"
#include "config/readers/required_switches.h"

#include <algorithm>
#include <array>

namespace quorel {
namespace {

// An attribute that holds a keyword, a default or a layout. It is cut to 1023 characters.
std::optional<std::string> wordOf(const CXmlTreeElement* element, std::string_view name)
{
    std::array<char, 1024> word{};
    // A null element counts as a missing attribute, so callers can pass the result of findChild
    // unchecked.
    if (element == nullptr || !element->getAttributeChars(name, word.data(), word.size())) {
        return std::nullopt;
    }
    return word.data();
}

bool readText(const CXmlTreeElement* element, std::string& text)
{
    return element != nullptr && element->copyText(text);
}

bool readValue(const CXmlTreeElement& element, std::string_view name, std::string& value)
{
    return element.getAttributeString(name, value);
}

bool readValue(const CXmlTreeElement& element, std::string_view name, int32_t& value)
{
    return element.getAttributeInt(name, value);
}

bool readValue(const CXmlTreeElement& element, std::string_view name, uint32_t& value)
{
    return element.getAttributeUInt(name, value);
}

// Length is int32_t for margins and uint32_t for media sizes, and it selects the readValue
// overload. A document value of 254, one inch in tenths of a millimetre, is stored as 9600.
template <typename Length, size_t Count>
bool readLengths(const CXmlTreeElement& element, const Keyword<Length _TMediaSourceData::*> (&table)[Count],
                 _TMediaSourceData& source)
{
    for (const auto& [name, field] : table) {
        Length tenthsMm = 0;
        if (!readValue(element, name, tenthsMm)) {
            return false;
        }
        source.*field = static_cast<Length>(LengthFromTenthsMm(tenthsMm));
    }
    return true;
}

bool readFlavourSwitchers(const CXmlTreeElement* element, _TRasterLangData& language)
{
    if (element == nullptr) {
        return false;
    }
    // The list depends on the language, so language.id must be set before this runs.
    for (const std::string_view name : requiredSwitches(language.id)) {
        const std::optional<bool> value = switchValue(*element, name);
        if (!value) {
            return false;
        }
        language.flavourSwitches[std::string(name)].setBool(*value);
    }
    // This element holds a number instead of a boolean, so it is not in the list and is read
    // apart. It is just as necessary.
    const CXmlTreeElement* nullSequence = element->findChild(kNullSequenceElement);
    uint32_t nullCount = 0;
    if (nullSequence == nullptr || !readValue(*nullSequence, attr::kValue, nullCount)) {
        return false;
    }
    language.flavourSwitches[std::string(kNullSequenceElement)].setUInt(nullCount);
    return true;
}

// Empty unless the planes are numbered from 0 without a gap.
CXmlTreeElementList sortByOrder(const CXmlTreeElementList& planes)
{
    CXmlTreeElementList sorted(planes.size());
    for (const CXmlTreeElement* plane : planes) {
        uint32_t order = 0;
        // With n planes, n different orders below n can only be 0 to n - 1, so the range and
        // duplicate checks also rule out gaps. Orders 1, 0, 2 are sorted; of two planes numbered 0
        // and 2, the second fails because 2 is not below 2.
        if (!readValue(*plane, attr::kOrder, order) || order >= sorted.size() || sorted[order] != nullptr) {
            return {};
        }
        sorted[order] = plane;
    }
    return sorted;
}

// Takes the planes in their final order. Planes with bad numbering arrive as an empty list, so the
// loop adds nothing and the result rests on IsValid().
bool readPlanes(const CXmlTreeElementList& planes, bool planesAreBitPlanes, CRasterFormat& format)
{
    PlaneLayout layout(format, planes.size(), planesAreBitPlanes);
    for (const CXmlTreeElement* plane : planes) {
        // Starts from 0 for each plane: nothing carries over from the plane before, as it does in
        // ElementReader.
        uint32_t hres = 0;
        uint32_t vres = 0;
        const auto letters = wordOf(plane, attr::kLayout);
        if (!readValue(*plane, attr::kHres, hres) || !readValue(*plane, attr::kVres, vres) || !letters ||
            !layout.addPlane(*letters, hres, vres)) {
            return false;
        }
    }
    layout.finish();
    return format.IsValid();
}

} // namespace

// The result is an element of tree, so the caller keeps tree alive while it reads. A parse error
// gives null even if a root exists.
const CXmlTreeElement* parseStrictly(CXmlTreeDocument& tree, std::string_view text, std::string_view rootName)
{
    const bool parsed = tree.parseMemory(text, {.skipWhitespace = true, .expandPredefinedEntities = false});
    const CXmlTreeElement* root = tree.root();
    return parsed && root != nullptr && equalsIgnoringCase(root->getName(), rootName) ? root : nullptr;
}

const CXmlTreeElementList& childrenOf(const CXmlTreeElement* parent, std::string_view name)
{
    // Static, because the function returns a reference and a local list would be gone by then.
    static const CXmlTreeElementList kNone;
    return parent != nullptr ? parent->findElements(name, 1) : kNone;
}

std::optional<bool> switchValue(const CXmlTreeElement& parent, std::string_view name)
{
    const CXmlTreeElement* child = parent.findChild(name);
    bool value = false;
    // getAttributeBool fills value before the optional copies it. An absent child and a value that
    // is no boolean both give nullopt, so callers cannot tell them apart.
    return child != nullptr && child->getAttributeBool(attr::kValue, value) ? std::optional(value) : std::nullopt;
}

bool StrictPrinterReader::read(const CXmlTreeElement& element)
{
    // The && chain fixes the order, and capabilities must come before print modes, since
    // isRequired() decides by them which settings a mode needs. Each of the eight children is
    // required.
    return readModel(element.findChild(tag::kModel)) &&
           readText(element.findChild(tag::kManufacturer), m_printer.manufacturer) &&
           readText(element.findChild(tag::kFamily), m_printer.family) &&
           readCapabilities(element.findChild(tag::kCapabilities)) &&
           readMediaSources(element.findChild(tag::kMediaSources)) &&
           readOverspray(element.findChild(tag::kOverspray)) && readPrintModes(element.findChild(tag::kPrintModes)) &&
           readRasterLangs(element.findChild(tag::kRasterLangs));
}

bool StrictPrinterReader::readModel(const CXmlTreeElement* element)
{
    const auto readAlias = [&](const CXmlTreeElement* alias) {
        return readText(alias, m_printer.aliases.emplace_back());
    };
    // A model without aliases passes, as all_of is true for an empty list. An alias without
    // readable text fails the printer.
    return element != nullptr && readText(element->findChild(tag::kName), m_printer.name) &&
           std::ranges::all_of(childrenOf(element, tag::kAlias), readAlias);
}

// Only the capabilities that have a flag bit are read, and only into the flag words.
bool StrictPrinterReader::readCapabilities(const CXmlTreeElement* element)
{
    if (element == nullptr) {
        return false;
    }
    for (const CapabilityRow& row : allCapabilityRows()) {
        // A row without a flag bit yields an optional that holds false, so it passes the check
        // below and sets nothing. A row with one must be present in the document, even when its
        // value is false.
        const std::optional<bool> value = row.hasFlag() ? switchValue(*element, row.element) : false;
        if (!value.has_value()) {
            return false;
        }
        if (*value) {
            row.setFlag(m_printer.capabilities);
        }
    }
    // Needs the flags set above, so it comes after the loop.
    return hasOneMediaTypeRule(m_printer);
}

bool StrictPrinterReader::readMediaSources(const CXmlTreeElement* element)
{
    const auto defaultId = wordOf(element, attr::kDefault);
    if (!defaultId) {
        return false;
    }
    std::vector<_TMediaSourceData>& sources = m_printer.mediaSources;
    for (const CXmlTreeElement* child : childrenOf(element, tag::kMediaSource)) {
        _TMediaSourceData& source = sources.emplace_back();
        if (!readAttributes(*child, kMediaSourceAttributes, source) ||
            !readLengths(*child, kMarginAttributes, source) || !readLengths(*child, kMediaSizeAttributes, source)) {
            return false;
        }
        // The loop goes on after a match, so of several sources with the default id the last one
        // counts.
        if (source.id == *defaultId) {
            m_printer.defaultMediaSource = lastPosition(sources);
        }
    }
    // Two things are needed: a source that matched the default, and one with the auto-select id.
    // They may be the same source.
    return m_printer.findDefaultMediaSource() != nullptr &&
           std::ranges::find(sources, kAutoSelectSourceId, &_TMediaSourceData::id) != sources.end();
}

bool StrictPrinterReader::readOverspray(const CXmlTreeElement* element)
{
    // A missing element fails in the first round, as a missing edge would.
    for (const auto& [name, edge] : kOversprayAttributes) {
        int32_t tenthsMm = 0;
        if (element == nullptr || !readValue(*element, name, tenthsMm)) {
            return false;
        }
        m_printer.overspray.*edge = oversprayFromTenthsMm(tenthsMm);
    }
    return true;
}

bool StrictPrinterReader::readPrintModes(const CXmlTreeElement* element)
{
    const CXmlTreeElementList& modes = childrenOf(element, tag::kPrintMode);
    // The emptiness test is needed because all_of alone would accept a printer without print
    // modes.
    return !modes.empty() && std::ranges::all_of(modes, [&](const auto* mode) { return readPrintMode(*mode); });
}

bool StrictPrinterReader::readPrintMode(const CXmlTreeElement& element)
{
    const CXmlTreeElement* definition = element.findChild(tag::kDefinition);
    const CXmlTreeElement* formatIds = element.findChild(tag::kValidRasterFormatIds);
    const CXmlTreeElement* commands = element.findChild(tag::kLanguageCommands);
    const auto typeName = wordOf(&element, attr::kType);
    // These checks come before addPrintMode, so a mode that lacks one of its parts is never
    // appended.
    if (definition == nullptr || formatIds == nullptr || commands == nullptr || !typeName) {
        return false;
    }
    const auto type = findKeyword(kPrintModeTypeKeywords, *typeName);
    if (!type) {
        return fail("Bad print mode type");
    }
    // The mode is already in its list when this lambda runs, and stays there if it fails. The
    // lambda is generic because the mode's type and its settings table differ by kind.
    return addPrintMode(m_printer, *type, [&](auto& mode, const auto& settings, AttributeTable<CPrintMode> values) {
        // A missing setting fails in silence, even beside a bad one.
        const auto isMissing = [&](const auto& row) {
            return isRequired(row.onlyWith) && !definition->hasAttribute(row.name);
        };
        // Presence is checked for the whole definition first, then values are read, then commands.
        // The commands name CPrintMode explicitly, since deduction from mode would give the
        // derived type, which does not fit the table. The null test on the text guards the next
        // call, where a string_view is made from it.
        if (std::ranges::any_of(settings, isMissing) || !readAttributes(*definition, settings, mode) ||
            !readAttributes<CPrintMode>(*commands, values, mode) || formatIds->getText() == nullptr) {
            return false;
        }
        appendRasterFormatIds(formatIds->getText(), mode);
        return true;
    });
}

bool StrictPrinterReader::readRasterLangs(const CXmlTreeElement* element)
{
    const auto defaultId = wordOf(element, attr::kDefault);
    if (!defaultId) {
        return false;
    }
    // Unlike print modes, no emptiness test is needed: without a language none matches the
    // default, and the last line decides.
    for (const CXmlTreeElement* child : childrenOf(element, tag::kRasterLang)) {
        if (!readRasterLang(*child, m_printer.rasterLangs.emplace_back())) {
            return false;
        }
        // Both ids are cut at the same length by wordOf, so long ones still compare alike. The
        // last match wins.
        if (wordOf(child, attr::kId) == defaultId) {
            m_printer.defaultRasterLang = lastPosition(m_printer.rasterLangs);
        }
    }
    return m_printer.findDefaultRasterLang() != nullptr;
}

bool StrictPrinterReader::readRasterLang(const CXmlTreeElement& element, _TRasterLangData& language)
{
    const auto name = wordOf(&element, attr::kId);
    if (!name) {
        return false;
    }
    // An unknown word and a keyword that means None end up in the same refusal.
    language.id = findKeyword(kRasterLangKeywords, *name).value_or(TRasterLangID::None);
    if (language.id == TRasterLangID::None) {
        return fail(kBadRasterLanguage);
    }
    // Must precede the formats, which look up one of these switches.
    if (!readFlavourSwitchers(element.findChild(tag::kFlavourSwitchers), language)) {
        return false;
    }
    const CXmlTreeElementList& formats = childrenOf(element.findChild(tag::kRasterFormats), tag::kRasterFormat);
    if (formats.empty()) {
        return fail("Unable to get raster formats");
    }
    return std::ranges::all_of(formats, [&](const auto* format) { return readRasterFormat(*format, language); });
}

bool StrictPrinterReader::readRasterFormat(const CXmlTreeElement& element, _TRasterLangData& language)
{
    // The id and the format are appended together, so the same index in both vectors means the
    // same raster format, even when reading it fails.
    int32_t& id = language.rasterFormatIds.emplace_back(_TRasterLangData::kNoFormatId);
    CRasterFormat& format = language.rasterFormats.emplace_back();
    const CXmlTreeElementList& planes = childrenOf(&element, tag::kPlane);
    // A bad compression method is logged twice: once by its own complaint, then as a bad raster
    // format.
    if (!readValue(element, attr::kId, id) || !readValue(element, attr::kAlignment, format.alignment) ||
        !readCompression(element, format.compression) || planes.empty()) {
        return fail(kBadRasterFormat);
    }
    // The language's own switch, where the element reader asks the printer's capability of the same name.
    const std::string planeMajor(rowOf(Flavour::Halftone1BitPixelIsComponentPlaneMajor).element);
    // The switch is required for every language, so the lookup finds an entry already read. Faults
    // in the planes fail without a message.
    return readPlanes(sortByOrder(planes), language.flavourSwitches[planeMajor].getBool(), format);
}

bool StrictPrinterReader::readCompression(const CXmlTreeElement& element, _TRasterCompressionData& compression)
{
    const AttributeTable<_TRasterCompressionData> table = kCompressionAttributes;
    // first(1) is the method, which relies on its being the first row. It must be known before the
    // thresholds are considered.
    if (!readAttributes(element, table.first(1), compression)) {
        return false;
    }
    const bool filters =
        compression.method == TCompressionMethod::Kovra || compression.method == TCompressionMethod::Kovra2;
    // With another method the thresholds are not looked at, even if the document gives them.
    return !filters || readAttributes(element, table.subspan(1), compression);
}

// type_identity_t keeps the table out of deduction, so Record comes from the record alone and a
// plain array can convert to an AttributeTable.
template <typename Record>
bool StrictPrinterReader::readAttributes(const CXmlTreeElement& element,
                                         AttributeTable<std::type_identity_t<Record>> table, Record& record)
{
    return std::ranges::all_of(table, [&](const Attribute<Record>& row) {
        // std::visit calls this with the row's member pointer, whose type selects keyword parsing
        // for enums or a readValue overload for the rest. A missing keyword attribute fails
        // silently; an unknown word is logged with the row's complaint.
        const auto readInto = [&]<typename Value>(Value Record::*field) {
            if constexpr (std::is_enum_v<Value>) {
                const auto word = wordOf(&element, row.name);
                return word && (readKeyword<Record>(*word, record.*field, Reader::Document) ||
                                fail(row.complaint.byDocumentReader));
            } else {
                return readValue(element, row.name, record.*field);
            }
        };
        // A row that this printer does not need counts as read, and its field is left as it was.
        return !isRequired(row.onlyWith) || std::visit(readInto, row.field);
    });
}

// Returns false so that callers can log and give up in one expression. The "%s" keeps a percent
// sign in the message from being taken as a format.
bool StrictPrinterReader::fail(const char* message) const
{
    QUOREL_LOG(Error, m_operation, "%s", message);
    return false;
}

} // namespace quorel
