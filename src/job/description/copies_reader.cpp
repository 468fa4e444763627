#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

namespace quorel {
namespace {

constexpr Keyword<SettingIndex> kContoneCMYKPaths[] = {
    {"Regular", ContoneCMYKPath::Regular},
    {"CMYKToRGBTransform", ContoneCMYKPath::CMYKToRGBTransform},
};

constexpr int32_t kMaxInkFactor = 1000;

} // namespace

void JobStartData::ParseNumOfCopiesAndJobAdvanceParameterFromJobInfo(JobElement root)
{
    const JobValueReader read("JobStartData::ParseNumOfCopiesAndJobAdvanceParameterFromJobInfo", ok);
    copiesRequested =
        read.optionalNumber(root.child("Copies").text(), 1, INT32_MAX, pJob->m_copies, "Bad number of copies");

    const JobElement advanced = root.child("Advanced");
    unInkLimitedNativeRequested = read.optionalKeyword(advanced.child("UnInkLimitedNative").text(), kOnOffKeywords,
                                                       pJob->m_unInkLimitedNative, "Bad UnInkLimitedNative value");

    const JobElement path = advanced.child("ContoneCMYKPath");
    read.optionalKeyword(path.text(), kContoneCMYKPaths, pJob->m_contoneCMYKPath, "Bad ContoneCMYKPath value");
    if (path.hasText(keywordOf(kContoneCMYKPaths, ContoneCMYKPath::CMYKToRGBTransform))) {
        read.optionalNumber(path.attribute("CMYFactor"), 0, kMaxInkFactor, pJob->m_cmyFactor, "Bad CMYFactor value");
        read.optionalNumber(path.attribute("KFactor"), 0, kMaxInkFactor, pJob->m_kFactor, "Bad KFactor value");
    }
}

} // namespace quorel
