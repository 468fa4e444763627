// What both kinds of job object can release.
#pragma once

#include "config/model/print_mode.h"

#include <memory>
#include <string>

namespace quorel {

// Forgets the printer database that the library keeps for this job alone, if it keeps one.
void releaseJobConfiguration(const std::string& jobUuid, const char* operation);

// A mode of another kind than its argument names is left alone.
void deletePrintModes(std::unique_ptr<CPrintMode>& standard, std::unique_ptr<CPrintMode>& halftone,
                      std::unique_ptr<CPrintMode>& contone);

} // namespace quorel
