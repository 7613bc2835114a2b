#include "toolkit/SystemText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <utility>

#include <iconv.h>
#include <langinfo.h>

namespace tk {
namespace {

// Every locale's character set here keeps ASCII as it is, so a text in
// ASCII needs no conversion either way; file names and most reasons are.
bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The whole text from one character set into another; nullopt when a
// character cannot be converted or the conversion is unknown.
std::optional<std::string> convert(std::string_view text, const char* to, const char* from)
{
    const iconv_t converter = ::iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string converted(4 * text.size() + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::size_t done = 0;
    bool whole = true;
    while (inLeft > 0) {
        char* out = converted.data() + done;
        std::size_t outLeft = converted.size() - done;
        const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
        done = converted.size() - outLeft;
        if (result != static_cast<std::size_t>(-1))
            break;
        if (errno != E2BIG) {
            whole = false;
            break;
        }
        converted.resize(2 * converted.size());
    }
    ::iconv_close(converter);
    if (!whole)
        return std::nullopt;
    converted.resize(done);
    return converted;
}

// The close forms in Latin-1 of typographic marks it lacks, by code point.
struct CloseForm {
    char32_t mark;
    std::string_view latin1;
};
constexpr std::array kCloseForms = std::to_array<CloseForm>({
    {0x2000, " "}, {0x2001, " "}, {0x2002, " "}, {0x2003, " "}, {0x2004, " "}, {0x2005, " "},
    {0x2006, " "}, {0x2007, "\xA0"}, {0x2008, " "}, {0x2009, " "}, {0x200A, " "}, {0x200B, ""},
    {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2013, "-"}, {0x2014, "-"}, {0x2015, "-"},
    {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"}, {0x201B, "'"}, {0x201C, "\""}, {0x201D, "\""},
    {0x201E, "\""}, {0x201F, "\""}, {0x2026, "..."}, {0x202F, "\xA0"}, {0x2032, "'"}, {0x2033, "\""},
    {0x2039, "<"}, {0x203A, ">"}, {0x2060, ""}, {0x2212, "-"}, {0xFEFF, ""},
});
static_assert(std::is_sorted(kCloseForms.begin(), kCloseForms.end(),
                             [](const CloseForm& a, const CloseForm& b) { return a.mark < b.mark; }));

std::optional<std::string_view> closeForm(char32_t mark)
{
    const auto it = std::lower_bound(kCloseForms.begin(), kCloseForms.end(), mark,
                                     [](const CloseForm& form, char32_t c) { return form.mark < c; });
    if (it == kCloseForms.end() || it->mark != mark)
        return std::nullopt;
    return it->latin1;
}

// The code points of a text in UTF-32 with the low byte first.
char32_t codePoint(const std::string& utf32, std::size_t at)
{
    char32_t c = 0;
    for (std::size_t byte = 4; byte-- > 0;)
        c = (c << 8) | static_cast<unsigned char>(utf32[at + byte]);
    return c;
}

} // namespace

std::string LocaleCharset()
{
    return ::nl_langinfo(CODESET);
}

std::optional<std::string> SystemToLatin1(std::string_view text, const std::string& charset)
{
    if (isAscii(text))
        return std::string(text);
    const std::optional<std::string> utf32 = convert(text, "UTF-32LE", charset.c_str());
    if (!utf32)
        return std::nullopt;
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t at = 0; at + 4 <= utf32->size(); at += 4) {
        const char32_t c = codePoint(*utf32, at);
        if (c < 0x100) {
            latin1 += static_cast<char>(c);
            continue;
        }
        const std::optional<std::string_view> close = closeForm(c);
        if (!close)
            return std::nullopt;
        latin1 += *close;
    }
    return latin1;
}

std::optional<std::string> Latin1ToSystem(std::string_view text, const std::string& charset)
{
    if (isAscii(text))
        return std::string(text);
    return convert(text, charset.c_str(), "ISO-8859-1");
}

std::string ErrorReason(int error)
{
    char buffer[256];
    // GNU's strerror_r: the locale's words, in its character set.
    const char* localised = ::strerror_r(error, buffer, sizeof buffer);
    if (std::optional<std::string> reason = SystemToLatin1(localised, LocaleCharset()))
        return std::move(*reason);
    const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string reason = ::strerror_l(error, english);
    ::freelocale(english);
    return reason;
}

} // namespace tk
