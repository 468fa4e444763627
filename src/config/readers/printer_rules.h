// What both readers do in the same way while they fill a printer.
#pragma once

#include "config/model/printer_model.h"
#include "config/readers/record_attributes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorel {

inline constexpr const char* kBadRasterLanguage = "Bad raster language";
inline constexpr const char* kBadRasterFormat = "Bad raster format";

// Whether a media type in a print-mode request is exactly one of required, optional and unsupported.
bool hasOneMediaTypeRule(const _TPrinterModelData& printer);

// In 1/9600 inch, clamped to what the field holds.
uint16_t oversprayFromTenthsMm(int32_t tenthsMm);

// Appends the numbers between the commas. A piece without digits gives 0, and so does an empty text.
void appendRasterFormatIds(std::string_view text, CPrintMode& mode);

template <typename Entry>
int32_t lastPosition(const std::vector<Entry>& entries)
{
    return static_cast<int32_t>(entries.size() - 1);
}

// Appends a mode of that kind, and calls fill(mode, table of its Definition, table of its LanguageCommands).
template <typename Fill>
auto addPrintMode(_TPrinterModelData& printer, TPrintModeType type, Fill fill)
{
    switch (type) {
    case TPrintModeType::Contone:
        return fill(printer.contonePrintModes.emplace_back(), kContoneDefinition, kContoneLanguageCommands);
    case TPrintModeType::Halftone:
        return fill(printer.halftonePrintModes.emplace_back(), kHalftoneDefinition, kLanguageCommands);
    default:
        return fill(printer.standardPrintModes.emplace_back(), kStandardDefinition, kLanguageCommands);
    }
}

} // namespace quorel
