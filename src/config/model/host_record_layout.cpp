// Hosts allocate these records, so their layout can never change. The file needs only the compiler's own headers,
// which lets a 64-bit machine check the 32-bit layout too (`make layout`).
#include <quorel/quorel.h>

static_assert(sizeof(_TLibraryInfo) == 412);
static_assert(offsetof(_TLibraryInfo, libName) == 4);
static_assert(offsetof(_TLibraryInfo, provider) == 205);
static_assert(offsetof(_TLibraryInfo, version) == 408);

static_assert(sizeof(_TMediaSourceInfo) == 92);
static_assert(offsetof(_TMediaSourceInfo, type) == 24);
static_assert(offsetof(_TMediaSourceInfo, marginsSmallLeft) == 28);
static_assert(offsetof(_TMediaSourceInfo, marginsNormalLeft) == 44);
static_assert(offsetof(_TMediaSourceInfo, marginsExtendedLeft) == 60);
static_assert(offsetof(_TMediaSourceInfo, minWidth) == 76);

static_assert(sizeof(_TRasterLangFlavourCaps) == 172);
static_assert(offsetof(_TRasterLangFlavourCaps, nullCount) == 21 * sizeof(int32_t));
static_assert(offsetof(_TRasterLangFlavourCaps, langFlags) == 41 * sizeof(int32_t));

static_assert(sizeof(_TCapabilities) == 484);
static_assert(offsetof(_TPrinterInfo, manufacturer) == 4);
static_assert(offsetof(_TPrinterInfo, family) == 69);
static_assert(offsetof(_TPrinterInfo, mediaSources) == 120);
static_assert(offsetof(_TPrinterInfo, numMediaSources) == 1040);
static_assert(offsetof(_TPrinterInfo, capabilities.basicCaps) == 1044);
static_assert(offsetof(_TPrinterInfo, capabilities.basicCaps2) == 1048);
static_assert(offsetof(_TPrinterInfo, capabilities.printerCaps) == 1052);
static_assert(offsetof(_TPrinterInfo, capabilities.mediaCaps) == 1228);
static_assert(offsetof(_TPrinterInfo, capabilities.jobCaps) == 1276);
static_assert(offsetof(_TPrinterInfo, capabilities.printModeCaps) == 1312);
static_assert(offsetof(_TPrinterInfo, capabilities.rasterLangFlavourCaps) == 1356);
static_assert(offsetof(_TPrinterInfo, pAbortSequence) == 1528);

// From here on the width of a pointer counts.
constexpr bool kNarrowPointers = sizeof(void*) == 4;
static_assert(offsetof(_TPrinterInfo, pNumBytesInAbortSequence) == (kNarrowPointers ? 1532 : 1536));
static_assert(offsetof(_TPrinterInfo, overspray) == (kNarrowPointers ? 1536 : 1544));
static_assert(sizeof(_TPrinterInfo) == (kNarrowPointers ? 1544 : 1552));
