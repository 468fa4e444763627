// The printer platforms whose media reconfiguration differs from that of a plain CLibraryOperations. None of them
// asks for media flexibility; a printer without it is then reconfigured in memory only.
#pragma once

#include "api/library_operations.h"

#include <memory>

namespace quorel {

// Its halftone modes never use econo mode.
class CLibraryOperations_Brasko final : public CLibraryOperations {
public:
    ApiResultCode getReconfiguredData(const ReconfigurationRequest& request, CXmlDatabaseHandler& database) override;

private:
    std::string writeHalftonePrintModes(const HalftoneModes& modes) const override;
};

// Its halftone modes have one bit to an ink, and an ink set that chooses their raster format.
class CLibraryOperations_Tolm final : public CLibraryOperations {
public:
    ApiResultCode getReconfiguredData(const ReconfigurationRequest& request, CXmlDatabaseHandler& database) override;

private:
    HalftoneModes getPrintModeHalftoneInformation(const xmlNode* root, const _TPrinterModelData& printer) override;
    std::string writeHalftonePrintModes(const HalftoneModes& modes) const override;
};

// Its documents describe halftone modes only.
class CLibraryOperations_Vennik final : public CLibraryOperations {
public:
    ApiResultCode getReconfiguredData(const ReconfigurationRequest& request, CXmlDatabaseHandler& database) override;

private:
    ContoneModes getPrintModeContoneInformation(const xmlNode* root, const _TPrinterModelData& printer) override;
    HalftoneModes getPrintModeHalftoneInformation(const xmlNode* root, const _TPrinterModelData& printer) override;
};

struct PlatformVariant {
    Capability mark;
    std::unique_ptr<CLibraryOperations> (*make)();
};

// Null for a printer that needs none.
const PlatformVariant* findPlatformVariant(const _TCapabilities& printer);

} // namespace quorel
