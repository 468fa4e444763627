// The walk over a media-settings document. What it makes of the names that it meets is a dialect's business.
//
//     <Media>                                               any name, as for Medium, Mode and Selector
//       <Medium shortName="Canvas">                         the identifier may be an attribute too
//         <MediumId>2001</MediumId>                         or MediaKey
//         <Localization><ShortName>Canvas</ShortName></Localization>
//         <supportedPrintmodes>                             a container, perhaps with a printmodeList inside
//           <Mode Passes="8" HorizResolution="600">
//             <Selectors><Selector key="RET" value="ON"/></Selectors>
//
// Letter case matters nowhere. A mode inherits from the one before it on the same medium whatever it does not set.
#pragma once

#include "api/reconfigure/reconfiguration.h"
#include "config/model/printer_model.h"

#include <libxml/tree.h>

#include <string_view>
#include <vector>

namespace quorel {

inline constexpr std::string_view kSupportedPrintModes = "supportedPrintmodes";

enum class MediumLayout {
    Full,           // the first child can only be the identifier; Localization and printmodeList are known
    AttributesOnly, // attributes alone name the medium, and any child may be a container
};

// An attribute of a print-mode element, or a selector key.
template <typename Mode>
struct ModeSetting {
    std::vector<std::string_view> names;
    bool (*store)(Mode& mode, std::string_view value); // false for a value that it does not know
    const char* complaint = nullptr;                   // logged then
};

// Every row that has a name applies to it, in order.
template <typename Mode>
using ModeSettings = std::vector<ModeSetting<Mode>>;

// How one reader understands a document.
template <typename Mode>
struct MediaSettingsDialect {
    const char* operation = nullptr;
    MediumLayout layout = MediumLayout::Full;
    std::vector<std::string_view> containers{};
    ModeSettings<Mode> attributes{};
    ModeSettings<Mode> selectors{};
    // What the mere presence of an attribute, on a print-mode element and on a selector, does to the mode.
    void (*onAnyAttribute)(Mode& mode) = [](Mode& /*mode*/) {};
    void (*onAnySelectorAttribute)(Mode& mode) = [](Mode& /*mode*/) {};
    // A mode allows the raster formats that have a component for which this holds.
    bool (*fits)(const Mode& mode, const CRasterFormat& format, const _TRasterComponentData& component) = nullptr;
    bool oneFormatPerLanguage = false;
};

// The document's modes in order, each with the printer's raster formats that it allows. Replaces `media`.
template <typename Mode>
std::vector<Mode> readPrintModes(const MediaSettingsDialect<Mode>& dialect, const xmlNode* root,
                                 const _TPrinterModelData& printer, MediaIds& media);

} // namespace quorel
