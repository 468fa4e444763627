#pragma once

#include "config/model/printer_model.h"
#include "support/temp_folder.h"

#include <quorel/quorel.h>

#include <string>

namespace quorel::test {

// The library's data folder for all of the process.
const TempFolder& dataFolder();

// Comes first. For a few inputs every log record is then formatted, and dropped; for all, that would be too slow.
void chooseLogging(std::string_view input);

// A context for the length of one input.
class HostContext {
public:
    // Of the database in the data folder. It is not live when the model does not load.
    explicit HostContext(const std::string& model);
    // Of that very record, with no file to read.
    explicit HostContext(_TPrinterModelData printer);
    ~HostContext() { TAVRIN_DeleteContext(&m_handle); }
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    bool isLive() const { return m_handle != INVALID_CONTEXT; }
    ContextHandle handle() const { return m_handle; }
    const char* model() const { return m_model.c_str(); }
    const _TPrinterModelData& printer() const;
    std::string activeFile() const;

    // The two printer queries, into buffers with no byte to spare.
    _TPrinterInfo printerInfo(TRasterLangID language) const;
    std::string printerInfoDocument(TRasterLangID language) const;

private:
    std::string m_model;
    ContextHandle m_handle = INVALID_CONTEXT;
};

} // namespace quorel::test
