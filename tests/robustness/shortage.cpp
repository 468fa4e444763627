/*
 * Finds out how many allocations the steps make by refusing them one at a time: first a run with
 * enough memory sets the expected outcome, then n counts up from 0 until a run ends with no one
 * refused. Each round compares the blocks and files in use before and after it. A call that met a
 * refusal is followed by a try of the library's locks.
 */
#include "robustness/shortage.h"

#include "common/qlog/repository.h"
#include "config/library_data.h"

#include <gmock/gmock.h>
#include <libxml/xmlerror.h>

#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace quorel::test {
namespace {

// When an allocation of its own fails, libxml2 2.9.14 may lose the node or the input buffer that it was making. A
// document or a parser that the library forgot would be many blocks.
constexpr size_t kBlocksThatLibxml2MayLose = 2;

// From another thread, because the one that holds these locks may take them again.
bool locksAreFree()
{
    bool free = false;
    std::thread([&] {
        qlog::repository& logging = qlog::repository::instance();
        std::unique_lock database(libraryData.DatabaseLock, std::try_to_lock);
        std::unique_lock loggers(logging.logger_lock, std::try_to_lock);
        std::unique_lock formatters(logging.formatter_lock, std::try_to_lock);
        free = database && loggers && formatters;
    }).join();
    return free;
}

ptrdiff_t filesInUse()
{
    // The iterator's own descriptor is in the number too, but in both counts alike, so only their
    // difference means anything.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

size_t blocksInUse()
{
    // libxml2 keeps the strings of its last error, which would otherwise count as blocks left
    // behind.
    xmlResetLastError();
    return g_heap.blocksInUse;
}

void expectToSurvive(const Steps& steps, Shortage& shortage, const Outcome& expected)
{
    const size_t blocks = blocksInUse();
    const ptrdiff_t files = filesInUse();
    {
        // The outcome lives in this inner scope so that its string is gone before the blocks are
        // counted again.
        Outcome outcome = steps(shortage);
        if (!outcome) {
            Shortage none;
            outcome = steps(none);
        }
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_EQ(filesInUse(), files);
    EXPECT_LE(blocksInUse(), blocks + (shortage.victim() == Client::Libxml2 ? kBlocksThatLibxml2MayLose : 0));
}

} // namespace

bool Shortage::refuses(Client client)
{
    // With n = 2 the count goes 2, 1, 0: two allocations pass and the third is refused. From then
    // on there is a victim, so m_lasts alone decides and the count is not read again.
    if (m_victim ? !m_lasts : m_allocationsLeft-- != 0) {
        return false;
    }
    m_victim = m_victim.value_or(client);
    m_refusedInCall = true;
    return true;
}

void Shortage::checkAfterCall(ApiResultCode result)
{
    const bool saysLackOfMemory =
        result == TAVRIN_E_NO_RESOURCES || (m_loading == Loading::Database && result == TAVRIN_E_DATABASE);
    EXPECT_TRUE(result == TAVRIN_OK || (m_victim && saysLackOfMemory))
        << result << (m_refusedInCall ? ", short of memory in this call" : "");
    // The flag is cleared here so that the next call answers only for its own refusals.
    if (std::exchange(m_refusedInCall, false)) {
        EXPECT_TRUE(locksAreFree());
    }
}

void expectToSurviveEveryShortage(Loading loading, const Steps& steps)
{
    Shortage none;
    const Outcome expected = steps(none);
    ASSERT_TRUE(expected);
    for (const bool lasts : {false, true}) {
        for (size_t n = 0;; ++n) {
            Shortage shortage(n, lasts, loading);
            expectToSurvive(steps, shortage, expected);
            ASSERT_FALSE(testing::Test::HasFailure()) << "allocation " << n << (lasts ? " and all after it" : "");
            // No one was refused, so the steps make at most n allocations and a larger n would
            // change nothing. If that happened at n = 0, no allocation would have reached the gate
            // and the test would prove nothing.
            if (!shortage.victim()) {
                ASSERT_GT(n, 0U);
                break;
            }
        }
    }
}

} // namespace quorel::test
