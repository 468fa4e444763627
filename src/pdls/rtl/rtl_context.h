#pragma once

#include "pdls/point.h"
#include "pdls/raster_context.h"
#include "pdls/rgb.h"

#include <array>
#include <optional>

namespace quorel {

// Writes RTL: the commands around a raster's rows, and the few that prepare a page for them.
//
// The printer keeps the image-data configuration with its palette. The page's own, the *base*, lies at the bottom of
// the palette stack; a block that needs another pushes once, and a pop brings the base back.
class CRTLContext : public RasterContext {
public:
    using _TRTLContextConfig = _IPDLContextConfig;

    // For SelectPattern.
    static constexpr int32_t kSolidPattern = 0;
    static constexpr int32_t kUserPattern = 4;

    CRTLContext();

    // The driver keeps these for both the GL/2 and the RTL writer.
    virtual void SetCurrentPoint(Point point) = 0;
    virtual Point GetCurrentPoint() const = 0;
    virtual void SetClipWindow(const Rectangle& window) = 0;
    virtual bool IsTransparent() const = 0;

    void EnterRTL();
    // `forget` gives up what the blocks have configured.
    void LeaveRTL(bool forget);

    void SetRelativeMode(bool relative) { m_relative = relative; }
    // Also the largest coordinate of an absolute move.
    void SetMaxRelativeStep(int32_t dots) { m_maxRelativeStep = std::max(dots, 1); }
    void MoveTo(Point point);
    // A point far off the page counts as the origin.
    void SetCursorPosition(Point point);
    void SetNegativeMotion(bool on);

    void SetPatternTransparency(bool transparent);
    void SetSourceTransparency(bool transparent);
    void SetLogicalOperation(uint8_t rop);
    void SelectPattern(int32_t pattern);
    void SetForegroundColor(uint32_t color);

    // A raster's set-up: rtl_raster.cpp.
    void SetRasterResolution(uint32_t dotsPerInch);
    void SetSourceRasterSize(Size size, bool withHeight);
    void SetDestinationSize(Size dots, uint32_t hres, uint32_t vres);
    void ConfigureRasterData(const CRasterFormat& format);
    void SetCompressionMode(TCompressionMethod method);

    // The palette stack: rtl_palette.cpp.
    void PushPalette();
    void PopPalette();
    void ConfigureImageData(const CRasterFormat& format, bool base);
    // Only the entries that the printer lacks. Those that would lie beyond index 255 are left out.
    void SendPalette(const CPalette& palette, uint32_t firstIndex, bool swapRedBlue);
    virtual void InvalidatePaletteCache() { m_paletteCacheInvalid = true; }

    // What no job uses: rtl_patterns.cpp.
    struct Pattern {
        uint8_t type = 0;
        uint8_t bitsPerPixel = 1; // less than 8 counts as 1
        uint16_t width = 0;
        uint16_t height = 0;

        uint8_t bits() const { return bitsPerPixel < 8 ? 1 : bitsPerPixel; }
        // Rows are filled up to 16 bits.
        size_t rowBytes() const { return (size_t{bits()} * width + 15) / 16 * 2; }
    };

    // The pattern types whose header names a resolution.
    static constexpr uint8_t kMonochromePatternWithResolution = 20;
    static constexpr uint8_t kColorPatternWithResolution = 22;

    void SendReset();
    void SendEightColorPalette();
    void SetRenderAlgorithm(uint32_t algorithm);
    void SetPatternId(int32_t id);
    void SetPatternColor(uint32_t color);
    // False, with nothing written, when `rows` is not the pattern's size.
    bool DownloadPattern(int32_t id, const Pattern& pattern, Bytes rows);

private:
    static constexpr int32_t kDefaultMaxRelativeStep = 32767;

    struct ImageData {
        bool indexed;
        uint32_t bitsPerIndex;

        bool operator==(const ImageData&) const = default;
    };

    // A page starts with values that no page set-up sends, so that its first call of each goes out.
    static constexpr int32_t kNoPattern = 255;
    static constexpr uint32_t kNoForegroundColor = 0xFF0000FF; // its top byte is in no 0x00BBGGRR
    static constexpr int32_t kNoPatternId = -1;

    // What the printer has been told on this page, or takes for granted.
    struct LastSent {
        std::optional<ImageData> imageData;
        std::optional<ImageData> baseImageData;
        CRasterFormat rasterData; // a format without components while none is configured
        bool patternTransparent = true;
        bool sourceTransparent = true;
        int32_t pattern = kNoPattern;
        uint32_t foregroundColor = kNoForegroundColor;
        uint32_t renderAlgorithm = 0;
        int32_t patternId = kNoPatternId;
        uint32_t patternColor = kWhite;
    };

    void Reset(const _IPDLContextConfig& config) override;
    std::optional<RowPlan> planRows(const _TRasterTransferInfo& block) const override;
    std::optional<uint8_t> blankByteOf(const _TRasterTransferInfo& block) const override;
    void openRaster(uint32_t rowWidth) override;
    void announceMethod(TCompressionMethod method) override { SetCompressionMode(method); }
    void closeRaster() override;

    template <typename... Pieces>
    void send(const Pieces&... pieces)
    {
        Send(CommandText(pieces...).bytes(), PDL_RTL);
    }

    void moveBy(Point distance);
    // The y that lies so many rows of the block below the current point.
    int32_t rowsFurtherDown(uint32_t rows) const;
    // Each does nothing when the stack is as it wants it.
    void pushBlockPalette();
    void popBlockPalette();

    std::array<uint32_t, CPalette::GetMaxNumEntries()> m_paletteCache{}; // the colour last sent for each index
    bool m_paletteCacheInvalid = true;
    bool m_palettePushed = false;
    bool m_relative = false;
    int32_t m_maxRelativeStep = kDefaultMaxRelativeStep;
    LastSent m_sent;
};

} // namespace quorel
