// The optional features of a job or a page.
#include "job/description/folder_reader.h"

namespace quorel {
namespace {

using Keywords = Keyword<SettingIndex>[];

// clang-format off
constexpr Keywords kCollateScopes = {
    {"None", CollateScope::None}, {"Document", CollateScope::Document}, {"Project", CollateScope::Project}};
constexpr Keywords kPrintingOrders = {
    {"Direct", PrintingOrder::Direct}, {"Reverse", PrintingOrder::Reverse}};
constexpr Keywords kDualSides = {
    {"Side A", DualSide::SideA}, {"Side B", DualSide::SideB}, {"Off", DualSide::Off}};
constexpr Keywords kMismatchActions = {
    {"Print", MismatchAction::Print}, {"Hold", MismatchAction::Hold}, {"LoadMedia", MismatchAction::LoadMedia}};
constexpr Keywords kDestinations = {
    {"Bin", MediaDestination::Bin}, {"Folder", MediaDestination::Folder}, {"Stacker", MediaDestination::Stacker},
    {"Generic", MediaDestination::Generic}, {"HighCapacityStacker", MediaDestination::HighCapacityStacker}};
constexpr Keywords kJobSources = {
    {"RIP", JobSource::Rip}, {"Driver", JobSource::Driver}, {"Scanner", JobSource::Scanner}};
constexpr Keywords kPrivacyLevels = {
    {"Public", PrivacyLevel::Public}, {"Delete", PrivacyLevel::Delete}, {"Personal", PrivacyLevel::Personal},
    {"Pin", PrivacyLevel::Pin}};
constexpr Keywords kMarginsPolicies = {
    {"Disable", MarginsPolicy::Disable}, {"Center", MarginsPolicy::Center}, {"Keep_Left", MarginsPolicy::KeepLeft},
    {"Keep_Right", MarginsPolicy::KeepRight}, {"Align_To_Platten", MarginsPolicy::AlignToPlatten}};
constexpr Keywords kSpitbars = {
    {"Off", Spitbars::Off}, {"Left", Spitbars::Left}, {"Right", Spitbars::Right}, {"Both", Spitbars::Both}};
// clang-format on

struct ColorLevel {
    const char* element;
    std::string ColorLevels::*field;
};

constexpr ColorLevel kColorLevels[] = {
    {"RedBrightness", &ColorLevels::redBrightness},
    {"GreenBrightness", &ColorLevels::greenBrightness},
    {"BlueBrightness", &ColorLevels::blueBrightness},
    {"Lightness", &ColorLevels::lightness},
    {"GrayHighLightLevel", &ColorLevels::grayHighlightLevel},
    {"GrayHighLightX", &ColorLevels::grayHighlightX},
    {"GrayHighLightY", &ColorLevels::grayHighlightY},
    {"GrayMidToneLevel", &ColorLevels::grayMidtoneLevel},
    {"GrayMidToneX", &ColorLevels::grayMidtoneX},
    {"GrayMidToneY", &ColorLevels::grayMidtoneY},
    {"GrayShadowLevel", &ColorLevels::grayShadowLevel},
    {"GrayShadowX", &ColorLevels::grayShadowX},
    {"GrayShadowY", &ColorLevels::grayShadowY},
};

constexpr int32_t kMaxColorLevel = 50;
constexpr int32_t kMaxPercentage = 100;

class FeatureReader;

struct Feature {
    std::string_view element;
    bool (FeatureReader::*read)(const Feature&, JobElement) const; // says whether the feature is requested
    bool RequestFlags::*flag = nullptr;
    int32_t JobOptions::*field = nullptr;
    const char* fault = nullptr;
    KeywordTable<SettingIndex> keywords{};
};

// One operation for each way in which a feature is written. They are called for elements that are there.
class FeatureReader {
public:
    FeatureReader(JobElement root, JobStartData& request)
        : m_root(root), m_request(request), m_options(*request.pJob),
          m_read("JobStartData::ParseExtraInfoFromXml", request.ok)
    {}

    bool keyword(const Feature& feature, JobElement element) const
    {
        return m_read.optionalKeyword(element.text(), feature.keywords, m_options.*feature.field, feature.fault);
    }

    bool keywordNeverEmpty(const Feature& feature, JobElement element) const
    {
        m_read.keyword(element.text(), feature.keywords, m_options.*feature.field, feature.fault);
        return true;
    }

    bool keywordOrIgnored(const Feature& feature, JobElement element) const
    {
        SettingIndex& field = m_options.*feature.field;
        field = findKeyword(feature.keywords, orEmpty(element.text())).value_or(field);
        return true;
    }

    bool percentage(const Feature& feature, JobElement element) const
    {
        return m_read.optionalNumber(element.text(), 0, kMaxPercentage, m_options.*feature.field, feature.fault);
    }

    bool compressionControl(const Feature& feature, JobElement element) const
    {
        int32_t& field = m_request.pCommonData->m_compressionControl;
        return m_read.optionalNumber(element.text(), 0, kMaxPercentage, field, feature.fault);
    }

    bool destination(const Feature& feature, JobElement element) const
    {
        if (!keyword(feature, element)) {
            return false;
        }
        if (!element.hasText(keywordOf(kDestinations, MediaDestination::Folder))) {
            forgetFolding(m_options);
        } else if (const JobElement folderInfo = m_root.child("FolderInfo")) {
            readFolderInfo(folderInfo, m_request, m_read);
        }
        return true;
    }

    bool colorLevels(const Feature& /*feature*/, JobElement element) const
    {
        for (const ColorLevel& level : kColorLevels) {
            const char* text = element.child(level.element).text();
            const int32_t value = parseDecimal(orEmpty(text));
            if (value < -kMaxColorLevel || value > kMaxColorLevel) {
                m_read.fault(level.element, " values out of Range");
            } else {
                storeText(text, m_options.m_colorLevel.*level.field);
            }
        }
        return true;
    }

    bool privacyPin(const Feature& /*feature*/, JobElement element) const
    {
        if (!m_root.child("PrivacyLevel").hasText(keywordOf(kPrivacyLevels, PrivacyLevel::Pin))) {
            return false;
        }
        m_options.m_privacyPin = orEmpty(element.text());
        return true;
    }

private:
    JobElement m_root;
    JobStartData& m_request;
    JobOptions& m_options;
    JobValueReader m_read;
};

using As = FeatureReader;
using Flag = RequestFlags;
using Job = JobOptions;

// In the order in which faults are logged.
// clang-format off
constexpr Feature kFeatures[] = {
    {"CropMarks", &As::keyword, &Flag::cropMarksRequested, &Job::m_cropMarks,
     "Bad crop marks value", kOnOffKeywords},
    {"Cutter", &As::keyword, &Flag::cutterRequested, &Job::m_cutter,
     "Bad cutter value", kOnOffKeywords},
    {"CollateScope", &As::keyword, &Flag::collateScopeRequested, &Job::m_collateScope,
     "Bad Collate Scope value", kCollateScopes},
    {"PrintingOrder", &As::keyword, &Flag::printingOrderRequested, &Job::m_printingOrder,
     "Bad Printing Order value", kPrintingOrders},
    {"MaxDetail", &As::keywordNeverEmpty, &Flag::maxDetailRequested, &Job::m_maxDetail,
     "Bad MaxDetail value", kOnOffKeywords},
    {"EconoMode", &As::keywordNeverEmpty, &Flag::econoModeRequested, &Job::m_econoMode,
     "Bad Economdoe value", kOnOffKeywords},
    {"DualSidePrinting", &As::keyword, &Flag::dualSidePrintingRequested, &Job::m_dualSidePrinting,
     "Bad DualSidePrinting value", kDualSides},
    {"MediaMisMatchAction", &As::keyword, &Flag::mediaMismatchActionRequested, &Job::m_mediaMismatchAction,
     "Bad MediaMisMatchAction value", kMismatchActions},
    {"MediaDestination", &As::destination, &Flag::mediaDestinationRequested, &Job::m_mediaDestination,
     "Bad MediaDestination value", kDestinations},
    {"ColorLevel", &As::colorLevels, &Flag::colorLevelRequested},
    {"DryTime", &As::percentage, &Flag::dryTimeRequested, &Job::m_dryTime,
     "Bad dry time value"},
    {"InkVolume", &As::percentage, &Flag::inkVolumeRequested, &Job::m_inkVolume,
     "Bad ink volume value"},
    {"CMYKSwColorTransformation", &As::keyword, &Flag::cmykSwColorTransformationRequested,
     &Job::m_cmykSwColorTransformation, "Bad CMYK software color transformation value", kOnOffKeywords},
    {"JobSource", &As::keyword, &Flag::jobSourceRequested, &Job::m_jobSource,
     "Bad job source value", kJobSources},
    {"CompressionControl", &As::compressionControl, nullptr, nullptr,
     "Bad compression control value"},
    {"PrivacyLevel", &As::keyword, &Flag::privacyLevelRequested, &Job::m_privacyLevel,
     "Bad PrivacyLevel value", kPrivacyLevels},
    {"PrivacyPin", &As::privacyPin, &Flag::privacyPinRequested},
    {"TailGating", &As::keyword, &Flag::tailGatingRequested, &Job::m_tailGatingRequest,
     "Bad TailGating value", kOnOffKeywords},
    {"MarginsPolicy", &As::keyword, nullptr, &Job::m_marginsPolicy,
     "Bad MarginsPolicy value", kMarginsPolicies},
    {"Spitbars", &As::keywordOrIgnored, nullptr, &Job::m_spitbars,
     nullptr, kSpitbars},
};
// clang-format on

} // namespace

void JobStartData::ParseExtraInfoFromXml(JobElement root)
{
    const FeatureReader reader(root, *this);
    for (const Feature& feature : kFeatures) {
        const JobElement element = root.child(feature.element);
        const bool requested = element && (reader.*feature.read)(feature, element);
        if (requested && feature.flag != nullptr) {
            this->*feature.flag = true;
        }
    }
    pRgbColorModeText = root.child("RGBColorMode").text();
    pRgbColorManagementText = root.child("RGBColorManagement").text();
    pPrintAreaModeText = root.child("PrintAreaMode").text();
}

} // namespace quorel
