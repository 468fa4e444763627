/*
 * Writes test printers as database XML and reads them back. The chained setters collect settings;
 * xml() lets completed() fill the gaps in a copy and turns that into elements. Tables drive the
 * attribute lists: each attribute is taken from the test's map or gets a default, and what is left
 * over in the map of a source or mode is refused. databaseDocument wraps the printers into a
 * document, which loadDatabase parses and hands to the readers.
 */
#include "support/printer_builder.h"

#include "common/xml/xml_operations.h"
#include "config/readers/printer_rules.h"
#include "config/readers/required_switches.h"

#include <stdexcept>

namespace quorel::test {
namespace {

// Each attribute brings its own leading space. Nothing is escaped here, so values and content must
// already be valid XML. Empty content gives a self-closing element.
std::string element(std::string_view name, const std::string& attributes, const std::string& content = "")
{
    const std::string start = "<" + std::string(name) + attributes;
    return content.empty() ? start + "/>\n" : start + ">" + content + "</" + std::string(name) + ">\n";
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

std::string attribute(std::string_view name, int64_t value)
{
    return attribute(name, std::to_string(value));
}

std::string switchElement(std::string_view name, bool on)
{
    return element(name, attribute("value", on ? "true" : "false"));
}

// Takes the attribute out, so that those left over are the misspelt ones.
std::string take(Attributes& given, std::string_view name, const std::string& otherwise)
{
    const auto found = given.extract(std::string(name));
    return found ? found.mapped() : otherwise;
}

// Writes every attribute of the table, in the table's order: the test's value if there is one,
// else the text of that field in defaults. What is written is gone from given.
template <typename Table, typename Record>
std::string takeFields(Attributes& given, const Table& table, const Record& defaults)
{
    std::string text;
    for (const auto& row : table) {
        text += attribute(row.name, take(given, row.name, attributeValue(row, defaults)));
    }
    return text;
}

// Lengths that are not given become 0. Writing maxWidth here again would repeat an attribute
// within one element, which XML forbids, and its given value would already have been taken.
template <typename Table>
std::string takeLengths(Attributes& given, const Table& table)
{
    std::string text;
    for (const auto& row : table) {
        // maxWidth stands among a source's plain fields too.
        if (row.word != attr::kMaxWidth) {
            text += attribute(row.word, take(given, row.word, "0"));
        }
    }
    return text;
}

// Call this after the last take. The map is sorted, so the message names the alphabetically first
// leftover.
void expectAllTaken(const Attributes& given)
{
    if (!given.empty()) {
        throw std::invalid_argument("no such attribute: " + given.begin()->first);
    }
}

std::string sourceXml(Attributes given)
{
    // insert leaves existing keys alone, so the test's values win and AutoSelect keeps its own
    // type. Lengths count 254 to the inch: 11176 / 254 = 44 and 914400 / 254 = 3600.
    given.insert({{"type", "Roll"}, {"minWidth", "254"}, {"minLength", "254"}});
    given.insert({{"maxWidth", "11176"}, {"maxLength", "914400"}});
    std::string text = takeFields(given, kMediaSourceAttributes, _TMediaSourceData{});
    text += takeLengths(given, kMarginAttributes);
    text += takeLengths(given, kMediaSizeAttributes);
    expectAllTaken(given);
    return element("MediaSource", text);
}

std::string formatXml(int id, const CRasterFormat& format)
{
    // An interleaved format has one layout that all components share, with a letter per bit: 8-bit
    // R, G and B give 24 letters. A planar one starts with none and gains planes per component.
    std::vector<std::string> layouts(format.IsPlanar() ? 0 : 1);
    for (const _TRasterComponentData& component : format.components) {
        if (!format.IsPlanar()) {
            layouts.front().append(component.bits, component.letter);
        } else if (component.bitPlaneMajor) {
            // Here 2 bits of K give two planes with the layout K; the branch below gives one plane
            // with KK.
            layouts.insert(layouts.end(), component.bits, std::string(1, component.letter));
        } else {
            layouts.emplace_back(component.bits, component.letter);
        }
    }
    std::string planes = "\n";
    for (uint32_t plane = 0; plane < layouts.size(); ++plane) {
        uint32_t hres = 0;
        uint32_t vres = 0;
        // The index into layouts doubles as the plane number, so the layouts must stand in the
        // order in which the format counts its planes.
        format.GetPlaneResolution(plane, hres, vres);
        planes += element("Plane", attribute("order", plane) + attribute("hres", hres) + attribute("vres", vres) +
                                       attribute("layout", layouts[plane]));
    }
    // With nothing given, every compression attribute comes from the format's own values, passed
    // as the defaults.
    Attributes none;
    const std::string compression = takeFields(none, kCompressionAttributes, format.compression);
    return element("RasterFormat", attribute("id", id) + attribute("alignment", format.alignment) + compression,
                   planes);
}

} // namespace

// AutoSelect goes in first and no method removes it, so mediaSource can rely on front() to find
// it.
PrinterBuilder::PrinterBuilder(std::string name)
    : m_name(std::move(name)), m_sources{{{"id", "AutoSelect"}, {"type", "AutoSelect"}}}
{}

PrinterBuilder& PrinterBuilder::alias(std::string name)
{
    m_aliases.push_back(std::move(name));
    return *this;
}

PrinterBuilder& PrinterBuilder::manufacturer(std::string name)
{
    m_manufacturer = std::move(name);
    return *this;
}

PrinterBuilder& PrinterBuilder::family(std::string name)
{
    m_family = std::move(name);
    return *this;
}

PrinterBuilder& PrinterBuilder::disabled()
{
    m_disabled = true;
    return *this;
}

PrinterBuilder& PrinterBuilder::nullCount(uint32_t count)
{
    m_nullCount = count;
    return *this;
}

// AutoSelect is changed in place, and repeated calls for it add up. Any other id appends a new
// source each time, even if it was used before.
PrinterBuilder& PrinterBuilder::mediaSource(const std::string& id, const Attributes& attributes)
{
    Attributes& source = id == kAutoSelectSourceId ? m_sources.front() : m_sources.emplace_back();
    source["id"] = id;
    for (const auto& [name, value] : attributes) {
        source[name] = value;
    }
    return *this;
}

PrinterBuilder& PrinterBuilder::defaultMediaSource(std::string id)
{
    m_defaultSource = std::move(id);
    return *this;
}

PrinterBuilder& PrinterBuilder::overspray(int left, int top, int right, int bottom)
{
    using std::to_string;
    m_overspray = {
        {"left", to_string(left)}, {"top", to_string(top)}, {"right", to_string(right)}, {"bottom", to_string(bottom)}};
    return *this;
}

PrinterBuilder& PrinterBuilder::standardMode(const Attributes& attributes)
{
    return addMode(TPrintModeType::Standard, attributes,
                   {{"qualityId", "Normal"}, {"minRasterResolution", "75"}, {"maxRasterResolution", "1200"}});
}

PrinterBuilder& PrinterBuilder::contoneMode(const Attributes& attributes)
{
    return addMode(TPrintModeType::Contone, attributes,
                   {{"Bpp", "8"},
                    {"color", "COLOR"},
                    {"direction", "Bidir"},
                    {"printQuality", "NORMAL"},
                    {"speed", "40"},
                    {"passesNumber", "4"},
                    {"VertResolution", "600"}});
}

PrinterBuilder& PrinterBuilder::halftoneMode(const Attributes& attributes)
{
    return addMode(TPrintModeType::Halftone, attributes,
                   {{"direction", "Bidir"}, {"passesNumber", "4"}, {"VertResolution", "600"}});
}

// Neither merge nor insert replaces a key that is there, so the order gives the rank: the test's
// values, then those of the mode's type, then those common to all modes.
PrinterBuilder& PrinterBuilder::addMode(TPrintModeType type, Attributes given, Attributes defaults)
{
    given.merge(defaults);
    given.insert({{"mediaTypeId", "Plain"}, {"printerResolution", "600"}});
    // mediaTypeId is certain to be set by now, so the lookup adds no empty entry. A mode with the
    // media Glossy gets the unique id Glossy too.
    given.insert({"mediaTypeUniqueId", given["mediaTypeId"]});
    m_modes.push_back({type, std::move(given)});
    return *this;
}

// The id counter is shared with format(), so no id occurs twice in a printer: two formats here and
// one from a later format() get 1, 2 and 3. languageXml relies on that when it joins the two maps.
PrinterBuilder& PrinterBuilder::language(TRasterLangID id, const std::set<Flavour>& switches,
                                         const std::vector<CRasterFormat>& formats)
{
    m_languages.push_back({id, switches, {}});
    for (const CRasterFormat& own : formats) {
        m_languages.back().formats[++m_lastFormatId] = own;
    }
    return *this;
}

PrinterBuilder& PrinterBuilder::format(const CRasterFormat& format)
{
    m_formats[++m_lastFormatId] = format;
    return *this;
}

// Works on a copy, so the defaults never stick to the builder: it can be extended after xml(), and
// the next call works out the gaps afresh.
PrinterBuilder PrinterBuilder::completed() const
{
    PrinterBuilder printer = *this;
    if (!m_capabilities.contains(Capability::MediaTypeInPrintModeRequired) &&
        !m_capabilities.contains(Capability::MediaTypeInPrintModeUnsupported)) {
        printer.with(Capability::MediaTypeInPrintModeOptional);
    }
    if (m_modes.empty()) {
        printer.standardMode();
    }
    if (m_languages.empty()) {
        printer.language(TRasterLangID::PCL3GUI_VLTRA);
    }
    // The default language must be in place by now: any_of over an empty list is false, and no
    // formats would be added. One language without formats is enough for the two defaults, which
    // then go to every language, even one with formats of its own.
    const auto lacksFormats = [&](const Language& each) { return each.formats.empty() && m_formats.empty(); };
    if (std::ranges::any_of(printer.m_languages, lacksFormats)) {
        printer.format(interleaved("RGB")).format(bitPlanes("KCMY"));
    }
    return printer;
}

std::string PrinterBuilder::capabilitiesXml() const
{
    std::set<std::string_view> on;
    for (const Capability capability : m_capabilities) {
        on.insert(rowOf(capability).element);
    }
    std::string text = "\n";
    for (const CapabilityRow& row : allCapabilityRows()) {
        // A row with a flag is written either way, as true or false; one without a flag appears
        // only when it is on.
        if (row.hasFlag() || on.contains(row.element)) {
            text += switchElement(row.element, on.contains(row.element));
        }
    }
    return element("Capabilities", "", text);
}

std::string PrinterBuilder::modeXml(const Mode& mode) const
{
    // Ids run without gaps from 1 to m_lastFormatId, and completed() has seen to at least one
    // format, so the list can begin with 1. Two formats give 1,2.
    std::string everyFormat = "1";
    for (int id = 2; id <= m_lastFormatId; ++id) {
        everyFormat += "," + std::to_string(id);
    }
    Attributes given = mode.attributes;
    _TPrinterModelData scratch;
    // The lambda receives the attribute tables and a record that supplies the defaults. Only its
    // text is kept; scratch is dropped. Each step takes from given, so the check for leftovers has
    // to wait until all three are done.
    const std::string children = addPrintMode(scratch, mode.type, [&](auto& unset, auto& definition, auto& commands) {
        std::string text = "\n" + element("Definition", takeFields(given, definition, unset));
        text += element("ValidRasterFormatIds", "", take(given, "ValidRasterFormatIds", everyFormat));
        return text + element("LanguageCommands", takeFields(given, commands, unset));
    });
    expectAllTaken(given);
    return element("PrintMode",
                   attribute("xsi:type", keywordOf(kPrintModeSchemaTypeKeywords, mode.type)) +
                       attribute("type", keywordOf(kPrintModeTypeKeywords, mode.type)),
                   children);
}

std::string PrinterBuilder::languageXml(const Language& language) const
{
    std::map<std::string_view, bool> switches;
    // Required switches start as false before the given ones are set; the other way round would
    // turn them off again. A given switch that is not required is written too.
    for (const std::string_view name : requiredSwitches(language.id)) {
        switches[name] = false;
    }
    for (const auto& given : {m_switches, language.switches}) {
        for (const Flavour flavour : given) {
            switches[rowOf(flavour).element] = true;
        }
    }
    std::string flavours = "\n" + element(kNullSequenceElement, attribute("value", m_nullCount));
    for (const auto& [name, on] : switches) {
        flavours += switchElement(name, on);
    }

    // The ids differ, so insert drops nothing, and the map sorts the formats by id.
    Formats all = language.formats;
    all.insert(m_formats.begin(), m_formats.end());
    std::string formats = "\n";
    for (const auto& [id, each] : all) {
        formats += formatXml(id, each);
    }
    return element("RasterLang", attribute("id", keywordOf(kRasterLangKeywords, language.id)),
                   "\n" + element("FlavourSwitchers", "", flavours) + element("RasterFormats", "", formats));
}

std::string PrinterBuilder::xml() const
{
    // Modes must be written by the completed copy, as this builder's own m_lastFormatId does not
    // count the default formats. The copy also gives takeLengths an overspray map that it may
    // empty.
    PrinterBuilder printer = completed();
    std::string names = element("Name", "", m_name);
    for (const std::string& name : m_aliases) {
        names += element("Alias", "", name);
    }
    std::string sources;
    for (const Attributes& source : m_sources) {
        sources += sourceXml(source);
    }
    std::string modes;
    for (const Mode& mode : printer.m_modes) {
        modes += printer.modeXml(mode);
    }
    std::string languages;
    for (const Language& each : printer.m_languages) {
        languages += printer.languageXml(each);
    }
    const std::string_view defaultLanguage = keywordOf(kRasterLangKeywords, printer.m_languages.front().id);

    return element("Printer", m_disabled ? attribute("enabled", "false") : "",
                   element("Model", "", names) + element("Manufacturer", "", m_manufacturer) +
                       element("Family", "", m_family) + printer.capabilitiesXml() +
                       element("MediaSources", attribute("default", m_defaultSource), sources) +
                       element("Overspray", takeLengths(printer.m_overspray, kOversprayAttributes)) +
                       element("PrintModes", "", modes) +
                       element("RasterLangs", attribute("default", defaultLanguage), languages));
}

std::string PrinterBuilder::document() const
{
    return databaseDocument({*this});
}

std::unique_ptr<CConfigInfoXML> PrinterBuilder::load() const
{
    return loadDatabase(document());
}

_TPrinterModelData PrinterBuilder::record() const
{
    // The model has to be returned by value: the database that load() made is gone when this
    // statement ends.
    return load()->m_printerModels.front();
}

std::string databaseDocument(const std::vector<PrinterBuilder>& printers, std::string_view comments)
{
    std::string elements;
    for (const PrinterBuilder& printer : printers) {
        elements += printer.xml();
    }
    // The xsi prefix is declared on the root because the modes carry an xsi:type attribute.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n" +
           element("Configuration", attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"),
                   element("PrinterNonSpecific", "", std::string(comments)) + element("PrinterSpecific", "", elements));
}

// The nodes belong to the parsed tree, which therefore stays in scope until both readers are done.
// A document may lack the comments element; ReadComments is then skipped. It is skipped as well
// once the printers are refused.
std::unique_ptr<CConfigInfoXML> loadDatabase(std::string_view document)
{
    const XmlDocument parsed = CXmlOperations::parseXmlMemory(document);
    const xmlNode* printers = CXmlOperations::findChildNode(parsed.root(), tag::kPrinterSpecific);
    const xmlNode* comments = CXmlOperations::findChildNode(parsed.root(), tag::kPrinterNonSpecific);
    auto database = std::make_unique<CConfigInfoXML>();
    if (!database->ReadFromData3(firstChildElementOf(printers)) ||
        (comments != nullptr && !database->ReadComments(dumpNode(comments)))) {
        throw std::invalid_argument("the database is refused");
    }
    return database;
}

} // namespace quorel::test
