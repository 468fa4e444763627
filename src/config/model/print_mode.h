#pragma once

#include "config/model/print_mode_keywords.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// A numeric command value that is not sent. For a text, empty says the same.
inline constexpr int32_t kCommandNotSet = -1234;

// Whether the request of the last comparison between two modes of one kind named the media type "any".
extern bool g_AnyMediaTypeMatched;

bool IsAnyMediaType(std::string_view mediaTypeId);

// One combination of media and settings: either one that a printer offers, with the raster formats it allows and
// the values that the drivers send for it, or one that a job requests.
class CPrintMode {
public:
    virtual ~CPrintMode() = default;

    // Whether this request selects that mode of a printer with those capabilities.
    bool Matches(const CPrintMode& configured, const _TCapabilities& printer) const;

    virtual std::unique_ptr<CPrintMode> clone() const = 0;

    TPrintModeType type;
    std::vector<int32_t> ValidRasterFormatIds;
    std::string mediaTypeId; // kept with its entities encoded
    std::string mediaTypeUniqueId;
    bool genericMedia = false; // a request for any of the printer's generic media
    TSwitch econoMode = TSwitch::NotGiven;
    uint32_t printerResolution = 0;

    std::string pjlMediaTypeCommandValue;
    std::string pjlMediaTypeIndexCommandValue;
    int32_t pclMediaTypeCommandValue = kCommandNotSet;
    int32_t pclMediaTypeIndexCommandValue = kCommandNotSet;
    int32_t hpglQualityCommandValue = kCommandNotSet;
    int32_t pclQualityCommandValue = kCommandNotSet;
    std::string pjlMaxDetailCommandValue;
    std::string pjlRETCommandValue;
    std::string pjlExtraPassesCommandValue;
    std::string pjlGlossEnhancerCommandValue;
    std::string pjlEconoModeCommandValue;
    std::string pjlUnidirectionalCommandValue;
    std::string hpglUnidirectionalCommandValue;
    std::string pclUnidirectionalCommandValue;
    std::string pjlEfficiencyModeCommandValue;
    std::string pjlInkDensityCommandValue;
    std::string pjlExtendedPMCommandValue;

protected:
    explicit CPrintMode(TPrintModeType kind = TPrintModeType::NotSet) : type(kind) {}
    CPrintMode(const CPrintMode&) = default;
    CPrintMode(CPrintMode&&) = default;
    CPrintMode& operator=(const CPrintMode&) = default;
    CPrintMode& operator=(CPrintMode&&) = default;

private:
    // `configured` is of this mode's own kind. The printer's capabilities can excuse some settings from agreeing.
    virtual bool hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const = 0;
};

class CPrintModeStandard final : public CPrintMode {
public:
    CPrintModeStandard() : CPrintMode(TPrintModeType::Standard) {}
    std::unique_ptr<CPrintMode> clone() const override;

    std::string qualityId;
    TSwitch extraPasses = TSwitch::NotGiven;
    TGlossEnhancer glossEnhancer = TGlossEnhancer::NotGiven;
    std::string extendedPM;
    uint32_t minRasterResolution = 0;
    uint32_t maxRasterResolution = 0;

private:
    bool hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const override;
};

class CPrintModeContone final : public CPrintMode {
public:
    CPrintModeContone() : CPrintMode(TPrintModeType::Contone) {}
    std::unique_ptr<CPrintMode> clone() const override;

    std::string Bpp;
    TColor color = TColor::NotGiven;
    TSwitch EfficiencyMode = TSwitch::NotGiven;
    std::string InkDensity;
    TDirection direction = TDirection::NotGiven;
    uint32_t passesNumber = 0;
    TPrintQuality printQuality = TPrintQuality::NotGiven;
    std::string speed;
    uint32_t VertResolution = 0;

private:
    bool hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const override;
};

class CPrintModeHalftone final : public CPrintMode {
public:
    CPrintModeHalftone() : CPrintMode(TPrintModeType::Halftone) {}
    std::unique_ptr<CPrintMode> clone() const override;

    uint32_t passesNumber = 0;
    TDirection direction = TDirection::NotGiven;
    std::string Bpp;
    TInkLevel InkLevel = TInkLevel::NotGiven;
    uint32_t VertResolution = 0;
    TSwitch extraPasses = TSwitch::NotGiven;
    TGlossEnhancer glossEnhancer = TGlossEnhancer::NotGiven;
    std::string extendedPM;
    std::string speed;
    std::string inkSet;

private:
    bool hasSettingsOf(const CPrintMode& configured, const _TCapabilities& printer) const override;
};

} // namespace quorel
