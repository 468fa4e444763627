// The SET lines whose value is one of a few keywords, in the order of the indexes in pdls/settings.h.
#pragma once

#include "pdls/settings.h"

#include <array>
#include <string_view>

namespace quorel {

struct KeywordSetting {
    std::string_view key;
    std::array<std::string_view, 5> keywords; // an empty one leaves the line out

    constexpr std::string_view keywordAt(SettingIndex index) const
    {
        return index >= 0 && index < std::ssize(keywords) ? keywords[index] : std::string_view();
    }
};

namespace set_line {

// clang-format off
inline constexpr KeywordSetting
    kBorderlessMethod     {"BORDERLESSMETHOD",     {"AUTOFIT", "CROP"}},
    kCollateScope         {"COLLATESCOPE",         {"NONE", "DOCUMENT", "PROJECT"}},
    kColorSpace           {"COLORSPACE",           {"DEVICE", "SRGB", "ADOBERGB", "UNINKLIMITEDNATIVE"}},
    kCropMarks            {"CROPMARKS",            {"OFF", "ON"}},
    kCutter               {"CUTTER",               {"OFF", "ON"}},
    kDualSide             {"DUALSIDE",             {"A", "B", "OFF"}},
    kEconoMode            {"ECONOMODE",            {"OFF", "ON"}},
    kFoldingCrossFold     {"FOLDINGCROSSFOLD ",    {"OFF", "ON"}}, // this line has two blanks before its "="
    kFoldingMethodType    {"FOLDINGMETHODTYPE",    {"STANDARD", "USER"}},
    kImageLocation        {"IMAGELOCATION",        {"DISK", "RAM"}},
    kJobSource            {"JOBSOURCE",            {"RIP", "DRIVER", "SCANNER"}},
    kManualDuplex         {"MANUALDUPLEX",         {"", "ON"}},
    kMarginLayout         {"MARGINLAYOUT",         {"STANDARD", "CLIPINSIDE", "OVERSIZE"}},
    kMargins              {"MARGINS",              {"NOMARGINS", "SMALLER", "NORMAL", "EXTENDED"}},
    kMarginsPolicy        {"MARGINSPOLICY",        {"DISABLE", "CENTER", "KEEP_LEFT", "KEEP_RIGHT",
                                                    "ALIGN_TO_PLATTEN"}},
    kMaxDetail            {"MAXDETAIL",            {"OFF", "ON"}},
    kMediaDestination     {"MEDIADESTINATION",     {"BIN", "FOLDER", "STACKER", "GENERIC_ACCESSORY",
                                                    "ACCESSORY_STACKER"}},
    kMinimizeBottomMargin {"MINIMIZEBOTTOMMARGIN", {"ON", "OFF"}},
    kMirror               {"MIRROR",               {"OFF", "ON"}},
    kMismatchAction       {"MISMATCHACTION",       {"PRINT", "HOLD", "LOADMEDIA"}},
    kPrintArea            {"PRINTAREA",            {"FULLSIZE", "INKEDAREA"}},
    kPrintingOrder        {"PRINTINGORDER",        {"DIRECT", "REVERSE"}},
    kPrivacyLevel         {"PRIVACYLEVEL",         {"PUBLIC", "DELETE", "PERSONAL", "PIN"}},
    kRenderIntent         {"RENDERINTENT",         {"PERCEPTUAL", "SATURATION"}},
    kRenderMode           {"RENDERMODE",           {"COLOR", "GRAYSCALE", "TRUEBLACK", "BLACKANDWHITE", "GRAYSCALE"}},
    kSpitbars             {"SPITBARS",             {"OFF", "LEFT", "RIGHT", "BOTH"}},
    kStringCodeSet        {"STRINGCODESET",        {"UTF8"}},
    kSwColorTransform     {"SWCOLORTRANSFORM",     {"OFF", "ON"}},
    kTailgating           {"TAILGATING",           {"OFF", "ON"}};
// clang-format on

} // namespace set_line
} // namespace quorel
