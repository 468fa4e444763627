// The exceptions that travel between the library's layers. Each leaves a warning in the log when it is made, so that
// there is a trace even where a caller swallows it.
#pragma once

#include "common/log.h"

#include <exception>
#include <string>
#include <typeinfo>

// The record of a catch site: QUOREL_LOG_EXCEPTION(Warning, kOperation, exception). It never throws.
#define QUOREL_LOG_EXCEPTION(level, operation, exception)                                                              \
    QUOREL_LOG(level, operation, "ExceptionType==>'%s'", ::quorel::typeNameOf(exception))

namespace quorel {

inline const char* typeNameOf(const std::exception& exception) noexcept
{
    return typeid(exception).name();
}

// A user message goes to the log only: it is not kept, and what() is that of a plain std::exception.
class CExceptionHandler : public std::exception {
public:
    CExceptionHandler();
    explicit CExceptionHandler(const std::string& userMessage);
    explicit CExceptionHandler(const std::exception& wrapped);
    CExceptionHandler(const std::string& userMessage, const std::exception& wrapped);

    // The text and the type name of the wrapped exception; empty without one.
    std::string getMessage() const { return m_Message; }
    std::string getExceptionType() const { return m_ExceptionType; }

private:
    std::string m_Message;
    std::string m_ExceptionType;
};

// An XML text or file cannot be parsed.
class CParserExceptionHandler : public CExceptionHandler {
public:
    using CExceptionHandler::CExceptionHandler;
};

// The printer database cannot be loaded.
class CDatabaseExceptionHandler : public CExceptionHandler {
public:
    using CExceptionHandler::CExceptionHandler;
};

class CCommunicationExceptionHandler : public CExceptionHandler {
public:
    using CExceptionHandler::CExceptionHandler;
};

class CGeneralExceptionHandler : public CExceptionHandler {
public:
    using CExceptionHandler::CExceptionHandler;
};

class CJobExceptionHandler : public CExceptionHandler {
public:
    using CExceptionHandler::CExceptionHandler;
};

} // namespace quorel
