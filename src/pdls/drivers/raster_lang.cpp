/*
 * Creates the driver for a raster language and hands its ownership to the caller, tied to the
 * given sink.
 */
#include "pdls/drivers/raster_lang.h"

#include "config/model/raster_language.h"
#include "pdls/drivers/hpgl2_vltra_lang.h"
#include "pdls/drivers/ostrel_lang.h"
#include "pdls/drivers/pcl3gui_glmr_lang.h"
#include "pdls/drivers/pcl3gui_vltra_lang.h"

namespace quorel {

std::unique_ptr<IRasterLang> makeRasterLang(TRasterLangID language, CDataDump& sink, const _TPrinterModelData& printer)
{
    switch (language) {
    case TRasterLangID::PCL3GUI_GLMR:
        return std::make_unique<CPCL3GUIGlmrLang>(sink);
    case TRasterLangID::RTL_VLTRA:
        return std::make_unique<CHPGL2VltraLang>(sink, printer);
    case TRasterLangID::RASTER_OSTREL:
        return std::make_unique<COstrellang>(sink);
    // A language added to the enum ends up here, without any error, until it gets a case of its
    // own.
    default:
        return std::make_unique<CPCL3GUIVltraLang>(sink, printer);
    }
}

} // namespace quorel
