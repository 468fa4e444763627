/*
 * Wraps the C time functions; a time set by fixLocalTime replaces only what localTimeNow returns,
 * not currentTime or toLocalTime.
 */
#include "common/platform/clock.h"

#include "common/platform/neutral_locale.h"

namespace quorel::platform {
namespace {

constinit std::optional<std::tm> g_fixedLocalTime;

} // namespace

int64_t currentTime()
{
    return std::time(nullptr);
}

std::tm toLocalTime(int64_t time)
{
    const std::time_t seconds = time;
    std::tm local{};
    return localtime_r(&seconds, &local) != nullptr ? local : std::tm{};
}

std::tm localTimeNow()
{
    return g_fixedLocalTime ? *g_fixedLocalTime : toLocalTime(currentTime());
}

std::string formatTime(const char* pattern, const std::tm& time, size_t room)
{
    std::string text(room, '\0');
    // strftime_l counts the closing null in room and returns 0 when the text does not fit, so 128
    // bytes hold at most 127 characters.
    text.resize(strftime_l(text.data(), room, pattern, &time, NeutralLocale().get()));
    return text;
}

void fixLocalTime(const std::optional<std::tm>& time)
{
    g_fixedLocalTime = time;
}

} // namespace quorel::platform
