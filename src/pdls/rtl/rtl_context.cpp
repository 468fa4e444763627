#include "pdls/rtl/rtl_context.h"

#include "pdls/last_sent.h"

#include <cstdlib>

namespace quorel {
namespace {

char signOf(int32_t distance)
{
    return distance < 0 ? '-' : '+';
}

} // namespace

CRTLContext::CRTLContext()
    : RasterContext({.language = PDL_RTL,
                     .rowOpening = "\033*b",
                     .planeLetter = 'V',
                     .lastPlaneLetter = 'W',
                     .laterBlocksKeepFirstWidth = false,
                     .endRasterOperation = "CRTLContext::EndRaster",
                     .blankRowsOperation = "CRTLContext::SendBlankBlockRows"})
{}

void CRTLContext::Reset(const _IPDLContextConfig& config)
{
    RasterContext::Reset(config);
    m_relative = false;
    m_maxRelativeStep = kDefaultMaxRelativeStep;
    m_palettePushed = false;
    InvalidatePaletteCache();
    m_sent = {};
}

void CRTLContext::EnterRTL()
{
    send("\033%1A");
    SetPatternTransparency(IsTransparent());
}

void CRTLContext::LeaveRTL(bool forget)
{
    if (forget && m_palettePushed) {
        popBlockPalette();
        m_sent.imageData = m_sent.baseImageData;
        m_sent.rasterData = {};
        InvalidatePaletteCache();
    }
}

void CRTLContext::MoveTo(Point point)
{
    const auto reachable = [&](int32_t coordinate) { return coordinate >= 0 && coordinate <= m_maxRelativeStep; };
    if (m_relative) {
        moveBy(point - GetCurrentPoint());
    } else if (reachable(point.x) && reachable(point.y)) {
        send("\033*p", point.x, 'x', point.y, 'Y');
    } else {
        send("\033*p0x0Y");
        moveBy(point);
    }
    SetCurrentPoint(point);
}

void CRTLContext::moveBy(Point distance)
{
    int64_t restX = std::abs(int64_t{distance.x});
    int64_t restY = std::abs(int64_t{distance.y});
    while (restX > 0 || restY > 0) {
        const int64_t stepX = std::min<int64_t>(restX, m_maxRelativeStep);
        const int64_t stepY = std::min<int64_t>(restY, m_maxRelativeStep);
        if (stepX == 0) {
            send("\033*p", signOf(distance.y), stepY, 'Y');
        } else if (stepY == 0) {
            send("\033*p", signOf(distance.x), stepX, 'X');
        } else {
            send("\033*p", signOf(distance.x), stepX, 'x', signOf(distance.y), stepY, 'Y');
        }
        restX -= stepX;
        restY -= stepY;
    }
}

void CRTLContext::SetCursorPosition(Point point)
{
    const auto isNear = [](int64_t coordinate, int64_t length) {
        return coordinate >= -length && coordinate <= 2 * length;
    };
    const bool nearPage = isNear(point.x, m_config.m_printableWidth) && isNear(point.y, m_config.m_printableHeight);
    MoveTo(nearPage ? point : Point{});
    send("\033*pR");
}

void CRTLContext::SetPatternTransparency(bool transparent)
{
    // Remembered only afterwards: when the command brings the printer into RTL, EnterRTL comes through here first.
    if (transparent != m_sent.patternTransparent) {
        send(transparent ? "\033*v0O" : "\033*v1O");
        m_sent.patternTransparent = transparent;
    }
}

void CRTLContext::SetSourceTransparency(bool transparent)
{
    if (remember(m_sent.sourceTransparent, transparent)) {
        send(transparent ? "\033*v0N" : "\033*v1N");
    }
}

void CRTLContext::SetLogicalOperation(uint8_t rop)
{
    send("\033*l", rop, 'O');
}

void CRTLContext::SelectPattern(int32_t pattern)
{
    if (remember(m_sent.pattern, pattern)) {
        send("\033*v", pattern, 'T');
    }
}

void CRTLContext::SetForegroundColor(uint32_t color)
{
    SelectPattern(kSolidPattern);
    if (remember(m_sent.foregroundColor, color)) {
        // The foreground is taken from a palette entry, so entry 0 is borrowed for a moment.
        PushPalette();
        send("\033*v", redOf(color), 'a', greenOf(color), 'b', blueOf(color), "c0I\033*v0S");
        PopPalette();
    }
}

void CRTLContext::SetNegativeMotion(bool on)
{
    send(on ? "\033&a1N" : "\033&a0N");
}

} // namespace quorel
