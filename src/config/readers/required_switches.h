#pragma once

#include "config/model/raster_language.h"

#include <string_view>
#include <vector>

namespace quorel {

// The switches that the document reader requires in a language's <FlavourSwitchers>. It requires the null count too.
std::vector<std::string_view> requiredSwitches(TRasterLangID language);

} // namespace quorel
