#include "config/capabilities/capabilities.h"

#include "common/log.h"
#include "config/capabilities/capability_sets.h"

namespace quorel {

void CCapabilities::updateAllCapabilitiesSupported(_TPrinterInfo& record, const xmlNode* element)
{
    constexpr const char* kOperation = "CCapabilities::updateAllCapabilitiesSupported";
    QUOREL_LOG(Verbose, kOperation, "Entry point: %s", kOperation);
    record.capabilities.basicCaps = 0;
    record.capabilities.basicCaps2 = 0;
    CPrinterCapabilities::updatePrinterCapabilities(record, element);
    CMediaCapabilities::updateMediaCapabilities(record, element);
    CJobCapabilities::updateJobCapabilities(record, element);
    CPrintModeCapabilities::updatePrintModeCapabilities(record, element);
    QUOREL_LOG(Verbose, kOperation, "Exit point: CCapabilities::Updated the Capabilities list");
}

std::string CCapabilities::getAllCapabilitiesSupported(const _TPrinterInfo& record)
{
    constexpr const char* kOperation = "CCapabilities::getAllCapabilitiesSupported";
    QUOREL_LOG(Verbose, kOperation, "Entry point: %s", kOperation);
    std::string text = CPrinterCapabilities::getPrinterCapabilities(record);
    text += CMediaCapabilities::getMediaCapabilities(record);
    text += CJobCapabilities::getJobCapabilities(record);
    text += CPrintModeCapabilities::getPrintModeCapabilities(record);
    text += CRasterLangFlavourCapabilities::getRasterLangFlavourCapabilities(record);
    QUOREL_LOG(Verbose, kOperation, "Exit point: CCapabilities::Retrieved the Capabilities list %s", text.c_str());
    return text;
}

} // namespace quorel
