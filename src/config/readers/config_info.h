#pragma once

#include "config/model/printer_model.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// A printer database in memory. A failed read leaves it as far as the reader got.
class IConfigInfo {
public:
    virtual ~IConfigInfo() = default;

    virtual bool ReadFromFile(const std::string& path) = 0;
    // A whole configuration document.
    virtual bool ReadFromData(std::string_view document) = 0;
    // A document whose root is one Printer.
    virtual bool ReadFromData2(std::string_view document) = 0;
    // A document whose root is a PrinterNonSpecific.
    virtual bool ReadComments(std::string_view document) = 0;

    // The first printer that has the name, or null.
    _TPrinterModelData* FindPrinterModel(std::string_view name, bool caseSensitive = false, bool withAliases = true);

    // What a job writes into its stream as comments: the lines that these switches choose, then m_comments.
    bool m_bLibraryVersion = false;
    bool m_bPrinterModel = false;
    bool m_bHostNumCPUs = false;
    bool m_bHostCPUArchitecture = false;
    bool m_bHostOperatingSystem = false;
    std::vector<std::string> m_comments;

    std::list<_TPrinterModelData> m_printerModels; // a list, because running jobs point into it while it grows
};

} // namespace quorel
