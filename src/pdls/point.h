// Positions on the page, in printer dots, as the GL/2 and RTL writers share them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quorel {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Size&) const = default;
};

struct Rectangle {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    bool operator==(const Rectangle&) const = default;
};

// Coordinates are worked out in 64 bits; a result that does not fit becomes the nearest one that does.
constexpr int32_t toCoordinate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr Point operator-(Point a, Point b)
{
    return {toCoordinate(int64_t{a.x} - b.x), toCoordinate(int64_t{a.y} - b.y)};
}

} // namespace quorel
