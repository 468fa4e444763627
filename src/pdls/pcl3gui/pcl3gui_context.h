#pragma once

#include "pdls/command_text.h"
#include "pdls/raster_context.h"
#include "pdls/settings.h"

#include <vector>

namespace quorel {

struct _TPrinterModelData;

// The values of the print-quality command.
// clang-format off
struct PclQuality { enum : int32_t { AutoSelect = -2, Draft, Normal, High, Marvelous }; };
// clang-format on

// Writes the PCL3GUI commands of a page and its rasters. An operation returns the result of its last Send, and true
// when it has nothing to write, as with an index that its table lacks.
class CPCL3GUIContext : public RasterContext {
public:
    using _TPCL3GUIContextConfig = _IPDLContextConfig;

    // For SendPageSizeCode: the size follows in the records of SendPageSize.
    static constexpr int32_t kCustomPageSize = 101;

    explicit CPCL3GUIContext(const _TPrinterModelData* printer = nullptr);

    bool SendMediaType(int32_t type) { return send("\033&l", type, 'M'); }
    bool SendMediaSource(int32_t source) { return send("\033&l", source, 'H'); }
    bool SendPageSizeCode(int32_t code) { return send("\033&l", code, 'A'); }
    bool SendTopMargin(uint32_t margin) { return send("\033&l", margin, 'E'); }
    bool SendSourceRasterWidth(uint32_t pixels) { return send("\033*r", pixels, 'S'); }
    bool SendFormFeed() { return send('\f'); }

    bool SendMediaSourceSelect(SettingIndex index) { return sendPageChoice('H', {-1, -2}, index); }
    bool SendDuplex(SettingIndex index) { return sendPageChoice('S', {0, 0, 1}, index); }
    bool SendPerforationSkip(SettingIndex index) { return sendPageChoice('L', {1, 0}, index); }
    bool SendOrientation(SettingIndex index) { return sendPageChoice('O', {0, 1, 2, 3}, index); }

    // Writes nothing when the unit is the one last sent on this page.
    bool SetUnitOfMeasure(uint32_t unitsPerInch);
    bool SendQuality(int32_t quality, bool pjlForm);

    bool SendMediaTypeCode(int32_t code) { return sendRecord(Record::MediaType, static_cast<uint16_t>(code)); }
    bool SendDryTime(int32_t time) { return sendRecord(Record::DryTime, static_cast<uint8_t>(time)); }
    bool SendInkVolume(int32_t volume) { return sendRecord(Record::InkVolume, static_cast<uint8_t>(volume)); }
    bool SendRenderMode(SettingIndex index) { return sendRecordChoice(Record::RenderMode, {0, 1, 2, 3, 4}, index); }
    bool SendCutter(SettingIndex index) { return sendRecordChoice(Record::Cutter, {0, 1}, index); }
    bool SendColorSpace(SettingIndex index) { return sendRecordChoice(Record::ColorSpace, {5, 0, 4}, index); }
    bool SendOversprayLeft(uint16_t dots) { return sendOverspray(Record::OversprayLeft, dots); }
    bool SendOversprayTop(uint16_t dots) { return sendOverspray(Record::OversprayTop, dots); }
    bool SendConfiguration7(SettingIndex index);
    bool SendPageSize();

    bool SendPmlValue(int32_t value);
    bool SendBornOnDate();

    // Formats 2 and 3 describe planes, format 6 whole pixels.
    bool SendConfigureRasterData2(const CRasterFormat& format);
    bool SendConfigureRasterData3(const CRasterFormat& format);
    bool SendConfigureRasterData6(const CRasterFormat& format);
    // Right and down, in dots. With `force`, a move of nothing still sets the unit.
    bool MoveCursor(uint32_t x, uint32_t y, bool force);
    // Only inside a raster, whose combined sequence it continues.
    bool SetCompressionMethod(TCompressionMethod method, bool rgb);

    bool EndRaster(bool lastOfPage);
    // While a raster is open the image waits, as it would cut the sequence of rows in two.
    bool EmbedPrintPreview(Bytes image);

protected:
    void Reset(const _IPDLContextConfig& config) override;

private:
    // A device configuration record is one of these and a value of three bytes.
    enum class Record : uint16_t {
        RenderMode = 0x0B01,
        InkVolume = 0x0B09,
        MediaType = 0x0D03,
        OversprayLeft = 0x0E01,
        OversprayTop = 0x0E02,
        ColorSpace = 0x0E03,
        PageWidth = 0x0E05,
        PageLength = 0x0E06,
        Cutter = 0x0E14,
        DryTime = 0x46F0,
    };

    using Choices = std::initializer_list<int32_t>;

    std::optional<RowPlan> planRows(const _TRasterTransferInfo& block) const override;
    std::optional<uint8_t> blankByteOf(const _TRasterTransferInfo& block) const override;
    void openRaster(uint32_t rowWidth) override;
    void announceMethod(TCompressionMethod method) override;
    void closeRaster() override;

    template <typename... Pieces>
    bool send(const Pieces&... pieces)
    {
        return Send(CommandText(pieces...).bytes(), PDL_PCL3GUI);
    }

    bool sendPageChoice(char letter, Choices values, SettingIndex index);
    bool sendRecord(Record record, uint32_t value);
    bool sendRecordChoice(Record record, Choices values, SettingIndex index);
    bool sendOverspray(Record record, uint16_t dots);
    bool sendPreview(Bytes image);

    bool isKorrin() const;
    bool offsetsByCursor(const CRasterFormat& format) const;
    uint64_t dotsOf(uint64_t pixels, const CRasterFormat& format) const;

    const _TPrinterModelData* m_pPrinterModelData;
    uint32_t m_unitOfMeasure = 0;
    std::vector<std::vector<uint8_t>> m_waitingPreviews;
};

} // namespace quorel
