// The words of a media-settings document, and the three readers of a plain CLibraryOperations.
#include "api/reconfigure/media_settings_dialects.h"

#include "api/library_operations.h"

#include <tuple>

namespace quorel {
namespace {

constexpr uint32_t kStandardMinRasterResolution = 150;
constexpr uint32_t kPremiumResolution = 1200;
constexpr uint32_t kMostHalftoneBits = 2;
constexpr std::string_view kContonePath = "supportedPrintmodesContonePath";
constexpr std::string_view kHalftonePath = "supportedPrintmodesHalftonePath";

struct Quality {
    int32_t pcl;
    int32_t hpgl;
    std::string_view standardId;
};

constexpr Quality kFast{-1, 0, "Fast_Graphics"};
constexpr Quality kBest{1, 100, "Best_Graphics"};
constexpr Quality kAutoSelect{-2, -51, "Autoselect"};

constexpr Keyword<Quality> kQualities[] = {
    {"High", kBest},
    {"Best", kBest},
    {"Fast", kFast},
    {"Draft", kFast},
    {"Normal", {0, 51, "Normal_Graphics"}},
    {"Marvelous", {2, 101, "Marvelous_Graphics"}},
    {"AutoSelect", kAutoSelect},
};

template <typename Mode>
bool storeQuality(Mode& mode, std::string_view word)
{
    constexpr bool kIsStandard = std::is_same_v<Mode, CPrintModeStandard>;
    const Quality quality = findKeyword(kQualities, word).value_or(kIsStandard ? kAutoSelect : kFast);
    mode.pclQualityCommandValue = quality.pcl;
    mode.hpglQualityCommandValue = quality.hpgl;
    if constexpr (kIsStandard) {
        const bool premium = quality.pcl == kBest.pcl && mode.printerResolution == kPremiumResolution;
        mode.qualityId = premium ? "Premium_Graphics" : quality.standardId;
    }
    return true;
}

template <typename Mode>
bool storeDirection(Mode& mode, std::string_view word)
{
    const bool known = storeValue(mode.direction, word);
    mode.pjlUnidirectionalCommandValue = mode.direction == TDirection::Unidir ? "ON" : "OFF";
    return known;
}

bool storeStandardResolution(CPrintModeStandard& mode, std::string_view number)
{
    mode.minRasterResolution = kStandardMinRasterResolution;
    return into<&CPrintModeStandard::printerResolution, &CPrintModeStandard::maxRasterResolution>(mode, number);
}

// A format of one component counts whatever its depth.
bool isContoneComponent(const CPrintMode& mode, const CRasterFormat& format, const _TRasterComponentData& component)
{
    return component.hres <= mode.printerResolution &&
           (component.bits > kMostHalftoneBits || format.components.size() == 1);
}

// clang-format off
// Of contone and halftone modes.
template <typename Mode>
ModeSettings<Mode> commandSelectors()
{
    return {
        {{"MAX-DETAIL"},                into<&Mode::pjlMaxDetailCommandValue>},
        {{"ECONOMODE", "ECONOFAST"},    into<&Mode::pjlEconoModeCommandValue>},
        {{"EXTENDED-PM", "EXTENDEDPM"}, into<&Mode::pjlExtendedPMCommandValue>},
        {{"PRINT-QUALITY"},             storeQuality},
        {{"RET"},                       into<&Mode::pjlRETCommandValue>},
        {{"UNIDIRECTIONAL"},            into<&Mode::pjlUnidirectionalCommandValue>},
        {{"EXTRA-PASSES"},              into<&Mode::pjlExtraPassesCommandValue>},
        {{"EFFICIENCYMODE"},            into<&Mode::pjlEfficiencyModeCommandValue>},
        {{"INKDENSITY"},                into<&Mode::pjlInkDensityCommandValue>},
    };
}

ModeSettings<CPrintModeStandard> standardSelectors()
{
    using Mode = CPrintModeStandard;
    return {
        {{"ECONOMODE", "ECONOFAST"},    into<&Mode::pjlEconoModeCommandValue, &Mode::econoMode>,
                                        "Bad econo mode in Standard print mode"},
        {{"EXTENDED-PM", "EXTENDEDPM"}, into<&Mode::pjlExtendedPMCommandValue, &Mode::extendedPM>},
        {{"PRINT-QUALITY"},             storeQuality},
        {{"EXTRA-PASSES"},              into<&Mode::pjlExtraPassesCommandValue, &Mode::extraPasses>,
                                        "Bad Extra Passes value in Standard print mode"},
        {{"GLOSS-ENHANCHER"},           into<&Mode::pjlGlossEnhancerCommandValue, &Mode::glossEnhancer>,
                                        "Bad Gloss Enhancher value in Standard print mode"},
    };
}

ModeSettings<CPrintModeContone> contoneAttributes()
{
    using Mode = CPrintModeContone;
    return {
        {{"Bpp"},                    into<&Mode::Bpp>},
        {{"Direction"},              storeDirection,              "Bad Direction in Contone print mode"},
        {{"Passes"},                 into<&Mode::passesNumber>},
        {{"Color"},                  into<&Mode::color>,          "Bad Color in Contone print mode"},
        {{"PrintQuality"},           into<&Mode::printQuality>,   "Bad Print Quality in Contone print mode"},
        {{"Speed"},                  into<&Mode::speed>},
        {{"HorizResolution"},        into<&Mode::printerResolution>},
        {{"VertResolution"},         into<&Mode::VertResolution>},
        {{"EconoMode", "Econofast"}, into<&Mode::econoMode>,      "Bad econo mode in Contone print mode"},
        {{"EfficiencyMode"},         into<&Mode::EfficiencyMode>, "Bad Efficiency mode in Contone print mode"},
        {{"InkDensity"},             into<&Mode::InkDensity>},
    };
}

ModeSettings<CPrintModeHalftone> halftoneAttributes()
{
    using Mode = CPrintModeHalftone;
    return {
        {{"Bpp"},                    into<&Mode::Bpp>},
        {{"Direction"},              storeDirection,             "Bad Direction in Halftone print mode"},
        {{"Passes"},                 into<&Mode::passesNumber>},
        {{"Speed"},                  into<&Mode::speed>},
        {{"HorizResolution"},        into<&Mode::printerResolution>},
        {{"VertResolution"},         into<&Mode::VertResolution>},
        {{"Inkset"},                 into<&Mode::inkSet>},
        {{"InkLevel"},               into<&Mode::InkLevel>},
        {{"ExtraPasses"},            into<&Mode::extraPasses>,   "Bad extra passes in Halftone print mode"},
        {{"GlossEnhancer"},          into<&Mode::glossEnhancer>, "Bad gloss enhancer in Halftone print mode"},
        {{"EconoMode", "Econofast"}, into<&Mode::econoMode>,     "Bad econo mode in Halftone print mode"},
        {{"ExtendedPM"},             into<&Mode::extendedPM>},
    };
}
// clang-format on

} // namespace

bool isHalftoneComponent(const CPrintModeHalftone& mode, const _TRasterComponentData& component)
{
    return component.hres == mode.printerResolution && component.vres == mode.VertResolution &&
           component.bits == static_cast<uint32_t>(parseDecimal(mode.Bpp));
}

MediaSettingsDialect<CPrintModeHalftone> halftoneDialect(const char* operation, MediumLayout layout)
{
    return {
        .operation = operation,
        .layout = layout,
        .containers = {layout == MediumLayout::Full ? kHalftonePath : kSupportedPrintModes},
        .attributes = halftoneAttributes(),
        .selectors = commandSelectors<CPrintModeHalftone>(),
        .fits =
            [](const auto& mode, const auto& format, const auto& component) {
                return format.components.size() > 1 && isHalftoneComponent(mode, component);
            },
        .oneFormatPerLanguage = true,
    };
}

HalftoneModes CLibraryOperations::getPrintModeHalftoneInformation(const xmlNode* root,
                                                                  const _TPrinterModelData& printer)
{
    using Mode = CPrintModeHalftone;
    auto dialect = halftoneDialect("CLibraryOperations::getPrintModeHalftoneInformation", MediumLayout::Full);
    if (!printer.has(Capability::HasInkSetSupport)) {
        ignoreSetting(dialect.attributes, "Inkset");
    }
    if (printer.has(Capability::HasHalftoneEconoModeOFFSupport)) {
        ignoreSetting(dialect.attributes, "EconoMode");
        dialect.onAnyAttribute = [](Mode& mode) { mode.econoMode = TSwitch::Off; };
    }
    if (printer.has(Capability::HasEconoModeInPrintModeSelectorListSupport)) {
        dialect.selectors.push_back({{"ECONOMODE", "ECONOFAST"},
                                     into<&Mode::econoMode>,
                                     "Bad econo mode in Halftone print mode Selector List"});
    }
    return readPrintModes(dialect, root, printer, m_halftoneMediaUniqueIds);
}

ContoneModes CLibraryOperations::getPrintModeContoneInformation(const xmlNode* root, const _TPrinterModelData& printer)
{
    const MediaSettingsDialect<CPrintModeContone> dialect{
        .operation = "CLibraryOperations::getPrintModeContoneInformation",
        .containers = {kContonePath, kSupportedPrintModes},
        .attributes = contoneAttributes(),
        .selectors = commandSelectors<CPrintModeContone>(),
        .fits =
            [](const auto& mode, const auto& format, const auto& component) {
                return isContoneComponent(mode, format, component) && component.vres <= mode.VertResolution;
            },
    };
    return readPrintModes(dialect, root, printer, m_contoneMediaUniqueIds);
}

// Standard modes come from the contone modes' elements, many of which differ in nothing that a standard mode has.
StandardModes CLibraryOperations::getPrintModeStandardInformation(const xmlNode* root,
                                                                  const _TPrinterModelData& printer)
{
    const MediaSettingsDialect<CPrintModeStandard> dialect{
        .operation = "CLibraryOperations::getPrintModeStandardInformation",
        .containers = {kContonePath, kSupportedPrintModes},
        .attributes = {{{"HorizResolution"}, storeStandardResolution}},
        .selectors = standardSelectors(),
        .fits = [](const auto& mode, const auto& format,
                   const auto& component) { return isContoneComponent(mode, format, component); },
    };
    const StandardModes all = readPrintModes(dialect, root, printer, m_standardMediaUniqueIds);

    StandardModes modes;
    DistinctStandardModes known;
    for (const CPrintModeStandard& mode : all) {
        if (isNewStandardPrintMode(known, mode)) {
            known.insert(mode);
            modes.push_back(mode);
        }
    }
    return modes;
}

bool CLibraryOperations::isNewStandardPrintMode(const DistinctStandardModes& known, const CPrintModeStandard& candidate)
{
    return !known.contains(candidate);
}

bool ByStandardSettings::operator()(const CPrintModeStandard& a, const CPrintModeStandard& b) const
{
    const auto settingsOf = [](const CPrintModeStandard& mode) {
        return std::tie(mode.mediaTypeId, mode.qualityId, mode.extendedPM, mode.extraPasses, mode.glossEnhancer,
                        mode.econoMode, mode.printerResolution);
    };
    return settingsOf(a) < settingsOf(b);
}

} // namespace quorel
