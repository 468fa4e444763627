// Reads a printer database as a stream: one printer is in memory at a time, and reading ends with the wanted one.
#pragma once

#include "api/database/printer_elements.h"

#include <string>
#include <string_view>

namespace quorel {

// What the reads of a database manager have brought.
struct DatabaseContent {
    PrinterElements printers;
    std::string printerNonSpecific; // the markup of the last one met
    std::string modelList;          // the visible names met, each followed by a line feed
};

struct DatabaseRequest {
    const char* model = nullptr; // null wants no printer, and so lists every name
    bool wholeDocument = false;  // takes every printer, lists none and leaves no PrinterNonSpecific
};

// True when a document was read, whether or not it has the model. What is not well-formed up to the end of the
// wanted printer throws CParserExceptionHandler, and then no printer is added.
bool readPrinterDatabaseFile(const std::string& path, const DatabaseRequest& request, DatabaseContent& content);

// The same for the text of a .dat file, in which a printer that is shipped disabled stays hidden until the release
// list names it.
bool readPrinterDatabaseMemory(std::string_view text, const DatabaseRequest& request, DatabaseContent& content);

} // namespace quorel
