#include "config/model/plane_layout.h"

#include <algorithm>

namespace quorel {

PlaneLayout::PlaneLayout(CRasterFormat& format, size_t planeCount, bool planesAreBitPlanes)
    : m_format(format), m_planeCount(planeCount), m_planesAreBitPlanes(planesAreBitPlanes)
{
    if (planeCount > 0) {
        m_format.planar = planeCount > 1 ? TPlanar::Planar : TPlanar::Interleaved;
    }
}

bool PlaneLayout::addPlane(std::string_view letters, uint32_t hres, uint32_t vres)
{
    for (size_t i = 0; i < letters.size(); ++i) {
        const bool continues = !m_format.components.empty() && m_format.components.back().letter == letters[i];
        if (!(continues ? continueComponent(i == 0, hres, vres) : startComponent(letters[i], hres, vres))) {
            return false;
        }
        ++m_format.components.back().bits;
    }
    return true;
}

void PlaneLayout::finish()
{
    // A lone ink on a lone plane is a planar format with nothing beside it.
    if (m_planeCount == 1 && m_format.components.size() == 1 && m_format.IsNonIndexed()) {
        m_format.planar = TPlanar::Planar;
        m_format.components.front().bitPlaneMajor = m_format.components.front().bits < 2;
    }
}

bool PlaneLayout::continueComponent(bool inNewPlane, uint32_t hres, uint32_t vres)
{
    _TRasterComponentData& component = m_format.components.back();
    if (m_format.IsPlanar()) {
        component.bitPlaneMajor = inNewPlane;
    }
    return component.hres == hres && component.vres == vres;
}

bool PlaneLayout::startComponent(char letter, uint32_t hres, uint32_t vres)
{
    auto& components = m_format.components;
    if (letter != kFillerLetter && std::ranges::count(components, letter, &_TRasterComponentData::letter) != 0) {
        // The empty component keeps a reader that goes on after the failure from holding a format that looks whole.
        components.emplace_back();
        return false;
    }
    components.push_back({letter, 0, m_format.IsPlanar() && m_planesAreBitPlanes, hres, vres});
    return true;
}

} // namespace quorel
