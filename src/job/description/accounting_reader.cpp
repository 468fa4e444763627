#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

#include <algorithm>

namespace quorel {
namespace {

// Ends the application id of every job.
constexpr std::string_view kLibraryApplicationId = "PIDTAVRN000";

// A run of dashes separates like one, so dashes may stand in for the last groups.
bool isJobUuid(std::string_view text)
{
    constexpr size_t kLength = 36;
    constexpr size_t kGroupLengths[] = {8, 4, 4, 4, 12};
    if (text.size() != kLength || text.find_first_not_of("-0123456789abcdefABCDEF") != std::string_view::npos) {
        return false;
    }
    for (const size_t length : kGroupLengths) {
        text.remove_prefix(std::min(text.find_first_not_of('-'), text.size()));
        const std::string_view group = text.substr(0, text.find('-'));
        if (!group.empty() && group.size() != length) {
            return false;
        }
        text.remove_prefix(group.size());
    }
    return true;
}

// Null when there is none.
const char* faultOfJobUuid(JobElement jobUuid)
{
    if (!jobUuid) {
        return "Job UUID Not Provided in the JobInfo XML";
    }
    if (isNullOrEmpty(jobUuid.text())) {
        return "Job UUID is blank in the JobInfo XML";
    }
    return isJobUuid(jobUuid.text()) ? nullptr : "Invalid Job UUID";
}

} // namespace

JobResultCode JobStartData::ParseAccountingInfoFromXml(JobElement root)
{
    Accounting& accounting = pJob->m_accounting;
    const JobElement given = root.child("Accounting");
    // A job without the element has no JobUUID either.
    const JobElement jobUuid = given.child("JobUUID");
    if (const char* fault = has(Capability::AccountingJobUUIDRequired) ? faultOfJobUuid(jobUuid) : nullptr) {
        return refuse("JobStartData::ParseAccountingInfoFromXml", {TAVRIN_E_INVALID_ARGUMENT, fault});
    }
    if (given) {
        accountingRequested = true;
        const char* partnerId = given.child("PartnerID").text();
        storeText(jobUuid.text(), accounting.jobUuid);
        storeText(given.child("AccountableUserName").text(), accounting.accountableUserName);
        storeText(given.child("AccountID").text(), accounting.accountId);
        storeText(partnerId != nullptr ? partnerId : given.child("Application").text(), accounting.applicationId);
        storeText(given.child("ApplicationVersion").text(), accounting.applicationVersion);
        storeText(given.child("UserDefined").text(), accounting.userDefined);
    }
    accounting.applicationId += kLibraryApplicationId;
    return TAVRIN_OK;
}

} // namespace quorel
