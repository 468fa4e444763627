/*
 * Checks the lines that CPJLContext writes, one setter at a time and without the driver. Recorded
 * keeps the output, which is read back as one text through take() and stream() or piece by piece
 * through chunks. Setters with an index write a keyword or nothing, and those with a text replace
 * unwanted characters in it first. Paper size and margins come from the configuration given to
 * StartPage, which therefore has to run before their setters.
 */
#include "config/model/printer_model.h"
#include "pdls/pjl/pjl_context.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using Pjl = Recorded<CPJLContext>;

// A keyword's position in its list is the index that selects it. An empty keyword marks an index
// inside the list that must write nothing: manual duplex answers to 1 alone.
TEST(PjlContext, IndexesChooseKeywordsAndOthersWriteNothing)
{
    const struct {
        bool (CPJLContext::*set)(SettingIndex);
        std::string key;
        std::vector<std::string> keywords;
    } cases[] = {
        {&CPJLContext::SetMarginsPolicy,
         "MARGINSPOLICY",
         {"DISABLE", "CENTER", "KEEP_LEFT", "KEEP_RIGHT", "ALIGN_TO_PLATTEN"}},
        {&CPJLContext::SetRenderMode, "RENDERMODE", {"COLOR", "GRAYSCALE", "TRUEBLACK", "BLACKANDWHITE", "GRAYSCALE"}},
        {&CPJLContext::SetManualDuplex, "MANUALDUPLEX", {"", "ON", ""}},
        {&CPJLContext::SetMargins, "MARGINS", {"NOMARGINS", "SMALLER", "NORMAL", "EXTENDED", ""}},
        {&CPJLContext::SetMinimizeBottomMargin, "MINIMIZEBOTTOMMARGIN", {"ON", "OFF"}},
        {&CPJLContext::SetImageLocation, "IMAGELOCATION", {"DISK", "RAM"}},
        {&CPJLContext::SetMirror, "MIRROR", {"OFF", "ON"}},
        {&CPJLContext::SetColorSpace, "COLORSPACE", {"DEVICE", "SRGB", "ADOBERGB", "UNINKLIMITEDNATIVE"}},
        {&CPJLContext::SetRenderIntent, "RENDERINTENT", {"PERCEPTUAL", "SATURATION"}},
        {&CPJLContext::SetPrintArea, "PRINTAREA", {"FULLSIZE", "INKEDAREA"}},
        {&CPJLContext::SetMarginLayout, "MARGINLAYOUT", {"STANDARD", "CLIPINSIDE", "OVERSIZE"}},
        {&CPJLContext::SetBorderlessMethod, "BORDERLESSMETHOD", {"AUTOFIT", "CROP"}},
        {&CPJLContext::SetSwColorTransform, "SWCOLORTRANSFORM", {"OFF", "ON"}},
        {&CPJLContext::SetJobSource, "JOBSOURCE", {"RIP", "DRIVER", "SCANNER"}},
        {&CPJLContext::SetPrivacyLevel, "PRIVACYLEVEL", {"PUBLIC", "DELETE", "PERSONAL", "PIN"}},
        {&CPJLContext::SetCutter, "CUTTER", {"OFF", "ON"}},
        {&CPJLContext::SetMaxDetail, "MAXDETAIL", {"OFF", "ON"}},
        {&CPJLContext::SetEconoMode, "ECONOMODE", {"OFF", "ON"}},
        {&CPJLContext::SetMismatchAction, "MISMATCHACTION", {"PRINT", "HOLD", "LOADMEDIA"}},
        {&CPJLContext::SetMediaDestination,
         "MEDIADESTINATION",
         {"BIN", "FOLDER", "STACKER", "GENERIC_ACCESSORY", "ACCESSORY_STACKER"}},
        {&CPJLContext::SetFoldingMethodType, "FOLDINGMETHODTYPE", {"STANDARD", "USER"}},
        {&CPJLContext::SetFoldingCrossFold, "FOLDINGCROSSFOLD ", {"OFF", "ON"}}, // two blanks before its "="
        {&CPJLContext::SetDualSide, "DUALSIDE", {"A", "B", "OFF"}},
        {&CPJLContext::SetCropMarks, "CROPMARKS", {"OFF", "ON"}},
        {&CPJLContext::SetCollateScope, "COLLATESCOPE", {"NONE", "DOCUMENT", "PROJECT"}},
        {&CPJLContext::SetPrintingOrder, "PRINTINGORDER", {"DIRECT", "REVERSE"}},
        {&CPJLContext::SetTailgating, "TAILGATING", {"OFF", "ON"}},
        {&CPJLContext::SetSpitbars, "SPITBARS", {"OFF", "LEFT", "RIGHT", "BOTH"}},
        {&CPJLContext::SendStringCodeSet, "STRINGCODESET", {"UTF8"}},
    };
    for (const auto& c : cases) {
        Pjl pjl;
        CPJLContext& context = pjl;
        // Runs from two below zero to 6, beyond the longest list of five, so both ends of the
        // range are tried on each setter.
        for (SettingIndex index = -2; index < 7; ++index) {
            (context.*c.set)(index);
            // An index outside the list counts as an empty keyword. The bounds are tested first
            // because they guard the subscript.
            const std::string keyword = index >= 0 && index < std::ssize(c.keywords) ? c.keywords[index] : "";
            EXPECT_EQ(pjl.take(), keyword.empty() ? "" : "@PJL SET " + c.key + " = " + keyword + " \n")
                << c.key << " " << index;
        }
    }
}

// A length is dots times 720 over the resolution, rounded, and paper sizes get 3 more: 8421.6 + 3
// = 8424.6 is sent as 8425.
TEST(PjlContext, LengthsGoOutInDecipoints)
{
    Pjl pjl;
    CPJLContext::_TPJLContextConfig config;
    // At the default of 300 dpi a dot is 2.4 decipoints; -118 dots are -283.2 and go out as -283,
    // without the 3 that paper sizes get.
    config.m_marginLeft = -118;
    // The result, -5153960755.2, is beyond 32 bits, so the scaling has to use a wider type.
    config.m_marginTop = INT32_MIN;
    pjl.StartPage(config);
    pjl.SetPaperSize();
    pjl.SetLeftMargin();
    pjl.SetTopMargin();
    EXPECT_STREAM(pjl.take(), "@PJL SET PAPERLENGTH = 8425 \n" // 3509 dots are 8421.6
                              "@PJL SET PAPERWIDTH = 5957 \n"
                              "@PJL SET LEFTMARGIN = -283 \n"
                              "@PJL SET TOPMARGIN = -5153960755 \n");

    config.m_resolution = 600;
    // 7016 dots at 1.2 are 8419.2, which with the added 3 gives 8422. The height of 0 drops the
    // PAPERLENGTH line and leaves the width alone.
    config.m_pageWidth = 7016;
    config.m_pageHeight = 0;
    pjl.StartPage(config);
    pjl.SetPaperSize();
    EXPECT_STREAM(pjl.take(), "@PJL SET PAPERWIDTH = 8422 \n");
}

// Quotes and control characters such as the line feed and ESC turn into hyphens, one for each
// byte, so a text cannot close its quotes or start another PJL line or escape sequence. DEL passes
// unchanged.
TEST(PjlContext, NoTextBreaksOutOfItsLine)
{
    const std::string text = "a\"b\n\033\x7F\xC3\xA9";
    Pjl pjl;
    // This line is stricter than the others and replaces the two UTF-8 bytes as well. In the
    // driver's stream it goes out ahead of the line that sets STRINGCODESET to UTF8.
    pjl.SendJobStart(text);
    pjl.SendJobName(text);
    pjl.SendComment(text);
    // Empty fields write no line, so the middle one stands alone.
    pjl.SendFolderComments({"", text, ""});
    pjl.SetPrivacyPin(text);
    pjl.SetMediaIdNoBlank(text);
    pjl.SetExtendedPM(text);
    EXPECT_STREAM(pjl.take(), "@PJL JOB NAME = \"a-b--\x7F--\" \n"
                              "@PJL SET JOBNAME = \"a-b--\x7F\xC3\xA9\" \n"
                              "@PJL COMMENT a-b--\x7F\xC3\xA9 \n"
                              "@PJL COMMENT SET FOLDERMETHOD a-b--\x7F\xC3\xA9\n"
                              "@PJL SET PRIVACYPIN = a-b--\x7F\xC3\xA9 \n"
                              "@PJL SET MEDIAID = \"a-b--\x7F\xC3\xA9\"\n"
                              "@PJL SET EXTENDEDPM = a\"b--\x7F\xC3\xA9 \n"); // the printer's own value may quote
}

// A SET line with a media id is put together first and leaves as one chunk. Job name and comment
// send their text as a chunk of its own, which needs no cut.
TEST(PjlContext, LongTextsAreCutInSetLinesAndSentWholeElsewhere)
{
    const std::string text(5000, 'x');
    Pjl pjl;
    // 20 bytes up to the opening quote, 1000 of text and 3 at the end make 1023.
    pjl.SetMediaId(text);
    pjl.SendJobName(text);
    // An empty text adds no chunk of its own between the prefix and the line end.
    pjl.SendComment("");
    pjl.SetNestMode("");
    EXPECT_THAT(pjl.chunks, ElementsAre("@PJL SET MEDIAID = \"" + std::string(1000, 'x') + "\" \n", // 1023 bytes
                                        "@PJL SET JOBNAME = \"", text, "\" \n",                     //
                                        "@PJL COMMENT ", " \n",                                     //
                                        "@PJL SET NESTMODE =  \n"));
    EXPECT_EQ(pjl.lastLanguage, PDL_PJL);
}

TEST(PjlContext, EmptyRecordsKeepOnlyTheirCompulsoryLines)
{
    Pjl pjl;
    pjl.SendJobAttributes({});
    // The full record in the driver test gives eight lines, USERNAME included. Here JobAcct7 is
    // left out and the others are written empty. stream() does not clear the recording, so take()
    // can still read it.
    EXPECT_EQ(std::ranges::count(pjl.stream(), '\n'), 7);
    EXPECT_THAT(pjl.take(), testing::HasSubstr("JobAcct6=\" \n@PJL SET JOBATTR = \"JobAcct8=\" \n"));

    pjl.SendMediaAttributes({});
    // The full record has 16 lines; the three after MediaName are dropped when unset, which leaves
    // 13.
    EXPECT_EQ(std::ranges::count(pjl.stream(), '\n'), 13);
    EXPECT_THAT(pjl.take(), testing::EndsWith("@PJL SET MEDIAATTR = \"MediaName=\" \n"));

    // None of these three records has a compulsory line, so empty ones write nothing.
    pjl.SendFolderComments({});
    pjl.SetFoldingLengths({});
    pjl.SetColorLevels({});
    EXPECT_STREAM(pjl.take(), "");
}

} // namespace
} // namespace quorel::test
