/*
 * Paints the three test pictures into one large array of pixels. A canvas starts white and carries
 * its own random generator with the default seed, so a picture depends only on the order in which
 * the painting code draws its numbers. The drawing is laid down in layers of flat blocks, lines
 * and then labels, all through one clipping fill. The photo skips the fill and computes each
 * channel of each pixel directly. Adding, removing or reordering a random call changes everything
 * painted after it.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorel::bench {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
// Black fills four of the eight places, so about half of the lines come out black.
constexpr Colour kPens[] = {kBlack,          kBlack,        kBlack,       kBlack,
                            {128, 128, 128}, {220, 30, 40}, {0, 90, 200}, {20, 150, 60}};
constexpr Colour kFills[] = {{200, 200, 200}, {255, 230, 150}, {170, 210, 240}, {190, 225, 180}};

class Canvas {
public:
    // Both bounds included. The standard distributions differ between libraries.
    int random(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }

    // Clips to the page, which the callers rely on: lines and labels start at or run over the
    // edges, and an unclipped x would land in a neighbouring row or outside the array.
    void fill(int left, int top, int width, int height, Colour colour)
    {
        for (int y = std::max(top, 0); y < std::min(top + height, kPageHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + width, kPageWidth); ++x) {
                pixels[y * kPageWidth + x] = colour;
            }
        }
    }

    std::vector<Colour> pixels = std::vector<Colour>(size_t{kPageWidth} * kPageHeight, kWhite);

private:
    // The default seed and the output of this engine are fixed by the C++ standard, unlike the
    // results of the library's distributions.
    std::mt19937 m_random;
};

// Half of the lines are level or upright, as in a plan; the others run at any angle.
void drawLine(Canvas& canvas)
{
    const int degrees = canvas.random(0, 1) == 0 ? 90 * canvas.random(0, 3) : canvas.random(0, 359);
    const double dx = std::cos(degrees * std::numbers::pi / 180);
    const double dy = std::sin(degrees * std::numbers::pi / 180);
    const int x = canvas.random(0, kPageWidth);
    const int y = canvas.random(0, kPageHeight);
    const int thickness = canvas.random(1, 4);
    const Colour pen = kPens[canvas.random(0, std::size(kPens) - 1)];
    const int reach = canvas.random(50, 1'000);
    // The line is centred on its point and runs for twice its reach, 100 to 2,000 steps. A step
    // moves at most one pixel each way, so the stamped squares leave no gaps.
    for (int step = -reach; step < reach; ++step) {
        canvas.fill(x + static_cast<int>(std::lround(step * dx)), y + static_cast<int>(std::lround(step * dy)),
                    thickness, thickness, pen);
    }
}

// A line of letter-sized cells, each with a few strokes.
void drawLabel(Canvas& canvas)
{
    constexpr int kCellWidth = 30;
    constexpr int kCellHeight = 44;
    int x = canvas.random(0, kPageWidth);
    const int y = canvas.random(-kCellHeight, kPageHeight);
    for (int letters = canvas.random(3, 25); letters > 0; --letters, x += kCellWidth) {
        for (int stroke = 0; stroke < 5; ++stroke) {
            const bool upright = stroke % 2 == 0;
            const int width = upright ? canvas.random(2, 4) : canvas.random(4, 20);
            const int height = upright ? canvas.random(4, 36) : canvas.random(2, 4);
            // The widest stroke is 20, which leaves 30 - 6 - 20 = 4 as the upper bound, so the
            // range is never negative. Strokes end within the first 24 pixels of a cell, keeping
            // six free between letters.
            const int left = x + canvas.random(0, kCellWidth - 6 - width);
            canvas.fill(left, y + canvas.random(0, kCellHeight - height), width, height, kBlack);
        }
    }
}

void paintDrawing(Canvas& canvas)
{
    // The blocks come first so that lines and labels lie on top of them. Each call draws at most
    // one random number among its arguments, because C++ does not fix the order in which arguments
    // are evaluated.
    for (int i = 0; i < 8; ++i) {
        const int left = canvas.random(0, kPageWidth);
        const int top = canvas.random(-100, kPageHeight - 100);
        const int width = canvas.random(200, 700);
        canvas.fill(left, top, width, canvas.random(150, 500), kFills[i % std::size(kFills)]);
    }
    for (int i = 0; i < 330; ++i) {
        drawLine(canvas);
    }
    for (int i = 0; i < 170; ++i) {
        drawLabel(canvas);
    }
}

// Each channel is a slow wave across the page and another down it, so the colours drift through every hue and grey.
void paintPhoto(Canvas& canvas)
{
    constexpr int kNoise = 3;
    for (uint8_t Colour::*channel : {&Colour::red, &Colour::green, &Colour::blue}) {
        // These are pixels per radian, so a wave repeats after roughly 3,100 to 9,400 pixels
        // across, and after 940 to 2,500 rows down.
        const double across = canvas.random(500, 1'500);
        const double down = canvas.random(150, 400);
        const double phase = canvas.random(0, 100);
        // The part that runs across is the same in each row, so its sines are computed once per
        // channel.
        std::vector<double> wave(kPageWidth);
        for (int x = 0; x < kPageWidth; ++x) {
            wave[x] = 128 + 80 * std::sin(phase + x / across);
        }
        for (int y = 0; y < kPageHeight; ++y) {
            const double shade = 40 * std::cos(phase + y / down);
            for (int x = 0; x < kPageWidth; ++x) {
                // The extremes are 128 - 80 - 40 - 3 = 5 and 128 + 80 + 40 + 3 = 251, so the cast
                // to a byte stays in range. Larger amplitudes or more noise would have to keep
                // within 0 to 255.
                const double level = wave[x] + shade + canvas.random(-kNoise, kNoise);
                canvas.pixels[y * kPageWidth + x].*channel = static_cast<uint8_t>(level);
            }
        }
    }
}

} // namespace

std::string_view nameOf(Picture picture)
{
    constexpr std::string_view kNames[] = {"blank", "drawing", "photo"};
    return kNames[static_cast<size_t>(picture)];
}

std::vector<Colour> paint(Picture picture)
{
    Canvas canvas;
    if (picture == Picture::Drawing) {
        paintDrawing(canvas);
    } else if (picture == Picture::Photo) {
        paintPhoto(canvas);
    }
    // A member of a local object is not moved by itself on return; without the move, some 22
    // million pixels would be copied.
    return std::move(canvas.pixels);
}

} // namespace quorel::bench
