#pragma once

#include "pdls/pjl/set_line_context.h"

namespace quorel {

// Writes the lines that frame an industrial job, its tickets and its images. It also has the language's SET lines,
// which the driver does not use.
class COstrelPrintJobCommandContext : public SetLineContext {
public:
    using _TOstrelPrintJobCommandContextConfig = _IPDLContextConfig;

    COstrelPrintJobCommandContext() : SetLineContext({"@OstrelPrintJobCommand", PDL_OSTREL_COMMAND, false}) {}

    bool SendJobStart() { return sendText("\033JOB START\r\n"); }
    bool SendJobEnd() { return sendText("\033JOB END\r\n"); }
    bool SendJobTicketStart() { return sendText("\033JOB TICKET START\r\n"); }
    bool SendJobTicket(std::string_view ticket) { return sendText(ticket); }
    bool SendJobTicketEnd() { return sendText("\033JOB TICKET END\r\n"); }
    bool SendImageStart() { return sendText("\033IMAGE START\r\n"); }
    bool SendImageEnd() { return sendText("\033IMAGE END\r\n"); }

    bool SendComment(std::string_view text)
    {
        const std::string fit = lineText(text, Quotes::Keep);
        sendText("\033COMMENT ");
        sendText(fit);
        return sendText("\r\n");
    }

    // SET lines of its own, which no driver sends: ostrel_set_lines.cpp.
    bool SetMarginLayout(SettingIndex index);
    bool SendJobAttributes(const Accounting& accounting);
    bool SendMediaAttributes(const MediaManagement& media);
};

} // namespace quorel
