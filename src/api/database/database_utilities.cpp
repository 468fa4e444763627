// What the database classes offer beyond the needs of the exported functions.
#include "api/database/print_mode_structure.h"
#include "api/library_operations.h"

namespace quorel {

CPrintModeStructure::~CPrintModeStructure() = default;

bool CXmlDatabaseHandler::selectPrinter(std::string_view printerModel)
{
    m_pSelectedPrinter = m_pDatabaseConfig.FindPrinterModel(printerModel);
    return m_pSelectedPrinter != nullptr;
}

std::string CLibraryOperations::serializeNode(const xmlNode* node)
{
    return dumpNode(node);
}

} // namespace quorel
