#include "toolkit/Clock.h"

#include "toolkit/SystemText.h"

#include <clocale>

#include <langinfo.h>

namespace tk {
namespace {

std::optional<std::time_t> g_fixed;

std::tm now()
{
    const std::time_t t = g_fixed.value_or(std::time(nullptr));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string formatted(const std::tm& at, const char* format)
{
    char text[64];
    const auto length = std::strftime(text, sizeof text, format, &at);
    return {text, length};
}

// The character set strftime writes in: that of the locale of the time
// formats, which need not be the one of LC_CTYPE.
std::string timeCharset()
{
    const locale_t time = ::newlocale(LC_CTYPE_MASK, std::setlocale(LC_TIME, nullptr), locale_t{});
    if (time == locale_t{})
        return LocaleCharset();
    std::string charset = ::nl_langinfo_l(CODESET, time);
    ::freelocale(time);
    return charset;
}

// The locale's short form, or where Latin-1 cannot write it, the numeric one.
std::string shortForm(const char* localeFormat, const char* numericFormat)
{
    const std::tm at = now();
    return SystemToLatin1(formatted(at, localeFormat), timeCharset()).value_or(formatted(at, numericFormat));
}

} // namespace

std::string CurrentDate()
{
    return shortForm("%x", "%Y-%m-%d");
}

std::string CurrentTime()
{
    return shortForm("%X", "%H:%M:%S");
}

void FixClock(std::optional<std::time_t> at)
{
    g_fixed = at;
}

} // namespace tk
