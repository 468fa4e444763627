#pragma once

#include "config/model/raster_format.h"

#include <cstddef>
#include <string_view>

namespace quorel {

// Builds a format's components from the layout letters of its planes, one letter to a bit: "RRRRRRRRGGGGGGGGBBBBBBBB",
// or "K" on each of two planes. The database and a host's raster-format document describe formats in this one way.
class PlaneLayout {
public:
    // `planesAreBitPlanes` is what a new component of a planar format starts as.
    PlaneLayout(CRasterFormat& format, size_t planeCount, bool planesAreBitPlanes);

    // False when a letter other than the filler starts a second component, or a component goes on at another
    // resolution.
    bool addPlane(std::string_view letters, uint32_t hres, uint32_t vres);

    // After the last plane.
    void finish();

private:
    bool continueComponent(bool inNewPlane, uint32_t hres, uint32_t vres);
    bool startComponent(char letter, uint32_t hres, uint32_t vres);

    CRasterFormat& m_format;
    size_t m_planeCount;
    bool m_planesAreBitPlanes;
};

} // namespace quorel
