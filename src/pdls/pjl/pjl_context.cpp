/*
 * Composes the PJL lines that begin and end a job, its comments, and those settings that need more
 * than a keyword lookup. Values are shaped here and then handed to the line helpers inherited from
 * SetLineContext. A setting without a value leaves its line out and counts as success. Methods
 * that write several lines go on after a failed one and return the result of the last line
 * written.
 */
#include "pdls/pjl/pjl_context.h"

#include "common/host_description.h"
#include "config/capabilities/abort_sequence.h"
#include "config/model/printer_model.h"

#include <limits>

namespace quorel {
namespace {

// Pairs a PJL key with the member that holds its text, so that one loop in SetColorLevels serves
// all the levels.
struct ColorLevel {
    std::string_view key;
    std::string ColorLevels::*text;
};

// The order of the table is the order of the lines in the output. A new level needs only a row
// here and its member in ColorLevels.
constexpr ColorLevel kColorLevels[] = {
    {"REDBRIGHTNESS", &ColorLevels::redBrightness},
    {"GREENBRIGHTNESS", &ColorLevels::greenBrightness},
    {"BLUEBRIGHTNESS", &ColorLevels::blueBrightness},
    {"LIGHTNESS", &ColorLevels::lightness},
    {"GRAYHIGHLIGHTLEVEL", &ColorLevels::grayHighlightLevel},
    {"GRAYHIGHLIGHTX", &ColorLevels::grayHighlightX},
    {"GRAYHIGHLIGHTY", &ColorLevels::grayHighlightY},
    {"GRAYMIDTONELEVEL", &ColorLevels::grayMidtoneLevel},
    {"GRAYMIDTONEX", &ColorLevels::grayMidtoneX},
    {"GRAYMIDTONEY", &ColorLevels::grayMidtoneY},
    {"GRAYSHADOWLEVEL", &ColorLevels::grayShadowLevel},
    {"GRAYSHADOWX", &ColorLevels::grayShadowX},
    {"GRAYSHADOWY", &ColorLevels::grayShadowY},
};

// The key carries its own equals sign, as do the other attribute names given to setMediaAttribute.
constexpr KeywordSetting kDnx{"DNX=", {"OFF", "ON"}};

} // namespace

bool CPJLContext::SendUEL()
{
    // The reset has to come first, because after the universal exit the printer no longer reads
    // the page language.
    if (m_config.m_flags.has(DriverFlag::ResetBeforeUEL)) {
        sendText(kPrinterReset);
    }
    return sendText(kUniversalExit);
}

// This line comes before the one that announces UTF-8, so its title is plain ASCII.
bool CPJLContext::SendJobStart(std::optional<std::string_view> title)
{
    // A missing title and an empty one differ: only the missing one selects the line without a
    // NAME.
    return title ? sendAround(bytesOf("@PJL JOB NAME = \""), makePrintableAscii(*title), kQuotedLineEnd)
                 : sendText("@PJL JOB \n");
}

bool CPJLContext::SendEndOfJob()
{
    const bool isKorrin = m_pPrinterModelData != nullptr && m_pPrinterModelData->isKorrin();
    // In these cases the printer may still be in the page language, and the universal exit takes
    // it back to PJL so that the EOJ line is understood. The exit brings its reset along when
    // ResetBeforeUEL is set.
    if (m_config.m_flags.has(DriverFlag::NoPJLBetweenPages) || isKorrin) {
        SendUEL();
    }
    return sendText("@PJL EOJ \n");
}

bool CPJLContext::SendComment(std::string_view text)
{
    return sendAround(bytesOf("@PJL COMMENT "), text, kLineEnd);
}

bool CPJLContext::SendFolderComments(const FolderNames& names)
{
    return sendFolderLines({{"@PJL COMMENT SET FOLDERNAME ", names.m_folderName},
                            {"@PJL COMMENT SET FOLDERMETHOD ", names.m_folderMethodName},
                            {"@PJL COMMENT SET FOLDER FINISHINGSETTING ", names.m_folderFinishingSettingName}});
}

bool CPJLContext::SendMediaAttributes(const MediaManagement& media)
{
    // The common attributes go out first, followed by the three that this method adds. `sent`
    // keeps the result of the last one written.
    bool sent = setMediaAttributes(media);
    if (media.dnx > kNotSet) {
        sent = setMediaAttribute(kDnx.key, kDnx.keywordAt(media.dnx));
    }
    // A separate flag tells whether the number was given, so a compensation of 0 is still written
    // when it was. The swath delay below works the same way.
    if (media.bowCompensationGiven) {
        sent = setMediaAttribute("BowCompensation=", media.bowCompensation);
    }
    if (media.interSwathDelayOffsetGiven) {
        sent = setMediaAttribute("InterSwathDelayOffset=", media.interSwathDelayOffset);
    }
    return sent;
}

bool CPJLContext::SetFoldingMethodEnum(int32_t method)
{
    return method == kNotSet || setNumber("FOLDINGMETHODENUM", static_cast<uint32_t>(method));
}

bool CPJLContext::SetTailgatingActualPageWidth()
{
    // Takes the page's own width, because tail gating may have widened m_pageWidth.
    return setPaperLength("TAILGATINGACTUALPAGEWIDTH", m_config.m_actualPageWidth);
}

bool CPJLContext::SetFoldingLengths(const FoldingLengths& lengths)
{
    return sendFolderLines({{"@PJL SET FOLDINGFF = ", lengths.m_fanfoldingLength},
                            {"@PJL SET FOLDINGCF = ", lengths.m_crossfoldingLength},
                            {"@PJL SET FOLDINGMARGIN = ", lengths.m_foldingMargin}});
}

bool CPJLContext::SetFolderFinishingSettings(uint32_t mask)
{
    bool sent = true;
    // Bits that are off are written too. A mask of 5 gives ON for settings 0 and 2 and OFF for the
    // other 30.
    for (int bit = 0; bit < std::numeric_limits<uint32_t>::digits; ++bit) {
        const std::string setting = "Setting[" + std::to_string(bit) + "] = ";
        sent = setValue("FOLDERFINISHINGSETTING", (mask >> bit & 1) != 0 ? "ON" : "OFF", setting, "\n");
    }
    return sent;
}

bool CPJLContext::SetColorLevels(const ColorLevels& levels)
{
    bool sent = true;
    for (const ColorLevel& level : kColorLevels) {
        // An empty text means that the level was not set, and its line is skipped. If all are
        // empty, nothing is written and the result is true.
        if (const std::string& text = levels.*level.text; !text.empty()) {
            sent = setText(level.key, text, Quotes::Replace);
        }
    }
    return sent;
}

bool CPJLContext::setText(std::string_view key, std::string_view text, Quotes quotes)
{
    return text.empty() || setValue(key, lineText(text, quotes));
}

bool CPJLContext::setMediaId(std::string_view text, std::string_view ending)
{
    // The opening quotation mark is added here, while the closing one belongs to `ending`; a
    // caller has to supply it.
    return text.empty() || setValue("MEDIAID", lineText(text, Quotes::Replace), "\"", ending);
}

bool CPJLContext::sendFolderLines(std::initializer_list<OpenLine> lines)
{
    bool sent = true;
    for (const OpenLine& line : lines) {
        // Skips a folder text that is empty, together with its opening, so no line is left without
        // a value.
        if (!line.text.empty()) {
            sent = sendAround(bytesOf(line.opening), line.text, "\n");
        }
    }
    return sent;
}

} // namespace quorel
