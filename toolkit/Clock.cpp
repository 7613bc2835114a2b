#include "toolkit/Clock.h"

#include <ctime>

namespace tk {
namespace {

std::string now(const char* format)
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    const auto length = std::strftime(text, sizeof text, format, &local);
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

} // namespace tk
