#include "shared/LetterTable.h"

#include "shared/Module.h"
#include "toolkit/Error.h"
#include "toolkit/Files.h"
#include "toolkit/Numbers.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

constexpr const char* kDataFile = "data.txt";

// Parse positions are signed 16-bit numbers; they are worked out in 64 bits
// and checked against this before they are stored.
constexpr std::int64_t kMaxPosition = std::numeric_limits<std::int16_t>::max();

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
    g_DataText = tk::ReadWholeFile16(kDataFile);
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

namespace {

// The next field by the number rule; a number beyond 16 bits names the file,
// as every other load error does.
std::int16_t NextNumber()
{
    return tk::NumberRule(NextField(), kDataFile);
}

} // namespace

void ReadLetterRows()
{
    for (int row = 0; row < kLetterRows; ++row) {
        LetterTable.English[row] = NextField();
        LetterTable.Value[row] = NextField();
        LetterTable.Manner[row] = NextNumber();
        LetterTable.Placement[row] = NextNumber();
        LetterTable.Kind[row] = NextNumber();
        LetterTable.Guide[row] = NextField();
        LetterTable.Upper[row] = NextNumber();
        LetterTable.Lower[row] = NextNumber();
    }
}

void ParseLetterTable()
{
    ReadDataFile();
    ReadLetterRows();
    FillCodeNameTables();
}
