/*
 * Three independent, stateless helpers check and convert values for a printer.
 */
#include "config/readers/printer_rules.h"

#include "config/model/length.h"

#include <algorithm>

namespace quorel {

bool hasOneMediaTypeRule(const _TPrinterModelData& printer)
{
    constexpr Capability kRules[] = {Capability::MediaTypeInPrintModeRequired, Capability::MediaTypeInPrintModeOptional,
                                     Capability::MediaTypeInPrintModeUnsupported};
    return std::ranges::count_if(kRules, [&](Capability rule) { return printer.has(rule); }) == 1;
}

uint16_t oversprayFromTenthsMm(int32_t tenthsMm)
{
    // Negative lengths become 0, and 254 tenths, one inch, become 9600.
    return static_cast<uint16_t>(std::clamp<int64_t>(LengthFromTenthsMm(tenthsMm), 0, UINT16_MAX));
}

void appendRasterFormatIds(std::string_view text, CPrintMode& mode)
{
    // At the last piece comma is npos, and npos + 1 wraps to 0, so nothing is removed before the
    // loop ends. "4,,7" appends 4, 0 and 7.
    for (size_t comma = 0; comma != std::string_view::npos; text.remove_prefix(comma + 1)) {
        comma = text.find(',');
        mode.ValidRasterFormatIds.push_back(parseDecimal(text.substr(0, comma)));
    }
}

} // namespace quorel
