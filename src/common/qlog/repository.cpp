#include "common/qlog/repository.h"

#include "common/platform/process.h"

namespace quorel::qlog {

repository& repository::instance()
{
    static repository registry;
    return registry;
}

bool repository::message_held() const
{
    return message_owner == platform::threadId();
}

void repository::release_message()
{
    if (message_held()) {
        message_owner = kNoThread;
        logger_lock.unlock();
    }
}

} // namespace quorel::qlog
