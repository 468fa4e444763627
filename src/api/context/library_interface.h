#pragma once

#include "api/context/job_handler.h"
#include "api/query/query_library_data.h"

#include <memory>
#include <string_view>

namespace quorel {

// What the exported functions of the same names ask of a context.
class ILibraryInterface {
public:
    virtual ~ILibraryInterface() = default;

    virtual ApiResultCode TAVRIN_QueryLibraryInfo(_TLibraryInfo* info) = 0;
    virtual ApiResultCode TAVRIN_QuerySupportedPrinters(PrinterModelName* names, uint32_t* count,
                                                        const char* filtersXml) = 0;
    virtual ApiResultCode TAVRIN_QueryPrinterInfo(const char* printerModel, _TPrinterInfo* info,
                                                  const char* conditionsXml) = 0;
    virtual ApiResultCode TAVRIN_QueryPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                                     const char* conditionsXml) = 0;
    virtual ApiResultCode TAVRIN_ReconfigureMediaSettings(const char* printerModel, const char* fileOrText,
                                                          ReconfigurationMode mode) = 0;
};

// A context: a database of its own, and the three fronts that work on it.
class CLibraryInterface final : public ILibraryInterface {
public:
    // The default context has neither an address nor a model.
    explicit CLibraryInterface(std::string_view ipAddress = {}, std::string_view printerModel = {});

    ApiResultCode TAVRIN_QueryLibraryInfo(_TLibraryInfo* info) override;
    ApiResultCode TAVRIN_QuerySupportedPrinters(PrinterModelName* names, uint32_t* count,
                                                const char* filtersXml) override;
    ApiResultCode TAVRIN_QueryPrinterInfo(const char* printerModel, _TPrinterInfo* info,
                                          const char* conditionsXml) override;
    ApiResultCode TAVRIN_QueryPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                             const char* conditionsXml) override;
    ApiResultCode TAVRIN_ReconfigureMediaSettings(const char* printerModel, const char* fileOrText,
                                                  ReconfigurationMode mode) override;
    ApiResultCode TAVRIN_JobStart(JobHandle* handle, const char* jobInfoXml, ContextHandle contextForPlugin);

    CXmlDatabaseHandler& database() { return *m_database; }
    // Such a context cannot be deleted: its jobs read its printers.
    bool hasOpenJobs() const { return m_jobHandler.hasOpenJobs(); }

    // Loads one printer from the database files into the library-wide configuration.
    static ApiResultCode initializeAndLoadDatabase(const char* printerModel);
    // The job's own configuration where that has the model, else the library-wide one, which may be null.
    static IConfigInfo* decidePrinterModelMemoryLocation(std::string_view printerModel, std::string_view jobUuid);

private:
    CQueryLibraryData m_queries;
    CJobHandler m_jobHandler;
    std::unique_ptr<CXmlDatabaseHandler> m_database;
};

} // namespace quorel
