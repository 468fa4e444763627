// Shapes and plot control. No job uses them.
#include "pdls/hpgl2/hpgl2_context.h"

#include <cstdlib>

namespace quorel {
namespace {

// The end of a line, one unit nearer to its start on each axis that the line mostly follows.
Point shortened(Point start, Point end)
{
    const int64_t dx = int64_t{end.x} - start.x;
    const int64_t dy = int64_t{end.y} - start.y;
    // Each axis is shortened unless the other is at least twice as long, so a line near the
    // diagonal loses a unit on both. From 0,0 the end 10,8 becomes 9,7, but 10,3 becomes 9,3. A
    // line of no length passes neither test and stays as it is.
    if (std::abs(dy) < 2 * std::abs(dx)) {
        end.x += dx < 0 ? 1 : -1;
    }
    if (std::abs(dx) < 2 * std::abs(dy)) {
        end.y += dy < 0 ? 1 : -1;
    }
    return end;
}

} // namespace

void CHPGL2Context::LineTo(Point point)
{
    // Only the end of the mode takes the rectangle flag back.
    if (std::exchange(m_drawing.rectangleFlagSent, false)) {
        send(";PE");
    }
    openPolylineEncoded();
    const bool shorten = m_pixelPlacement == kGridIntersection && m_drawing.shortenLines;
    send(encodePoint(shorten ? shortened(GetCurrentPoint(), point) : point));
    SetCurrentPoint(point);
}

void CHPGL2Context::RectangleTo(Point corner)
{
    openPolylineEncoded();
    // Sets the flag and learns whether it was set already, so a run of rectangles carries the 9
    // once.
    const bool flagSent = std::exchange(m_drawing.rectangleFlagSent, true);
    send(flagSent ? "" : "9", encodePoint(corner));
    SetCurrentPoint(corner);
}

void CHPGL2Context::DrawDot(Point point)
{
    MoveTo(point);
    // On intersections a line back to the same point marks the dot; centred placement needs a
    // rectangle of one unit instead.
    if (m_pixelPlacement == kGridIntersection) {
        send(encodePoint(point));
    } else {
        command("RR1,1");
    }
}

void CHPGL2Context::FillRectangle(const Rectangle& rectangle, int32_t penWidthInDots)
{
    // Half the pen width, rounded up, keeps the stroke inside. With a pen of 3 and edges 10 and 50
    // on intersections, the fill starts at 12, ends at 47 and sends a step of 35. RR takes steps,
    // so MoveTo must come first.
    const int64_t inset = (int64_t{penWidthInDots} + 1) / 2;
    MoveTo({toCoordinate(rectangle.left + inset), toCoordinate(rectangle.top + inset)});
    const Point step = Point{farEdge(rectangle.right - inset), farEdge(rectangle.bottom - inset)} - GetCurrentPoint();
    command("RR", step.x, ',', step.y);
}

void CHPGL2Context::EdgeRectangle(const Rectangle& rectangle)
{
    MoveTo({rectangle.left, rectangle.top});
    // EA takes absolute coordinates, unlike RR, so the corner goes out without subtracting the
    // current point.
    const Point corner = Point{rectangle.right, rectangle.bottom} - Point{1, 1};
    command("EA", corner.x, ',', corner.y);
}

void CHPGL2Context::DrawBeziers(std::span<const Point> points)
{
    constexpr size_t kPointsPerCurve = 3;
    // A multiple of three, so that no curve is split between two commands.
    constexpr size_t kPointsPerCommand = 60;

    command("PD");
    for (size_t i = 0; i < points.size(); ++i) {
        const bool startsCommand = i % kPointsPerCommand == 0;
        if (startsCommand) {
            send(m_relative ? "BR" : "BZ");
        }
        const Point output = ToOutputPoint(points[i]);
        send(startsCommand ? "" : ",", output.x, ',', output.y);
        // BR measures all three points from the curve's start, so the current point may move only
        // after the third.
        if ((i + 1) % kPointsPerCurve == 0) {
            SetCurrentPoint(points[i]);
        }
    }
}

void CHPGL2Context::SetPolygonMode(PolygonMode mode)
{
    command("PM", static_cast<int32_t>(mode));
    m_polygonMode = mode;
    if (mode == PolygonMode::Open) {
        m_drawing.polygonStart = GetCurrentPoint();
    } else if (mode == PolygonMode::Closed) {
        // Closing the polygon takes the pen back to where it was opened, and the current point has
        // to follow.
        SetCurrentPoint(m_drawing.polygonStart);
    }
}

void CHPGL2Context::EdgePolygon()
{
    command("EP");
}

void CHPGL2Context::FillPolygon(int32_t method)
{
    command("FP", method);
}

void CHPGL2Context::AdvanceFrame(Size size)
{
    // The height loses a dot here because ToPlotterUnits adds one.
    command("FR", ToPlotterUnits(toCoordinate(int64_t{size.height} - 1), m_config.m_resolution));
    SetInputRelative(kTopLeft);
}

void CHPGL2Context::Replot(uint32_t copies)
{
    command("RP", copies, ';');
}

void CHPGL2Context::EndPlot()
{
    send(";BP4,0PG;");
}

} // namespace quorel
