#include "support/paused_calls.h"

#include "support/filter_architecture.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <future>
#include <initializer_list>
#include <thread>
#include <vector>

namespace quorel::test {
namespace {

// Newer platforms have only the calls that take a folder as well.
#ifdef __NR_rename
constexpr unsigned kRename = __NR_rename;
#else
constexpr unsigned kRename = __NR_renameat;
#endif

// The name that goes is the first argument of rename, the second of the calls that take a folder first.
const char* sourceOf(const seccomp_data& call)
{
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(call.nr == kRename ? call.args[0] : call.args[1]));
}

using Look = std::function<void(const seccomp_data&)>;

void answerCalls(int listener, const Look& beforeCall)
{
    for (;;) {
        seccomp_notif request = {};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // The caller is a thread of this process, so its memory is this one's.
        beforeCall(request.data);
        seccomp_notif_resp response = {};
        response.id = request.id;
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
    }
}

// Each of `calls` goes to the listener that the result names; every other call goes ahead.
int installFilter(std::initializer_list<unsigned> calls)
{
    const auto count = static_cast<unsigned char>(calls.size());
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kFilterArchitecture, 0, static_cast<unsigned char>(count + 1)),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // The jumps count the instructions that they skip.
    unsigned char toListener = count;
    for (const unsigned call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, toListener, 0));
        --toListener;
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    if (kFilterArchitecture == 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return -1;
    }
    return static_cast<int>(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}

bool runBeforeEach(std::initializer_list<unsigned> calls, Look beforeCall)
{
    // A filter holds for the thread that installs it and the threads that it makes later, so the thread that answers
    // is made first.
    std::promise<int> listener;
    std::thread answering([beforeCall = std::move(beforeCall), future = listener.get_future()]() mutable {
        if (const int descriptor = future.get(); descriptor >= 0) {
            answerCalls(descriptor, beforeCall);
        }
    });
    answering.detach();
    const int descriptor = installFilter(calls);
    listener.set_value(descriptor);
    return descriptor >= 0;
}

} // namespace

bool runBeforeEachRename(std::function<void(const char* source)> beforeRename)
{
    return runBeforeEach(
        {kRename, __NR_renameat, __NR_renameat2},
        [beforeRename = std::move(beforeRename)](const seccomp_data& call) { beforeRename(sourceOf(call)); });
}

bool runBeforeEachChangeOfOwner(std::function<void(int descriptor)> beforeChange)
{
    return runBeforeEach({__NR_fchown}, [beforeChange = std::move(beforeChange)](const seccomp_data& call) {
        beforeChange(static_cast<int>(call.args[0]));
    });
}

} // namespace quorel::test
