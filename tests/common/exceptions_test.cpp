/*
 * Checks what the exception classes log when they are constructed and what a catch site can learn
 * from them. The constructor's warning carries the messages, while what() and the catch-site
 * record leave them out. LogCapture collects the records, so it has to exist before the first
 * exception is built.
 */
#include "common/exceptions.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace quorel::test {
namespace {

using testing::ElementsAre;

LogRecord warning(const std::string& message)
{
    return {Level::Warning, "CExceptionHandler::CExceptionHandler", message};
}

TEST(Exceptions, EachConstructorLeavesAWarning)
{
    const LogCapture log(Level::Warning);
    const std::runtime_error cause("jam");
    // The spelling of a type name depends on the compiler, so the expected text takes it from
    // typeid.
    const std::string type = typeid(cause).name();

    const CJobExceptionHandler plain;
    // The %s must come out as written, which shows that the message is not used as a format.
    const CParserExceptionHandler explained("100%s");
    const CGeneralExceptionHandler wrapping(cause);
    const CCommunicationExceptionHandler both("tray 2", cause);

    EXPECT_THAT(log.records(),
                ElementsAre(warning("Exception Found!!! "),
                            warning("Exception Found with UserDefinedMessage==>'100%s' "),
                            warning("Exception Found with Message==>'jam' and ExceptionType==>'" + type + "'"),
                            warning("Exception Found with UserDefinedMessage==>'tray 2', Message==>'jam' and "
                                    "ExceptionType==>'" +
                                    type + "'")));
    // getMessage() gives the text of the wrapped exception; a user-defined message alone leaves it
    // empty.
    EXPECT_EQ(explained.getMessage(), "");
    EXPECT_EQ(both.getMessage(), "jam");
    EXPECT_EQ(both.getExceptionType(), type);
}

TEST(Exceptions, ACatchSiteLearnsTheClassAndNothingElse)
{
    LogCapture log;
    try {
        throw CDatabaseExceptionHandler("corrupt");
    } catch (const std::exception& exception) {
        // Drops the constructor's own warning, so that only the macro's record is compared.
        log.clear();
        QUOREL_LOG_EXCEPTION(Error, "Context::load", exception);
        EXPECT_STREQ(exception.what(), std::exception().what());
    }

    const std::string type = typeid(CDatabaseExceptionHandler).name();
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Error, "Context::load", "ExceptionType==>'" + type + "'"}));
}

} // namespace
} // namespace quorel::test
