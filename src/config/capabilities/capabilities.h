#pragma once

#include <quorel/quorel.h>

#include <libxml/tree.h>

#include <string>

namespace quorel {

// A whole capability block at once.
class CCapabilities {
public:
    // Starts the flag words afresh and reads the children of <Capabilities>. The flavour record is left alone: each
    // raster language has its own update, which must come after this one.
    static void updateAllCapabilitiesSupported(_TPrinterInfo& record, const xmlNode* element);

    // The lines of all five sets, for the PrinterInfo document.
    static std::string getAllCapabilitiesSupported(const _TPrinterInfo& record);
};

} // namespace quorel
