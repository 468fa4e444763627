#pragma once

#include "config/readers/config_info.h"

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// A printer database read from XML. It has two readers, and stored files rely on the ways in which they differ:
//
//   the element reader (ReadFromData3)  serves jobs and queries; it takes what it finds and ignores the rest
//   the document reader (ReadFromData)  vets a whole database; it requires everything and stops at the first fault
class CConfigInfoXML : public IConfigInfo {
public:
    bool ReadFromFile(const std::string& path) override;
    // Replaces the comment settings and the printers.
    bool ReadFromData(std::string_view document) override;
    // Appends the printer, and marks the library as initialised.
    bool ReadFromData2(std::string_view document) override;
    // Only ever turns switches on. Throws CParserExceptionHandler for a text that is not well-formed.
    bool ReadComments(std::string_view document) override;
    // Appends this Printer element and those that directly follow it. After a failure they stay, partly filled.
    virtual bool ReadFromData3(const xmlNode* printer);

    // The plain form is never written: these succeed and do nothing.
    virtual bool WriteToFile(const std::string& path, std::string_view document, std::string_view unused);
    virtual bool WriteToData(char* data, size_t size);

    static std::string DumpNodeToString(const xmlNode* element);

protected:
    // Logs why there is nothing, in the name of `operation`.
    static std::optional<std::string> readWholeFile(const std::string& path, const char* operation);
};

} // namespace quorel
