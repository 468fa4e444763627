/*
 * Compares the HP-GL/2 text written by CHPGL2Context, its pen table and a pattern slot with
 * expected strings. A Gl2 starts a page, records the output and holds the current point itself,
 * from which relative moves and shortened lines are measured. The context remembers what it has
 * sent on the page and leaves a command out while its value stands, so expectAll builds a new Gl2
 * for each example. PE stays open across calls until another command needs it closed, which makes
 * the order of calls part of the result.
 */
#include "pdls/hpgl2/hpgl2_context.h"
#include "pdls/hpgl2/pattern_slot.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

#include <functional>

namespace quorel::test {
namespace {

using testing::ElementsAre;

// At the start of an A4 page of 300 dpi.
struct Gl2 : Recorded<CHPGL2Context> {
    Gl2() { StartPage({}); }

    void SetCurrentPoint(Point point) override { current = point; }
    Point GetCurrentPoint() const override { return current; }
    bool IsTransparent() const override { return true; }

    using CHPGL2Context::m_relative;
    Point current;
};

struct Example {
    std::function<void(Gl2&)> write;
    std::string expected;
};

void expectAll(std::initializer_list<Example> examples)
{
    for (const Example& example : examples) {
        Gl2 gl2;
        example.write(gl2);
        EXPECT_STREAM(gl2.stream(), example.expected);
    }
}

TEST(Hpgl2Context, Numbers)
{
    // The value is doubled, with 1 added for a negative one, and split into base 64 digits, lowest
    // first. Digits start at 3F and the last one at BF: 1016 becomes 2032, which is 48 + 31 * 64,
    // so 6F DE. INT32_MIN becomes 2^32 + 1, which no longer fits in 32 bits.
    const std::pair<int32_t, const char*> encoded[] = {
        {0, "BF"},     {1, "C1"},      {-1, "C2"},      {-31, "FE"},
        {32, "3F C0"}, {-32, "40 C0"}, {1016, "6F DE"}, {INT32_MIN, "40 3F 3F 3F 3F C3"}};
    for (const auto& [value, bytes] : encoded) {
        EXPECT_STREAM(CHPGL2Context::EncodeNumber(value), hex(bytes));
    }
    // Two decimals are cut off, not rounded, so 129 gives 0.12. The sign survives even when the
    // digits left are zero, as with -9.
    const std::pair<int32_t, const char*> thousandths[] = {{5000, "5.00"},   {0, "0.00"},   {129, "0.12"},
                                                           {-2500, "-2.50"}, {-9, "-0.00"}, {INT32_MIN, "-2147483.64"}};
    for (const auto& [value, text] : thousandths) {
        EXPECT_EQ(CHPGL2Context::FormatThousandths(value), text);
    }
    // An inch has 1016 plotter units, which 299 dots at 300 dpi already reach. The extremes stay
    // at the limits of int32_t instead of wrapping.
    const std::pair<int32_t, int32_t> plotterUnits[] = {
        {299, 1016}, {0, 3}, {-1, -7}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (const auto& [dots, units] : plotterUnits) {
        EXPECT_EQ(CHPGL2Context::ToPlotterUnits(dots, 300), units);
    }
}

TEST(Hpgl2Context, APlotBeginsInThesePieces)
{
    Gl2 gl2;
    gl2.BeginPlot("Map", 2);
    // The size must be set before SetupPage, which writes PS with the height first. The height of
    // 1016 is below the width of 2032, hence RO180.
    gl2.SetExplicitPlotSize({599, 300});
    gl2.SetupPage();
    EXPECT_THAT(gl2.chunks, ElementsAre("BP5,1", ",2,2", ",1,\"", "Map", "\"", "INWU0", "NP256", "PS1016,2032", "RO180",
                                        "SC;IP0", ",0,1016,-1016", "IR0,100", "SC0,300", ",0,300"));
    EXPECT_EQ(gl2.lastLanguage, PDL_HPGL2);
}

TEST(Hpgl2Context, ACommandIsLeftOutWhileThePrinterHasItsValueOnThisPage)
{
    const Example examples[] = {
        {[](Gl2& g) {
             g.SetInputP1P2({1, 2}, {3, 4});
         },
         "SC;IP1,2,3,4"},
        {[](Gl2& g) { g.SetScale(9, 1, 3, 2); }, "SC1,9,2,3"},
        {[](Gl2& g) { g.SetScale(5, 5, 2, 3); }, "SC"},
        {[](Gl2& g) {
             // Coordinates go out with y first, and the far edges are made inclusive: 30 becomes
             // 29. INT32_MIN stays as it is, because one less would overflow.
             g.SetInputWindow({1, 2, 30, INT32_MIN});
         },
         "IW2,1,-2147483648,29"},
        {[](Gl2& g) { g.SetLineEnds(1); }, "LA1,1"},
        {[](Gl2& g) { g.SetLineJoins(1); }, "LA2,1"},
        {[](Gl2& g) { g.SetMiterLimit(1500); }, "LA3,1.50"},
        // Only mode 1 keeps the window's far edges.
        {[](Gl2& g) { g.SetPixelPlacement(7, true); }, "PP1IW-1001,-1001,-1001,-1001"},
        {[](Gl2& g) { g.SetTransparency(false); }, "TR0"},
        {[](Gl2& g) { g.SelectPen(1); }, "PE:\xC1"},
        {[](Gl2& g) { g.SetScreenedVectors(1, 50); }, "SV1,50;"},
        {[](Gl2& g) { g.SetFillType(10, 50); }, "FT10,50;"},
        {[](Gl2& g) { g.SetChordTolerance(3); }, "CT1"},
        {[](Gl2& g) { g.GetPenTable().DefinePenOne(0x030201); }, "PC1,1,2,3"},
    };
    for (const Example& example : examples) {
        Gl2 gl2;
        example.write(gl2);
        // The repeat must write nothing, while the new page makes the context forget its values.
        // Three writes therefore give the expected text exactly twice.
        example.write(gl2);
        gl2.StartPage({});
        example.write(gl2);
        EXPECT_STREAM(gl2.stream(), example.expected + example.expected);
    }
}

TEST(Hpgl2Context, APageTakesForGrantedValuesThatNoPageSetUpSends)
{
    expectAll({
        {[](Gl2& g) {
             // These are the values a new page starts with, so passing them in counts as no change
             // and sends nothing.
             g.SetInputWindow({-1001, -1001, -1000, -1000});
             g.SetInputP1P2({-1000, -1000}, {-1000, -1000});
             g.SetScale(-1000, -1000, -1000, -1000);
             g.SetLineEnds(-1);
             g.SetLineJoins(-1);
             g.SelectPen(256);
         },
         ""},
        {[](Gl2& g) { g.SetPixelPlacement(1, true); }, "PP1IW-1001,-1001,-1000,-1000"},
        {[](Gl2& g) {
             g.SetInputWindow({0, 0, 10, 20});
             g.StartPage({});
             // The window of the earlier page is forgotten, so PP1 is followed by the starting
             // window and not by 0,0,20,10.
             g.SetPixelPlacement(1, true);
         },
         "IW0,0,19,9PP1IW-1001,-1001,-1000,-1000"},
    });
}

TEST(Hpgl2Context, PolylineEncodedModeLastsUntilAnotherCommand)
{
    Gl2 gl2;
    gl2.MoveTo({1, 2});
    gl2.m_relative = true;
    // From 1,2 to 0,3 is written as -1,1. Only the coordinates inside PE become relative; AC below
    // keeps its absolute 0,3.
    gl2.MoveTo({0, 3});
    gl2.SetAnchorCorner({0, 3});
    gl2.RectangleTo({1, 4});
    gl2.RectangleTo({2, 5});
    // A line cannot continue the rectangle mode opened by 9, so PE is closed and opened again. The
    // distance of 3 is shortened to 2.
    gl2.LineTo({5, 5});
    gl2.PageEject();
    EXPECT_THAT(gl2.chunks, ElementsAre("PE", "<=\xC1\xC3", "<\xC2\xC1", ";", "AC0,3", "PE", "9\xC1\xC1", "\xC1\xC1",
                                        ";PE", "\xC3\xBF", ";", "PG;"));
}

TEST(Hpgl2Context, Shapes)
{
    const std::string origin = "PE<=\xBF\xBF";
    expectAll({
        {[](Gl2& g) {
             // Shortening takes one dot off the longer axis, so 4,2 is written as 3,2. On a
             // diagonal both axes lose one, as -3,-3 shows below.
             g.LineTo({4, 2});
         },
         "PE=\xC5\xC3"},
        {[](Gl2& g) {
             g.LineTo({-3, -3});
         },
         "PE=\xC4\xC4"},
        {[](Gl2& g) {
             g.SetLineShortening(false), g.LineTo({4, 2});
         },
         "PE=\xC7\xC3"},
        {[](Gl2& g) { g.DrawDot({}); }, origin + "=\xBF\xBF"},
        {[](Gl2& g) { g.SetPixelPlacement(1, false), g.DrawDot({}); }, "PP1" + origin + ";RR1,1"},
        {[](Gl2& g) {
             // The start is clipped to 0,0 and the reduction of 3 is taken from both sides: 30 - 3
             // = 27 and 20 - 3 = 17, height first.
             g.FillRectangle({-2, -2, 20, 30}, 3);
         },
         origin + ";RR27,17"},
        {[](Gl2& g) {
             g.EdgeRectangle({0, 0, 20, 30});
         },
         origin + ";EA29,19"},
        {[](Gl2& g) { g.EdgePolygon(), g.FillPolygon(1), g.Replot(2), g.EndPlot(); }, "EPFP1RP2;;BP4,0PG;"},
        {[](Gl2& g) {
             g.AdvanceFrame({50, 300});
         },
         "FR1016IR0,100"},
    });
}

TEST(Hpgl2Context, APolygonOfCurvesEndsWhereItBegan)
{
    std::vector<Point> points;
    std::string expected = "PM0SP3PDBR";
    for (int32_t i = 1; i <= 63; ++i) {
        points.push_back({10 + i, 10});
        // Each curve takes three points, relative to where the curve starts, so the numbers repeat
        // as 1, 2, 3. A command holds 20 curves, and point 61 therefore opens a new BR.
        expected += (i == 1 ? "" : i == 61 ? "BR" : ",") + std::to_string((i - 1) % 3 + 1) + ",0";
    }
    Gl2 gl2;
    gl2.current = {10, 10};
    gl2.m_relative = true;
    gl2.SetPolygonMode(CHPGL2Context::PolygonMode::Open);
    gl2.SelectPen(3);
    gl2.DrawBeziers(points);
    gl2.SetPolygonMode(CHPGL2Context::PolygonMode::Closed);
    EXPECT_EQ(gl2.stream(), expected + "PM2");
    // The curves end at 73,10, but closing the polygon puts the current point back to where it was
    // opened.
    EXPECT_EQ(gl2.current, (Point{10, 10}));
}

TEST(Hpgl2Context, PensFillsAndLineTypes)
{
    using enum CHPGL2Context::DashPattern;
    static constexpr int32_t kDashes[] = {6, 2};
    static constexpr uint32_t kColors[] = {1, 2};
    // A colour that already has a pen only needs that pen selected again. Pens end at 255, so a
    // palette of two colours placed from there defines one pen. A dash pattern is not sent twice
    // when only its length changes, and a gap comes first by way of a dash of length 0.
    expectAll({
        {[](Gl2& g) { g.SetFillType(2, 0), g.SetSolidFill(0xFF, 254); }, "FT2,0;FTPC2,255,0,0PW300.00,2PE:\xC3"},
        {[](Gl2& g) { g.SetSolidFill(1, -1), g.SetSolidFill(2, -1), g.SetSolidFill(1, -1); },
         "PC2,1,0,0PE:\xC3;PC3,2,0,0PE:\xC5:\xC3"},
        {[](Gl2& g) { g.GetPenTable().DefinePensFromPalette(CPalette(kColors, 2), 255); }, "PC255,1,0,0"},
        {[](Gl2& g) { g.SetDashedLine(DashFirst, kDashes, 800), g.SetDashedLine(DashFirst, kDashes, 900); },
         "UL5,6,2LT5,0.80,1LT5,0.90,1"},
        {[](Gl2& g) { g.SetDashedLine(GapFirst, kDashes, 800), g.SetSolidLine(); }, "UL6,0,6,2LT6,0.80,1LT"},
    });
}

TEST(Hpgl2PenTable, ReusesPensInTurnOnceAllAreTaken)
{
    Gl2 gl2;
    // Pens 2 to 255 give 254 places, so colour 254 takes pen 2 again. Two full turns and one more
    // colour show that the reuse keeps its order.
    for (uint32_t color = 0; color < 2 * 254 + 1; ++color) {
        gl2.take();
        gl2.GetPenTable().SelectPenFor(color, 0, CHPGL2PenTable::kColor);
        ASSERT_THAT(gl2.stream(), testing::HasSubstr("PC" + std::to_string(2 + color % 254) + ","));
    }
}

TEST(PatternSlot, GivesEachColourAnIndexWhileThereIsRoom)
{
    _TPatternSlotData slot;
    ASSERT_TRUE(slot.Init(1, 0, 0, 8));
    // Indices 2 to 254 are handed out in order of arrival, and a known colour keeps its index:
    // 1005 was the sixth and has 7. Once they are used up, a new colour gets an index already in
    // use.
    for (uint32_t color = 0; color < 253; ++color) {
        ASSERT_EQ(slot.MapColor(1000 + color), 2 + color);
    }
    EXPECT_EQ(slot.MapColor(1005), 7U);
    EXPECT_EQ(slot.MapColor(5), 2U);

    ASSERT_TRUE(slot.Init(1, 0, 0, 1));
    EXPECT_EQ(slot.MapColor(1005), 0U);
    EXPECT_FALSE(slot.Init(1, 0, 0, 4));
}

} // namespace
} // namespace quorel::test
