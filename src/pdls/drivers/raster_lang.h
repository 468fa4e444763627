#pragma once

#include "config/model/raster_transfer_info.h"
#include "pdls/page_layout.h"
#include "pdls/pdl_context.h"
#include "pdls/settings.h"

#include <memory>
#include <string>
#include <vector>

namespace quorel {

class CDataDump;
struct _TPrinterModelData;
enum class TRasterLangID : int32_t;

// A driver frames a job in one raster language. Calls come in this order: StartJob; for each page StartPage, its
// blocks (StartRaster, SendRowPlane, EndRaster) and EndPage; EndJob. AbortJob may come anywhere, followed by the
// ends of whatever is open. A refused chunk shows only in HasOutputError.
class IRasterLang {
public:
    // What the page configurations of all four drivers hold. The records that they point to are the job's; null
    // leaves their lines out.
    struct _IRasterLangConfig : PageLayout {
        virtual ~_IRasterLangConfig() = default;

        SettingIndex m_marginType = MarginType::Normal;
        uint32_t m_nullByteCount = 0;
        const std::vector<std::string>* m_pComments = nullptr;
        const Accounting* m_pAccounting = nullptr;
        const MediaManagement* m_pMediaManagement = nullptr;
    };

    virtual ~IRasterLang() = default;

    virtual bool StartJob(const std::string& jobTitle) = 0;
    virtual bool EndJob() = 0;
    // `config` is the driver's own record from page_config.h.
    virtual bool StartPage(const _IRasterLangConfig& config) = 0;
    virtual bool EndPage() = 0;

    // After false, nothing has been written or opened, and the block gets no EndRaster.
    virtual bool StartRaster(const _TRasterTransferInfo& block) = 0;
    // One plane's row and its number; the industrial driver takes the whole row and the number of its planes.
    virtual bool SendRowPlane(const uint8_t* row, uint32_t plane) = 0;
    // `lastOfPage` closes whatever the page's blocks have left open, also after a call without it.
    virtual bool EndRaster(bool lastOfPage) = 0;

    virtual void AbortJob() = 0;
    virtual bool HasOutputError() const = 0;
    virtual bool EmbedPrintPreview(Bytes image) = 0;
};

// The driver of a language; the Vltra PCL3GUI driver for an unknown one. Sink and printer must outlive its calls.
std::unique_ptr<IRasterLang> makeRasterLang(TRasterLangID language, CDataDump& sink, const _TPrinterModelData& printer);

} // namespace quorel
