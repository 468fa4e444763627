#include "common/qlog/qlog.h"

#include "common/platform/clock.h"
#include "common/platform/process.h"
#include "common/qlog/log_params.h"
#include "common/qlog/repository.h"
#include "common/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace quorel::qlog {
namespace {

constexpr size_t kMessageBufferStep = 1024;

void make_room(std::vector<char>& buffer, size_t length)
{
    if (length >= buffer.size()) {
        buffer.resize((length / kMessageBufferStep + 1) * kMessageBufferStep);
    }
}

[[gnu::format(printf, 2, 0)]] int try_printing(std::vector<char>& buffer, const char* format, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    return length;
}

[[gnu::format(printf, 2, 0)]] void print(std::vector<char>& buffer, const char* format, va_list arguments)
{
    const int length = try_printing(buffer, format, arguments);
    if (length < 0) {
        const size_t format_length = std::strlen(format);
        make_room(buffer, format_length);
        std::memcpy(buffer.data(), format, format_length + 1);
    } else if (static_cast<size_t>(length) >= buffer.size()) {
        make_room(buffer, length);
        try_printing(buffer, format, arguments);
    }
}

// Asked for once: the answer may come from a directory server.
const char* user_name()
{
    static const auto name = [] {
        std::array<char, platform::kMaxUserNameLength + 1> text{};
        platform::userName().value_or("").copy(text.data(), platform::kMaxUserNameLength);
        return text;
    }();
    return name.data();
}

// Lets go of the calling thread's message on every way out of a scope.
struct message_release {
    ~message_release() { repository::instance().release_message(); }
};

} // namespace

owned_string duplicate_string(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    const size_t size = std::strlen(text) + 1;
    owned_string copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

logger* get_logger(const char* name)
{
    repository& registry = repository::instance();
    if (name == nullptr) {
        return &registry.root_logger;
    }

    const std::scoped_lock lock(registry.logger_lock);
    auto entry = registry.logger_map.find(name);
    if (entry == registry.logger_map.end()) {
        logger added{.name = duplicate_string(name)};
        const char* key = added.name.get();
        entry = registry.logger_map.emplace(key, std::move(added)).first;
    }
    return &entry->second;
}

const char* format_message(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = vformat_message(format, arguments);
    va_end(arguments);
    return text;
}

const char* vformat_message(const char* format, va_list arguments)
{
    repository& registry = repository::instance();
    std::unique_lock lock(registry.logger_lock);
    // A message that was never logged is given up, so that one log_message always frees the lock.
    registry.release_message();

    print(registry.message_buffer, format, arguments);
    registry.message_owner = platform::threadId();
    lock.release();
    return registry.message_buffer.data();
}

void log_message(const logger* source, log_level level, const char* text, const char* file, const char* function,
                 int32_t line)
{
    const message_release release;
    const int64_t now = platform::currentTime();
    const log_params record{
        .file = orEmpty(file),
        .function = orEmpty(function),
        .line = line,
        .logger_name = source->name.get(),
        .level = level,
        .user = user_name(),
        .process_id = platform::processId(),
        .thread_id = platform::threadId(),
        .local_time = platform::toLocalTime(now),
        .time = now,
    };

    repository& registry = repository::instance();
    const std::scoped_lock lock(registry.formatter_lock);
    for (const auto& [name, output] : registry.formatter_map) {
        if (output->enabled()) {
            output->format(record, orEmpty(text));
        }
    }
}

bool register_formatter(std::unique_ptr<formatter> added)
{
    if (added == nullptr) {
        return false;
    }
    repository& registry = repository::instance();
    const std::scoped_lock lock(registry.formatter_lock);
    const char* key = added->name();
    if (auto entry = registry.formatter_map.extract(key)) {
        entry.key() = key;
        entry.mapped() = std::move(added);
        registry.formatter_map.insert(std::move(entry));
    } else {
        registry.formatter_map.emplace(key, std::move(added));
    }
    return true;
}

} // namespace quorel::qlog
