#include "common/platform/process.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quorel::platform {
namespace {

constinit std::optional<std::string> g_fixedUserName;

// Empty when the account has no entry.
std::string accountName()
{
    std::vector<char> storage(1024);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(geteuid(), &entry, storage.data(), storage.size(), &found) == ERANGE) {
        storage.resize(storage.size() * 2);
    }
    return found != nullptr ? found->pw_name : "";
}

} // namespace

uint32_t processId()
{
    return getpid();
}

uint32_t threadId()
{
    return gettid();
}

std::optional<std::string> userName()
{
    std::string name = g_fixedUserName ? *g_fixedUserName : accountName();
    if (name.empty() || name.size() > kMaxUserNameLength) {
        return std::nullopt;
    }
    return name;
}

void fixUserName(const std::optional<std::string>& name)
{
    g_fixedUserName = name;
}

} // namespace quorel::platform
