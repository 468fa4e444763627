#include "common/log.h"
#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

#include <charconv>

namespace quorel {
namespace {

constexpr const char* kOperation = "JobStartData::ParseCallbackFunctionInfoFromJobInfo";

enum Base { Decimal = 10, Hexadecimal = 16 };

// At the full width of a pointer, which a host may have written as a signed number. Null when it does not fit.
template <typename Pointer>
Pointer parsePointer(const char* text, Base base)
{
    std::string_view digits = skipLeadingSpace(orEmpty(text));
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    if (base == Hexadecimal && equalsIgnoringCase(digits.substr(0, 2), "0x")) {
        digits.remove_prefix(2);
    }
    uintptr_t address = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), address, base);
    return reinterpret_cast<Pointer>(negative ? 0 - address : address);
}

// False for a cadence that is given but unusable; the default then stays.
bool readCadence(const char* text, JobOutput& output)
{
    if (text == nullptr) {
        return true;
    }
    const int32_t cadence = parseDecimal(text);
    output.m_callbackCadence = cadence > 0 ? cadence : JobOutput::kDefaultCadence;
    return cadence > 0;
}

void readCallback(JobElement callback, JobOutput& output)
{
    output.m_callbackAddress = parsePointer<PrinterDataProcCallback>(callback.attribute("address"), Hexadecimal);
    output.m_callbackUserData = parsePointer<void*>(callback.attribute("userData"), Hexadecimal);
    if (!readCadence(callback.attribute("cadence"), output)) {
        QUOREL_LOG(Error, kOperation, "Bad printerDataProcCallbackCadence value");
    }
}

void readDeprecatedCallback(JobElement root, JobOutput& output)
{
    if (const char* address = root.child("CallbackAddress").text()) {
        QUOREL_LOG(Warning, kOperation,
                   "This way to specify the callback information is now deprecated. It has been replaced by "
                   "'PrinterDataProcCallback', but it is still supported for backwards compatibility");
        output.m_callbackAddress = parsePointer<PrinterDataProcCallback>(address, Decimal);
    }
    output.m_callbackUserData = parsePointer<void*>(root.child("CallbackUserData").text(), Decimal);
    if (!readCadence(root.child("CallbackCadence").text(), output)) {
        QUOREL_LOG(Warning, kOperation, "Bad 'printerDataProcCallbackCadence' value, using default instead");
    }
}

} // namespace

void JobStartData::ParseCallbackFunctionInfoFromJobInfo(JobElement root)
{
    if (const JobElement callback = root.child("PrinterDataProcCallback")) {
        readCallback(callback, *pJob);
    } else {
        readDeprecatedCallback(root, *pJob);
    }
    if (pJob->m_callbackAddress == nullptr) {
        JobValueReader(kOperation, ok).fault("Invalid parameters: 'pPrinterDataProcCallbackAddress' is NULL");
    }
}

} // namespace quorel
