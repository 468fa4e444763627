#pragma once

#include "pdls/command_text.h"
#include "pdls/hpgl2/hpgl2_pen_table.h"
#include "pdls/pdl_context.h"
#include "pdls/point.h"
#include "pdls/settings.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorel {

// Writes the GL/2 commands of a page, back to back without separators. Moves and lines are Polyline Encoded: that
// mode opens with the first of them and lasts until another command closes it.
class CHPGL2Context : public IPDLContext {
public:
    using _THPGL2ContextConfig = PageLayout;

    // Pixel placement. On the grid's intersections, an area includes its right and bottom edges.
    static constexpr int32_t kGridIntersection = 0;
    static constexpr int32_t kGridCentered = 1;

    static constexpr int32_t kDefaultMiterLimit = 5000;

    CHPGL2Context();

    bool StartJob(const _IPDLContextConfig& config) override;
    bool StartPage(const _IPDLContextConfig& config) override;

    // The driver keeps these for both the GL/2 and the RTL writer.
    virtual void SetCurrentPoint(Point point) = 0;
    virtual Point GetCurrentPoint() const = 0;
    virtual bool IsTransparent() const = 0;

    void EnterHPGL2();
    void LeaveHPGL2();
    void ClosePolylineEncoded();

    void BeginPlot(std::string_view title, uint32_t copies);
    void SetQualityLevel(int32_t value);
    // Takes the place of the printable size. Writes nothing.
    void SetExplicitPlotSize(Size size);
    // Makes one user unit one dot, with the origin at the top left.
    void SetupPage();
    void SendPlotSize();
    void SetRotation();
    void SetInputP1P2(Point p1, Point p2);
    void SetInputRelative(Point p1, std::optional<Point> p2 = std::nullopt);
    void SetScale(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax);
    void EnableCutter(SettingIndex cutter);
    void SetMergeControl(uint8_t rop);
    void MoveTo(Point point);
    void SetAnchorCorner(Point point);
    void SetInputWindow(const Rectangle& window);
    void SetLineEnds(int32_t value);
    void SetLineJoins(int32_t value);
    void SetMiterLimit(int32_t thousandths);
    void SetPixelPlacement(int32_t mode, bool refreshWindow);
    void SetTransparency(bool on);
    void PageEject();

    static std::string EncodeNumber(int32_t value);
    // With two decimals; the third is dropped.
    static std::string FormatThousandths(int32_t value);
    static int32_t ToPlotterUnits(int32_t dots, uint32_t resolution);

    // Pens, fills and line types, which no job uses: hpgl2_attributes.cpp. Pen widths are in tenths of a millimetre.
    enum class DashPattern : int32_t { DashFirst = 4, GapFirst = 5 };

    CHPGL2PenTable& GetPenTable() { return *m_pPenTable; }
    void SelectPen(uint32_t pen);
    void SetPenColor(uint32_t pen, uint32_t color);
    void SetPenWidth(uint32_t pen, int32_t width);
    void SetScreenedVectors(int32_t type, int32_t option);
    void SetFillType(int32_t type, int32_t option);
    // With a negative width, a pen of any width will do.
    void SetSolidFill(uint32_t color, int32_t width);
    void DefineRasterFill(int32_t index, Size size, Bytes pens);
    void SetSolidLine();
    // Of the dash and gap lengths, the first 20 count.
    void SetDashedLine(DashPattern pattern, std::span<const int32_t> lengths, int32_t patternThousandths);
    void SetChordTolerance(int32_t mode);
    void SetLineShortening(bool on) { m_drawing.shortenLines = on; }

    // Shapes and plot control, which no job uses either: hpgl2_drawing.cpp.
    enum class PolygonMode : int32_t { Open = 0, CloseSubpolygon = 1, Closed = 2 };

    virtual void LineTo(Point point);
    // From the current point to the opposite corner, Polyline Encoded.
    void RectangleTo(Point corner);
    void DrawDot(Point point);
    void FillRectangle(const Rectangle& rectangle, int32_t penWidthInDots);
    void EdgeRectangle(const Rectangle& rectangle);
    // Three points to a curve: two control points and the end.
    void DrawBeziers(std::span<const Point> points);
    void SetPolygonMode(PolygonMode mode);
    void EdgePolygon();
    void FillPolygon(int32_t method);
    void AdvanceFrame(Size size);
    void Replot(uint32_t copies);
    void EndPlot();

protected:
    bool hasInputWindow(const Rectangle& window) const { return m_sent.inputWindow == window; }

    bool m_relative = false; // points are sent as steps from the current point

private:
    // Where IR puts P1, in percent of the plot: the top left corner.
    static constexpr Point kTopLeft{0, 100};
    static constexpr int32_t kSolidVectors = 0;
    static constexpr int32_t kSolidFill = 1;

    // A page starts with values that no page set-up sends, so that its first call of each goes out.
    static constexpr Rectangle kNoInputWindow{.top = -1001, .left = -1001, .bottom = -1000, .right = -1000};
    static constexpr Point kNoInputPoint{-1000, -1000};
    static constexpr int32_t kNoScale = -1000;
    static constexpr int32_t kNoLineAttribute = -1;
    static constexpr uint32_t kNoPen = CHPGL2PenTable::GetNumPens();

    // What the printer has been told on this page, or takes for granted.
    struct LastSent {
        Rectangle inputWindow = kNoInputWindow;
        std::pair<Point, Point> p1p2{kNoInputPoint, kNoInputPoint};
        std::array<int32_t, 4> scale{kNoScale, kNoScale, kNoScale, kNoScale};
        int32_t lineEnds = kNoLineAttribute;
        int32_t lineJoins = kNoLineAttribute;
        int32_t miterLimit = kDefaultMiterLimit;
        bool transparent = true;
    };

    // The same for the operations that no job uses.
    struct DrawingState {
        uint32_t pen = kNoPen;
        std::pair<int32_t, int32_t> screenedVectors{kSolidVectors, 0};
        std::pair<int32_t, int32_t> fillType{kSolidFill, 0};
        std::array<std::optional<std::vector<int32_t>>, 2> dashLengths; // one for each DashPattern
        bool dashed = false;
        int32_t chordTolerance = 0;
        bool shortenLines = true;
        bool rectangleFlagSent = false; // inside the open PE
        Point polygonStart;
    };

    template <typename... Pieces>
    void send(const Pieces&... pieces)
    {
        Send(CommandText(pieces...).bytes(), PDL_HPGL2);
    }

    // Starts a command outside Polyline Encoded mode.
    template <typename... Pieces>
    void command(const Pieces&... pieces)
    {
        ClosePolylineEncoded();
        send(pieces...);
    }

    void setPlotSize(Size dots);
    void openPolylineEncoded();
    void sendInputWindow(const Rectangle& window);
    Point ToOutputPoint(Point point) const;
    // The point as Polyline Encoded mode wants it, with the flag for absolute coordinates.
    std::string encodePoint(Point point) const;
    // The coordinate to send for a right or bottom edge that is itself to stay clear.
    int32_t farEdge(int64_t edge) const;

    _THPGL2ContextConfig m_config;
    Size m_plotSize; // plotter units
    int32_t m_rotation = 0;
    int32_t m_pixelPlacement = kGridIntersection;
    bool m_peOpen = false;
    PolygonMode m_polygonMode = PolygonMode::Closed;
    std::unique_ptr<CHPGL2PenTable> m_pPenTable;
    LastSent m_sent;
    DrawingState m_drawing;
};

} // namespace quorel
