#include "toolkit/Numbers.h"

#include "toolkit/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tk {
namespace {

// Exponents beyond this already put any number far outside 16 bits (or far
// below one half); capping keeps a long run of exponent digits from
// overflowing.
constexpr std::int64_t kExponentCap = 1'000'000;

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The capital of an ASCII letter; no locale decides what a letter is.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads a text the way the number rule does: blanks, tabs and line feeds
// anywhere are passed over as if they were not there.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) { skipBlanks(); }

    // The current character; '\0' at the end, which continues no number.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // Consumes the current character if it is the capital `letter` or its
    // small form.
    bool take(char letter)
    {
        if (AsciiUpper(peek()) != letter)
            return false;
        advance();
        return true;
    }

    void advance()
    {
        ++pos_;
        skipBlanks();
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && IsSkipped(text_[pos_]))
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The digit's value in bases up to 16, or -1.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The digits after &H or &O. As in BASIC, such a number is a 16-bit pattern:
// &H8000 to &HFFFF (&O100000 to &O177777) are the negative numbers, so
// &HFFFF is -1; a value above &HFFFF does not fit and overflows. No digits
// at all give 0.
std::optional<std::int16_t> ReadBasedNumber(NumberScanner& in, int base)
{
    std::int32_t value = 0;
    for (;;) {
        const int digit = DigitValue(in.peek());
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
        if (value > 0xFFFF)
            return std::nullopt;
        in.advance();
    }
    return static_cast<std::int16_t>(value >= 0x8000 ? value - 0x10000 : value);
}

// An optional sign; true for a minus.
bool TakeMinus(NumberScanner& in)
{
    if (in.take('-'))
        return true;
    in.take('+');
    return false;
}

// A sign, digits with at most one point, and an exponent: E or e, a sign and
// digits. D is not an exponent letter here. The mantissa is kept as its
// significant digits and a power of ten, so that no length of input can
// overflow anything before the size of the number is known.
double ReadDecimalNumber(NumberScanner& in)
{
    const bool negative = TakeMinus(in);

    std::string digits;     // significant digits, leading zeros dropped
    std::int64_t order = 0; // the number is 0.<digits> times ten to this power
    for (bool point = false;; in.advance()) {
        const char c = in.peek();
        if (c == '.' && !point) {
            point = true;
        } else if (c < '0' || c > '9') {
            break;
        } else if (digits.empty() && c == '0') {
            if (point)
                --order;
        } else {
            digits += c;
            if (!point)
                ++order;
        }
    }

    if (in.take('E')) {
        const bool negativeExponent = TakeMinus(in);
        std::int64_t exponent = 0;
        for (char c = in.peek(); c >= '0' && c <= '9'; c = in.peek()) {
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
            in.advance();
        }
        order += negativeExponent ? -exponent : exponent;
    }

    // No digits (or zeros only) give 0, and so does anything below 0.1, which
    // rounds to 0 whatever its digits. From 100,000 up nothing fits 16 bits;
    // those are told apart from the rest before they could leave the range
    // of a double.
    if (digits.empty() || order < 0)
        return 0.0;
    if (order > 5)
        return negative ? -HUGE_VAL : HUGE_VAL;

    const std::string canonical = "0." + digits + "e" + std::to_string(order);
    double value = 0.0;
    std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    return negative ? -value : value;
}

// The nearest whole number, a half to the even neighbour; nullopt outside
// 16 bits.
std::optional<std::int16_t> NearestInt16(double value)
{
    // std::round takes a half away from zero; a half is sent to the even
    // neighbour instead. Both steps are exact in binary floating point.
    double whole = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        whole = 2.0 * std::round(value / 2.0);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// The number rule; nullopt when the number does not fit 16 bits.
std::optional<std::int16_t> ReadNumber(std::string_view text)
{
    NumberScanner in(text);
    if (in.take('&')) {
        if (in.take('H'))
            return ReadBasedNumber(in, 16);
        if (in.take('O'))
            return ReadBasedNumber(in, 8);
        return 0;
    }
    return NearestInt16(ReadDecimalNumber(in));
}

} // namespace

std::int16_t NumberRule(std::string_view text, std::string_view source)
{
    if (const auto number = ReadNumber(text))
        return *number;
    throw Error(ErrorCode::Overflow, std::string(source));
}

std::int16_t RoundToInt16(double value)
{
    if (const auto number = NearestInt16(value))
        return *number;
    throw Error(ErrorCode::Overflow);
}

std::string NumberText(float value)
{
    // Seven significant digits, as a single-precision number prints, so that
    // 0.1f is " .1" and not the digits of its binary value; to_chars never
    // follows the locale.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                   std::chars_format::general, 7).ptr;
    std::string text(digits, end);
    if (text.size() > 1 && text[0] == '0' && text[1] == '.')
        text.erase(0, 1);
    if (const auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    return (value < 0 ? "-" : " ") + text;
}

} // namespace tk
