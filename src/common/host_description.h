// The host in words, for the log and for job comments, and the names that the library builds from its surroundings.
#pragma once

#include "common/platform/module.h"
#include "common/platform/system_info.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

int32_t getHostNumberOfProcessors();
std::string getHostProcessorArchitecture(const platform::ProcessorInfo& processor = platform::processorInfo());
std::string getHostOperatingSystem(const platform::SystemVersion& version = platform::systemVersion());

// With its closing separator. Empty, and so the current directory, when it cannot be told.
std::string getModuleFolder(platform::ModuleHandle module);

// The local time as fourteen digits, from the year down to the second.
std::string makeTimestamp();

// "out/job.prn" becomes "out/job_20240229130509.prn".
std::string makeTimestampedFileName(std::string_view fileName);

// Fit to stand between double quotes in a printer command: control characters, bytes above 127 and double quotes
// become "-".
std::string makePrintableAscii(std::string_view text);

} // namespace quorel
