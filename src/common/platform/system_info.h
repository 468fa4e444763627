#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorel::platform {

enum class Architecture : uint16_t {
    Intel,
    Mips,
    Alpha,
    Ppc,
    Shx,
    Arm,
    Ia64,
    Alpha64,
    Msil,
    Amd64,
    Ia32OnWin64,
    Unknown = 0xFFFF,
};

// The numbers are 0 where the processor does not tell them.
struct ProcessorInfo {
    Architecture architecture = Architecture::Unknown;
    uint32_t type = 0;
    uint16_t level = 0;    // the family
    uint16_t revision = 0; // the model in the high byte, the stepping in the low one
};

enum class SystemFamily : uint32_t { Other, Windows95, WindowsNT };

struct SystemVersion {
    struct Extended {
        uint16_t servicePackMajor = 0;
        uint16_t servicePackMinor = 0;
        uint16_t suiteMask = 0;
        uint8_t productType = 0;
    };

    SystemFamily family = SystemFamily::Other;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    std::string servicePack{};
    std::optional<Extended> extended{};
    std::optional<std::string> reportedName{}; // from a system that names its own release
};

int32_t processorCount();
ProcessorInfo processorInfo();
SystemVersion systemVersion();

// The runtime's text for an errno value, untranslated.
std::string errorText(int32_t errorNumber);

} // namespace quorel::platform
