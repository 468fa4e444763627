#include "common/platform/system_info.h"

#include "common/platform/neutral_locale.h"

#include <sys/utsname.h>
#include <unistd.h>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace quorel::platform {
namespace {

// By the beginning of the kernel's name for the machine.
constexpr struct {
    std::string_view prefix;
    Architecture architecture;
    uint32_t type;
} kMachines[] = {
    {"x86_64", Architecture::Amd64, 8664}, {"i686", Architecture::Intel, 586},  {"i586", Architecture::Intel, 586},
    {"aarch64", Architecture::Arm, 0},     {"arm", Architecture::Arm, 0},       {"ppc", Architecture::Ppc, 0},
    {"mips", Architecture::Mips, 0},       {"alpha", Architecture::Alpha64, 0}, {"ia64", Architecture::Ia64, 0},
    {"sh", Architecture::Shx, 0},
};

utsname systemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

void readLevelAndRevision([[maybe_unused]] ProcessorInfo& processor)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned signature = 0;
    unsigned unused = 0;
    if (__get_cpuid(1, &signature, &unused, &unused, &unused) == 0) {
        return;
    }
    const auto bits = [signature](unsigned first, unsigned count) { return signature >> first & ((1U << count) - 1); };
    const unsigned family = bits(8, 4) + bits(20, 8);
    const unsigned model = bits(16, 4) << 4 | bits(4, 4);
    const unsigned stepping = bits(0, 4);
    processor.level = static_cast<uint16_t>(family);
    processor.revision = static_cast<uint16_t>(model << 8 | stepping);
#endif
}

} // namespace

int32_t processorCount()
{
    return static_cast<int32_t>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
}

ProcessorInfo processorInfo()
{
    const utsname names = systemNames();
    for (const auto& [prefix, architecture, type] : kMachines) {
        if (std::string_view(names.machine).starts_with(prefix)) {
            ProcessorInfo processor{.architecture = architecture, .type = type};
            readLevelAndRevision(processor);
            return processor;
        }
    }
    return {};
}

SystemVersion systemVersion()
{
    const utsname names = systemNames();
    SystemVersion version{.servicePack = names.version,
                          .reportedName = std::string(names.sysname) + " " + names.release};

    // A release reads "6.1.0-18-amd64".
    const char* next = names.release;
    const char* const end = next + std::strlen(next);
    for (uint32_t* number : {&version.majorVersion, &version.minorVersion, &version.buildNumber}) {
        next = std::from_chars(next, end, *number).ptr;
        if (*next != '.') {
            break;
        }
        ++next;
    }
    return version;
}

std::string errorText(int32_t errorNumber)
{
    return strerror_l(errorNumber, NeutralLocale().get());
}

} // namespace quorel::platform
