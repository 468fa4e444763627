// Offered beside the reconfiguration, which uses none of them.
#include "api/library_operations.h"
#include "api/reconfigure/print_mode_element.h"
#include "common/log.h"
#include "config/readers/printer_rules.h"

#include <algorithm>

namespace quorel {
namespace {

void useFormatsOfResolution(PrintModeElement& element, uint32_t resolution, std::span<const RasterDataRecord> formats)
{
    ++element.tabs;
    element.rasterFormatIds.clear();
    for (const RasterDataRecord& format : formats) {
        if (format.resolution == resolution && format.id != "0") {
            element.rasterFormatIds.push_back(format.id);
        }
    }
}

} // namespace

const std::vector<int32_t>& CLibraryOperations::mergeValidRasterFormatIds(std::string_view ids)
{
    CPrintModeStandard given;
    appendRasterFormatIds(ids, given);
    for (const int32_t id : given.ValidRasterFormatIds) {
        if (std::ranges::find(m_validRasterFormatIds, id) == m_validRasterFormatIds.end()) {
            m_validRasterFormatIds.push_back(id);
        }
    }
    return m_validRasterFormatIds;
}

std::string CLibraryOperations::getContonePrintModeData(const ContoneModes& modes,
                                                        std::span<const RasterDataRecord> formats)
{
    return writePrintModes(modes, [&](PrintModeElement& element, const CPrintMode& mode) {
        useFormatsOfResolution(element, mode.printerResolution, formats);
    });
}

std::string CLibraryOperations::getHalftonePrintModeData(const HalftoneModes& modes,
                                                         std::span<const RasterDataRecord> formats)
{
    std::string text;
    for (const CPrintModeHalftone& mode : modes) {
        PrintModeElement element(mode);
        useFormatsOfResolution(element, mode.printerResolution, formats);
        if (element.rasterFormatIds.empty()) {
            QUOREL_LOG(Error, "CLibraryOperations::getHalftonePrintModeData",
                       "CLibraryOperations::ValidRasterFormatIds: Empty Raster ID. Please check MediaInformation is "
                       "correct.");
        } else {
            element.appendTo(text);
        }
    }
    return text;
}

} // namespace quorel
