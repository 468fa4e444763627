// Pens, fills and line types. No job uses them.
#include "config/model/length.h"
#include "pdls/hpgl2/hpgl2_context.h"
#include "pdls/last_sent.h"
#include "pdls/rgb.h"

namespace quorel {

void CHPGL2Context::SelectPen(uint32_t pen)
{
    if (!remember(m_drawing.pen, pen)) {
        return;
    }
    // Within encoded polyline data a colon selects the pen, so no SP has to interrupt the polygon.
    if (m_polygonMode == PolygonMode::Closed) {
        openPolylineEncoded();
        send(':', EncodeNumber(toCoordinate(pen)));
    } else {
        command("SP", pen);
    }
}

void CHPGL2Context::SetPenColor(uint32_t pen, uint32_t color)
{
    command("PC", pen, ',', redOf(color));
    send(',', greenOf(color), ',', blueOf(color));
}

void CHPGL2Context::SetPenWidth(uint32_t pen, int32_t width)
{
    const int64_t dots = toCoordinate(TenthsMmToDots(width, m_config.m_resolution));
    // The width is in whole dots before it is scaled for FormatThousandths: 3 dots are passed as
    // 3000. The 64-bit type keeps the multiplication from overflowing.
    command("PW", FormatThousandths(toCoordinate(dots * 1000)), ',', pen);
}

void CHPGL2Context::SetScreenedVectors(int32_t type, int32_t option)
{
    // Type and option are compared as a pair, so a change in either sends the command again.
    if (!remember(m_drawing.screenedVectors, std::pair(type, option))) {
        return;
    }
    if (type == kSolidVectors) {
        command("SV");
    } else {
        command("SV", type, ',', option, ';');
    }
}

void CHPGL2Context::SetFillType(int32_t type, int32_t option)
{
    if (!remember(m_drawing.fillType, std::pair(type, option))) {
        return;
    }
    if (type == kSolidFill) {
        command("FT");
    } else {
        command("FT", type, ',', option, ';');
    }
}

void CHPGL2Context::SetSolidFill(uint32_t color, int32_t width)
{
    SetFillType(kSolidFill, 0);
    // A negative width asks for a pen by color alone; 0 still counts as a width.
    m_pPenTable->SelectPenFor(color, width, width < 0 ? CHPGL2PenTable::kColor : CHPGL2PenTable::kColorAndWidth);
}

void CHPGL2Context::DefineRasterFill(int32_t index, Size size, Bytes pens)
{
    command("RF", index, ',', size.width, ',', size.height);
    for (const uint8_t pen : pens) {
        send(',', pen);
    }
}

void CHPGL2Context::SetSolidLine()
{
    if (remember(m_drawing.dashed, false)) {
        command("LT");
    }
}

void CHPGL2Context::SetDashedLine(DashPattern pattern, std::span<const int32_t> lengths, int32_t patternThousandths)
{
    constexpr size_t kMaxLengths = 20;
    const bool gapFirst = pattern == DashPattern::GapFirst;
    const int32_t userType = gapFirst ? 6 : 5;

    // The cut comes before the comparison, so patterns that differ only after the twentieth length
    // count as equal.
    lengths = lengths.first(std::min(lengths.size(), kMaxLengths));
    // Each pattern kind has its own line type, 6 or 5, and its own remembered lengths, so
    // switching between them needs no new UL.
    if (remember(m_drawing.dashLengths[gapFirst ? 1 : 0], std::vector(lengths.begin(), lengths.end()))) {
        // A first dash of length 0 turns the first real length into a gap: 30 and 70 go out as
        // 6,0,30,70.
        command("UL", userType, gapFirst ? ",0" : "");
        for (const int32_t length : lengths) {
            send(',', length);
        }
    }
    command("LT", userType, ',', FormatThousandths(patternThousandths), ",1");
    // Set without a comparison, since LT goes out on every call; the next SetSolidLine then knows
    // that it has a pattern to end.
    m_drawing.dashed = true;
}

void CHPGL2Context::SetChordTolerance(int32_t mode)
{
    if (remember(m_drawing.chordTolerance, mode)) {
        command(mode == 0 ? "CT0" : "CT1");
    }
}

} // namespace quorel
