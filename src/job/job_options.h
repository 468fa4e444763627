#pragma once

#include "pdls/settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorel {

// clang-format off
struct ContoneCMYKPath { enum : SettingIndex { Regular, CMYKToRGBTransform }; };
// clang-format on

// What the job's and the pages' descriptions have asked for so far. One copyable record, so that a refused page can
// put it back; making a new one allocates nothing.
struct JobOptions : InkSettings, FoldingLengths, FolderNames {
    std::string m_jobTitle = "Untitled";
    std::vector<std::string> m_comments;
    Accounting m_accounting;
    SettingIndex m_jobSource = kNotSet;
    SettingIndex m_privacyLevel = kNotSet;
    std::string m_privacyPin;

    int32_t m_copies = 0;
    SettingIndex m_collateScope = kNotSet;
    SettingIndex m_printingOrder = kNotSet;
    SettingIndex m_dualSidePrinting = kNotSet;

    std::string m_customMediaTypeName;
    SettingIndex m_mediaTypeSendCommand = kNotSet;
    SettingIndex m_mediaMismatchAction = kNotSet;
    MediaManagement m_mediaManagement;
    SettingIndex m_marginsPolicy = kNotSet;
    SettingIndex m_tailGatingRequest = kNotSet;
    SettingIndex m_spitbars = kNotSet;

    SettingIndex m_maxDetail = kNotSet;
    SettingIndex m_econoMode = kNotSet;
    int32_t m_dryTime = kNotSet; // 0 to 100, like the ink volume
    int32_t m_inkVolume = kNotSet;

    SettingIndex m_rgbColorMode = kNotSet;       // RenderMode
    SettingIndex m_rgbColorManagement = kNotSet; // ColorSpace
    SettingIndex m_unInkLimitedNative = kNotSet;
    SettingIndex m_cmykSwColorTransformation = kNotSet;
    SettingIndex m_contoneCMYKPath = kNotSet;
    int32_t m_cmyFactor = kNotSet;
    int32_t m_kFactor = kNotSet;
    ColorLevels m_colorLevel;

    SettingIndex m_cropMarks = kNotSet;
    SettingIndex m_cutter = kNotSet;
    SettingIndex m_mediaDestination = kNotSet;
    SettingIndex m_foldingMethodType = kNotSet;
    int32_t m_foldingMethod = kNotSet;
    SettingIndex m_crossfolding = kNotSet;
    uint32_t m_folderFinishingSetting = 0; // a bit to each setting
    int32_t m_folderOutputBin = 0;
};

} // namespace quorel
