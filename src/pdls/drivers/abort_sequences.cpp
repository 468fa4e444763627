// The bytes that stop each driver's job: offered to hosts of the drivers, but sent by no driver.
#include "config/capabilities/abort_sequence.h"
#include "pdls/drivers/hpgl2_vltra_lang.h"
#include "pdls/drivers/pcl3gui_glmr_lang.h"
#include "pdls/drivers/pcl3gui_vltra_lang.h"

namespace quorel {

void CPCL3GUIGlmrLang::GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount)
{
    writeAbortSequence(TRasterLangID::PCL3GUI_GLMR, buffer, length, langFlags, nullCount);
}

void CPCL3GUIVltraLang::GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount)
{
    writeAbortSequence(TRasterLangID::PCL3GUI_VLTRA, buffer, length, langFlags, nullCount);
}

void CHPGL2VltraLang::GetAbortSequence(uint8_t* buffer, uint32_t* length, uint32_t langFlags, uint32_t nullCount)
{
    writeAbortSequence(TRasterLangID::RTL_VLTRA, buffer, length, langFlags, nullCount);
}

} // namespace quorel
