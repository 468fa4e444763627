/*
 * Puts the platform layer's findings into words and derives names from paths and the clock. The
 * descriptions look up codes and version numbers in constant tables and format the rest, with a
 * fallback text where no row fits. A timestamped file name gets its digits from makeTimestamp,
 * which asks localTimeNow, so a time fixed there shows up in the names too. Nothing is kept
 * between calls.
 */
#include "common/host_description.h"

#include "common/keyword.h"
#include "common/platform/clock.h"
#include "common/platform/path.h"
#include "common/text.h"

#include <algorithm>

namespace quorel {
namespace {

using platform::Architecture;
using platform::SystemFamily;

constexpr Keyword<Architecture> kArchitectureNames[] = {
    {"intel", Architecture::Intel},
    {"mips", Architecture::Mips},
    {"alpha", Architecture::Alpha},
    {"ppc", Architecture::Ppc},
    {"shx", Architecture::Shx},
    {"arm", Architecture::Arm},
    {"ia64", Architecture::Ia64},
    {"alpha64", Architecture::Alpha64},
    {"msil", Architecture::Msil},
    {"amd64", Architecture::Amd64},
    {"ia32-win64", Architecture::Ia32OnWin64},
};

// A release matches only when family, major and minor version all agree. releaseNameOf unpacks the
// rows by position, so the order of these fields matters.
constexpr struct {
    SystemFamily family;
    uint32_t majorVersion;
    uint32_t minorVersion;
    const char* name;
} kWindowsReleases[] = {
    {SystemFamily::Windows95, 4, 90, "Microsoft Windows Me"},
    {SystemFamily::Windows95, 4, 10, "Microsoft Windows 98"},
    {SystemFamily::Windows95, 4, 0, "Microsoft Windows 95"},
    {SystemFamily::WindowsNT, 6, 2, "Microsoft Windows 8"},
    {SystemFamily::WindowsNT, 6, 1, "Microsoft Windows 7"},
    {SystemFamily::WindowsNT, 6, 0, "Microsoft Windows Vista"},
    {SystemFamily::WindowsNT, 5, 2, "Microsoft Windows XP"},
    {SystemFamily::WindowsNT, 5, 1, "Microsoft Windows XP"},
    {SystemFamily::WindowsNT, 5, 0, "Microsoft Windows 2000"},
    {SystemFamily::WindowsNT, 4, 0, "Microsoft Windows NT 4.0"},
    {SystemFamily::WindowsNT, 3, 51, "Microsoft Windows NT 3.51"},
};

const char* releaseNameOf(const platform::SystemVersion& version)
{
    // The pointer returned here leads into version, so it is good only as long as version is; the
    // names in the table last for the whole run.
    if (version.reportedName) {
        return version.reportedName->c_str();
    }
    for (const auto& [family, majorVersion, minorVersion, name] : kWindowsReleases) {
        if (family == version.family && majorVersion == version.majorVersion && minorVersion == version.minorVersion) {
            return name;
        }
    }
    return "Microsoft Windows ????";
}

} // namespace

int32_t getHostNumberOfProcessors()
{
    return platform::processorCount();
}

std::string getHostProcessorArchitecture(const platform::ProcessorInfo& processor)
{
    const std::string name(keywordOf(kArchitectureNames, processor.architecture));
    if (name.empty()) {
        return "unknown";
    }
    return formatText("%s ( processor type: %u     processor level: 0x%04x     processor revision: 0x%04x )",
                      name.c_str(), processor.type, processor.level, processor.revision);
}

std::string getHostOperatingSystem(const platform::SystemVersion& version)
{
    const auto& extended = version.extended;
    const std::string details =
        extended
            ? formatText("wServicePackMajor: %u   wServicePackMinor: %u   wSuiteMask: 0x%08x   wProductType: 0x%08x",
                         extended->servicePackMajor, extended->servicePackMinor, extended->suiteMask,
                         extended->productType)
            : "szCSDVersion: " + version.servicePack;
    // Only the low 16 bits are the build: Windows 95, 98 and Me put the version into the high
    // ones, so 0x040A08AE prints as 2222.
    return formatText("%s ( dwMajorVersion: %u   dwMinorVersion: %u   dwBuildNumber: %u   %s )", releaseNameOf(version),
                      version.majorVersion, version.minorVersion, version.buildNumber & 0xFFFFU, details.c_str());
}

std::string getModuleFolder(platform::ModuleHandle module)
{
    return std::string(platform::folderOf(platform::modulePath(module)));
}

std::string makeTimestamp()
{
    return platform::formatTime("%Y%m%d%H%M%S", platform::localTimeNow());
}

std::string makeTimestampedFileName(std::string_view fileName)
{
    // The dot is sought in the last part of the path only, so a dotted folder does not count. For
    // "out/job.prn" dot is 3 and the folder takes 4 characters, so the stamp goes in at 7;
    // "out.d/job" has no dot to find and gets it at the end.
    const size_t dot = platform::fileNameOf(fileName).rfind('.');
    const size_t place = dot != std::string_view::npos ? platform::folderOf(fileName).size() + dot : fileName.size();
    return std::string(fileName.substr(0, place)) + '_' + makeTimestamp() + std::string(fileName.substr(place));
}

std::string makePrintableAscii(std::string_view text)
{
    // Each unfit byte gives one dash, so the length stays the same and a two-byte UTF-8 letter
    // becomes two dashes.
    const auto isUnfit = [](unsigned char byte) { return byte < ' ' || byte > 127 || byte == '"'; };
    std::string printable(text);
    std::ranges::replace_if(printable, isUnfit, '-');
    return printable;
}

} // namespace quorel
