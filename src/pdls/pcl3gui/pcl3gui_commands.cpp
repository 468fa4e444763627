/*
 * Builds the PCL3GUI commands for page set-up, raster descriptions, cursor moves and compression
 * changes, and passes them to Send through the class's send template. The unit of measure and the
 * compression method last written are remembered, so a repeated value writes nothing. Settings
 * that come as an index go through valueAt, where an index outside the table writes nothing and
 * counts as success. Device records share sendRecord, which fixes their layout. Where a method
 * writes several commands, only the result of the last one is returned.
 */
#include "common/keyword.h"
#include "common/platform/clock.h"
#include "config/model/printer_model.h"
#include "pdls/pcl3gui/pcl3gui_context.h"

#include <algorithm>
#include <utility>

namespace quorel {
namespace {

using namespace std::string_view_literals;

constexpr Keyword<int32_t> kQualityKeywords[] = {
    {"AUTOSELECT", PclQuality::AutoSelect}, {"DRAFT", PclQuality::Draft},
    {"NORMAL", PclQuality::Normal},         {"HIGH", PclQuality::High},
    {"MARVELOUS", PclQuality::Marvelous},
};

// Both ends are checked, so a negative index is refused as well. With {0, 0, 1}, index 2 gives 1
// and index 3 gives nothing. The value is copied out, so the result does not depend on the
// lifetime of the list.
std::optional<int32_t> valueAt(std::initializer_list<int32_t> values, SettingIndex index)
{
    return index >= 0 && index < std::ssize(values) ? std::optional(values.begin()[index]) : std::nullopt;
}

// Bert has one mode for light and one for ink.
uint32_t modeOf(TCompressionMethod method, bool rgb)
{
    constexpr uint32_t kBertInkMode = 11;
    const uint32_t mode = compressionModeOf(method);
    // The comparison is between mode numbers, and only Bert's own number is swapped for 11, and
    // only when the pixels are not RGB.
    return mode == compressionModeOf(TCompressionMethod::Bert) && !rgb ? kBertInkMode : mode;
}

} // namespace

bool CPCL3GUIContext::SetUnitOfMeasure(uint32_t unitsPerInch)
{
    // The exchange stores the new unit and yields the old one in a single step. After 300, a call
    // with 600 writes the command, and a second call with 600 writes nothing and returns true.
    return std::exchange(m_unitOfMeasure, unitsPerInch) == unitsPerInch || send("\033&u", unitsPerInch, 'D');
}

bool CPCL3GUIContext::SendQuality(int32_t quality, bool pjlForm)
{
    if (!pjlForm) {
        return send("\033*o", quality, 'M');
    }
    // A quality that the table lacks gives an empty keyword, and its line is left out. The escape
    // form above has no such check and writes the number as it is.
    const std::string_view keyword = keywordOf(kQualityKeywords, quality);
    return keyword.empty() || send("@PJL SET PRINTQUALITY = ", keyword, " \n");
}

bool CPCL3GUIContext::SendConfiguration7(SettingIndex index)
{
    const std::optional<int32_t> value = valueAt({0, 1}, index);
    // The count of 7 covers six fixed bytes and the value. The sv suffix is needed because the
    // text contains zero bytes, at which a plain C string would end.
    return !value || send("\033*o7W", "\x08\x09\x00\x00\x07\x00"sv, binary<1>(*value));
}

// The sizes are dots also where the unit is not the resolution.
bool CPCL3GUIContext::SendPageSize()
{
    constexpr uint32_t kKorrinUnit = 100;
    SetUnitOfMeasure(isKorrin() ? kKorrinUnit : m_config.m_resolution);
    const bool sent = sendRecord(Record::PageWidth, m_config.m_pageWidth);
    // A height of 0 means unknown, so the length record is left out and the width's result is
    // returned.
    return m_config.m_pageHeight == 0 ? sent : sendRecord(Record::PageLength, m_config.m_pageHeight);
}

bool CPCL3GUIContext::SendPmlValue(int32_t value)
{
    // The count of 16 is made of "PML " (4), the fixed bytes (11) and the value (1). It must
    // change with any of these.
    return send("\033&b16WPML ", "\x04\x00\x06\x01\x04\x01\x04\x01\x06\x08\x01"sv, binary<1>(value));
}

bool CPCL3GUIContext::SendBornOnDate()
{
    // Here 27 is 4 for "PML ", 11 fixed bytes and 12 digits of time, as in 202401311530 for a year
    // of four digits.
    return send("\033&b27WPML ", "\x04\x00\x04\x01\x01\x02\x08\x10\x0E\x01\x15"sv,
                platform::formatTime("%Y%m%d%H%M", m_config.m_timestamp));
}

bool CPCL3GUIContext::SendConfigureRasterData2(const CRasterFormat& format)
{
    CommandText description(binary<1>(2), binary<1>(format.components.size()));
    for (const _TRasterComponentData& component : format.components) {
        describeComponent(description, component);
    }
    return sendRasterDescription(description);
}

bool CPCL3GUIContext::SendConfigureRasterData3(const CRasterFormat& format)
{
    CommandText description(binary<1>(3), binary<1>(format.components.size()));
    for (const _TRasterComponentData& component : format.components) {
        describeComponent(description, component);
        // Format 3 differs from format 2 by its number and by these extra fields, which follow
        // each component's common description.
        description.appendAll(binary<1>(component.bitPlaneMajor), component.letter, binary<2>(0));
    }
    return sendRasterDescription(description);
}

// This record knows two encodings only: whatever is not Taos is declared as Bert.
bool CPCL3GUIContext::SendConfigureRasterData6(const CRasterFormat& format)
{
    constexpr uint8_t kRgbPixels = 0x1F;
    constexpr uint8_t kInkPixels = 0x0E;
    const bool rgb = format.IsChunkyRGBOrIndexed();
    const bool taos = compressionModeOf(format.compression.method) == compressionModeOf(TCompressionMethod::Taos);
    const uint32_t mode = modeOf(taos ? TCompressionMethod::Taos : TCompressionMethod::Bert, rgb);
    // The format must have at least one component. Its resolution stands for the whole pixel, so
    // the other components are not consulted.
    const _TRasterComponentData& first = format.components.front();
    return sendRasterDescription(CommandText(binary<1>(6), binary<1>(rgb ? kRgbPixels : kInkPixels), binary<2>(1),
                                             binary<2>(first.hres), binary<2>(first.vres), binary<1>(mode),
                                             "\x01\x20\x01"));
}

bool CPCL3GUIContext::MoveCursor(uint32_t x, uint32_t y, bool force)
{
    constexpr uint32_t kCoarsestUnit = 300;
    constexpr uint64_t kLongestStepDown = 10000;
    if (!force && x == 0 && y == 0) {
        return true;
    }
    uint32_t scale = 1;
    // Doubles the unit until it reaches 300: a resolution of 150 gives scale 2 and unit 300, while
    // 72 gives scale 8 and unit 576. This ends only because the resolution is never 0.
    while (m_config.m_resolution * scale < kCoarsestUnit) {
        scale *= 2;
    }
    bool sent = SetUnitOfMeasure(m_config.m_resolution * scale);
    if (x != 0) {
        sent = send("\033*p+", uint64_t{x} * scale, 'X');
    }
    // Long moves down are split: 25000 units go out as 10000, 10000 and 5000. The moves are
    // relative, so the steps add up. With y at 0 the loop writes nothing.
    for (uint64_t left = uint64_t{y} * scale; left > 0;) {
        const uint64_t step = std::min(left, kLongestStepDown);
        sent = send("\033*p+", step, 'Y');
        left -= step;
    }
    return sent;
}

bool CPCL3GUIContext::SetCompressionMethod(TCompressionMethod method, bool rgb)
{
    // The lower-case letter keeps the combined escape sequence open, so the row data can follow
    // it. Only the method is compared: a change of `rgb` alone writes nothing.
    return std::exchange(m_compressionMethodSent, method) == method || send(modeOf(method, rgb), 'm');
}

bool CPCL3GUIContext::sendPageChoice(char letter, Choices values, SettingIndex index)
{
    const std::optional<int32_t> value = valueAt(values, index);
    return !value || send("\033&l", *value, letter);
}

bool CPCL3GUIContext::sendRecord(Record record, uint32_t value)
{
    // The count of 5 is the record's two-byte number plus the three-byte value, so a value has to
    // fit in 24 bits.
    return send("\033*o5W", binary<2>(static_cast<uint16_t>(record)), binary<3>(value));
}

bool CPCL3GUIContext::sendRecordChoice(Record record, Choices values, SettingIndex index)
{
    const std::optional<int32_t> value = valueAt(values, index);
    return !value || sendRecord(record, static_cast<uint32_t>(*value));
}

bool CPCL3GUIContext::sendOverspray(Record record, uint16_t dots)
{
    // The value is in dots, so the unit must equal the resolution before the record is written.
    SetUnitOfMeasure(m_config.m_resolution);
    return sendRecord(record, dots);
}

bool CPCL3GUIContext::isKorrin() const
{
    // With no printer model the context behaves as for any printer that is not Korrin.
    return m_pPrinterModelData != nullptr && m_pPrinterModelData->isKorrin();
}

} // namespace quorel
