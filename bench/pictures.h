// What the benchmarks print: a strip 36 inches wide at 600 dpi, the same on every run and every machine.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorel::bench {

inline constexpr int kPageWidth = 21'600;
inline constexpr int kPageHeight = 1'024;
inline constexpr uint32_t kResolution = 600;

enum class Picture {
    Blank,
    Drawing, // white, about a tenth inked: thin lines in all directions, text-like specks, a few flat fills
    Photo,   // smooth gradients with a few levels of noise
};

inline constexpr Picture kPictures[] = {Picture::Blank, Picture::Drawing, Picture::Photo};

struct Colour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

std::string_view nameOf(Picture picture);

// Row after row, from the top.
std::vector<Colour> paint(Picture picture);

} // namespace quorel::bench
