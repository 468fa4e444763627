// The job commands' SET lines: offered to hosts of the writer, but sent by no driver.
#include "pdls/ostrel/ostrel_command_context.h"

namespace quorel {

// This language has no oversize layout.
bool COstrelPrintJobCommandContext::SetMarginLayout(SettingIndex index)
{
    return index == MarginLayout::OverSize || setKeyword(set_line::kMarginLayout, index);
}

bool COstrelPrintJobCommandContext::SendJobAttributes(const Accounting& accounting)
{
    return setAccounting(accounting, false);
}

bool COstrelPrintJobCommandContext::SendMediaAttributes(const MediaManagement& media)
{
    return setMediaAttributes(media);
}

} // namespace quorel
