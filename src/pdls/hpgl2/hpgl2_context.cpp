/*
 * Turns page set-up, state changes and moves into GL/2 text. StartPage stores the layout, derives
 * plot size and rotation, and resets what is remembered as sent; afterwards several setters write
 * only a value that differs from the remembered one. Commands that go through command() first
 * close an open Polyline Encoded run, while MoveTo opens one and leaves it open for the points
 * after it. The current point and the transparency belong to the derived class and are reached
 * through virtual calls.
 */
#include "pdls/hpgl2/hpgl2_context.h"

#include "config/model/length.h"
#include "pdls/last_sent.h"

#include <cstdlib>

namespace quorel {
namespace {

// A plotter unit is 0.025 mm, and 25.4 / 0.025 gives 1016.
constexpr int32_t kPlotterUnitsPerInch = 1016;

} // namespace

CHPGL2Context::CHPGL2Context() : m_pPenTable(std::make_unique<CHPGL2PenTable>(*this)) {}

// The qualified call stays in this class, so a derived StartPage does not run at job start.
bool CHPGL2Context::StartJob(const _IPDLContextConfig& config)
{
    return CHPGL2Context::StartPage(config);
}

bool CHPGL2Context::StartPage(const _IPDLContextConfig& config)
{
    // Must come before setPlotSize, which reads the resolution from m_config and not from the
    // argument.
    m_config = static_cast<const PageLayout&>(config);
    setPlotSize({static_cast<int32_t>(config.m_printableWidth), static_cast<int32_t>(config.m_printableHeight)});
    m_relative = false;
    m_pixelPlacement = kGridIntersection;
    m_peOpen = false;
    m_polygonMode = PolygonMode::Closed;
    m_pPenTable->Reset();
    m_sent = {};
    m_drawing = {};
    return true;
}

void CHPGL2Context::EnterHPGL2()
{
    send("\033%1B");
    // The setting is shared with the RTL writer and may have changed since GL/2 was last active.
    SetTransparency(IsTransparent());
}

// Writes no escape sequence. An open PE has to end here, or the printer would read the next bytes
// as coordinates.
void CHPGL2Context::LeaveHPGL2()
{
    ClosePolylineEncoded();
}

void CHPGL2Context::ClosePolylineEncoded()
{
    if (m_peOpen) {
        send(';');
        m_peOpen = false;
        m_drawing.rectangleFlagSent = false;
    }
}

// Three copies of "Plan" give BP5,1,2,3,1,"Plan"INWU0NP256. IN puts the printer back to its
// defaults without touching m_sent, so this belongs ahead of the remembered setters.
void CHPGL2Context::BeginPlot(std::string_view title, uint32_t copies)
{
    send("BP5,1");
    if (copies > 1) {
        send(",2,", copies);
    }
    if (!title.empty()) {
        send(",1,\"");
        Send(bytesOf(title), PDL_HPGL2);
        send('"');
    }
    send("INWU0");
    send("NP", CHPGL2PenTable::GetNumPens());
}

void CHPGL2Context::SetQualityLevel(int32_t value)
{
    send("QL", value);
}

void CHPGL2Context::SetExplicitPlotSize(Size size)
{
    // ToPlotterUnits adds a dot on both axes. Taking one from the height beforehand makes the
    // height exact: 600 dots at 600 dpi become 1016 units.
    setPlotSize({size.width, toCoordinate(int64_t{size.height} - 1)});
}

void CHPGL2Context::SetupPage()
{
    const auto dotsPerInch = static_cast<int32_t>(m_config.m_resolution);
    SendPlotSize();
    SetRotation();
    // P1 and P2 span one inch, with y negative so that user y grows downwards. IR then moves P1 to
    // the top left and P2 follows. Scaling comes last because SetInputP1P2 turns it off with SC;.
    SetInputP1P2({0, 0}, {kPlotterUnitsPerInch, -kPlotterUnitsPerInch});
    SetInputRelative(kTopLeft);
    SetScale(0, dotsPerInch, 0, dotsPerInch);
}

void CHPGL2Context::SendPlotSize()
{
    send("PS", static_cast<uint32_t>(m_plotSize.height), ',', static_cast<uint32_t>(m_plotSize.width));
}

void CHPGL2Context::SetRotation()
{
    // Zero lasts only until the first setPlotSize, which picks 90 or 180.
    if (m_rotation != 0) {
        send("RO", m_rotation);
    }
}

void CHPGL2Context::SetInputP1P2(Point p1, Point p2)
{
    if (remember(m_sent.p1p2, std::pair(p1, p2))) {
        command("SC;IP", p1.x);
        send(',', p1.y, ',', p2.x, ',', p2.y);
    }
}

void CHPGL2Context::SetInputRelative(Point p1, std::optional<Point> p2)
{
    command("IR", p1.x, ',', p1.y);
    if (p2) {
        send(',', p2->x, ',', p2->y);
    }
}

void CHPGL2Context::SetScale(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    if (!remember(m_sent.scale, std::array{xmin, xmax, ymin, ymax})) {
        return;
    }
    // The printer takes each pair smallest first.
    if (xmin > xmax) {
        std::swap(xmin, xmax);
    }
    if (ymin > ymax) {
        std::swap(ymin, ymax);
    }
    // An empty range cannot be scaled to, so a bare SC turns scaling off.
    if (xmin == xmax || ymin == ymax) {
        command("SC");
        return;
    }
    command("SC", xmin, ',', xmax);
    send(',', ymin, ',', ymax);
}

void CHPGL2Context::EnableCutter(SettingIndex cutter)
{
    // Any parameter switches the cutter off.
    if (cutter == OnOff::On) {
        send("EC");
    } else if (cutter == OnOff::Off) {
        send("EC1");
    }
}

void CHPGL2Context::SetMergeControl(uint8_t rop)
{
    command("MC1,", rop);
}

void CHPGL2Context::MoveTo(Point point)
{
    openPolylineEncoded();
    m_drawing.rectangleFlagSent = false;
    // Encoded before the current point changes, since a relative step is measured from the old
    // one. The '<' makes this a move with the pen up.
    send('<', encodePoint(point));
    SetCurrentPoint(point);
}

void CHPGL2Context::SetAnchorCorner(Point point)
{
    command("AC", point.x, ',', point.y);
}

void CHPGL2Context::SetInputWindow(const Rectangle& window)
{
    if (remember(m_sent.inputWindow, window)) {
        sendInputWindow(window);
    }
}

void CHPGL2Context::sendInputWindow(const Rectangle& window)
{
    command("IW", window.left, ',', window.top);
    send(',', farEdge(window.right), ',', farEdge(window.bottom));
}

void CHPGL2Context::SetLineEnds(int32_t value)
{
    if (remember(m_sent.lineEnds, value)) {
        command("LA1,", value);
    }
}

void CHPGL2Context::SetLineJoins(int32_t value)
{
    if (remember(m_sent.lineJoins, value)) {
        command("LA2,", value);
    }
}

void CHPGL2Context::SetMiterLimit(int32_t thousandths)
{
    if (remember(m_sent.miterLimit, thousandths)) {
        command("LA3,", FormatThousandths(thousandths));
    }
}

void CHPGL2Context::SetPixelPlacement(int32_t mode, bool refreshWindow)
{
    if (!remember(m_pixelPlacement, mode)) {
        return;
    }
    command(mode == kGridIntersection ? "PP0" : "PP1");
    // The window's far edges move with the mode.
    if (refreshWindow) {
        // Sent directly because SetInputWindow would find the same window remembered and write
        // nothing. It needs a window set earlier on this page; until then m_sent holds only the
        // placeholder.
        sendInputWindow(m_sent.inputWindow);
    }
}

void CHPGL2Context::SetTransparency(bool on)
{
    // Remembered only afterwards: when the command brings the printer into GL/2, EnterHPGL2 comes through here first.
    if (on != m_sent.transparent) {
        command(on ? "TR1" : "TR0");
        m_sent.transparent = on;
    }
}

void CHPGL2Context::PageEject()
{
    command("PG;");
}

std::string CHPGL2Context::EncodeNumber(int32_t value)
{
    // Base 64, lowest digit first, with the sign in the lowest bit.
    constexpr int64_t kBase = 64;
    constexpr int64_t kDigitZero = 63;
    constexpr int64_t kLastDigitZero = 191;

    std::string digits;
    // Widened to 64 bits so that the lowest int32_t can be negated and doubled. For 100, rest is
    // 200, which gives bytes 71 and 194; -1 gives the single byte 194, and 0 gives 191.
    int64_t rest = 2 * std::abs(int64_t{value}) + (value < 0 ? 1 : 0);
    for (; rest >= kBase; rest /= kBase) {
        digits += static_cast<char>(kDigitZero + rest % kBase);
    }
    digits += static_cast<char>(kLastDigitZero + rest);
    return digits;
}

std::string CHPGL2Context::FormatThousandths(int32_t value)
{
    // -1255 becomes 125 hundredths and prints as -1.25; the sign is written apart so that it
    // survives when the whole part is 0.
    const int64_t hundredths = std::abs(int64_t{value}) / 10;
    const CommandText text(value < 0 ? "-" : "", hundredths / 100, '.', hundredths / 10 % 10, hundredths % 10);
    return {text.bytes().begin(), text.bytes().end()};
}

int32_t CHPGL2Context::ToPlotterUnits(int32_t dots, uint32_t resolution)
{
    // The extra dot goes away from zero: 599 dots at 600 dpi give 1016 units, and 0 dots count as
    // one.
    const int64_t oneDotLonger = int64_t{dots} + (dots < 0 ? -1 : 1);
    return toCoordinate(convertLength(oneDotLonger, resolution, kPlotterUnitsPerInch));
}

void CHPGL2Context::setPlotSize(Size dots)
{
    const uint32_t resolution = m_config.m_resolution;
    m_plotSize = {ToPlotterUnits(dots.width, resolution), ToPlotterUnits(dots.height, resolution)};
    // A square plot counts as tall and gets 90.
    m_rotation = m_plotSize.height >= m_plotSize.width ? 90 : 180;
}

void CHPGL2Context::openPolylineEncoded()
{
    if (!m_peOpen) {
        send("PE");
        m_peOpen = true;
    }
}

Point CHPGL2Context::ToOutputPoint(Point point) const
{
    return m_relative ? point - GetCurrentPoint() : point;
}

std::string CHPGL2Context::encodePoint(Point point) const
{
    const Point output = ToOutputPoint(point);
    return (m_relative ? "" : "=") + EncodeNumber(output.x) + EncodeNumber(output.y);
}

int32_t CHPGL2Context::farEdge(int64_t edge) const
{
    // A right edge of 100 is sent as 99 on grid intersections and as 100 when centred.
    return toCoordinate(m_pixelPlacement == kGridCentered ? edge : edge - 1);
}

} // namespace quorel
