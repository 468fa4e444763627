/*
 * Settles the RGB colour mode and colour management of a job from the words in the request. Both
 * look the word up in a table that gives the value and what the printer needs for it. The mode has
 * to be settled first, because an explicit colour management is accepted only with the mode Color.
 */
#include "common/log.h"
#include "job/validation/steps.h"

namespace quorel::validation {
namespace {

struct ColourChoice {
    SettingIndex value;
    Requirement needs;
};

// Two of the words ask for the same capability but give different values:
// GrayscaleBlackAndGrayInkOnly sets TrueBlack, Grayscale sets Grayscale.
constexpr Keyword<ColourChoice> kColorModes[] = {
    {"Color", {RenderMode::Color, {}}},
    {"GrayscaleComposite", {RenderMode::GrayscaleComposite, Capability::HasRGBColorModeGrayscaleComposite}},
    {"GrayscaleBlackAndGrayInkOnly", {RenderMode::TrueBlack, Capability::HasRGBColorModeGrayscaleBlackAndGrayInkOnly}},
    {"BlackAndWhite", {RenderMode::BlackAndWhite, Capability::HasRGBColorModeBlackAndWhite}},
    {"Grayscale", {RenderMode::Grayscale, Capability::HasRGBColorModeGrayscaleBlackAndGrayInkOnly}},
};

constexpr Keyword<ColourChoice> kColorManagements[] = {
    {"sRGB", {ColorSpace::SRGB, Capability::HasRGBColorManagementSRGB}},
    {"DeviceRGB", {ColorSpace::Device, Capability::HasRGBColorManagementDeviceRGB}},
    {"AdobeRGB", {ColorSpace::AdobeRGB, Capability::HasRGBColorManagementAdobeRGB}},
};

// False for an unknown word, and for one that the printer does not support.
bool choose(const JobStartData& request, KeywordTable<ColourChoice> choices, const char* word, SettingIndex& field)
{
    const std::optional<ColourChoice> choice = findKeyword(choices, word);
    if (!choice || !request.has(choice->needs)) {
        return false;
    }
    // Written only on success, so after a failed choice the field keeps the value that the caller
    // put there.
    field = choice->value;
    return true;
}

} // namespace

Verdict settleRgbColorMode(JobStartData& request)
{
    SettingIndex& mode = request.pJob->m_rgbColorMode;
    // A contone job takes its mode from the print mode's colour, and a word in the request is not
    // looked at. Where the printer has no colour modes the field is left as it was.
    if (request.pRequestedPrintMode->type == TPrintModeType::Contone) {
        // The two codes agree, "not given" included.
        if (!request.has(Capability::ColorModeNotSupported)) {
            mode = static_cast<SettingIndex>(request.pContoneRequest->color);
        }
        return {};
    }
    // The default for a request without a word.
    mode = RenderMode::Color;
    const char* word = request.pRgbColorModeText;
    return refuseUnless(word == nullptr || choose(request, kColorModes, word, mode),
                        {TAVRIN_E_RGB_COLOR_MODE, "RGB color mode not supported"});
}

Verdict settleRgbColorManagement(JobStartData& request)
{
    SettingIndex& management = request.pJob->m_rgbColorManagement;
    if (const char* word = request.pRgbColorManagementText) {
        if (request.pJob->m_rgbColorMode != RenderMode::Color) {
            return Refusal{TAVRIN_E_RGB_COLOR_MANAGEMENT,
                           "RGB Color Management provided but Color Mode is different than 'Color'"};
        }
        return refuseUnless(choose(request, kColorManagements, word, management),
                            {TAVRIN_E_RGB_COLOR_MANAGEMENT, "RGB color management type not supported"});
    }
    // Without a word sRGB is tried first, then DeviceRGB; AdobeRGB has to be asked for. A printer
    // with neither gets kNotSet and a warning, not a refusal.
    if (!choose(request, kColorManagements, "sRGB", management) &&
        !choose(request, kColorManagements, "DeviceRGB", management)) {
        management = kNotSet;
        QUOREL_LOG(Warning, kOperation,
                   "Neither 'DeviceRGB' nor 'SRGB' RGB color management type available, using 'Default'");
    }
    return {};
}

} // namespace quorel::validation
