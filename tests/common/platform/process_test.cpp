#include "common/platform/process.h"

#include <gtest/gtest.h>
#include <pwd.h>

namespace quorel::test {
namespace {

using namespace platform;

TEST(Process, TheUserNameIsTheAccountsUnlessItIsTooLong)
{
    fixUserName(std::string(63, 'u'));
    EXPECT_EQ(userName(), std::string(63, 'u'));
    fixUserName(std::string(64, 'u'));
    EXPECT_EQ(userName(), std::nullopt);

    fixUserName(std::nullopt);
    const passwd* account = getpwuid(geteuid());
    EXPECT_EQ(userName().value_or(""), account != nullptr ? account->pw_name : "");
}

} // namespace
} // namespace quorel::test
