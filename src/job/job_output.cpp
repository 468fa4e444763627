#include "job/job_output.h"

#include "common/host_description.h"
#include "common/logging_state.h"
#include "job/catching_all.h"
#include "job/try_make.h"
#include "pdls/sinks/callback_data_dump.h"

namespace quorel {

bool JobOutput::openOutput()
{
    m_pDataDump = tryMake<CCallbackDataDump>(m_callbackAddress, m_callbackUserData, m_callbackCadence);
    if (m_pDataDump == nullptr) {
        return false;
    }
    // The copy is a diagnostic aid: a job does without one that cannot be opened.
    if (const std::string& name = g_pLoggingState->m_LogOutputFileName; !name.empty()) {
        m_pDataDumpFile = platform::File(makeTimestampedFileName(name), platform::File::Mode::Write);
    }
    m_pDataDump->SetCopyFile(m_pDataDumpFile.get());
    return m_pDataDump->Open();
}

void JobOutput::closeOutput() noexcept
{
    if (m_pDataDump != nullptr && m_pDataDump->IsOpen()) {
        catchingAll("JobOutput::closeOutput", [&] { m_pDataDump->Close(); });
    }
    *this = JobOutput();
}

} // namespace quorel
