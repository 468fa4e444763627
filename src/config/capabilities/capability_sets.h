// The five sets of a capability block, between their elements in the database and their lines in the PrinterInfo
// document. An update starts its own set afresh, and only ever adds bits to the flag words.
#pragma once

#include <quorel/quorel.h>

#include <libxml/tree.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorel {

class CPrinterCapabilities {
public:
    static void updatePrinterCapabilities(_TPrinterInfo& record, const xmlNode* element);
    static std::string getPrinterCapabilities(const _TPrinterInfo& record);
    static void clearPrinterCapabilities(std::span<int32_t, TAVRIN_NUM_PRINTER_CAPS> slots);
};

class CMediaCapabilities {
public:
    static void updateMediaCapabilities(_TPrinterInfo& record, const xmlNode* element);
    static std::string getMediaCapabilities(const _TPrinterInfo& record);
    static void clearMediaCapabilities(std::span<int32_t, TAVRIN_NUM_MEDIA_CAPS> slots);
};

class CJobCapabilities {
public:
    static void updateJobCapabilities(_TPrinterInfo& record, const xmlNode* element);
    static std::string getJobCapabilities(const _TPrinterInfo& record);
    static void clearJobCapabilities(std::span<int32_t, TAVRIN_NUM_JOB_CAPS> slots);
};

class CPrintModeCapabilities {
public:
    static void updatePrintModeCapabilities(_TPrinterInfo& record, const xmlNode* element);
    static std::string getPrintModeCapabilities(const _TPrinterInfo& record);
    static void clearPrintModeCapabilities(std::span<int32_t, TAVRIN_NUM_MODE_CAPS> slots);
};

class CRasterLangFlavourCapabilities {
public:
    // Also writes the language's abort sequence when the record has a buffer for it.
    static void updateRasterLangFlavourCapabilities(_TPrinterInfo& record, const xmlNode* element,
                                                    std::string_view languageName);
    static std::string getRasterLangFlavourCapabilities(const _TPrinterInfo& record);
    static void clearRasterLangFlavourCapabilities(_TRasterLangFlavourCaps& flavour);
};

} // namespace quorel
