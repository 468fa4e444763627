// What the steps of a media reconfiguration hand to one another.
#pragma once

#include "config/model/print_mode.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quorel {

struct ReconfigurationRequest {
    const char* printerModel;
    const char* fileOrText; // the name of a media-settings file, or the document itself
    ReconfigurationMode mode;
};

// Where a platform's reconfiguration takes another course. Its readers and writers are virtual operations.
struct PlatformRules {
    const char* className; // both for the log
    const char* operation;
    bool isVariant = true;          // only a plain CLibraryOperations insists on media flexibility
    bool takesStandardModes = true; // without, a mode that asks for them reads nothing at all
};

using StandardModes = std::vector<CPrintModeStandard>;
using ContoneModes = std::vector<CPrintModeContone>;
using HalftoneModes = std::vector<CPrintModeHalftone>;

struct PrintModeLists {
    StandardModes standard;
    ContoneModes contone;
    HalftoneModes halftone;
};

// The identifiers that a media-settings document gives its media, one entry for each mention.
using MediaIds = std::vector<std::string>;

// Orders by the settings that tell one standard mode of a media-settings document from another.
struct ByStandardSettings {
    bool operator()(const CPrintModeStandard& a, const CPrintModeStandard& b) const;
};
using DistinctStandardModes = std::set<std::reference_wrapper<const CPrintModeStandard>, ByStandardSettings>;

// A raster format, as getContonePrintModeData and getHalftonePrintModeData are told of it.
struct RasterDataRecord {
    std::string id;
    uint32_t resolution;
};

} // namespace quorel
