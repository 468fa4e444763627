/*
 * Turns painted pixels into the rows that the benchmarks send, and keeps each finished page. A
 * page starts as zeroed bytes whose format and row geometry come from the layout. RGB and BGRX
 * pixels are then written side by side, while KCMY pixels are separated into inks and dithered
 * into four one-bit planes. Both ways of filling rely on the zeros. Callers get references into a
 * store that lasts as long as the program, so senders may hold on to them.
 */
#include "page.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>

namespace quorel::bench {
namespace {

CRasterFormat formatOf(Layout layout)
{
    const bool halftone = layout == Layout::KCMY;
    CRasterFormat format({}, halftone ? TPlanar::Planar : TPlanar::Interleaved, 1, {});
    // The letters of the layout's name become the components, in that order, so the name table
    // below also shapes the format: BGRX gives four components of 8 bits.
    for (const char letter : nameOf(layout)) {
        format.components.push_back({letter, halftone ? 1U : 8U, false, kResolution, kResolution});
    }
    return format;
}

void interleave(const std::vector<Colour>& pixels, Layout layout, uint8_t* out)
{
    // Pixels are written without gaps between rows, which holds only while a row is exactly its
    // width times the pixel size. For BGRX the fourth byte is stepped over and stays 0.
    for (const Colour& pixel : pixels) {
        out = layout == Layout::RGB ? std::ranges::copy(std::array{pixel.red, pixel.green, pixel.blue}, out).out
                                    : std::ranges::copy(std::array{pixel.blue, pixel.green, pixel.red}, out).out + 1;
    }
}

// Black replaces what the three inks have in common, and a random threshold places the dots.
void halftone(const std::vector<Colour>& pixels, Page& page)
{
    std::minstd_rand random;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto [red, green, blue] = pixels[i];
        // The pixel (200, 150, 100) has a lightest channel of 200 and gives the inks 55, 0, 50 and
        // 100, in the order of the planes K, C, M and Y.
        const int lightest = std::max({red, green, blue});
        const int inks[] = {255 - lightest, lightest - red, lightest - green, lightest - blue};
        const size_t x = i % kPageWidth;
        uint8_t* const row = &page.bytes[i / kPageWidth * page.geometry.rowBytes()];
        for (uint32_t plane = 0; plane < std::size(inks); ++plane) {
            // The remainder runs from 0 to 254, so an ink of 255 always sets a dot and an ink of
            // 55 does so for 55 of the 255 remainders. An ink of 0 draws no random number.
            const bool dot = inks[plane] != 0 && inks[plane] > static_cast<int>(random() % 255);
            // The leftmost pixel is the top bit: x = 10 lands in byte 1 as 0x20.
            row[page.geometry.plane(plane).offset + x / 8] |= static_cast<uint8_t>(dot ? 0x80 >> x % 8 : 0);
        }
    }
}

Page makePage(Picture picture, Layout layout)
{
    Page page{formatOf(layout), RowGeometry::of(formatOf(layout), kPageWidth).value(), {}};
    page.bytes.resize(size_t{page.geometry.rowBytes()} * kPageHeight);
    if (layout == Layout::KCMY) {
        halftone(paint(picture), page);
    } else {
        interleave(paint(picture), layout, page.bytes.data());
    }
    return page;
}

} // namespace

std::string_view nameOf(Layout layout)
{
    constexpr std::string_view kNames[] = {"RGB", "BGRX", "KCMY"};
    return kNames[static_cast<size_t>(layout)];
}

const Page& pageOf(Picture picture, Layout layout)
{
    // A map does not move its elements when others are added, so references given out earlier stay
    // valid.
    static std::map<std::pair<Picture, Layout>, Page> pages;
    const std::pair key(picture, layout);
    if (!pages.contains(key)) {
        pages.emplace(key, makePage(picture, layout));
    }
    return pages.at(key);
}

} // namespace quorel::bench
