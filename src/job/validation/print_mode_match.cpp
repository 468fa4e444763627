/*
 * Finds the configured print mode that fits the requested one and keeps the job's own copy of it
 * in CommonData. Before the match, checkMediaType tests whether a media type had to be given or
 * left out, and settleExtendedPM fills in a missing extended PM. On some printers matchPrintMode
 * then adds a line that describes the matched mode to the job's comments.
 */
#include "common/log.h"
#include "job/validation/steps.h"

namespace quorel::validation {
namespace {

constexpr std::string_view kDefaultExtendedPM = "XPM0";

// The pieces of the comment that describes a matched mode.
constexpr Keyword<TColor> kColorPieces[] = {
    {"COLOR-", TColor::Color},
    {"GRAYSCALE-", TColor::Grayscale},
    {"TRUEBLACK-", TColor::TrueBlack},
    {"BLACKWHITE-", TColor::BlackAndWhite},
};
constexpr Keyword<TPrintQuality> kQualityPieces[] = {
    {"FAST-", TPrintQuality::Fast},           {"NORMAL-", TPrintQuality::Normal},
    {"HIGH-", TPrintQuality::High},           {"AUTOSELECT-", TPrintQuality::AutoSelect},
    {"MARVELOUS-", TPrintQuality::Marvelous},
};
// A direction that was not given has a piece too, WrongDir-. The line of a contone job shows it,
// while that of a halftone job leaves it out.
constexpr Keyword<TDirection> kDirectionPieces[] = {
    {"UniDir-", TDirection::Unidir},
    {"WrongDir-", TDirection::NotGiven},
    {"BiDir-", TDirection::Bidir},
};
constexpr Keyword<TInkLevel> kInkLevelPieces[] = {{"Low_Ink", TInkLevel::Low}, {"High_Ink", TInkLevel::High}};

std::string resolutionPiece(const CPrintMode& mode)
{
    return mode.printerResolution != 0 ? formatText(" %udpi-", mode.printerResolution) : "";
}

// Without a number of passes the bits per pixel are left out as well. With "2" and 8 the piece is
// "2bpp-8pass-".
std::string passesPiece(const std::string& bitsPerPixel, uint32_t passes)
{
    return passes != 0 ? formatText("%sbpp-%upass-", bitsPerPixel.c_str(), passes) : "";
}

// With 600 dpi, 2 bits, 8 passes, Color, Normal and Bidir the line is "Contone Job ->
// 600dpi-2bpp-8pass-COLOR-NORMAL-BiDir-". The two spaces come from the heading and the resolution
// piece, which each bring one.
std::string describe(const CPrintModeContone& mode)
{
    std::string line = "Contone Job -> " + resolutionPiece(mode) + passesPiece(mode.Bpp, mode.passesNumber);
    line += keywordOf(kColorPieces, mode.color);
    line += keywordOf(kQualityPieces, mode.printQuality);
    line += keywordOf(kDirectionPieces, mode.direction);
    return line;
}

std::string describe(const CPrintModeHalftone& mode, const CommonData& shared)
{
    std::string line = "Halftone Job -> " + resolutionPiece(mode);
    if (!shared.has(Capability::HasDefaultZeroPasseSupport)) {
        line += passesPiece(mode.Bpp, mode.passesNumber);
    }
    // Comes in addition to any passes piece. Bits of 2 and the extended PM XPM0 give "2BPP_XPM0",
    // with no dash before what follows.
    if (shared.has(Capability::BppInCommentFieldRequired)) {
        line += mode.Bpp + "BPP_" + mode.extendedPM;
    }
    if (!shared.has(Capability::HasDefaultNoDirectionSupport) && mode.direction != TDirection::NotGiven) {
        line += keywordOf(kDirectionPieces, mode.direction);
    }
    line += keywordOf(kInkLevelPieces, mode.InkLevel);
    return line;
}

// Describes the matched copy, not the request. A standard mode gets no comment.
void commentOnMatch(JobStartData& request)
{
    const CommonData& shared = *request.pCommonData;
    if (const auto* contone = dynamic_cast<const CPrintModeContone*>(shared.m_pPrintMode.get())) {
        request.pJob->m_comments.push_back(describe(*contone));
    } else if (const auto* halftone = dynamic_cast<const CPrintModeHalftone*>(shared.m_pPrintMode.get())) {
        request.pJob->m_comments.push_back(describe(*halftone, shared));
    }
}

// On a printer with generic media, any contone or halftone mode prints on the medium that the request names.
bool takesOverMedia(const JobStartData& request)
{
    return request.pRequestedPrintMode->type != TPrintModeType::Standard &&
           request.has(Capability::HasGenericMediaSupport);
}

bool hasGenericMediaNumber(const CPrintMode& mode)
{
    // The unique id counts only when the plain id is empty, and the number must be 1 or more.
    return parseDecimal(mode.mediaTypeId.empty() ? mode.mediaTypeUniqueId : mode.mediaTypeId) >= 1;
}

// The job's own copy of the first mode that fits; null when none does.
template <typename Mode>
std::shared_ptr<const CPrintMode> findMatch(const JobStartData& request, const std::vector<Mode>& configured)
{
    const CPrintMode& wanted = *request.pRequestedPrintMode;
    // One object is reused for each configured mode in turn. It is a copy because the media ids
    // may be overwritten below, which must not touch the printer's configuration.
    const auto candidate = std::make_shared<Mode>();
    for (const Mode& mode : configured) {
        *candidate = mode;
        // The ids are replaced before the comparison, so that the mode is judged with the
        // request's medium and the stored copy carries it too.
        if (takesOverMedia(request)) {
            candidate->mediaTypeId = wanted.mediaTypeId;
            candidate->mediaTypeUniqueId = wanted.mediaTypeUniqueId;
        }
        if (wanted.Matches(*candidate, request.pCommonData->m_printerInfo.capabilities)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

Verdict checkMediaType(JobStartData& request)
{
    // Picks the capability that would object: with a media type given, that it is unsupported;
    // without one, that it is required. Having that capability is thus the ground for refusal, the
    // reverse of the other checks.
    const Capability objection = request.mediaTypeRequested ? Capability::MediaTypeInPrintModeUnsupported
                                                            : Capability::MediaTypeInPrintModeRequired;
    return refuseUnless(!request.has(objection),
                        {TAVRIN_E_PRINT_MODE, "Media type required in print mode but not provided or media type not "
                                              "supported in print mode but specified"});
}

Verdict settleExtendedPM(JobStartData& request)
{
    if (!request.has(Capability::HasExtendedPM)) {
        return refuseUnless(!request.extendedPMRequested, {TAVRIN_E_EXTENDED_PM, "Extended PM not supported"});
    }
    // A printer with extended PM needs a value, so a missing one is logged and replaced rather
    // than refused. The flag is set as well, so from here on the request looks as if the host had
    // given it.
    if (!request.extendedPMRequested) {
        QUOREL_LOG(Error, kOperation, "Extended PM not Provided, Use default XPM0");
        request.extendedPMRequested = true;
        request.pStandardRequest->extendedPM = kDefaultExtendedPM;
    }
    return {};
}

Verdict matchPrintMode(JobStartData& request)
{
    CommonData& shared = *request.pCommonData;
    const _TPrinterModelData& printer = *shared.m_pPrinterModelData;
    CPrintMode& wanted = *request.pRequestedPrintMode;

    if (wanted.type == TPrintModeType::Contone) {
        // Only contone modes have this check, and only where the request's medium replaces the
        // configured one. With no contone modes at all it is passed over, and the job gets the
        // print mode code below instead.
        if (takesOverMedia(request) && !printer.contonePrintModes.empty() && !hasGenericMediaNumber(wanted)) {
            return Refusal{TAVRIN_E_MEDIA_MANAGEMENT, "Generic Media is wrong"};
        }
        shared.m_pPrintMode = findMatch(request, printer.contonePrintModes);
    } else if (wanted.type == TPrintModeType::Halftone) {
        shared.m_pPrintMode = findMatch(request, printer.halftonePrintModes);
        // Changed only after the match, so findMatch still compares with the value that the host
        // asked for.
        wanted.genericMedia = wanted.genericMedia && !request.has(Capability::HasM7TxGenericMediaSupport);
    } else {
        // Standard modes keep their configured media, since takesOverMedia is false for them.
        shared.m_pPrintMode = findMatch(request, printer.standardPrintModes);
    }
    // The null pointer has already replaced any earlier mode in CommonData, so a refused job has
    // no print mode there.
    if (shared.m_pPrintMode == nullptr) {
        return Refusal{TAVRIN_E_PRINT_MODE, "Print mode not supported"};
    }

    shared.m_anyMediaTypeMatched = IsAnyMediaType(wanted.mediaTypeId);
    if (request.has(Capability::HasMediaFlexibilityCapacity)) {
        commentOnMatch(request);
    }
    return {};
}

} // namespace quorel::validation
