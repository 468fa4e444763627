#pragma once

#include "config/model/length.h"
#include "job/common_data.h"
#include "job/job_options.h"
#include "pdls/drivers/page_config.h"

#include <string>

namespace quorel {

using PageConfig = IRasterLang::_IRasterLangConfig;
using VltraConfig = _TPCL3GUIVltraRasterLangConfig;
using GlmrConfig = _TPCL3GUIGlmrRasterLangConfig;
using Hpgl2Config = _THPGL2VltraRasterLangConfig;
using OstrelConfig = _TOstrelRasterLangConfig;

// An option that reaches the driver only on a printer that has what it needs.
template <typename Config>
struct OptionRow {
    SettingIndex Config::*to;
    SettingIndex JobOptions::*from;
    Requirement needs;
};

// Turns the job's settled state into what its driver is told at a page start. It fills a new record, in which every
// field starts as "not given".
class PageConfigFiller {
public:
    enum Driver : unsigned { Vltra = 1, Glmr = 2, Hpgl2 = 4, Ostrel = 8 };

    PageConfigFiller(const JobOptions& job, const CommonData& shared)
        : m_job(job), m_shared(shared), m_mode(*shared.m_pPrintMode), m_flavour(shared.flavour())
    {}

    void fill(VltraConfig& config) const;
    void fill(GlmrConfig& config) const;
    void fill(Hpgl2Config& config) const;
    void fill(OstrelConfig& config) const;

private:
    // In driver_records.cpp.
    void fillVltraPageSize(VltraConfig& config) const;
    int32_t inkVolume() const;

    // In common_settings.cpp.
    void fillCommon(PageConfig& config, Driver driver) const;
    void fillLengths(PageConfig& config, uint32_t unitsPerInch) const;
    bool sendsMediaType() const;

    // In pjl_settings.cpp.
    void fillPjl(PjlPageConfig& config) const;
    void fillMarginLayout(PjlPageConfig& config) const;
    void fillColour(PjlPageConfig& config) const;
    std::string mediaId() const;

    template <typename Config, size_t Count>
    void copyOptions(const OptionRow<Config> (&rows)[Count], Config& config) const
    {
        for (const OptionRow<Config>& row : rows) {
            config.*row.to = m_shared.has(row.needs) ? m_job.*row.from : kNotSet;
        }
    }

    template <typename Record>
    const Record* ifSupported(const Requirement& needs, const Record& record) const
    {
        return m_shared.has(needs) ? &record : nullptr;
    }

    bool speaks(Flavour flavour) const { return has(m_flavour, flavour); }
    bool crops() const { return m_shared.m_marginLayoutMethod == MarginLayoutMethod::Crop; }
    uint32_t dots(int64_t length) const { return static_cast<uint32_t>(LengthToDots(length, m_shared.m_resolution)); }
    uint32_t copies() const { return m_shared.has(Flavour::CopiesSupport) ? m_job.m_copies : 0; }

    const JobOptions& m_job;
    const CommonData& m_shared;
    const CPrintMode& m_mode;
    _TRasterLangFlavourCaps m_flavour;
};

} // namespace quorel
