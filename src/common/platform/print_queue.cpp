#include "common/platform/print_queue.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quorel::platform {
namespace {

// No shell is involved, so the name stays one argument whatever it holds. Returns 0 on failure.
pid_t startSpooler(const std::string& queueName, int input)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return 0;
    }
    const char* const arguments[] = {"lp", "-d", queueName.c_str(), "-o", "raw", nullptr};
    pid_t spooler = 0;
    const bool started =
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO) == 0 &&
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0 &&
        posix_spawnp(&spooler, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? spooler : 0;
}

} // namespace

bool PrintQueue::open(const std::string& queueName)
{
    // A socket and not a pipe: only a socket can be written without the risk of SIGPIPE.
    int ends[2];
    if (isOpen() || queueName.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return false;
    }
    m_spooler = startSpooler(queueName, ends[0]);
    ::close(ends[0]);
    if (m_spooler == 0) {
        ::close(ends[1]);
        return false;
    }
    m_channel = ends[1];
    return true;
}

bool PrintQueue::write(std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(m_channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.subspan(sent);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return isOpen();
}

bool PrintQueue::close() noexcept
{
    if (!isOpen()) {
        return false;
    }
    // The spooler sees the end even while a forked child of the host still holds the socket.
    shutdown(m_channel, SHUT_WR);
    ::close(std::exchange(m_channel, -1));

    // A host that reaps its children itself takes the verdict away; that counts as success.
    int status = 0;
    while (waitpid(m_spooler, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace quorel::platform
