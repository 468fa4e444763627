#pragma once

#include "config/capabilities/capability.h"
#include "config/model/media_source.h"
#include "config/model/print_mode.h"
#include "config/model/raster_language.h"

#include <quorel/quorel.h>

#include <map>
#include <string>
#include <vector>

namespace quorel {

// Everything the library knows of one printer model.
struct _TPrinterModelData {
    static constexpr int32_t kNoDefault = -1;

    bool has(Capability capability) const { return quorel::has(capabilities, capability); }
    // This family takes many settings as PCL3GUI records where the others take PJL lines.
    bool isKorrin() const { return family == "Korrin"; }

    // All switches are off for a language that has no flavour record.
    _TRasterLangFlavourCaps flavourOf(TRasterLangID language) const;

    // Each of these is null when the printer has no such entry.
    const _TMediaSourceData* findDefaultMediaSource() const;
    const _TRasterLangData* findDefaultRasterLang() const;
    const _TRasterLangData* findRasterLang(TRasterLangID language) const;

    std::string name;
    std::vector<std::string> aliases;
    std::string manufacturer;
    std::string family;

    // The printer's elements as the database has them, for writing it back.
    std::string capabilitiesXml;
    std::string modelXml;
    std::string manufacturerXml;
    std::string familyXml;
    std::string mediaSourcesXml;
    std::string oversprayXml;
    std::string printModesXml;
    std::string rasterLangsXml;
    std::string documentTypeXml; // declares any entities in them; most databases have none

    _TCapabilities capabilities{};
    std::map<std::string, _TRasterLangFlavourCaps, std::less<>> flavourCaps; // by the words of kRasterLangKeywords
    std::vector<_TMediaSourceData> mediaSources;
    int32_t defaultMediaSource = kNoDefault;
    _TOverspray overspray{};
    std::vector<CPrintModeStandard> standardPrintModes;
    std::vector<CPrintModeHalftone> halftonePrintModes;
    std::vector<CPrintModeContone> contonePrintModes;
    std::vector<_TRasterLangData> rasterLangs;
    int32_t defaultRasterLang = kNoDefault;
};

} // namespace quorel
