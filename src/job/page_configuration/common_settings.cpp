// What the records of all four drivers have in common.
#include "job/page_configuration/filler.h"

namespace quorel {
namespace {

using enum PageConfigFiller::Driver;

struct FlagRow {
    Flavour flavour;
    DriverFlag flag;
    unsigned drivers;
};

constexpr FlagRow kFlagRows[] = {
    {Flavour::ResetBeforeUEL, DriverFlag::ResetBeforeUEL, Vltra},
    {Flavour::FormFeedEndPage, DriverFlag::FormFeedEndPage, Vltra},
    {Flavour::NoPJLBetweenPages, DriverFlag::NoPJLBetweenPages, Vltra},
    {Flavour::PCLSourceRasterWidth, DriverFlag::PCLSourceRasterWidth, Vltra},
    {Flavour::PCLCancelDriverwareSupport, DriverFlag::PCLCancelDriverwareSupport, Vltra | Ostrel},
    {Flavour::PCLMoveCAPHorizContoneSupport, DriverFlag::PCLMoveCAPHorizContoneSupport, Vltra | Glmr},
    {Flavour::PCLMoveCAPHorizHalftoneSupport, DriverFlag::PCLMoveCAPHorizHalftoneSupport, Vltra | Glmr},
    {Flavour::PJLMarginValuesSupport, DriverFlag::PJLMarginValuesSupport, Vltra | Hpgl2},
    {Flavour::PJLTimestampSupport, DriverFlag::PJLTimestampSupport, Vltra | Glmr | Hpgl2},
    {Flavour::PCLPMLBornOnDaySupport, DriverFlag::PCLPMLBornOnDaySupport, Glmr},
    {Flavour::OneRasterBlockPerPage, DriverFlag::OneRasterBlockPerPage, Vltra | Glmr | Hpgl2},
    {Flavour::CRD3InsteadOfCRD2, DriverFlag::CRD3InsteadOfCRD2, Vltra},
    {Flavour::SendJobTitleInPJLStartOfJob, DriverFlag::SendJobTitleInPJLStartOfJob, Vltra | Glmr | Hpgl2},
};

} // namespace

void PageConfigFiller::fillCommon(PageConfig& config, Driver driver) const
{
    for (const FlagRow& row : kFlagRows) {
        if ((row.drivers & driver) != 0 && speaks(row.flavour)) {
            config.m_flags.set(row.flag);
        }
    }
    if (m_flavour.nullCount > 0) {
        config.m_flags.set(DriverFlag::NullSequenceToExitRasterRow);
        config.m_nullByteCount = m_flavour.nullCount;
    }
    config.m_resolution = m_shared.m_resolution;
    fillLengths(config, m_shared.m_resolution);
    config.m_marginType = m_shared.m_marginType;
    config.m_pComments = ifSupported(Flavour::CommentsSupport, m_job.m_comments);
    config.m_pAccounting = ifSupported(Capability::HasAccountingInfo, m_job.m_accounting);
    config.m_pMediaManagement = ifSupported(Capability::HasMediaManagementInfo, m_job.m_mediaManagement);
}

// Overspray widens the printable area of a cropped page, but never the page itself.
void PageConfigFiller::fillLengths(PageConfig& config, uint32_t unitsPerInch) const
{
    const auto convert = [&](int64_t length) { return static_cast<int32_t>(LengthToDots(length, unitsPerInch)); };
    config.m_pageWidth = convert(m_shared.m_pageWidth);
    config.m_pageHeight = convert(m_shared.m_pageHeight);
    config.m_marginLeft = convert(m_shared.m_marginLeft);
    config.m_marginTop = convert(m_shared.m_marginTop);
    config.m_marginRight = convert(m_shared.m_marginRight);
    config.m_marginBottom = convert(m_shared.m_marginBottom);
    config.m_printableWidth = convert(m_shared.m_printableWidth);
    config.m_printableHeight = convert(m_shared.m_printableHeight);
}

bool PageConfigFiller::sendsMediaType() const
{
    const SettingIndex asked = m_job.m_mediaTypeSendCommand;
    return asked == kNotSet ? speaks(Flavour::MediaTypeSendCommand) : asked == OnOff::On;
}

} // namespace quorel
