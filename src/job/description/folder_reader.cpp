#include "job/description/folder_reader.h"

namespace quorel {
namespace {

constexpr Keyword<SettingIndex> kFoldingMethodTypes[] = {
    {"Standard", FoldingMethodType::Standard},
    {"User", FoldingMethodType::User},
};

void readUserFolding(JobElement folderInfo, JobStartData& request, const JobValueReader& read)
{
    JobOptions& options = *request.pJob;
    // These elements must be there, but may be empty.
    const auto textOfRequired = [&](std::string_view name, const char* whenAbsent) {
        const JobElement element = folderInfo.child(name);
        if (!element) {
            read.fault(whenAbsent);
        }
        return element.text();
    };
    const auto readLength = [&](std::string_view name, std::string& field, const char* whenAbsent) {
        const char* text = textOfRequired(name, whenAbsent);
        if (text != nullptr) {
            field = scaledNumberText(text, 1);
        }
        return text != nullptr;
    };

    request.crossfoldingRequested =
        read.optionalKeyword(textOfRequired("Crossfolding", "Crossfold Tag is not provided"), kOnOffKeywords,
                             options.m_crossfolding, "Crossfold value is not provided");
    request.fanfoldingLengthRequested =
        readLength("FanfoldingLength", options.m_fanfoldingLength, "Bad Fan Folding Length Tag value is not valid");
    if (options.m_crossfolding == OnOff::On) {
        request.crossfoldingLengthRequested = readLength("CrossfoldingLength", options.m_crossfoldingLength,
                                                         "Bad Cross Folding Length tag value is not valid");
    }
    request.foldingMarginRequested =
        readLength("FoldingMargin", options.m_foldingMargin, "Bad Folding Margin tag  value  is not valid");
}

void readFoldingMethod(JobElement folderInfo, JobStartData& request, const JobValueReader& read)
{
    JobOptions& options = *request.pJob;
    const char* type = folderInfo.child("FoldingMethodType").text();
    request.foldingMethodTypeRequested = type != nullptr;
    if (type == nullptr ||
        !read.keyword(type, kFoldingMethodTypes, options.m_foldingMethodType, "Bad Folding Method Type value")) {
        return;
    }
    request.foldingMethodRequested = read.optionalNumber(folderInfo.child("FoldingMethodEnum").text(), 0, INT32_MAX,
                                                         options.m_foldingMethod, "Bad Folding Method Enum Value");
    if (options.m_foldingMethodType == FoldingMethodType::User) {
        readUserFolding(folderInfo, request, read);
    }
}

} // namespace

void readFolderInfo(JobElement folderInfo, JobStartData& request, const JobValueReader& read)
{
    JobOptions& options = *request.pJob;
    request.folderInfoRequested = true;
    readFoldingMethod(folderInfo, request, read);

    if (const JobElement finishing = folderInfo.child("FolderFinishingSetting")) {
        request.folderFinishingSettingRequested = true;
        if (const char* mask = finishing.attribute("value")) {
            options.m_folderFinishingSetting = request.folderFinishingSettingValue = parseUnsigned(mask);
        } else {
            read.fault("Bad Folder Finishing Setting value");
        }
    }
    request.folderOutputBinRequested = read.optionalNumber(folderInfo.child("FolderOutputBin").text(), 1, INT32_MAX,
                                                           options.m_folderOutputBin, "Bad Folder Output Bin Value");
}

void forgetFolding(JobOptions& options)
{
    options.m_foldingMethodType = kNotSet;
    options.m_foldingMethod = kNotSet;
    options.m_crossfolding = kNotSet;
    options.m_fanfoldingLength.clear();
    options.m_crossfoldingLength.clear();
    options.m_foldingMargin.clear();
    options.m_folderFinishingSetting = 0;
    options.m_folderOutputBin = 0;
}

} // namespace quorel
