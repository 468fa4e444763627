#include "config/model/raster_format.h"

#include <algorithm>

namespace quorel {
namespace {

using Component = _TRasterComponentData;

uint32_t planesOf(const Component& component)
{
    return component.bitPlaneMajor ? component.bits : 1;
}

uint32_t lowest(const std::vector<Component>& components, uint32_t Component::*resolution)
{
    return components.empty() ? 0 : std::ranges::min(components, {}, resolution).*resolution;
}

} // namespace

CRasterFormat::CRasterFormat(std::span<const Component> inRowOrder, TPlanar planarity, uint32_t rowAlignment,
                             const _TRasterCompressionData& rowCompression)
    : components(inRowOrder.begin(), inRowOrder.end()), planar(planarity), alignment(rowAlignment),
      compression(rowCompression)
{}

bool CRasterFormat::IsValid() const
{
    const bool knownMethod = !keywordOf(kCompressionMethodKeywords, compression.method).empty();
    if (components.empty() || planar == TPlanar::NotSet || !knownMethod) {
        return false;
    }
    const Component& first = components.front();
    const auto agreesWithFirst = [&](const Component& other) {
        return other.vres == first.vres && (IsPlanar() ? other.bitPlaneMajor == first.bitPlaneMajor
                                                       : !other.bitPlaneMajor && other.hres == first.hres);
    };
    return std::all_of(components.begin() + 1, components.end(), agreesWithFirst) &&
           (IsNonIndexed() || components.size() == 1);
}

bool CRasterFormat::EqualsIgnoringCompression(const CRasterFormat& other) const
{
    return planar == other.planar && alignment == other.alignment && components == other.components;
}

bool CRasterFormat::HasSameComponentLayout(const CRasterFormat& other) const
{
    const auto sameLayout = [](const Component& a, const Component& b) {
        return a.letter == b.letter && a.bits == b.bits && a.bitPlaneMajor == b.bitPlaneMajor;
    };
    return planar == other.planar && alignment == other.alignment &&
           std::ranges::equal(components, other.components, sameLayout);
}

uint32_t CRasterFormat::GetNumPlanes() const
{
    if (!IsPlanar()) {
        return 1;
    }
    uint32_t planes = 0;
    for (const Component& component : components) {
        planes += planesOf(component);
    }
    return planes;
}

uint32_t CRasterFormat::GetBitsPerPixel() const
{
    uint32_t bits = 0;
    for (const Component& component : components) {
        bits += component.bits;
    }
    return bits;
}

uint32_t CRasterFormat::GetPlaneBits(uint32_t plane) const
{
    if (!IsPlanar()) {
        return GetBitsPerPixel();
    }
    const Component component = componentOfPlane(plane);
    return component.bitPlaneMajor ? 1 : component.bits;
}

void CRasterFormat::GetPlaneResolution(uint32_t plane, uint32_t& hres, uint32_t& vres) const
{
    const Component component = componentOfPlane(IsPlanar() ? plane : 0);
    hres = component.hres;
    vres = component.vres;
}

uint32_t CRasterFormat::GetMinHorizontalResolution() const
{
    return lowest(components, &Component::hres);
}

uint32_t CRasterFormat::GetMinVerticalResolution() const
{
    return lowest(components, &Component::vres);
}

bool CRasterFormat::IsIndexed() const
{
    return !components.empty() && components.front().letter == kIndexLetter;
}

bool CRasterFormat::IsChunkyRGBOrIndexed() const
{
    const auto isLight = [](const Component& c) { return c.letter == 'R' || c.letter == 'G' || c.letter == 'B'; };
    return IsIndexed() || (!IsPlanar() && std::ranges::any_of(components, isLight));
}

_TRasterComponentData CRasterFormat::componentOfPlane(uint32_t plane) const
{
    for (const Component& component : components) {
        if (plane < planesOf(component)) {
            return component;
        }
        plane -= planesOf(component);
    }
    return {};
}

} // namespace quorel
