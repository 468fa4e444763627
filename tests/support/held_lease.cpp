/*
 * Forks a holder that takes the lease and reports through a pipe, so the constructor returns only
 * when the lease is held or has failed. The holder then waits for the signal of a break, and its
 * exit code tells whether one came. wasBroken() collects that code; if no one has asked, the
 * destructor kills the holder instead.
 */
#include "support/held_lease.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

namespace quorel::test {
namespace {

constexpr const char* kLeasesEnabled = "/proc/sys/fs/leases-enable";
constexpr time_t kSecondsToWaitForABreak = 30;

enum HolderEnd { Broken, NeverBroken, NotTaken };

// In the holder's process: sends 0 once the lease is held, or the errno that refused it.
[[noreturn]] void holdLease(const std::string& path, std::chrono::milliseconds kept, int report)
{
    sigset_t breaks;
    sigemptyset(&breaks);
    sigaddset(&breaks, SIGIO);
    // Blocked before the lease is taken: SIGIO would end the process by default, while a blocked
    // one stays pending until sigtimedwait takes it, however early the break comes.
    sigprocmask(SIG_BLOCK, &breaks, nullptr);

    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = descriptor >= 0 && fcntl(descriptor, F_SETLEASE, F_WRLCK) == 0 ? 0 : errno;
    if (write(report, &error, sizeof error) != sizeof error || error != 0) {
        _exit(NotTaken);
    }
    const timespec timeout = {kSecondsToWaitForABreak, 0};
    const bool broken = sigtimedwait(&breaks, nullptr, &timeout) == SIGIO;
    if (broken) {
        std::this_thread::sleep_for(kept);
    }
    fcntl(descriptor, F_SETLEASE, F_UNLCK);
    // Unlike exit, _exit neither runs the handlers nor flushes the streams that were copied from
    // the parent.
    _exit(broken ? Broken : NeverBroken);
}

} // namespace

std::optional<std::string> HeldLease::whyNone()
{
    std::ifstream setting(kLeasesEnabled);
    int enabled = 0;
    if (!(setting >> enabled)) {
        return std::string("the system has no leases: ") + kLeasesEnabled + " cannot be read";
    }
    if (enabled == 0) {
        return std::string("leases are off: ") + kLeasesEnabled + " is 0";
    }
    return std::nullopt;
}

HeldLease::HeldLease(const std::string& path, std::chrono::milliseconds kept)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        m_failure = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    m_holder = fork();
    if (m_holder == 0) {
        close(report[0]);
        holdLease(path, kept, report[1]);
    }
    // With its own copy of the writing end open, the parent would wait forever in read if the
    // holder died without a report.
    close(report[1]);
    int error = 0;
    if (m_holder < 0) {
        m_failure = std::string("no process to hold it: ") + std::strerror(errno);
    } else if (read(report[0], &error, sizeof error) != sizeof error) {
        m_failure = "the holder ended without a word";
    } else if (error != 0) {
        m_failure = std::string("the lease was refused: ") + std::strerror(error);
    }
    close(report[0]);
}

HeldLease::~HeldLease()
{
    // Once m_broken has a value, wasBroken() has already waited for the holder, and its process
    // number may belong to another process.
    if (m_holder > 0 && !m_broken) {
        kill(m_holder, SIGKILL);
        waitpid(m_holder, nullptr, 0);
    }
}

bool HeldLease::wasBroken()
{
    if (!m_broken) {
        int status = 0;
        // A child can be waited for only once, so the answer is kept for later calls. A holder
        // that was killed or never started counts as not broken.
        m_broken = m_holder > 0 && waitpid(m_holder, &status, 0) == m_holder && WIFEXITED(status) &&
                   WEXITSTATUS(status) == Broken;
    }
    return *m_broken;
}

} // namespace quorel::test
