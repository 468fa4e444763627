// The bytes that make a printer drop its job. They follow from a language's flavour record alone, so they stand
// here, where the capability reader, the printer query and the drivers can all reach them.
#pragma once

#include "config/model/raster_language.h"

#include <cstdint>
#include <string_view>

namespace quorel {

inline constexpr std::string_view kUniversalExit = "\033%-12345X";
inline constexpr std::string_view kPrinterReset = "\033E";
// The cancel record, the universal exit, and an end of job that has no blank before its line feed.
inline constexpr std::string_view kCancelJob[] = {{"\033*o5W\x45\xED\0\0\0", 10}, kUniversalExit, "@PJL EOJ\n"};

// The buffer must hold nullCount + TAVRIN_MAX_ABORT_COMMAND_BYTES. With no language, neither it nor the length is
// written.
void writeAbortSequence(TRasterLangID language, uint8_t* buffer, uint32_t* length, uint32_t langFlags,
                        uint32_t nullCount);

} // namespace quorel
