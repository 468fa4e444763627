#include "config/model/print_mode.h"

#include "config/capabilities/capability.h"

namespace quorel {
namespace {

template <typename Mode, typename... Fields>
bool agreeOn(const Mode& request, const CPrintMode& configured, Fields... fields)
{
    return ((request.*fields == static_cast<const Mode&>(configured).*fields) && ...);
}

} // namespace

bool g_AnyMediaTypeMatched = false;

bool IsAnyMediaType(std::string_view mediaTypeId)
{
    return equalsIgnoringCase(mediaTypeId, "any");
}

bool CPrintMode::Matches(const CPrintMode& configured, const _TCapabilities& printer) const
{
    if (type != configured.type) {
        return false;
    }
    g_AnyMediaTypeMatched = IsAnyMediaType(mediaTypeId);
    if (g_AnyMediaTypeMatched) {
        // With no medium to go by, no setting is excused.
        return hasSettingsOf(configured, _TCapabilities{});
    }
    const bool sameMedia = mediaTypeId == configured.mediaTypeId || genericMedia ||
                           (!mediaTypeUniqueId.empty() && mediaTypeUniqueId == configured.mediaTypeUniqueId);
    return sameMedia && hasSettingsOf(configured, printer);
}

bool CPrintModeStandard::hasSettingsOf(const CPrintMode& configured, const _TCapabilities& /*printer*/) const
{
    using Mode = CPrintModeStandard;
    return agreeOn(*this, configured, &Mode::qualityId, &Mode::extraPasses, &Mode::glossEnhancer, &Mode::econoMode,
                   &Mode::extendedPM);
}

bool CPrintModeContone::hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const
{
    using Mode = CPrintModeContone;
    if (has(printer, Capability::HasEfficiencyMode) && has(printer, Capability::HasInkdensity)) {
        return agreeOn(*this, configured, &Mode::passesNumber, &Mode::EfficiencyMode, &Mode::InkDensity);
    }
    return agreeOn(*this, configured, &Mode::Bpp, &Mode::color, &Mode::direction, &Mode::printerResolution,
                   &Mode::passesNumber, &Mode::printQuality, &Mode::speed, &Mode::VertResolution) &&
           (has(printer, Capability::HasNoContoneEconoModeCheckRequire) ||
            agreeOn(*this, configured, &Mode::econoMode));
}

bool CPrintModeHalftone::hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const
{
    using Mode = CPrintModeHalftone;
    return agreeOn(*this, configured, &Mode::passesNumber, &Mode::direction, &Mode::extraPasses, &Mode::glossEnhancer,
                   &Mode::econoMode, &Mode::extendedPM, &Mode::printerResolution, &Mode::Bpp, &Mode::VertResolution,
                   &Mode::InkLevel, &Mode::inkSet) &&
           (has(printer, Capability::NoSpeedInHalftonePrintModeSupport) || agreeOn(*this, configured, &Mode::speed));
}

std::unique_ptr<CPrintMode> CPrintModeStandard::clone() const
{
    return std::make_unique<CPrintModeStandard>(*this);
}

std::unique_ptr<CPrintMode> CPrintModeContone::clone() const
{
    return std::make_unique<CPrintModeContone>(*this);
}

std::unique_ptr<CPrintMode> CPrintModeHalftone::clone() const
{
    return std::make_unique<CPrintModeHalftone>(*this);
}

} // namespace quorel
