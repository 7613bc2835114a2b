#include "app/LetterTable.h"

#include "app/Module.h"
#include "toolkit/Error.h"
#include "toolkit/Files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr const char* kDataFile = "data.txt";

// Lengths and parse positions are signed 16-bit numbers; they are worked out
// in 64 bits and checked against this before they are stored.
constexpr std::int64_t kMaxPosition = std::numeric_limits<std::int16_t>::max();

// Exponents beyond this already put any number far outside 16 bits (or far
// below one half); capping keeps a long run of exponent digits from
// overflowing.
constexpr std::int64_t kExponentCap = 1'000'000;

// ---- Fields of data.txt ---------------------------------------------------

// 1-based position of the first `mark` at or after position `from`; 0 if none.
std::int64_t PositionOf(char mark, std::int64_t from)
{
    const auto found = g_DataText.find(mark, static_cast<std::size_t>(from - 1));
    return found == std::string::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::string TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// ---- The number rule --------------------------------------------------------

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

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
        if (std::toupper(static_cast<unsigned char>(peek())) != letter)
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
std::int16_t ReadBasedNumber(NumberScanner& in, int base)
{
    std::int32_t value = 0;
    for (;;) {
        const int digit = DigitValue(in.peek());
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
        if (value > 0xFFFF)
            throw tk::Error(tk::ErrorCode::Overflow);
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

// ---- Code-name tables -------------------------------------------------------

struct CodeName {
    std::size_t code;
    const char* text;
};

constexpr CodeName kMannerEntries[] = {
    {1, "Vowel"},
    {2, "Semi-Vowel"},
    {3, "Mute"},
    {12, "Vowel or Semi-Vowel"},
    {20, "Semi-Vowel or Mute"},
    {23, "Obsolete Semi-Vowel"},
    {30, "Obsolete Mute"},
};

constexpr CodeName kPlacementEntries[] = {
    {1, "Palatal"},
    {2, "Dental"},
    {3, "Labial"},
    {10, "Upward"},
    {11, "Upward or Palatal"},
    {20, "Outward"},
    {30, "Forward"},
    {33, "Forward or Labial"},
};

constexpr CodeName kKindEntries[] = {
    {1, "Open, Doubtful=Short or Long"},
    {2, "Medial, Short"},
    {3, "Medial, Long"},
    {4, "Close, Doubtful=Short or Long"},
    {10, "Glide (Sonant)"},
    {11, "Sibilant Digraph (Surd or Sonant)"},
    {20, "Liquid (Sonant)"},
    {22, "Aspirate (Surd)"},
    {30, "Nasal (Sonant)"},
    {33, "Sonant"},
    {34, "Nasal or Sonant"},
    {40, "Spirant (Surd and Sonant)"},
    {41, "Close or Glide"},
    {44, "Surd"},
    {45, "Spirant (Surd and Sonant)"},
};

// Every cell without an entry, code 0 included, is empty text.
void FillCodeNames(std::span<std::string> table, std::span<const CodeName> entries)
{
    std::ranges::fill(table, std::string());
    for (const CodeName& entry : entries)
        table[entry.code] = entry.text;
}

void FillCodeNameTables()
{
    FillCodeNames(MannerNames, kMannerEntries);
    FillCodeNames(PlacementNames, kPlacementEntries);
    FillCodeNames(KindNames, kKindEntries);
}

} // namespace

void ReadDataFile()
{
    g_ParsePos = 1;
    const std::int64_t length = tk::FileLength(kDataFile);
    if (length > kMaxPosition)
        throw tk::Error(tk::ErrorCode::Overflow, kDataFile);
    g_DataText = tk::ReadFile(kDataFile, length);
}

std::string NextField()
{
    const std::int64_t start = g_ParsePos;
    const std::int64_t comma = PositionOf(',', start);
    const std::int64_t lineEnd = PositionOf('\r', start);
    // A field needs a carriage return at or after its start, even when a
    // comma would end it first.
    if (start < 1 || lineEnd == 0)
        throw tk::Error(tk::ErrorCode::InvalidArgument, kDataFile);

    const bool atComma = comma != 0 && comma < lineEnd;
    const std::int64_t end = atComma ? comma : lineEnd;
    // A carriage return takes the character after it along, whatever it is.
    const std::int64_t next = end + (atComma ? 1 : 2);
    if (next > kMaxPosition)
        throw tk::Error(tk::ErrorCode::Overflow, kDataFile);

    std::string field = TrimSpaces(std::string_view(g_DataText).substr(
        static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start)));
    g_ParsePos = static_cast<std::int16_t>(next);
    return field;
}

void ReadLetterRows()
{
    for (int row = 0; row < kLetterRows; ++row) {
        LetterTable.English[row] = NextField();
        LetterTable.Value[row] = NextField();
        LetterTable.Manner[row] = NumberRule(NextField());
        LetterTable.Placement[row] = NumberRule(NextField());
        LetterTable.Kind[row] = NumberRule(NextField());
        LetterTable.Guide[row] = NextField();
        LetterTable.Upper[row] = NumberRule(NextField());
        LetterTable.Lower[row] = NumberRule(NextField());
    }
}

void ParseLetterTable()
{
    ReadDataFile();
    ReadLetterRows();
    FillCodeNameTables();
}

std::int16_t NumberRule(std::string_view text)
{
    NumberScanner in(text);
    if (in.take('&')) {
        if (in.take('H'))
            return ReadBasedNumber(in, 16);
        if (in.take('O'))
            return ReadBasedNumber(in, 8);
        return 0;
    }
    return RoundToInt16(ReadDecimalNumber(in));
}

std::int16_t RoundToInt16(double value)
{
    // std::round takes a half away from zero; a half is sent to the even
    // neighbour instead. Both steps are exact in binary floating point.
    double whole = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        whole = 2.0 * std::round(value / 2.0);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max()))
        throw tk::Error(tk::ErrorCode::Overflow);
    return static_cast<std::int16_t>(whole);
}
