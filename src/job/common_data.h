// What the job, page and raster-data objects of one job share.
#pragma once

#include "config/model/printer_model.h"
#include "job/job_result.h"
#include "pdls/drivers/raster_lang.h"

#include <quorel/interceptor.h>

#include <memory>
#include <string>
#include <variant>

namespace quorel {

enum class JobState : int32_t { NoJob = 0, JobStarted = 1, PageStarted = 2, RasterStarted = 3 };

enum class MarginLayoutMethod : int32_t { Absent = -1, Excluded, Included, OverSize, Autofit, Crop };

// What a printer must have for a feature, if anything. A flavour switch counts when any of its languages has it.
using Requirement = std::variant<std::monostate, Capability, Flavour>;

// The part of the shared state that a page start may change, and gets back when the page is refused. Lengths are in
// 1/9600 inch.
struct PageSettings {
    SettingIndex m_marginType = MarginType::Normal;
    MarginLayoutMethod m_marginLayoutMethod = MarginLayoutMethod::Excluded;
    int32_t m_marginLeft = 0, m_marginTop = 0, m_marginRight = 0, m_marginBottom = 0;
    uint16_t m_oversprayLeft = 0, m_oversprayTop = 0, m_oversprayRight = 0, m_oversprayBottom = 0;

    const _TMediaSourceData* m_pMediaSource = nullptr;
    std::shared_ptr<const CPrintMode> m_pPrintMode; // a copy: the printer's own may be reconfigured during the job
    bool m_anyMediaTypeMatched = false;
    uint32_t m_resolution = 0;

    int32_t m_compressionControl = kNotSet;
    SettingIndex m_printAreaMode = PrintArea::FullArea;
    SettingIndex m_tailGating = kNotSet;

    int32_t m_pageWidth = 0;
    int32_t m_pageHeight = 0; // 0 when unknown
    int64_t m_printableWidth = 0;
    int64_t m_printableHeight = 0;
    uint32_t m_rasterPageWidth = 0; // in pixels, as the industrial driver was told
    uint32_t m_rasterPageHeight = 0;
};

class CommonData final : public interceptor::CommonData, public PageSettings {
public:
    bool has(const Requirement& requirement) const;
    // The switches of the job's own raster language.
    _TRasterLangFlavourCaps flavour() const { return m_pPrinterModelData->flavourOf(m_pRasterLangData->id); }
    bool isIndustrial() const { return m_pRasterLangData->id == TRasterLangID::RASTER_OSTREL; }
    bool isTailGated() const { return m_tailGating == OnOff::On && has(Capability::HasTailGateFeatureSupport); }

    // What a call returns once it has done its work.
    JobResultCode outputResult() const { return m_pRasterLang->HasOutputError() ? TAVRIN_W_OUTPUT_FAILED : TAVRIN_OK; }

    // As constructed, but for the tail gating and the printer's information. The driver goes to the caller.
    std::unique_ptr<IRasterLang> Reset();

    std::string m_printerModel;
    _TPrinterInfo m_printerInfo{}; // only its capabilities are filled in
    const _TPrinterModelData* m_pPrinterModelData = nullptr;
    const _TRasterLangData* m_pRasterLangData = nullptr;
    std::unique_ptr<IRasterLang> m_pRasterLang;

    JobState m_jobState = JobState::NoJob;
    uint32_t m_pageCount = 0; // refused starts count too, here and for the blocks
    uint32_t m_rasterBlockCount = 0;
    uint64_t m_rasterY = 0; // where the next block begins, in rows at m_resolution
    const CRasterFormat* m_pRasterFormat = nullptr;
};

} // namespace quorel
