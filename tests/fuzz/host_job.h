#pragma once

#include "fuzz/allocation_limit.h"
#include "fuzz/host_context.h"
#include "fuzz/script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorel::test {

struct HostOutput {
    int32_t cadence = 512;
    uint32_t acceptedBytes = UINT32_MAX; // the callback refuses what goes beyond these, or beyond a bound of its own
    bool deprecatedCallback = false;
};

struct HostBlock {
    std::string format;
    std::string palette;
    uint32_t offX, offY, srcX, srcY, dstX, dstY;
};

// A host that makes the calls of one job in any order. It holds the library to what the header says of results and of
// the callback, and leaves out the blocks and rows that would take too long.
class HostJob {
public:
    // `settings` are the description's elements but for the callback. With a callback or a plug-in among them no job
    // is started.
    HostJob(const HostContext& context, TRasterLangID language, const HostOutput& output, const std::string& settings);
    ~HostJob();
    HostJob(const HostJob&) = delete;
    HostJob& operator=(const HostJob&) = delete;

    // Without a job, or after its end, the calls are made all the same.
    void pageStart(const std::string& description);
    void rasterStart(const HostBlock& block);
    void rows(const Statement& rows);
    void rasterEnd();
    void pageEnd();
    void preview(const std::string& picture);
    void flush();
    void end();
    void abort();

    // Whether the library has taken a row, and every call so far.
    bool wentWell() const { return m_tookRow && !m_refusedCall; }

private:
    enum class State { NoJob, Job, Page, Block };

    static int32_t TAVRIN_CALL receive(const void* data, uint32_t size, void* userData);
    std::string callbackElements(const HostOutput& output);
    bool judge(ApiResultCode result, State proper);
    void judgeEnd(ApiResultCode result, State proper);
    bool affords(uint64_t work);

    AllocationLimit m_limit;
    _TPrinterInfo m_printer;
    bool m_isIndustrial;
    JobHandle m_handle = nullptr;
    State m_state = State::NoJob;
    bool m_knowsState = true;
    bool m_tookRow = false;
    bool m_refusedCall = false;
    uint64_t m_workLeft;
    uint64_t m_rowBytes = 0;
    uint64_t m_rowWork = 0;
    uint8_t m_blank = 0;
    std::vector<uint8_t> m_row;

    uint32_t m_cadence;
    uint32_t m_bytesToAccept;
    bool m_refusedChunk = false;
    bool m_hadLastCall = false;
    bool m_badChunk = false;
};

} // namespace quorel::test
