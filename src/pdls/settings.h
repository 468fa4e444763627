// The vocabulary of a page's settings, shared by the job that chooses them and the writers that send them.
#pragma once

#include <cstdint>
#include <string>

namespace quorel {

// Most settings are an index into a writer's table of values; the enumerations below name the indexes.
using SettingIndex = int32_t;
// Leaves the setting's command out.
inline constexpr SettingIndex kNotSet = -1;

// clang-format off
struct OnOff             { enum : SettingIndex { Off, On }; };
struct RenderMode        { enum : SettingIndex { Color, GrayscaleComposite, TrueBlack, BlackAndWhite, Grayscale }; };
struct ColorSpace        { enum : SettingIndex { Device, SRGB, AdobeRGB, UnInkLimitedNative }; };
struct RenderIntent      { enum : SettingIndex { Perceptual, Saturation }; };
struct PrintArea         { enum : SettingIndex { FullArea, InkedArea }; };
struct MarginType        { enum : SettingIndex { NoMargins, Small, Normal, Extended, UserDefined }; };
struct MarginLayout      { enum : SettingIndex { Standard, ClipInside, OverSize }; };
struct BorderlessMethod  { enum : SettingIndex { Autofit, Crop }; };
struct MarginsPolicy     { enum : SettingIndex { Disable, Center, KeepLeft, KeepRight, AlignToPlatten }; };
struct JobSource         { enum : SettingIndex { Rip, Driver, Scanner }; };
struct PrivacyLevel      { enum : SettingIndex { Public, Delete, Personal, Pin }; };
struct MismatchAction    { enum : SettingIndex { Print, Hold, LoadMedia }; };
struct MediaDestination  { enum : SettingIndex { Bin, Folder, Stacker, Generic, HighCapacityStacker }; };
struct FoldingMethodType { enum : SettingIndex { Standard, User }; };
struct DualSide          { enum : SettingIndex { SideA, SideB, Off }; };
struct CollateScope      { enum : SettingIndex { None, Document, Project }; };
struct PrintingOrder     { enum : SettingIndex { Direct, Reverse }; };
struct Spitbars          { enum : SettingIndex { Off, Left, Right, Both }; };
struct Duplex            { enum : SettingIndex { Off, Manual, Automatic }; };
// clang-format on

struct Accounting {
    std::string jobUuid;
    std::string accountableUserName;
    std::string accountId;
    std::string applicationId;
    std::string userDefined;
    std::string applicationVersion;
};

// The numbers are decimal texts, scaled as the printer wants them.
struct MediaManagement {
    std::string inputTension;
    std::string advanceFactor;
    std::string vacuum;
    std::string dryTemp;
    std::string cureTemp;
    std::string dryWarmUpOffsetTemp;
    std::string cureWarmUpOffsetTemp;
    std::string dryCoolDownOffsetTemp;
    std::string cureCoolDownOffsetTemp;
    std::string dryPowerMin;
    std::string heatAirFlow;
    std::string mediaName;
    std::string mediaKey;
    std::string bowCompensation;
    std::string interSwathDelayOffset;
    bool navigableByOmas = false;
    SettingIndex dnx = kNotSet; // OnOff
    bool bowCompensationGiven = false;
    bool interSwathDelayOffsetGiven = false;
};

struct FolderNames {
    std::string m_folderName;
    std::string m_folderMethodName;
    std::string m_folderFinishingSettingName;
};

struct FoldingLengths {
    std::string m_fanfoldingLength;
    std::string m_crossfoldingLength;
    std::string m_foldingMargin;
};

struct ColorLevels {
    std::string redBrightness, greenBrightness, blueBrightness, lightness;
    std::string grayHighlightLevel, grayHighlightX, grayHighlightY;
    std::string grayMidtoneLevel, grayMidtoneX, grayMidtoneY;
    std::string grayShadowLevel, grayShadowX, grayShadowY;
};

struct InkSettings {
    std::string m_whiteInk;
    std::string m_inkSet;
};

} // namespace quorel
