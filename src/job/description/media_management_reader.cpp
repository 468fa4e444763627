// The values with which an industrial printer moves, holds and heats its media.
#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

#include <cstring>

namespace quorel {
namespace {

constexpr Keyword<SettingIndex> kTruthKeywords[] = {
    {"On", OnOff::On},
    {"True", OnOff::On},
    {"Off", OnOff::Off},
    {"False", OnOff::Off},
};

constexpr size_t kMaxNameLength = 126;

class MediaValueReader;

struct MediaValue {
    std::string_view element;
    void (MediaValueReader::*read)(const MediaValue&, JobElement) const;
    std::string MediaManagement::*field;
    const char* whenBad;
    const char* whenAbsent = nullptr; // where it has a message of its own
};

// One operation for each way in which a value is written. They are called for absent elements too.
class MediaValueReader {
public:
    explicit MediaValueReader(JobStartData& request)
        : m_request(request), m_media(request.pJob->m_mediaManagement),
          m_read("JobStartData::ParseMediaManagementInfoFromXml", request.ok)
    {}

    void hundredths(const MediaValue& value, JobElement element) const { scaled(value, element, 100); }

    void bowCompensation(const MediaValue& value, JobElement element) const
    {
        m_media.bowCompensationGiven = static_cast<bool>(element);
        if (element) {
            hundredths(value, element);
        }
    }

    void interSwathDelayOffset(const MediaValue& value, JobElement element) const
    {
        m_media.interSwathDelayOffsetGiven = static_cast<bool>(element);
        if (element) {
            scaled(value, element, 1000);
        }
    }

    void navigableByOmas(const MediaValue& value, JobElement element) const
    {
        m_read.keyword(element.text(), kTruthKeywords, m_media.navigableByOmas, faultOf(value, element));
    }

    void dnx(const MediaValue& value, JobElement element) const
    {
        m_media.dnx = kNotSet;
        if (element) {
            m_read.keyword(element.text(), kTruthKeywords, m_media.dnx, value.whenBad);
        }
    }

    void cutter(const MediaValue& value, JobElement element) const
    {
        m_read.keyword(element.text(), kTruthKeywords, m_request.pJob->m_cutter, faultOf(value, element));
    }

    void name(const MediaValue& value, JobElement element) const
    {
        if (isNullOrEmpty(element.text()) || std::strlen(element.text()) > kMaxNameLength) {
            m_read.fault(faultOf(value, element));
        } else {
            m_media.*value.field = element.text();
        }
    }

    void mediaKey(const MediaValue& value, JobElement element) const
    {
        if (element || m_request.has(Capability::HasMediaManagementMediaKeySupport)) {
            name(value, element);
        }
    }

private:
    static const char* faultOf(const MediaValue& value, JobElement element)
    {
        return element ? value.whenBad : value.whenAbsent;
    }

    void scaled(const MediaValue& value, JobElement element, float factor) const
    {
        if (element.text() == nullptr) {
            m_read.fault(value.whenBad);
        } else {
            m_media.*value.field = scaledNumberText(element.text(), factor);
        }
    }

    JobStartData& m_request;
    MediaManagement& m_media;
    JobValueReader m_read;
};

using As = MediaValueReader;
using Media = MediaManagement;

// In the order in which faults are logged.
// clang-format off
constexpr MediaValue kMediaValues[] = {
    {"InputTension", &As::hundredths, &Media::inputTension,
     "Bad Input Tension in halftone print mode"},
    {"NavigableByOmas", &As::navigableByOmas, nullptr,
     "OMAS value is not provided in Media Management", "OMAS Tag is not provided in Media Management"},
    {"DNX", &As::dnx, nullptr,
     "OMAS value is not provided in Media Management"},
    {"BowCompensation", &As::bowCompensation, &Media::bowCompensation,
     "Bow Compensation  missing or invalid in  halftone print mode"},
    {"InterSwathDelayOffset", &As::interSwathDelayOffset, &Media::interSwathDelayOffset,
     "Inter Swath Delay Offset missing or invalid in  halftone print mode"},
    {"Cutter", &As::cutter, nullptr,
     "Cutter value is not provided in Media Management", "Cutter Tag is not provided in Media Management"},
    {"AdvanceFactor", &As::hundredths, &Media::advanceFactor,
     "Advance Factor Tension  missing or invalid in  halftone print mode"},
    {"Vacuum", &As::hundredths, &Media::vacuum,
     "Vacuum  missing or invalid in  halftone print mode"},
    {"DryTemp", &As::hundredths, &Media::dryTemp,
     "Drying Temperature  missing or invalid in  halftone print mode"},
    {"CureTemp", &As::hundredths, &Media::cureTemp,
     "Curing Temperature  missing or invalid in  halftone print mode"},
    {"DryWarmUpOffsetTemp", &As::hundredths, &Media::dryWarmUpOffsetTemp,
     "Dry WarmUp Offset Temperature missing or invalid in halftone print mode"},
    {"CureWarmUpOffsetTemp", &As::hundredths, &Media::cureWarmUpOffsetTemp,
     "Cure WarmUp Offset Temperature missing or invalid in halftone print mode"},
    {"DryCoolDownOffsetTemp", &As::hundredths, &Media::dryCoolDownOffsetTemp,
     "Dry Cool Down Offset Temperature missing or invalid in halftone print mode"},
    {"CureCoolDownOffsetTemp", &As::hundredths, &Media::cureCoolDownOffsetTemp,
     "Cure Cool Down Offset Temperature missing or invalid in halftone print mode"},
    {"DryPowerMin", &As::hundredths, &Media::dryPowerMin,
     "Dry Power Min Watts missing or invalid in halftone print mode"},
    {"HeatAirFlow", &As::hundredths, &Media::heatAirFlow,
     "Bad Heat Air Flow value in halftone print mode"},
    {"MediaName", &As::name, &Media::mediaName,
     "MediaName value is not correctly provided in Media Management",
     "MediaName Tag is not provided in Media Management"},
    {"MediaKey", &As::mediaKey, &Media::mediaKey,
     "MediaKey value is not correctly provided in Media Management",
     "MediaKey Tag is not provided in Media Management"},
};
// clang-format on

} // namespace

void JobStartData::ParseMediaManagementInfoFromXml(JobElement root)
{
    const JobElement mediaManagement = root.child("MediaManagement");
    if (!mediaManagement) {
        return;
    }
    mediaManagementRequested = true;
    const MediaValueReader reader(*this);
    for (const MediaValue& value : kMediaValues) {
        (reader.*value.read)(value, mediaManagement.child(value.element));
    }
}

} // namespace quorel
