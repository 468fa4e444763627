#include "job/catching_all.h"

#include "common/exceptions.h"

#include <new>

namespace quorel {

JobResultCode resultOfCurrentException(const char* operation) noexcept
{
    try {
        throw;
    } catch (const std::bad_alloc& exception) {
        QUOREL_LOG_EXCEPTION(Error, operation, exception);
        return TAVRIN_E_NO_RESOURCES;
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Error, operation, exception);
    } catch (...) {
        QUOREL_LOG(Error, operation, "ExceptionType==>Unknown Exception");
    }
    return TAVRIN_E_FAILED;
}

} // namespace quorel
