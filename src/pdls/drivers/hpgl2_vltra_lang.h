#pragma once

#include "pdls/drivers/page_config.h"
#include "pdls/drivers/raster_lang_base.h"
#include "pdls/hpgl2/hpgl2_context.h"
#include "pdls/hpgl2/pattern_slot.h"
#include "pdls/pjl/pjl_context.h"
#include "pdls/rtl/rtl_context.h"

namespace quorel {

// RTL_VLTRA: the settings are PJL, the page's frame is GL/2 and its rasters are RTL. The writers know nothing of one
// another; Send takes the printer from the language that it is in, its *personality*, to that of the next bytes.
class CHPGL2VltraLang final : public RasterLangBase, public CPJLContext, public CHPGL2Context, public CRTLContext {
public:
    using _THPGL2VltraRasterLangConfig = quorel::_THPGL2VltraRasterLangConfig;

    CHPGL2VltraLang(CDataDump& sink, const _TPrinterModelData& printer)
        : RasterLangBase(sink), CPJLContext(&printer), m_pPrinterModelData(&printer)
    {}

    // For hosts; no job sends it: abort_sequences.cpp. The buffer must hold nullCount + 9 bytes.
    static void GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount);

    bool StartJob(const std::string& jobTitle) override;
    bool EndJob() override;
    bool StartPage(const _IRasterLangConfig& config) override;
    bool EndPage() override;
    void AbortJob() override { leaveRasterRow(m_config); }

    bool StartRaster(const _TRasterTransferInfo& block) override { return CRTLContext::StartRaster(block); }
    bool SendRowPlane(const uint8_t* row, uint32_t plane) override { return CRTLContext::SendRowPlane(row, plane); }
    bool EndRaster(bool lastOfPage) override { return CRTLContext::EndRaster(lastOfPage); }
    // The language has no command for it.
    bool EmbedPrintPreview(Bytes /*image*/) override { return false; }

    bool Send(Bytes bytes, EPDLLanguage language) override;
    void SwitchPersonality(EPDLLanguage wanted);

    void SetCurrentPoint(Point point) override { m_currentPoint = point; }
    Point GetCurrentPoint() const override { return m_currentPoint; }
    bool IsTransparent() const override { return m_transparent; }

    // What both writers can do, through the one whose language the printer is in, or through both.
    void SetCursor(Point point);
    void SetRasterOperation(uint8_t rop);
    // One of the sixteen ways, numbered from 1, to combine a pen with the page.
    void SetBinaryRasterOperation(int32_t code);
    void SetTransparency(bool transparent);

    // What no job uses: hpgl2_vltra_drawing.cpp.
    struct FillPattern {
        int32_t id = 0; // with the keys and the type, what a pattern is recognised by
        int32_t keyA = 0;
        int32_t keyB = 0;
        uint32_t type = _TPatternSlotData::kTwoColors;
        uint16_t width = 0;
        uint16_t height = 0;
        std::span<const uint32_t> pixels; // row by row: colours, or 0 and 1 in a pattern of two colours
    };

    enum class PatternUse { Vectors, Fill, Raster };

    // The printer's number for the pattern, which is sent unless a slot still holds it. Nothing for a bad pattern.
    std::optional<int32_t> LoadPattern(const FillPattern& pattern);
    bool UsePattern(const FillPattern& pattern, PatternUse use);
    // Points go out as steps from the current point, in both writers.
    void SetRelativeMode(bool relative);
    void AdvanceFrame(Size size);
    EPDLLanguage GetPersonality() const { return m_personality; }
    void MoveTo(Point point);
    // Leaves a printer that is in RTL there, with its palette.
    void SetClipWindow(const Rectangle& window) override;

private:
    using CHPGL2Context::StartJob, CHPGL2Context::StartPage, CPJLContext::StartJob, CPJLContext::StartPage;
    using CRTLContext::StartJob, CRTLContext::StartPage;

    static constexpr Point kUnknownPoint{-99999, -99999};
    static constexpr uint8_t kDefaultRasterOperation = 252;

    bool isOutputDiscarded() const override { return m_pDataDump->IsDiscarding(); }

    void resetPageState();
    void sendJobHeader();
    void sendSettings();
    void beginPlot();
    void prepareForRasters();
    void leavePersonality();
    void enterPersonality(EPDLLanguage language);
    void sendColorPattern(const FillPattern& pattern, int32_t number, _TPatternSlotData& slot);

    const _TPrinterModelData* m_pPrinterModelData;
    _THPGL2VltraRasterLangConfig m_config;
    EPDLLanguage m_personality = PDL_NONE;
    Point m_currentPoint;
    std::optional<Point> m_cursor;
    uint8_t m_rasterOperation = kDefaultRasterOperation;
    bool m_transparent = true;
    std::array<_TPatternSlotData, 8> m_patternSlots;
    size_t m_patternRing = 0; // the slot that the next new pattern takes
};

} // namespace quorel
