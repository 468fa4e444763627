/*
 * Declares the writer of a job's PJL lines, built on SetLineContext, which it gives the "@PJL"
 * prefix and the PJL language. A setting reaches its line by one of three ways: an index that
 * picks a keyword, a text from the configuration, or a number. Most one-line settings are thin
 * wrappers that only bind a key to such a helper. The job's frame and the settings of several
 * lines are written out in the source file. The page's values come from the configuration last
 * kept, so a page must be started before they are used.
 */
#pragma once

#include "pdls/pjl/set_line_context.h"

#include <optional>

namespace quorel {

// A declaration is enough here, since the class holds only a pointer to the model.
struct _TPrinterModelData;

// Writes the lines that open and close a job, and one SET line for each setting of a page. No text can break out of
// its line: see lineText.
class CPJLContext : public SetLineContext {
public:
    using _TPJLContextConfig = _IPDLContextConfig;

    // The printer may be null, and SendEndOfJob then treats it as not being Korrin. The context
    // does not own the model, which has to outlive it.
    explicit CPJLContext(const _TPrinterModelData* printer = nullptr)
        : SetLineContext({"@PJL", PDL_PJL, true}), m_pPrinterModelData(printer)
    {}

    // Sends a printer reset first when the flags ask for it.
    bool SendUEL();
    // Without a value the line has no NAME; an empty title still selects the form with one.
    bool SendJobStart(std::optional<std::string_view> title);
    // May send the universal exit before the EOJ line, depending on the flags and the printer.
    bool SendEndOfJob();
    // The next language's ENTER line is all that it takes.
    bool LeavePJL() { return true; }

    // The text goes out unquoted after the keyword.
    bool SendComment(std::string_view text);
    bool SendFolderComments(const FolderNames& names);
    bool SendJobAttributes(const Accounting& accounting) { return setAccounting(accounting, true); }
    // Adds DNX, bow compensation and the swath delay to the common attributes, each only when it
    // is set.
    bool SendMediaAttributes(const MediaManagement& media);

    // In this group the index selects a keyword from a table in set_line. Those tables serve other
    // SET-line writers as well, so a change to one reaches beyond PJL.
    bool SetCollateScope(SettingIndex index) { return setKeyword(set_line::kCollateScope, index); }
    bool SetCropMarks(SettingIndex index) { return setKeyword(set_line::kCropMarks, index); }
    bool SetDualSide(SettingIndex index) { return setKeyword(set_line::kDualSide, index); }
    bool SetEconoMode(SettingIndex index) { return setKeyword(set_line::kEconoMode, index); }
    bool SetFoldingCrossFold(SettingIndex index) { return setKeyword(set_line::kFoldingCrossFold, index); }
    bool SetFoldingMethodType(SettingIndex index) { return setKeyword(set_line::kFoldingMethodType, index); }
    // Passes every index on, OverSize included, whereas COstrelPrintJobCommandContext writes
    // nothing for that one.
    bool SetMarginLayout(SettingIndex index) { return setKeyword(set_line::kMarginLayout, index); }
    bool SetMarginsPolicy(SettingIndex index) { return setKeyword(set_line::kMarginsPolicy, index); }
    bool SetMaxDetail(SettingIndex index) { return setKeyword(set_line::kMaxDetail, index); }
    bool SetMediaDestination(SettingIndex index) { return setKeyword(set_line::kMediaDestination, index); }
    bool SetMismatchAction(SettingIndex index) { return setKeyword(set_line::kMismatchAction, index); }
    bool SetPrintingOrder(SettingIndex index) { return setKeyword(set_line::kPrintingOrder, index); }
    bool SetPrivacyLevel(SettingIndex index) { return setKeyword(set_line::kPrivacyLevel, index); }
    bool SetSpitbars(SettingIndex index) { return setKeyword(set_line::kSpitbars, index); }
    bool SetTailgating(SettingIndex index) { return setKeyword(set_line::kTailgating, index); }

    // The values of the printer's configuration. An empty text leaves its line out.
    bool SetEconoFast(std::string_view text) { return setText("ECONOFAST", text); }
    // Writes the same key as SetEconoMode, but with the configuration's text in place of a
    // keyword. Calling both produces two lines for one key.
    bool SetEconoModeText(std::string_view text) { return setText(set_line::kEconoMode.key, text); }
    bool SetEfficiencyMode(std::string_view text) { return setText("EFFICIENCYMODE", text); }
    bool SetExtendedPM(std::string_view text) { return setText("EXTENDEDPM", text); }
    bool SetExtraPasses(std::string_view text) { return setText("EXTRAPASSES", text); }
    bool SetGlossEnhancer(std::string_view text) { return setText("GLOSSENHANCER", text); }
    bool SetInkDensity(std::string_view text) { return setText("INKDENSITY", text); }
    // Shares its key with SetMaxDetail in the same way.
    bool SetMaxDetailText(std::string_view text) { return setText(set_line::kMaxDetail.key, text); }
    bool SetMediaId(std::string_view text) { return setMediaId(text, kQuotedLineEnd); }
    // Differs from SetMediaId only in the line's end: the line feed follows the closing quotation
    // mark directly.
    bool SetMediaIdNoBlank(std::string_view text) { return setMediaId(text, "\"\n"); }
    bool SetMediaSource(std::string_view text) { return setText("MEDIASOURCE", text); }
    bool SetMediaType(std::string_view text) { return setText("MEDIATYPE", text); }
    bool SetRet(std::string_view text) { return setText("RET", text); }
    bool SetUnidirectional(std::string_view text) { return setText("UNIDIRECTIONAL", text); }

    // Asks for quotation marks to be replaced, where EFFICIENCYMODE or RET take the default of
    // setText and keep them.
    bool SetPrivacyPin(std::string_view text) { return setText("PRIVACYPIN", text, Quotes::Replace); }
    // Written even when the text is empty.
    bool SetNestMode(std::string_view text) { return setValue("NESTMODE", lineText(text, Quotes::Replace)); }

    // kNotSet leaves the line out.
    bool SetFoldingMethodEnum(int32_t method);
    // Bin 0 stands for no choice: nothing is written and the result is true.
    bool SetFolderOutputBin(uint32_t bin) { return bin == 0 || setNumber("FOLDEROUTPUTBIN", bin); }
    bool SetTailgatingActualPageWidth();

    // The lengths are texts, and one that is empty loses its line without affecting the others.
    bool SetFoldingLengths(const FoldingLengths& lengths);
    // One line for each of the 32 bits.
    bool SetFolderFinishingSettings(uint32_t mask);
    // Goes through the levels in a fixed order and skips the empty ones.
    bool SetColorLevels(const ColorLevels& levels);

private:
    // The opening holds everything up to the text, including the separator. Both are views, so
    // what they refer to must last until sendFolderLines returns.
    struct OpenLine {
        std::string_view opening;
        std::string_view text;
    };

    // Returns true without writing when the text is empty; SetNestMode avoids this by calling
    // setValue itself.
    bool setText(std::string_view key, std::string_view text, Quotes quotes = Quotes::Keep);
    // `ending` must begin with the closing quotation mark, as only the opening one is added
    // inside.
    bool setMediaId(std::string_view text, std::string_view ending);
    // Those that have a text, each with no blank before its line feed.
    bool sendFolderLines(std::initializer_list<OpenLine> lines);

    const _TPrinterModelData* m_pPrinterModelData;
};

} // namespace quorel
