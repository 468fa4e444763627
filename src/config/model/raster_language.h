#pragma once

#include "common/keyword.h"
#include "common/variant.h"
#include "config/model/raster_format.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorel {

enum class TRasterLangID : int32_t { None = -1, PCL3GUI_VLTRA = 0, PCL3GUI_GLMR = 1, RTL_VLTRA = 2, RASTER_OSTREL = 3 };

inline constexpr Keyword<TRasterLangID> kRasterLangKeywords[] = {
    {"PCL3GUI_VLTRA", TRasterLangID::PCL3GUI_VLTRA},
    {"PCL3GUI_GLMR", TRasterLangID::PCL3GUI_GLMR},
    {"RTL_VLTRA", TRasterLangID::RTL_VLTRA},
    {"RASTER_OSTREL", TRasterLangID::RASTER_OSTREL},
};

// One raster language of a printer.
struct _TRasterLangData {
    static constexpr int32_t kNoFormatId = -1;

    TRasterLangID id = TRasterLangID::None;
    std::vector<CRasterFormat> rasterFormats;
    std::vector<int32_t> rasterFormatIds;             // one for each format, in the same order
    std::map<std::string, variant_t> flavourSwitches; // filled by the whole-document reader only
};

} // namespace quorel
