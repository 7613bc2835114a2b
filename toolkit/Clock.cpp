#include "toolkit/Clock.h"

#include <clocale>
#include <string_view>

#include <iconv.h>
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
        return nl_langinfo(CODESET);
    std::string charset = ::nl_langinfo_l(CODESET, time);
    ::freelocale(time);
    return charset;
}

// The text in the program's single-byte text, Latin-1; nullopt when it holds
// a character Latin-1 lacks (or one its character set cannot decode).
std::optional<std::string> toLatin1(std::string_view text)
{
    const iconv_t convert = ::iconv_open("ISO-8859-1", timeCharset().c_str());
    if (convert == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string latin1(text.size(), '\0'); // never longer than the source
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = latin1.data();
    std::size_t outLeft = latin1.size();
    const bool whole = ::iconv(convert, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(convert);
    if (!whole)
        return std::nullopt;
    latin1.resize(latin1.size() - outLeft);
    return latin1;
}

// The locale's short form, or where Latin-1 cannot write it, the numeric one.
std::string shortForm(const char* localeFormat, const char* numericFormat)
{
    const std::tm at = now();
    return toLatin1(formatted(at, localeFormat)).value_or(formatted(at, numericFormat));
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
