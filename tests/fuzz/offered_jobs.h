#pragma once

#include "fuzz/host_context.h"

namespace quorel::test {

// Asks for the printer's PrinterInfo documents, which must be well-formed, and prints a few short jobs with the modes
// and formats in them. True when one of the jobs went well.
bool printWhatIsOffered(const HostContext& context);

} // namespace quorel::test
