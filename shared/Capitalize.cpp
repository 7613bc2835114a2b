#include "shared/Capitalize.h"

namespace {

// Latin-1 case pairs: A-Z with a-z, and 0xC0-0xDE with 0xE0-0xFE, less the
// multiplication and division signs. Other bytes have no case.
unsigned char lower(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

unsigned char upper(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

} // namespace

std::string Capitalize(std::string& text)
{
    if (text.empty())
        return text;
    for (char& c : text)
        c = static_cast<char>(lower(static_cast<unsigned char>(c)));
    text.front() = static_cast<char>(upper(static_cast<unsigned char>(text.front())));
    return text;
}

std::string UpperCase(std::string_view text)
{
    std::string upperText(text);
    for (char& c : upperText)
        c = static_cast<char>(upper(static_cast<unsigned char>(c)));
    return upperText;
}
