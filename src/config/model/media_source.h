#pragma once

#include "common/keyword.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <string>

namespace quorel {

enum class TMediaSourceType : int32_t {
    AutoSelect = TAVRIN_SOURCE_AUTO_SELECT,
    Sheet = TAVRIN_SOURCE_SHEET,
    Roll = TAVRIN_SOURCE_ROLL,
};

inline constexpr Keyword<TMediaSourceType> kMediaSourceTypeKeywords[] = {
    {"AutoSelect", TMediaSourceType::AutoSelect},
    {"Sheet", TMediaSourceType::Sheet},
    {"Roll", TMediaSourceType::Roll},
};

// The id of the source that leaves the choice to the printer.
inline constexpr std::string_view kAutoSelectSourceId = "AutoSelect";

// Lengths are in 1/9600 inch.
struct _TMediaSourceData {
    std::string id;
    TMediaSourceType type = TMediaSourceType::AutoSelect;
    int32_t marginsSmallLeft = 0, marginsSmallTop = 0, marginsSmallRight = 0, marginsSmallBottom = 0;
    int32_t marginsNormalLeft = 0, marginsNormalTop = 0, marginsNormalRight = 0, marginsNormalBottom = 0;
    int32_t marginsExtendedLeft = 0, marginsExtendedTop = 0, marginsExtendedRight = 0, marginsExtendedBottom = 0;
    uint32_t minWidth = 0, minLength = 0, maxWidth = 0, maxLength = 0;
    uint32_t maxWidthAsGiven = 0; // tenths of a millimetre, so that a width in dots is rounded only once
    std::string pjlMediaSourceCommandValue;
    int32_t pclMediaSourceCommandValue = 0;
};

} // namespace quorel
