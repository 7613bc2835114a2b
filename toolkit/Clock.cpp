/*
 * Formats the fixed time, or the real one when none is set, through strftime, whose %x and %X
 * follow the C library's LC_TIME locale.
 */
#include "toolkit/Clock.h"

namespace tk {
namespace {

std::optional<std::time_t> g_fixed;

std::string now(const char* format)
{
    const std::time_t t = g_fixed.value_or(std::time(nullptr));
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    const auto length = std::strftime(text, sizeof text, format, &local);
    // A result too long for the buffer has length 0 and gives an empty string.
    return {text, length};
}

} // namespace

std::string CurrentDate()
{
    return now("%x");
}

std::string CurrentTime()
{
    return now("%X");
}

void FixClock(std::optional<std::time_t> at)
{
    g_fixed = at;
}

} // namespace tk
