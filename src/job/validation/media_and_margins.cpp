/*
 * Selects the media source and settles the margins and the print area of a job, with the results
 * written to CommonData. The source has to be selected first, because the other two steps
 * dereference it. Margins are checked for a sensible pair of type and layout method, then for the
 * printer's support of each, and only then worked out. An array carries them in the order left,
 * top, right, bottom.
 */
#include "config/model/length.h"
#include "job/validation/steps.h"

#include <algorithm>
#include <array>

namespace quorel::validation {
namespace {

using Method = MarginLayoutMethod;
using Margins = std::array<int32_t, 4>; // left, top, right, bottom

// A borderless print may run 5 mm over every edge.
constexpr auto kBorderlessMargin = static_cast<int32_t>(LengthFromTenthsMm(-50));

constexpr Keyword<SettingIndex> kPrintAreaModes[] = {
    {"FullArea", PrintArea::FullArea},
    {"InkedArea", PrintArea::InkedArea},
};

// Borderless types need a borderless method, user-defined margins take none, and the remaining
// types share the other three. So Small with Included passes, while Small with Crop or UserDefined
// with Included does not.
bool goTogether(SettingIndex type, Method method)
{
    switch (type) {
    case MarginType::NoMargins:
        return method == Method::Autofit || method == Method::Crop;
    case MarginType::UserDefined:
        return method == Method::Absent;
    default:
        return method == Method::Excluded || method == Method::Included || method == Method::OverSize;
    }
}

Requirement requirementOfMarginType(SettingIndex type)
{
    switch (type) {
    case MarginType::NoMargins:
        return Flavour::MarginTypeNoMarginsSupport;
    case MarginType::Small:
        return Flavour::MarginTypeSmallSupport;
    case MarginType::Extended:
        return Flavour::MarginTypeExtendedSupport;
    case MarginType::UserDefined:
        return Flavour::MarginTypeUserDefinedSupport;
    // The remaining types name no flavour of their own.
    default:
        return {};
    }
}

Requirement requirementOfMethod(Method method)
{
    switch (method) {
    case Method::Included:
        return Flavour::MarginLayoutCommandClipInsideSupport;
    case Method::OverSize:
        return Flavour::MarginLayoutCommandOverSizeSupport;
    case Method::Autofit:
        return Flavour::BorderlessMethodCommandAutofitSupport;
    case Method::Crop:
        return Flavour::BorderlessMethodCommandCropSupport;
    // Excluded and Absent end up here.
    default:
        return {};
    }
}

Margins marginsOfSource(const _TMediaSourceData& source, SettingIndex type)
{
    switch (type) {
    case MarginType::Small:
        return {source.marginsSmallLeft, source.marginsSmallTop, source.marginsSmallRight, source.marginsSmallBottom};
    case MarginType::Extended:
        return {source.marginsExtendedLeft, source.marginsExtendedTop, source.marginsExtendedRight,
                source.marginsExtendedBottom};
    // Only the normal type is expected here: effectiveMargins asks for Excluded alone, and
    // goTogether has by then turned away NoMargins and UserDefined with that method.
    default:
        return {source.marginsNormalLeft, source.marginsNormalTop, source.marginsNormalRight,
                source.marginsNormalBottom};
    }
}

Margins effectiveMargins(const CommonData& shared)
{
    // The host's own values are returned unchanged, so settleMargins writes back what was there.
    if (shared.m_marginType == MarginType::UserDefined) {
        return {shared.m_marginLeft, shared.m_marginTop, shared.m_marginRight, shared.m_marginBottom};
    }
    if (shared.m_marginLayoutMethod == Method::Excluded) {
        return marginsOfSource(*shared.m_pMediaSource, shared.m_marginType);
    }
    // NoMargins goes with Autofit or Crop, so the test for Excluded above has not caught it. The
    // margins are negative, which puts the print area beyond each edge.
    if (shared.m_marginType == MarginType::NoMargins && shared.has(Capability::Borderless5mmMarginSupported)) {
        return {kBorderlessMargin, kBorderlessMargin, kBorderlessMargin, kBorderlessMargin};
    }
    // Four zeros: for Included and OverSize, and for a borderless job on a printer without the 5
    // mm capability.
    return {};
}

const _TMediaSourceData* findMediaSource(const _TPrinterModelData& printer, const char* id)
{
    // No id means the printer's default, whereas an unknown id gives null and is refused, not
    // replaced by the default.
    if (id == nullptr) {
        return printer.findDefaultMediaSource();
    }
    // The result points into the printer's own list, so it is valid only while that list stays
    // unchanged.
    const auto found = std::ranges::find(printer.mediaSources, std::string_view(id), &_TMediaSourceData::id);
    return found != printer.mediaSources.end() ? &*found : nullptr;
}

} // namespace

Verdict selectMediaSource(JobStartData& request)
{
    CommonData& shared = *request.pCommonData;
    // Stored even when null; the refusal then ends the run of checks before a later step can
    // dereference it.
    shared.m_pMediaSource = findMediaSource(*shared.m_pPrinterModelData, request.pMediaSourceText);
    return refuseUnless(shared.m_pMediaSource != nullptr, {TAVRIN_E_MEDIA_SOURCE, "Media source not supported"});
}

Verdict settleMargins(JobStartData& request)
{
    CommonData& shared = *request.pCommonData;
    // Checked before the printer's support, so a senseless pair gets the invalid-argument code on
    // any printer.
    if (!goTogether(shared.m_marginType, shared.m_marginLayoutMethod)) {
        return Refusal{TAVRIN_E_INVALID_ARGUMENT, "Bad combination of margin type and margin layout method"};
    }
    if (!shared.has(requirementOfMarginType(shared.m_marginType))) {
        return Refusal{TAVRIN_E_MARGINS, "Margin type not supported"};
    }
    if (!shared.has(requirementOfMethod(shared.m_marginLayoutMethod))) {
        return Refusal{TAVRIN_E_MARGINS, "Margin layout method not supported"};
    }
    // The values are a copy, complete before the fields are written. That matters for user-defined
    // margins, which are read from these same fields.
    const auto [left, top, right, bottom] = effectiveMargins(shared);
    shared.m_marginLeft = left;
    shared.m_marginTop = top;
    shared.m_marginRight = right;
    shared.m_marginBottom = bottom;
    return {};
}

Verdict settlePrintAreaMode(JobStartData& request)
{
    CommonData& shared = *request.pCommonData;
    const char* text = request.pPrintAreaModeText;
    // No text means FullArea, while an unknown word leaves this empty and is refused below.
    const auto mode = text != nullptr ? findKeyword(kPrintAreaModes, text) : PrintArea::FullArea;
    // A sheet cannot be cut short where the ink ends.
    const bool inked = mode == PrintArea::InkedArea && shared.m_pMediaSource->type != TMediaSourceType::Sheet;
    // InkedArea on a sheet silently becomes FullArea and passes without the flavour. On other
    // media it stays InkedArea and is refused if the printer lacks the flavour.
    shared.m_printAreaMode = inked ? PrintArea::InkedArea : PrintArea::FullArea;
    return refuseUnless(mode && (!inked || shared.has(Flavour::PrintAreaModeCommandInkedAreaSupport)),
                        {TAVRIN_E_PRINT_AREA_MODE, "Print area mode not supported"});
}

} // namespace quorel::validation
