#pragma once

#include "pdls/drivers/raster_lang.h"

#include <memory>

namespace quorel {

// The record that the driver of a language takes at page start, for IJob::FillRasterLangConfig to fill.
std::unique_ptr<IRasterLang::_IRasterLangConfig> makePageConfig(TRasterLangID language);

} // namespace quorel
