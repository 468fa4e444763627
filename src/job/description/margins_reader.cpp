#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

#include <algorithm>

namespace quorel {
namespace {

constexpr Keyword<SettingIndex> kMarginTypes[] = {
    {"NoMargins", MarginType::NoMargins},     {"Small", MarginType::Small},
    {"Normal", MarginType::Normal},           {"Extended", MarginType::Extended},
    {"UserDefined", MarginType::UserDefined},
};

constexpr Keyword<MarginLayoutMethod> kLayoutMethods[] = {
    {"Excluded", MarginLayoutMethod::Excluded}, {"Included", MarginLayoutMethod::Included},
    {"OverSize", MarginLayoutMethod::OverSize}, {"Autofit", MarginLayoutMethod::Autofit},
    {"Crop", MarginLayoutMethod::Crop},
};

template <typename Length>
struct Side {
    std::string_view attribute;
    Length PageSettings::*field;
};

constexpr Side<int32_t> kMargins[] = {
    {"marginLeft", &PageSettings::m_marginLeft},
    {"marginTop", &PageSettings::m_marginTop},
    {"marginRight", &PageSettings::m_marginRight},
    {"marginBottom", &PageSettings::m_marginBottom},
};

constexpr Side<uint16_t> kOverspray[] = {
    {"oversprayLeft", &PageSettings::m_oversprayLeft},
    {"oversprayTop", &PageSettings::m_oversprayTop},
    {"oversprayRight", &PageSettings::m_oversprayRight},
    {"oversprayBottom", &PageSettings::m_oversprayBottom},
};

// All four, or none.
template <typename Length>
bool readSides(JobElement element, const Side<Length> (&sides)[4], PageSettings& settings)
{
    if (std::ranges::any_of(sides, [&](const auto& side) { return element.attribute(side.attribute) == nullptr; })) {
        return false;
    }
    for (const Side<Length>& side : sides) {
        settings.*side.field = static_cast<Length>(parseDecimal(element.attribute(side.attribute)));
    }
    return true;
}

} // namespace

void JobStartData::ParseMarginLayoutFromXml(JobElement marginType)
{
    if (!marginType) {
        return;
    }
    const JobValueReader read("JobStartData::ParseMarginLayoutFromXml", ok);
    PageSettings& settings = *pCommonData;

    if (read.keyword(marginType.text(), kMarginTypes, settings.m_marginType, "Bad margin type value") &&
        settings.m_marginType == MarginType::UserDefined && !readSides(marginType, kMargins, settings)) {
        read.fault("Bad or missing margin values when using margin type UserDefined");
    }

    const char* method = marginType.attribute("method");
    if (method == nullptr) {
        settings.m_marginLayoutMethod = MarginLayoutMethod::Absent;
    } else if (read.keyword(method, kLayoutMethods, settings.m_marginLayoutMethod, "Bad margin layout method") &&
               settings.m_marginLayoutMethod == MarginLayoutMethod::Crop &&
               !readSides(marginType, kOverspray, settings)) {
        read.fault("Bad or missing overspray values");
    }
}

} // namespace quorel
