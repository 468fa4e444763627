// The runs of lines that come in the same order in the PJL headers of several drivers.
#pragma once

#include "pdls/drivers/page_config.h"
#include "pdls/pjl/pjl_context.h"

namespace quorel::pjl_header {

// The JOB line, with the title where the printer wants it there.
void sendJobLine(CPJLContext& pjl, const PageLayout& config, std::string_view title);
// STRINGCODESET and JOBNAME.
void sendJobName(CPJLContext& pjl, std::string_view title);
// Comments, TIMESTAMP, JOBATTR and MEDIAATTR.
void sendJobRecords(CPJLContext& pjl, const IRasterLang::_IRasterLangConfig& config);

// COLORSPACE to EXTENDEDPM.
void setPrintMode(CPJLContext& pjl, const PjlPageConfig& config, const _TPrinterModelData& printer);
// MARGINS to BOTTOMMARGIN.
void setMargins(CPJLContext& pjl, const PjlPageConfig& config);
// MISMATCHACTION to FOLDINGMARGIN.
void setMediaHandling(CPJLContext& pjl, const PjlPageConfig& config);
// FOLDERFINISHINGSETTING and FOLDEROUTPUTBIN.
void setFolderOutput(CPJLContext& pjl, const PjlPageConfig& config);
void setColorLevels(CPJLContext& pjl, const PjlPageConfig& config);
void setMediaId(CPJLContext& pjl, const PjlPageConfig& config);
// SWCOLORTRANSFORM and the two CMYK factors.
void setCmykTransform(CPJLContext& pjl, const PjlPageConfig& config);
// JOBSOURCE, PRIVACYLEVEL and PRIVACYPIN.
void setSourceAndPrivacy(CPJLContext& pjl, const PjlPageConfig& config);

} // namespace quorel::pjl_header
