// The coded settings of a print mode and their words. The empty word stands for a setting that is not given.
#pragma once

#include "common/keyword.h"

#include <cstdint>

namespace quorel {

enum class TPrintModeType : int32_t { NotSet = -1, Standard = 0, Contone = 1, Halftone = 2 };

inline constexpr Keyword<TPrintModeType> kPrintModeTypeKeywords[] = {
    {"Standard", TPrintModeType::Standard},
    {"Contone", TPrintModeType::Contone},
    {"Halftone", TPrintModeType::Halftone},
};

// The same three as values of a PrintMode's xsi:type.
inline constexpr Keyword<TPrintModeType> kPrintModeSchemaTypeKeywords[] = {
    {"quorel:TPrintModeStandard", TPrintModeType::Standard},
    {"quorel:TPrintModeContone", TPrintModeType::Contone},
    {"quorel:TPrintModeHalftone", TPrintModeType::Halftone},
};

// Extra passes, econo mode and efficiency mode.
enum class TSwitch : int32_t { Off = 0, On = 1, NotGiven = 2 };

inline constexpr Keyword<TSwitch> kSwitchKeywords[] = {
    {"Off", TSwitch::Off},
    {"On", TSwitch::On},
    {"", TSwitch::NotGiven},
};

// Only halftone modes know On.
enum class TGlossEnhancer : int32_t { Off = 0, EconoMode = 1, FullPage = 2, On = 3, NotGiven = 4 };

inline constexpr Keyword<TGlossEnhancer> kGlossEnhancerKeywords[] = {
    {"Off", TGlossEnhancer::Off}, {"EconoMode", TGlossEnhancer::EconoMode}, {"FullPage", TGlossEnhancer::FullPage},
    {"On", TGlossEnhancer::On},   {"", TGlossEnhancer::NotGiven},
};

enum class TDirection : int32_t { Unidir = 0, NotGiven = 1, Bidir = 2 };

inline constexpr Keyword<TDirection> kDirectionKeywords[] = {
    {"Unidir", TDirection::Unidir},
    {"Bidir", TDirection::Bidir},
    {"", TDirection::NotGiven},
};

enum class TInkLevel : int32_t { NotGiven = -1, Low = 0, High = 1 };

inline constexpr Keyword<TInkLevel> kInkLevelKeywords[] = {
    {"HIGH", TInkLevel::High}, {"1", TInkLevel::High},    {"LOW", TInkLevel::Low},
    {"0", TInkLevel::Low},     {"", TInkLevel::NotGiven},
};

enum class TColor : int32_t { NotGiven = -1, Color = 0, Grayscale = 1, TrueBlack = 2, BlackAndWhite = 3 };

inline constexpr Keyword<TColor> kColorKeywords[] = {
    {"COLOR", TColor::Color},         {"GRAYSCALE", TColor::Grayscale},
    {"TRUEBLACK", TColor::TrueBlack}, {"BLACKANDWHITE", TColor::BlackAndWhite},
    {"", TColor::NotGiven},
};

enum class TPrintQuality : int32_t { NotGiven = -1, Fast = 0, Normal = 1, High = 2, AutoSelect = 3, Marvelous = 4 };

inline constexpr Keyword<TPrintQuality> kPrintQualityKeywords[] = {
    {"FAST", TPrintQuality::Fast},
    {"DRAFT", TPrintQuality::Fast},
    {"NORMAL", TPrintQuality::Normal},
    {"HIGH", TPrintQuality::High},
    {"AUTOSELECT", TPrintQuality::AutoSelect},
    {"MARVELOUS", TPrintQuality::Marvelous},
    {"", TPrintQuality::NotGiven},
};

} // namespace quorel
