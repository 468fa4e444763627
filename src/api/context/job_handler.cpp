#include "api/context/job_handler.h"

#include "common/exceptions.h"
#include "common/xml/privacy_pin.h"
#include "common/xml/xml_operations.h"
#include "job/job_manager.h"

#include <new>

namespace quorel {

ApiResultCode CJobHandler::createJob(JobHandle* handle, const char* jobInfoXml, CXmlDatabaseHandler& database,
                                     ContextHandle context)
{
    constexpr const char* kOperation = "CJobHandler::createJob";

    if (handle == nullptr || jobInfoXml == nullptr) {
        QUOREL_LOG(Error, kOperation, "Invalid parameters. 'phJob' or 'pJobInfoXML' is NULL");
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    *handle = nullptr;
    QUOREL_LOG(Info, kOperation, "Parameters: pJobInfoXML=%s", maskPrivacyPin(jobInfoXml).c_str());
    CLibraryOperations::initalizeLogging();
    QUOREL_LOG(Info, kOperation, "Entry point: CJobHandler::JobHandler...");

    XmlDocument jobInfo;
    try {
        jobInfo = CXmlOperations::parseXmlMemory(jobInfoXml);
    } catch (const std::bad_alloc&) {
        throw; // says nothing about the document
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Warning, kOperation, exception);
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    const char* printerModel = orEmpty(textOf(CXmlOperations::findChildNode(jobInfo.root(), "PrinterModel")));
    const FoundPrinter found = m_operations.findOrLoadPrinter(
        printerModel, database, {.operation = kOperation, .searchesEmptyConfiguration = false});
    if (found.printer == nullptr) {
        return found.result;
    }

    auto slot = g_liveJobs.reserve();
    // From here: a job may already deliver while it starts.
    UseCount::Use contextInUse = m_openJobs.use();
    std::unique_ptr<CJobInfo> job;
    const ApiResultCode result =
        JobManager::GetInstance()->IntializeJobComponents(job, jobInfo.root(), database.configuration(), context);
    if (job != nullptr) {
        job->m_contextInUse = std::move(contextInUse);
        *handle = reinterpret_cast<JobHandle>(g_liveJobs.enter(std::move(slot), std::move(job)));
    }
    QUOREL_LOG(Info, kOperation, "Exit point: CJobHandler::JobHandler==>%d", result);
    return result;
}

} // namespace quorel
