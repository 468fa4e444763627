#include "job/common_data.h"

#include <utility>

namespace quorel {

bool CommonData::has(const Requirement& requirement) const
{
    if (const auto* capability = std::get_if<Capability>(&requirement)) {
        return quorel::has(m_printerInfo.capabilities, *capability);
    }
    const auto* flavourSwitch = std::get_if<Flavour>(&requirement);
    return flavourSwitch == nullptr || quorel::has(m_printerInfo.capabilities, *flavourSwitch);
}

std::unique_ptr<IRasterLang> CommonData::Reset()
{
    CommonData former = std::exchange(*this, CommonData());
    m_tailGating = former.m_tailGating;
    m_printerInfo = former.m_printerInfo;
    m_printerInfo.overspray = {};
    return std::move(former.m_pRasterLang);
}

} // namespace quorel
