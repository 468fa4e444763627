#include "api/reconfigure/media_settings_walk.h"

#include "common/log.h"
#include "common/xml/xml_document.h"
#include "common/xml/xml_escape.h"

#include <algorithm>
#include <span>

namespace quorel {
namespace {

constexpr std::string_view kIdentifierNames[] = {"MediumId", "MediaKey"};
constexpr std::string_view kShortName = "ShortName";

bool isAmong(std::string_view name, std::span<const std::string_view> names)
{
    return std::ranges::any_of(names, [&](std::string_view each) { return equalsIgnoringCase(each, name); });
}

template <typename Node>
bool isNamed(const Node* node, std::string_view name)
{
    return equalsIgnoringCase(nameOf(node), name);
}

const xmlNode* firstChildOf(const xmlNode* element)
{
    return *childNodesOf(element);
}

bool hasContent(const xmlNode* node)
{
    return firstChildOf(node) != nullptr;
}

template <typename Mode>
class MediaSettingsWalk {
public:
    MediaSettingsWalk(const MediaSettingsDialect<Mode>& dialect, std::vector<Mode>& modes, MediaIds& media)
        : m_dialect(dialect), m_modes(modes), m_media(media)
    {}

    void readMedia(const xmlNode* root)
    {
        // An empty medium ends the list.
        for (const xmlNode* medium = firstChildOf(root); hasContent(medium); medium = medium->next) {
            m_mode = Mode();
            readMediumAttributes(medium);
            if (hasContent(firstChildOf(medium))) {
                readMediumChildren(medium);
            }
        }
    }

private:
    bool hasFullLayout() const { return m_dialect.layout == MediumLayout::Full; }

    void readMediumAttributes(const xmlNode* medium)
    {
        for (const xmlAttr* attribute : attributesOf(medium)) {
            if (isAmong(nameOf(attribute), kIdentifierNames)) {
                setIdentifier(textOf(attribute));
            } else if (isNamed(attribute, kShortName)) {
                setShortName(textOf(attribute));
            }
        }
    }

    void readMediumChildren(const xmlNode* medium)
    {
        for (const xmlNode* child : childElementsOf(medium)) {
            if (hasFullLayout() && child == firstChildOf(medium)) {
                if (isAmong(nameOf(child), kIdentifierNames)) {
                    setIdentifier(textOf(child));
                }
            } else if (hasFullLayout() && isNamed(child, "Localization")) {
                readLocalization(child);
            } else if (isAmong(nameOf(child), m_dialect.containers)) {
                readContainer(child);
            }
        }
    }

    void readLocalization(const xmlNode* localization)
    {
        for (const xmlNode* child : childElementsOf(localization)) {
            if (isNamed(child, kShortName)) {
                setShortName(textOf(child));
            }
        }
    }

    void setIdentifier(const char* text)
    {
        const std::string& identifier = m_media.emplace_back(orEmpty(text));
        m_mode.mediaTypeUniqueId = identifier;
        m_mode.pjlMediaTypeCommandValue = identifier;
        m_mode.pjlMediaTypeIndexCommandValue = identifier;
    }

    void setShortName(const char* text)
    {
        if (text != nullptr) {
            m_mode.mediaTypeId = encodeEntities(text);
        }
    }

    void readContainer(const xmlNode* container)
    {
        const xmlNode* first = firstChildElementOf(container);
        const bool wrapped = hasFullLayout() && isNamed(first, "printmodeList");
        for (const xmlNode* element : childElementsOf(wrapped ? first : container)) {
            readPrintMode(element);
        }
    }

    void readPrintMode(const xmlNode* element)
    {
        for (const xmlAttr* attribute : attributesOf(element)) {
            m_dialect.onAnyAttribute(m_mode);
            apply(m_dialect.attributes, nameOf(attribute), attribute);
        }
        for (const xmlNode* child : childElementsOf(element)) {
            if (isNamed(child, "Selectors")) {
                readSelectors(child);
            }
        }
        m_modes.push_back(m_mode);
    }

    // Only the attributes' values count: any of them may be a key, whose setting is then the next.
    void readSelectors(const xmlNode* selectors)
    {
        for (const xmlNode* selector : childElementsOf(selectors)) {
            for (const xmlAttr* key : attributesOf(selector)) {
                m_dialect.onAnySelectorAttribute(m_mode);
                if (key->next != nullptr) {
                    apply(m_dialect.selectors, orEmpty(textOf(key)), key->next);
                }
            }
        }
    }

    void apply(const ModeSettings<Mode>& settings, std::string_view name, const xmlAttr* value)
    {
        for (const ModeSetting<Mode>& setting : settings) {
            if (isAmong(name, setting.names) && !setting.store(m_mode, orEmpty(textOf(value)))) {
                QUOREL_LOG(Error, m_dialect.operation, "%s", setting.complaint);
            }
        }
    }

    const MediaSettingsDialect<Mode>& m_dialect;
    std::vector<Mode>& m_modes;
    MediaIds& m_media;
    Mode m_mode; // what the current medium has set so far
};

template <typename Mode>
void allowFittingFormats(const MediaSettingsDialect<Mode>& dialect, const _TRasterLangData& language, Mode& mode)
{
    for (size_t i = 0; i < language.rasterFormats.size(); ++i) {
        const CRasterFormat& format = language.rasterFormats[i];
        const auto fits = [&](const _TRasterComponentData& component) { return dialect.fits(mode, format, component); };
        if (std::ranges::any_of(format.components, fits)) {
            mode.ValidRasterFormatIds.push_back(language.rasterFormatIds[i]);
            if (dialect.oneFormatPerLanguage) {
                return;
            }
        }
    }
}

} // namespace

template <typename Mode>
std::vector<Mode> readPrintModes(const MediaSettingsDialect<Mode>& dialect, const xmlNode* root,
                                 const _TPrinterModelData& printer, MediaIds& media)
{
    std::vector<Mode> modes;
    media.clear();
    MediaSettingsWalk<Mode>(dialect, modes, media).readMedia(root);
    for (Mode& mode : modes) {
        for (const _TRasterLangData& language : printer.rasterLangs) {
            allowFittingFormats(dialect, language, mode);
        }
    }
    return modes;
}

template StandardModes readPrintModes(const MediaSettingsDialect<CPrintModeStandard>&, const xmlNode*,
                                      const _TPrinterModelData&, MediaIds&);
template ContoneModes readPrintModes(const MediaSettingsDialect<CPrintModeContone>&, const xmlNode*,
                                     const _TPrinterModelData&, MediaIds&);
template HalftoneModes readPrintModes(const MediaSettingsDialect<CPrintModeHalftone>&, const xmlNode*,
                                      const _TPrinterModelData&, MediaIds&);

} // namespace quorel
