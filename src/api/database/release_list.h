// The release list, enablePrinterList.dat beside the library, makes printers visible that are shipped disabled.
// It is a .dat file with a document of this shape, whatever the elements are called:
//
//   <EnabledPrinters><Model><Name>Veltra 900</Name><Alias>V900</Alias></Model></EnabledPrinters>
#pragma once

#include <string_view>

namespace quorel {

// Reads the list anew. One that is missing or damaged names no model.
bool checkPrinterAvailabilityInPatch(std::string_view model);

} // namespace quorel
