#pragma once

#include "config/model/printer_model.h"

#include <quorel/quorel.h>

#include <string>

namespace quorel {

// The PrinterInfo document for one raster language of a printer, with `info` filled for that language. Without a
// language entry it lists no print mode and no raster format. Hosts may compare it as text: its blanks and line
// breaks are fixed.
std::string writePrinterInfoDocument(const _TPrinterModelData& printer, const _TPrinterInfo& info,
                                     const _TRasterLangData* language);

} // namespace quorel
