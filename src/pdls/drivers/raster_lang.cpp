#include "pdls/drivers/raster_lang.h"

#include "config/model/raster_language.h"
#include "pdls/drivers/pcl3gui_glmr_lang.h"
#include "pdls/drivers/pcl3gui_vltra_lang.h"

namespace quorel {

std::unique_ptr<IRasterLang> makeRasterLang(TRasterLangID language, CDataDump& sink, const _TPrinterModelData& printer)
{
    switch (language) {
    case TRasterLangID::PCL3GUI_GLMR:
        return std::make_unique<CPCL3GUIGlmrLang>(sink);
    default:
        return std::make_unique<CPCL3GUIVltraLang>(sink, printer);
    }
}

} // namespace quorel
