#include "common/host_description.h"
#include "common/version.h"
#include "config/readers/config_info.h"
#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

#include <algorithm>

namespace quorel {
namespace {

// All five lines or none: one whose switch is off stays, without its detail.
void appendJobInfoLines(const IConfigInfo& database, const std::string& printerModel,
                        std::vector<std::string>& comments)
{
    constexpr size_t kMaxHostText = 499;
    struct Line {
        bool wanted;
        std::string detail;
    };
    const Line lines[] = {
        {database.m_bLibraryVersion, std::string("[Library Version]: ") + kVersionText},
        {database.m_bPrinterModel, "[Printer Model]: " + printerModel},
        {database.m_bHostNumCPUs, "[Host Number of Processors]: " + std::to_string(getHostNumberOfProcessors())},
        {database.m_bHostCPUArchitecture,
         "[Host Processor Architecture]: " + getHostProcessorArchitecture().substr(0, kMaxHostText)},
        {database.m_bHostOperatingSystem,
         "[Host Operating System]: " + getHostOperatingSystem().substr(0, kMaxHostText)},
    };
    if (std::ranges::any_of(lines, &Line::wanted)) {
        for (const Line& line : lines) {
            comments.push_back("Job Info -->" + (line.wanted ? line.detail : ""));
        }
    }
}

} // namespace

void JobStartData::ParseFolderNamesAndCommentsFromJobInfo(JobElement root)
{
    storeText(root.child("FolderName").text(), pJob->m_folderName);
    storeText(root.child("FolderMethodName").text(), pJob->m_folderMethodName);
    storeText(root.child("FolderFinishingSettingName").text(), pJob->m_folderFinishingSettingName);

    const IConfigInfo& database = *pJob->m_pJobConfigInfo;
    std::vector<std::string>& comments = pJob->m_comments;
    comments.insert(comments.end(), database.m_comments.begin(), database.m_comments.end());
    appendJobInfoLines(database, pCommonData->m_printerModel, comments);

    if (const JobElement given = root.child("Comments")) {
        commentsRequested = true;
        for (const JobElement comment : given.children("Comment")) {
            comments.emplace_back(orEmpty(comment.text()));
        }
    }
}

} // namespace quorel
