// What the job tells each driver at every page start. kNotSet, kCommandNotSet, an empty text and a null record
// leave their command out.
#pragma once

#include "config/model/print_mode.h"
#include "pdls/drivers/raster_lang.h"

namespace quorel {

// The settings of the two drivers that open a page with a block of PJL SET lines.
struct PjlPageConfig : IRasterLang::_IRasterLangConfig {
    uint32_t m_copies = 0;
    bool m_anyMediaType = false; // the job's print mode was matched for any media

    SettingIndex m_renderMode = kNotSet;
    SettingIndex m_colorSpace = kNotSet;
    SettingIndex m_renderIntent = kNotSet;
    SettingIndex m_cmykSwColorTransformation = kNotSet;
    int32_t m_cmykCmyFactor = kCommandNotSet;
    int32_t m_cmykKFactor = kCommandNotSet;
    const ColorLevels* m_pColorLevels = nullptr;

    SettingIndex m_maxDetail = kNotSet; // the job's own choice, which goes before the print mode's text
    SettingIndex m_econoMode = kNotSet;
    std::string m_ret;
    std::string m_maxDetailText;
    std::string m_extraPasses;
    std::string m_glossEnhancer;
    std::string m_econoModeText;
    std::string m_unidirectional;
    std::string m_extendedPM;

    SettingIndex m_marginLayout = kNotSet;
    SettingIndex m_borderlessMethod = kNotSet;
    SettingIndex m_marginsPolicy = kNotSet;
    SettingIndex m_printArea = kNotSet;

    std::string m_mediaSource;
    std::string m_mediaId;
    bool m_mediaIdNoBlank = false;
    SettingIndex m_mediaMismatchAction = kNotSet;
    SettingIndex m_manualDuplex = kNotSet;
    SettingIndex m_dualSidePrinting = kNotSet;

    SettingIndex m_cutter = kNotSet;
    SettingIndex m_cropMarks = kNotSet;
    SettingIndex m_mediaDestination = kNotSet;
    SettingIndex m_foldingMethodType = kNotSet;
    int32_t m_foldingMethod = kNotSet;
    SettingIndex m_crossfolding = kNotSet;
    const FoldingLengths* m_pFoldingLengths = nullptr;
    uint32_t m_folderFinishingSetting = 0;
    uint32_t m_folderOutputBin = 0;

    SettingIndex m_jobSource = kNotSet;
    SettingIndex m_privacyLevel = kNotSet;
    std::string m_privacyPin;
};

struct _TPCL3GUIVltraRasterLangConfig : PjlPageConfig {
    bool m_interceptorRunning = false; // some job of the process runs through a plug-in
    const FolderNames* m_pFolderComments = nullptr;
    int32_t m_pclMediaSource = kCommandNotSet;
    int32_t m_pclMediaType = kCommandNotSet;
    int32_t m_pclMediaTypeCode = kCommandNotSet;
    int32_t m_quality = 0;
    int32_t m_dryTime = kCommandNotSet;
    int32_t m_inkVolume = kCommandNotSet;
    std::string m_inkDensity;
    std::string m_efficiencyMode;
    SettingIndex m_collateScope = kNotSet;
    SettingIndex m_printingOrder = kNotSet;
    SettingIndex m_tailGating = kNotSet;
    SettingIndex m_spitbars = kNotSet;
    std::string m_nestMode = "OFF";
};

struct _TPCL3GUIGlmrRasterLangConfig : IRasterLang::_IRasterLangConfig {
    SettingIndex m_duplex = kNotSet;
    uint16_t m_oversprayLeft = 0; // dots
    uint16_t m_oversprayTop = 0;
    SettingIndex m_pclMediaSourceMode = kNotSet;
    int32_t m_pclMediaSource = kCommandNotSet;
    int32_t m_pclMediaType = kCommandNotSet;
    int32_t m_pclMediaTypeCode = kCommandNotSet;
    int32_t m_quality = 0;
    int32_t m_pmlValue = kCommandNotSet;
    int32_t m_inkVolume = kCommandNotSet;
};

struct _THPGL2VltraRasterLangConfig : PjlPageConfig {
    struct PlotSize {
        uint32_t width = 0;
        uint32_t length = 0;
    };

    SettingIndex m_mirror = OnOff::Off;
    SettingIndex m_imageLocation = kNotSet;
    PlotSize m_plotSizePair; // with DriverFlag::ExplicitPlotSize
    std::string m_mediaType;
    int32_t m_qualityLevel = 51;
};

// Here the page size is the job's own, taken as pixels, and the margins stay in 1/9600 inch.
struct _TOstrelRasterLangConfig : IRasterLang::_IRasterLangConfig {
    uint32_t m_copies = 0;
    uint32_t m_horizontalResolution = kDefaultResolution; // never 0
    uint32_t m_verticalResolution = kDefaultResolution;
    std::string m_bpp;
    std::string m_mediaName;
    std::string m_mediaKey;
    std::string m_extendedPM;
    const InkSettings* m_pInkSettings = nullptr;
};

} // namespace quorel
