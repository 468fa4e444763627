// The documents of a job on a PrinterBuilder's printer.
#pragma once

#include "common/text.h"
#include "config/model/raster_format.h"

#include <quorel/quorel.h>

#include <cinttypes>
#include <string>

namespace quorel::test {

inline constexpr const char* kStandardMode =
    R"(<PrintMode type="Standard"><MediaTypeId>Plain</MediaTypeId><Quality>Normal</Quality></PrintMode>)";

// `Host` has a static callback, whose user data it is. `content` has the print mode and whatever else is wanted.
template <typename Host>
std::string jobInfo(const char* model, Host& host, const std::string& content = kStandardMode)
{
    return formatText("<JobInfo><PrinterModel>%s</PrinterModel><PrinterDataProcCallback address=\"%" PRIxPTR
                      "\" userData=\"%" PRIxPTR "\" cadence=\"4096\"/>%s</JobInfo>",
                      model, reinterpret_cast<uintptr_t>(&Host::callback), reinterpret_cast<uintptr_t>(&host),
                      content.c_str());
}

inline std::string pageInfo(uint32_t width, uint32_t height)
{
    return formatText("<PageInfo><Width>%u</Width><Height>%u</Height></PageInfo>", width, height);
}

// For a format that is interleaved, or has one plane to a component; at 600 dpi.
inline std::string rasterFormatInfo(const CRasterFormat& format)
{
    std::vector<std::string> layouts;
    for (const _TRasterComponentData& component : format.components) {
        if (format.IsPlanar() || layouts.empty()) {
            layouts.emplace_back();
        }
        layouts.back().append(component.bits, component.letter);
    }
    std::string document = R"(<RasterFormat alignment="1">)";
    for (size_t order = 0; order < layouts.size(); ++order) {
        document +=
            formatText(R"(<Plane order="%zu" hres="600" vres="600" layout="%s"/>)", order, layouts[order].c_str());
    }
    return document + "</RasterFormat>";
}

} // namespace quorel::test
