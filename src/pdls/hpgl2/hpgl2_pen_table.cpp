/*
 * Remembers the colour and width given to each pen number, so that only differences reach the
 * printer. SelectPenFor searches the shared pens, has DefinePen set one up on a miss, and then
 * selects it. Commands go out through the owning context, whose StartPage resets the table.
 */
#include "pdls/hpgl2/hpgl2_pen_table.h"

#include "pdls/hpgl2/hpgl2_context.h"
#include "pdls/last_sent.h"

namespace quorel {

void CHPGL2PenTable::Reset()
{
    m_pens.fill({});
    m_used = kFirstSharedPen;
    m_ring = kFirstSharedPen;
}

void CHPGL2PenTable::DefinePen(uint32_t index, uint32_t color, int32_t width, uint32_t what)
{
    if (index >= kNumPens) {
        return;
    }
    if ((what & kColor) != 0 && remember(m_pens[index].color, color)) {
        m_context.SetPenColor(index, color);
    }
    if ((what & kWidth) != 0 && remember(m_pens[index].width, width)) {
        m_context.SetPenWidth(index, width);
    }
    // Defining pen 9 first moves this to 10, so takePen hands out 10 next and skips the gap below.
    m_used = std::max(m_used, index + 1);
}

void CHPGL2PenTable::DefinePensFromPalette(const CPalette& palette, uint32_t firstPen)
{
    for (uint32_t i = 0; i < palette.GetNumEntries(); ++i) {
        DefinePen(firstPen + i, palette.GetEntry(i), 0, kColor);
    }
}

void CHPGL2PenTable::SelectPenFor(uint32_t color, int32_t width, uint32_t match)
{
    // Keeps a request from equalling kNoWidth, the mark of a pen without a width.
    width = std::max(width, 0);
    const auto matches = [&](const Pen& pen) {
        return ((match & kColor) == 0 || pen.color == color) && ((match & kWidth) == 0 || pen.width == width);
    };
    const auto found = std::find_if(m_pens.begin() + kFirstSharedPen, m_pens.begin() + m_used, matches);
    auto index = static_cast<uint32_t>(found - m_pens.begin());
    if (index == m_used) {
        index = takePen();
        DefinePen(index, color, width, match);
    }
    m_context.SelectPen(index);
}

uint32_t CHPGL2PenTable::takePen()
{
    // m_used is left alone here; DefinePen raises it.
    if (m_used < kNumPens) {
        return m_used;
    }
    return std::exchange(m_ring, m_ring + 1 < kNumPens ? m_ring + 1 : kFirstSharedPen);
}

} // namespace quorel
