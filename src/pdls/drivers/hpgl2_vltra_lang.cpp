/*
 * Turns a job's pages into one byte stream that mixes three printer languages. StartJob opens the
 * three writers. StartPage copies the page's config and sends, in this order, the job header on
 * the first page, the settings, the plot's frame and the state that rasters need; EndPage ejects
 * the page. The writers' bytes come back through Send, which compares their language with
 * m_personality and lets SwitchPersonality send what the change takes. Cursor and raster operation
 * are remembered and sent only when they change, until resetPageState sets them back.
 */
#include "pdls/drivers/hpgl2_vltra_lang.h"

#include "pdls/drivers/pjl_header.h"
#include "pdls/last_sent.h"

namespace quorel {
namespace {

constexpr int32_t kMaxRelativeStep = 4192000;

// Binary raster operations, and a ternary one.
constexpr int32_t kPaintBlack = 1;
constexpr int32_t kCopyPen = 13;
constexpr uint8_t kCopySource = 204;

// Of line ends and of line joins.
constexpr int32_t kRound = 4;

CRasterFormat directColorFormat(uint32_t resolution)
{
    const _TRasterComponentData components[] = {{'B', 8, false, resolution, resolution},
                                                {'G', 8, false, resolution, resolution},
                                                {'R', 8, false, resolution, resolution}};
    return {components, TPlanar::Interleaved, 1, {}};
}

// Margins that are wider than the page leave a negative length.
Rectangle printableAreaOf(const PageLayout& page)
{
    const auto width = static_cast<int32_t>(page.m_printableWidth);
    const auto height = static_cast<int32_t>(page.m_printableHeight);
    // Keeps the corners in order for a negative length: a width of -50 gives left -50 and right 0,
    // a width of 800 gives 0 and 800.
    return {.top = std::min(height, 0),
            .left = std::min(width, 0),
            .bottom = std::max(height, 0),
            .right = std::max(width, 0)};
}

} // namespace

bool CHPGL2VltraLang::StartJob(const std::string& jobTitle)
{
    beginJob(jobTitle);
    // Cleared so that the writers start from defaults and not from the last page of an earlier
    // job.
    m_config = {};
    const _IPDLContextConfig config = contextConfigOf(m_config);
    return CRTLContext::StartJob(config) && CHPGL2Context::StartJob(config) && CPJLContext::StartJob(config);
}

bool CHPGL2VltraLang::EndJob()
{
    SendEndOfJob();
    return CPJLContext::EndJob() && CHPGL2Context::EndJob() && CRTLContext::EndJob();
}

bool CHPGL2VltraLang::StartPage(const _IRasterLangConfig& config)
{
    m_config = dynamic_cast<const _THPGL2VltraRasterLangConfig&>(config);
    beginPage();
    resetPageState();
    if (isFirstPage()) {
        // Send compares against this. A driver whose last job ended in PJL would otherwise see no
        // change of language at the header and leave out the universal exit.
        m_personality = PDL_NONE;
        sendJobHeader();
    }
    sendSettings();
    beginPlot();
    prepareForRasters();
    return true;
}

bool CHPGL2VltraLang::EndPage()
{
    PageEject();
    return CPJLContext::EndPage() && CHPGL2Context::EndPage() && CRTLContext::EndPage();
}

void CHPGL2VltraLang::resetPageState()
{
    m_currentPoint = kUnknownPoint;
    m_cursor.reset();
    // Taken as what the printer has at the start of a page, so a first request for this same value
    // sends nothing. The empty cursor above differs from every point, so even {0, 0} is sent.
    m_rasterOperation = kDefaultRasterOperation;
    m_transparent = true;
    // A pattern from an earlier page is therefore sent again when it is next used, and the numbers
    // restart at 1.
    m_patternSlots.fill({});
    m_patternRing = 0;

    const _IPDLContextConfig config = contextConfigOf(m_config);
    CRTLContext::StartPage(config);
    CHPGL2Context::StartPage(config);
    CPJLContext::StartPage(config);
    SetMaxRelativeStep(kMaxRelativeStep);
}

// The universal exit comes with the switch to PJL.
void CHPGL2VltraLang::sendJobHeader()
{
    leaveRasterRow(m_config);
    pjl_header::sendJobLine(*this, m_config, m_jobTitle);
    pjl_header::sendJobName(*this, m_jobTitle);
    pjl_header::sendJobRecords(*this, m_config);
}

void CHPGL2VltraLang::sendSettings()
{
    SetMirror(m_config.m_mirror);
    SetPaletteSource();
    SetRenderMode(m_config.m_renderMode);
    pjl_header::setPrintMode(*this, m_config, *m_pPrinterModelData);
    SetManualDuplex(m_config.m_manualDuplex);
    SetPrintArea(m_config.m_printArea);
    SetResolution();
    SetPaperSize();
    SetOrientation();
    pjl_header::setMargins(*this, m_config);
    SetMediaSource(m_config.m_mediaSource);
    SetEconoMode(m_config.m_econoMode);
    SetMediaType(m_config.m_mediaType);
    pjl_header::setMediaHandling(*this, m_config);
    pjl_header::setFolderOutput(*this, m_config);
    pjl_header::setColorLevels(*this, m_config);
    pjl_header::setMediaId(*this, m_config);
    SetImageLocation(m_config.m_imageLocation);
    pjl_header::setCmykTransform(*this, m_config);
    pjl_header::setSourceAndPrivacy(*this, m_config);
    SetMarginsPolicy(m_config.m_marginsPolicy);
}

// A page of unknown height gets the frame of a page without height. Printers may rely on it.
void CHPGL2VltraLang::beginPlot()
{
    if (m_config.m_flags.has(DriverFlag::ExplicitPlotSize)) {
        SetExplicitPlotSize(
            {static_cast<int32_t>(m_config.m_printableWidth), static_cast<int32_t>(m_config.m_plotSizePair.length)});
    }
    BeginPlot("", m_config.m_copies);
    // Without a chosen level no command is sent at all.
    if (m_config.m_qualityLevel != kCommandNotSet) {
        SetQualityLevel(m_config.m_qualityLevel);
    }
    SetupPage();
    EnableCutter(m_config.m_cutter);
}

// Goes to and fro between GL/2 and RTL, and ends in RTL.
void CHPGL2VltraLang::prepareForRasters()
{
    // SetRasterOperation and SetTransparency choose their command by the current personality, so
    // moving a call within this sequence can change the language in which a setting goes out.
    SetBinaryRasterOperation(kPaintBlack);
    CHPGL2Context::MoveTo({0, 0});
    SetCursor({0, 0});

    ConfigureImageData(directColorFormat(m_config.m_resolution), true);
    SetSourceTransparency(false);
    SetBinaryRasterOperation(kCopyPen);
    if (m_config.m_flags.has(DriverFlag::NegativeMotion)) {
        SetNegativeMotion(true);
    }

    SetInputWindow(printableAreaOf(m_config));
    SetLineEnds(kRound);
    SetLineJoins(kRound);
    SetMiterLimit(kDefaultMiterLimit);
    SetPixelPlacement(kGridCentered, true);
    SetTransparency(false);
    SetRasterOperation(kCopySource);

    SetForegroundColor(kBlack);
}

bool CHPGL2VltraLang::Send(Bytes bytes, EPDLLanguage language)
{
    if (language != m_personality) {
        SwitchPersonality(language);
    }
    return m_pDataDump->Write(bytes);
}

// The personality changes between the last bytes of the old language and the first of the new, so that neither comes
// back here through Send.
void CHPGL2VltraLang::SwitchPersonality(EPDLLanguage wanted)
{
    if (m_personality == PDL_NONE) {
        m_personality = wanted;
        if (wanted == PDL_PJL) {
            SendUEL();
        }
        return;
    }
    if (m_personality == PDL_PJL && wanted == PDL_NONE) {
        // Sent while the personality is still PJL. If it were set to none first, Send would take
        // the command for a fresh start and put a universal exit before it.
        EnterLanguage("NONE");
        m_personality = PDL_NONE;
        return;
    }
    const auto isSpoken = [](EPDLLanguage code) { return code == PDL_PJL || code == PDL_RTL || code == PDL_HPGL2; };
    if (wanted == m_personality || !isSpoken(wanted) || !isSpoken(m_personality)) {
        return;
    }
    // The way from PJL to RTL leads through GL/2.
    if (m_personality == PDL_PJL && wanted == PDL_RTL) {
        SwitchPersonality(PDL_HPGL2);
    }
    leavePersonality();
    enterPersonality(wanted);
}

void CHPGL2VltraLang::leavePersonality()
{
    if (m_personality == PDL_PJL) {
        LeavePJL();
        // GL/2 follows PJL whatever language is wanted, since only this name is sent. That is why
        // SwitchPersonality needs two steps to reach RTL.
        EnterLanguage("HPGL2");
    } else if (m_personality == PDL_RTL) {
        LeaveRTL(true);
    } else {
        LeaveHPGL2();
    }
}

void CHPGL2VltraLang::enterPersonality(EPDLLanguage language)
{
    m_personality = language;
    if (language == PDL_PJL) {
        SendUEL();
    } else if (language == PDL_RTL) {
        EnterRTL();
    } else {
        EnterHPGL2();
    }
}

void CHPGL2VltraLang::SetCursor(Point point)
{
    if (remember(m_cursor, point)) {
        SetAnchorCorner(point);
        SetCursorPosition(point);
    }
}

void CHPGL2VltraLang::SetRasterOperation(uint8_t rop)
{
    // One value is remembered for both languages, so an operation sent as GL/2 merge control is
    // not repeated as a logical operation after a switch to RTL.
    if (!remember(m_rasterOperation, rop)) {
        return;
    }
    if (m_personality == PDL_HPGL2) {
        SetMergeControl(rop);
    } else {
        SetLogicalOperation(rop);
    }
}

// The code is a truth table of pen and page, plus one. The ternary table repeats it for both values of the source.
void CHPGL2VltraLang::SetBinaryRasterOperation(int32_t code)
{
    // Codes run from 1 to 16. Code 13 gives the table 1100; its upper two bits move up by two
    // places to 110000, and the product with 101 copies that into 11110000, which is 240. Code 1
    // gives 0 and code 16 gives 255.
    const uint32_t table = static_cast<uint32_t>(code) - 1;
    SetRasterOperation(static_cast<uint8_t>(((table & 0b0011) | (table & 0b1100) << 2) * 0b101));
}

// The other writer catches up when its language is entered.
void CHPGL2VltraLang::SetTransparency(bool transparent)
{
    // In PJL, or before any language, nothing is sent and only m_transparent changes.
    if (m_personality == PDL_HPGL2) {
        CHPGL2Context::SetTransparency(transparent);
    } else if (m_personality == PDL_RTL) {
        SetPatternTransparency(transparent);
    }
    m_transparent = transparent;
}

} // namespace quorel
