/*
 * Builds the list of switch names that a raster language has to give, out of constant groups of
 * flavours. The group for every language comes first, and the language then decides which groups
 * follow. The strict reader walks the result in order and refuses the language at the first switch
 * that is absent or not a boolean. Names come from the flavour rows through rowOf, apart from two
 * that are spelled out here.
 */
#include "config/readers/required_switches.h"

#include "config/capabilities/capability.h"

namespace quorel {
namespace {

using enum Flavour;

// Halftone1BitPixelIsComponentPlaneMajor has to stay in this group: the strict reader looks it up
// for each raster format, whatever the language.
constexpr Flavour kOfEveryLanguage[] = {
    OneRasterBlockPerPage,          Halftone1BitPixelIsComponentPlaneMajor,
    MediaTypeSendCommand,           MarginTypeNoMarginsSupport,
    MarginTypeSmallSupport,         PJLTimestampSupport,
    UnknownPageHeightSupport,       CommentsSupport,
    DifferentPageDimensionsSupport, SendJobTitleInPJLStartOfJob,
};

constexpr Flavour kOfVltra[] = {
    PJLMediaSourceSupport,
    MarginTypeExtendedSupport,
    MarginTypeUserDefinedSupport,
    MarginLayoutCommandSupport,
    MarginLayoutCommandClipInsideSupport,
    MarginLayoutCommandOverSizeSupport,
    BorderlessMethodCommandSupport,
    BorderlessMethodCommandAutofitSupport,
    BorderlessMethodCommandCropSupport,
    PJLMarginValuesSupport,
    PJLColorSpaceSupport,
    PJLCMYKSwColorTransformationSupport,
    PrintAreaModeCommandSupport,
    PrintAreaModeCommandInkedAreaSupport,
    CopiesSupport,
    UnInkLimitedNativeSupport,
    ContoneCMYKPathRegularSupport,
    ContoneCMYKPathCMYKToRGBTransformSupport,
    UserDefinedMaxDetailSupport,
    UserDefinedEconomodeSupport,
};

// Goes to each language except RTL_VLTRA.
constexpr Flavour kOfPcl3Gui[] = {PCLMoveCAPHorizContoneSupport, PCLMoveCAPHorizHalftoneSupport};

constexpr Flavour kOfPcl3GuiVltra[] = {
    ResetBeforeUEL,       FormFeedEndPage,   NoPJLBetweenPages,
    PCLSourceRasterWidth, CRD3InsteadOfCRD2, PCLCancelDriverwareSupport,
};

// Required, although nothing else knows them: the flavour record's borderless switches have "Command" in their names.
constexpr std::string_view kGlmrBorderlessSwitches[] = {"BorderlessMethodAutofitSupport",
                                                        "BorderlessMethodCropSupport"};

} // namespace

// With the groups as they stand, RTL_VLTRA gets 10 + 20 = 30 names, PCL3GUI_GLMR 10 + 2 + 1 + 2 =
// 15, and the rest 10 + 20 + 2 + 6 = 38.
std::vector<std::string_view> requiredSwitches(TRasterLangID language)
{
    std::vector<std::string_view> names;
    const auto require = [&](std::span<const Flavour> switches) {
        for (const Flavour flavour : switches) {
            names.push_back(rowOf(flavour).element);
        }
    };

    require(kOfEveryLanguage);
    // None would take the default branch too, but the strict reader refuses it before it asks.
    switch (language) {
    case TRasterLangID::RTL_VLTRA:
        require(kOfVltra);
        break;
    case TRasterLangID::PCL3GUI_GLMR:
        require(kOfPcl3Gui);
        names.push_back(rowOf(PCLPMLBornOnDaySupport).element);
        names.insert(names.end(), std::begin(kGlmrBorderlessSwitches), std::end(kGlmrBorderlessSwitches));
        break;
    default: // the industrial language goes with PCL3GUI_VLTRA
        require(kOfVltra);
        require(kOfPcl3Gui);
        require(kOfPcl3GuiVltra);
    }
    return names;
}

} // namespace quorel
