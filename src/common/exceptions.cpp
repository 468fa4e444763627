/*
 * Every constructor leaves one warning in the log under the same operation name, and the two that
 * wrap an exception also keep its text and type name for the catcher to read.
 */
#include "common/exceptions.h"

namespace quorel {
namespace {

constexpr const char* kOperation = "CExceptionHandler::CExceptionHandler";

} // namespace

CExceptionHandler::CExceptionHandler()
{
    QUOREL_LOG(Warning, kOperation, "Exception Found!!! ");
}

CExceptionHandler::CExceptionHandler(const std::string& userMessage)
{
    QUOREL_LOG(Warning, kOperation, "Exception Found with UserDefinedMessage==>'%s' ", userMessage.c_str());
}

// The text is copied, so the wrapped exception may be gone afterwards, and typeid yields the type
// of the object itself, not of the std::exception reference.
CExceptionHandler::CExceptionHandler(const std::exception& wrapped)
    : m_Message(wrapped.what()), m_ExceptionType(typeNameOf(wrapped))
{
    QUOREL_LOG(Warning, kOperation, "Exception Found with Message==>'%s' and ExceptionType==>'%s'", m_Message.c_str(),
               m_ExceptionType.c_str());
}

CExceptionHandler::CExceptionHandler(const std::string& userMessage, const std::exception& wrapped)
    : m_Message(wrapped.what()), m_ExceptionType(typeNameOf(wrapped))
{
    QUOREL_LOG(Warning, kOperation,
               "Exception Found with UserDefinedMessage==>'%s', Message==>'%s' and ExceptionType==>'%s'",
               userMessage.c_str(), m_Message.c_str(), m_ExceptionType.c_str());
}

} // namespace quorel
