#include "job/description/raster_documents.h"

#include "common/log.h"
#include "config/model/plane_layout.h"
#include "job/description/job_element.h"

#include <algorithm>

namespace quorel {
namespace {

constexpr uint32_t kMaxIndexBits = 8;

// A negative number comes out very large.
std::optional<uint32_t> numberOf(JobElement element, std::string_view attribute)
{
    const char* text = element.attribute(attribute);
    return text != nullptr ? std::optional<uint32_t>(parseDecimal(text)) : std::nullopt;
}

// An order that is missing or repeated leaves a gap.
std::vector<JobElement> sortedByOrder(const std::vector<JobElement>& planes)
{
    std::vector<JobElement> sorted(planes.size(), JobElement(nullptr));
    for (const JobElement plane : planes) {
        if (const uint32_t order = numberOf(plane, "order").value_or(UINT32_MAX); order < sorted.size()) {
            sorted[order] = plane;
        }
    }
    return sorted;
}

bool addPlane(JobElement plane, PlaneLayout& layout)
{
    const uint32_t hres = numberOf(plane, "hres").value_or(0);
    const uint32_t vres = numberOf(plane, "vres").value_or(0);
    const char* letters = plane.attribute("layout");
    return hres != 0 && vres != 0 && letters != nullptr && layout.addPlane(letters, hres, vres);
}

bool addEntry(JobElement entry, CPalette& palette)
{
    const auto index = numberOf(entry, "index");
    const auto red = numberOf(entry, "R");
    const auto green = numberOf(entry, "G");
    const auto blue = numberOf(entry, "B");
    if (!index || !red || !green || !blue || *index >= palette.GetNumEntries()) {
        return false;
    }
    palette.SetEntry(*index, (*blue & 0xFF) << 16 | (*green & 0xFF) << 8 | (*red & 0xFF));
    return true;
}

} // namespace

std::optional<CRasterFormat> readRasterFormatDocument(const char* text, bool planesAreBitPlanes, const char* operation)
{
    const XmlDocument document = parseJobDocument(text, operation);
    const JobElement root(document.root());
    if (!root) {
        QUOREL_LOG(Error, operation,
                   "Error parsing pRasterFormatXML or TAG_RASTERFORMATXML_RASTERFORMAT_ROOT element not found");
        return std::nullopt;
    }
    const std::optional<uint32_t> alignment = numberOf(root, "alignment");
    const std::vector<JobElement> planes = sortedByOrder(root.children("Plane"));
    if (!alignment || planes.empty()) {
        QUOREL_LOG(Error, operation, "pRasterFormatXML bad format");
        return std::nullopt;
    }

    CRasterFormat format;
    format.alignment = *alignment;
    PlaneLayout layout(format, planes.size(), planesAreBitPlanes);
    if (!std::ranges::all_of(planes, [&](JobElement plane) { return addPlane(plane, layout); })) {
        return std::nullopt;
    }
    layout.finish();
    if (format.alignment == 0 || !format.IsValid()) {
        return std::nullopt;
    }
    return format;
}

std::optional<CPalette> readPaletteDocument(const char* text, uint32_t bitsPerPixel, const char* operation)
{
    const XmlDocument document = parseJobDocument(text, operation);
    const JobElement root(document.root());
    if (!root) {
        QUOREL_LOG(Error, operation, "Error parsing pPaletteXML or TAG_PALETTEXML_PALETTE_ROOT element not found");
        return std::nullopt;
    }
    if (bitsPerPixel > kMaxIndexBits) {
        return std::nullopt;
    }
    CPalette palette(1U << bitsPerPixel);
    const std::vector<JobElement> entries = root.children("Entry");
    if (!equalsIgnoringCase(orEmpty(root.attribute("type")), "RGB") || entries.size() != palette.GetNumEntries()) {
        QUOREL_LOG(Error, operation, "pPaletteXML bad format");
        return std::nullopt;
    }
    if (!std::ranges::all_of(entries, [&](JobElement entry) { return addEntry(entry, palette); })) {
        return std::nullopt;
    }
    return palette;
}

} // namespace quorel
