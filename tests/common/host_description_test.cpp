/*
 * Checks the texts that describe the machine, and the helpers for file names and printable text.
 * Most functions are given a made-up record, so that the expected strings hold on any host; what
 * depends on the host is compared with uname and /proc/self/exe. The time stamp test fixes the
 * local time for the whole process and has to release it at its end.
 */
#include "common/host_description.h"
#include "common/platform/clock.h"

#include <gmock/gmock.h>
#include <sys/utsname.h>

#include <filesystem>

namespace quorel::test {
namespace {

using platform::Architecture;
using platform::SystemFamily;
using testing::StartsWith;

TEST(HostDescription, OnlyAKnownArchitectureHasDetails)
{
    // The type is shown in decimal, level and revision as four hexadecimal digits, so 6 becomes
    // 0x0006. For an architecture without a name the numbers are left out too.
    EXPECT_EQ(getHostProcessorArchitecture({Architecture{9}, 8664, 6, 0x3A09}),
              "amd64 ( processor type: 8664     processor level: 0x0006     processor revision: 0x3a09 )");
    EXPECT_EQ(getHostProcessorArchitecture({Architecture{11}, 8664, 6, 0x3A09}), "unknown");
}

TEST(HostDescription, TheSystemTextShowsTheRecordThatWasGiven)
{
    // Only the low 16 bits of the last number are shown as the build: 0x1DB1 is 7601. The high
    // half, 0x0601, repeats version 6.1.
    platform::SystemVersion version{SystemFamily::WindowsNT, 6, 1, 0x0601'1DB1, "Service Pack 1"};
    EXPECT_EQ(getHostOperatingSystem(version), "Microsoft Windows 7 ( dwMajorVersion: 6   dwMinorVersion: 1   "
                                               "dwBuildNumber: 7601   szCSDVersion: Service Pack 1 )");

    // Once the extended fields are there, they take the place of szCSDVersion in the text,
    // although the record still holds that string.
    version.extended = {1, 2, 0x110, 3};
    EXPECT_EQ(getHostOperatingSystem(version),
              "Microsoft Windows 7 ( dwMajorVersion: 6   dwMinorVersion: 1   dwBuildNumber: 7601   "
              "wServicePackMajor: 1   wServicePackMinor: 2   wSuiteMask: 0x00000110   wProductType: 0x00000003 )");
}

TEST(HostDescription, AReleaseIsNamedByItsFamilyAndVersion)
{
    // The family decides along with the version: 4.0 is Windows 95 in family 1 and Windows NT 4.0
    // in family 2. Versions without a name, and an empty record, give question marks.
    const struct {
        platform::SystemVersion version;
        const char* start;
    } cases[] = {
        {{SystemFamily{1}, 4, 0}, "Microsoft Windows 95 ("},    {{SystemFamily{2}, 4, 0}, "Microsoft Windows NT 4.0 ("},
        {{SystemFamily{2}, 5, 2}, "Microsoft Windows XP ("},    {{SystemFamily{2}, 6, 3}, "Microsoft Windows ???? ("},
        {{SystemFamily{2}, 10, 0}, "Microsoft Windows ???? ("}, {{}, "Microsoft Windows ???? ("},
    };
    for (const auto& [version, start] : cases) {
        EXPECT_THAT(getHostOperatingSystem(version), StartsWith(start));
    }
}

TEST(HostDescription, ThisSystemGoesByItsOwnName)
{
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    const platform::SystemVersion version = platform::systemVersion();

    EXPECT_THAT(getHostOperatingSystem(), StartsWith(std::string(names.sysname) + " " + names.release + " ( "));
    EXPECT_THAT(names.release,
                StartsWith(std::to_string(version.majorVersion) + "." + std::to_string(version.minorVersion)));
}

TEST(HostDescription, TheModuleFolderEndsInASeparatorOrIsEmpty)
{
    // An address on the stack belongs to no loaded module, so it yields no folder; null asks for
    // the program itself.
    int notAModule = 0;

    EXPECT_EQ(getModuleFolder(nullptr), std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
    EXPECT_EQ(getModuleFolder(&notAModule), "");
}

TEST(HostDescription, TheTimeStampGoesBeforeTheExtension)
{
    std::tm time{};
    strptime("2024-02-29 13:05:09", "%F %T", &time);
    platform::fixLocalTime(time);

    // The stamp goes before the last dot of the last path component. The dot of out.d is no
    // extension, whether a slash or a backslash follows it, and a name without a dot gets the
    // stamp at its end.
    const struct {
        const char* name;
        const char* stamped;
    } cases[] = {
        {"out/job.1.prn", "out/job.1_20240229130509.prn"},
        {"job", "job_20240229130509"},
        {"job.", "job_20240229130509."},
        {".prn", "_20240229130509.prn"},
        {"./out.d/job", "./out.d/job_20240229130509"},
        {"out.d\\job", "out.d\\job_20240229130509"},
    };
    for (const auto& [name, stamped] : cases) {
        EXPECT_EQ(makeTimestampedFileName(name), stamped);
    }
    // The fixed time outlives this test unless it is released, and later tests would then see it
    // too.
    platform::fixLocalTime(std::nullopt);
}

TEST(HostDescription, PrintableTextCannotBreakOutOfItsQuotes)
{
    using namespace std::string_view_literals;

    // The quotes, the control characters below a space and the bytes from 0x80 up each become one
    // dash, while 0x7F stays. The sv suffix keeps the full length, so the text does not end at the
    // NUL.
    EXPECT_EQ(makePrintableAscii("a \"b\"\t\n\0\x1F~\x7F\x80\xFF"sv), "a -b-----~\x7F--");
}

} // namespace
} // namespace quorel::test
