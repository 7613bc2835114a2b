/*
 * Loads data.txt into the letter table and checks each stage of the way. ReadDataFile puts the
 * whole file in g_DataText, NextField cuts one field at a time from g_ParsePos on, and
 * ParseLetterTable fills 34 rows of eight fields from them, by count and not by line. The texts
 * are built from numbered lines, so a misplaced field shows where it came from. Text, position and
 * table are shared variables that outlive a test, so they are reset around each test and before
 * each case of a table.
 */
#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "script/ExpectError.h"
#include "script/SampleData.h"
#include "script/TempFolder.h"
#include "toolkit/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each test runs in a fresh empty folder that it makes current, with the
// shared variables as at program start.
class LetterTableTest : public ::testing::Test {
protected:
    // Reset both before and after, so a test neither starts from rows left by earlier code nor
    // leaves its own to later tests.
    void SetUp() override { ResetModule(); }
    void TearDown() override { ResetModule(); }

    // A clean module and a data.txt of `text`, the next case of a table.
    void WriteDataFile(const std::string& text) const
    {
        // Without this, a row left by the case before could satisfy a check that the new text
        // should have failed.
        ResetModule();
        folder_.write("data.txt", text);
    }

private:
    TempFolder folder_;
};

// Line r of a well-formed table: every cell tells the row it came from.
std::string Line(int r)
{
    const auto n = [](int value) { return std::to_string(value); };
    // Line(3) is "name3,val3,3,43,83,guide3,103,203". The offsets keep the five numbers of a row
    // apart, so two swapped columns can't compare equal.
    return "name" + n(r) + ",val" + n(r) + "," + n(r) + "," + n(r + 40) + "," + n(r + 80) +
           ",guide" + n(r) + "," + n(r + 100) + "," + n(r + 200);
}

std::vector<std::string> Lines()
{
    std::vector<std::string> lines;
    for (int r = 0; r < kLetterRows; ++r)
        lines.push_back(Line(r));
    return lines;
}

// The line end follows the last line too, because the last field can't be read without a carriage
// return after it.
std::string Join(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

std::string WellFormed() { return Join(Lines()); }

// The table with its last line unended, then spaces that put the last
// field's carriage return at the given 1-based position.
std::string WithLastLineEndAt(std::int64_t position)
{
    std::string text = WellFormed();
    // Takes off the final line end, so that the spaces join the last field, where trimming removes
    // them again and its value stays the same.
    text.resize(text.size() - 2);
    // For position 32,765 the text becomes 32,764 bytes, and the carriage return is the next one.
    // The position must lie beyond the end of the table, or this would cut into it.
    text.resize(static_cast<std::size_t>(position - 1), ' ');
    return text + "\r\n";
}

// The table keeps one array per column. Gathering a row into one value lets a single comparison
// cover all eight columns and print them together on failure.
struct Row {
    std::string English, Value;
    std::int16_t Manner, Placement, Kind;
    std::string Guide;
    std::int16_t Upper, Lower;

    bool operator==(const Row&) const = default;
};

// GoogleTest finds this function by its argument's type when a comparison fails. PrintToString
// quotes and escapes the texts, so a stray line feed in a name can be seen.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << '{' << testing::PrintToString(row.English) << ", "
         << testing::PrintToString(row.Value) << ", " << row.Manner << ", " << row.Placement
         << ", " << row.Kind << ", " << testing::PrintToString(row.Guide) << ", " << row.Upper
         << ", " << row.Lower << '}';
}

// The row must be from 0 to kLetterRows - 1, as the index is not checked here.
Row RowAt(int r)
{
    const auto& t = LetterTable;
    return {t.English[r], t.Value[r], t.Manner[r], t.Placement[r], t.Kind[r],
            t.Guide[r],   t.Upper[r], t.Lower[r]};
}

// Mirrors Line() with the same offsets: row 3 gives name3, val3, 3, 43, 83, guide3, 103, 203. A
// change to one needs the same change to the other.
Row WellFormedRow(int r)
{
    const auto n = [](int value) { return static_cast<std::int16_t>(value); };
    return {"name" + std::to_string(r), "val" + std::to_string(r), n(r), n(r + 40), n(r + 80),
            "guide" + std::to_string(r), n(r + 100), n(r + 200)};
}

TEST_F(LetterTableTest, WellFormedFileFillsRowsInFileOrder)
{
    WriteDataFile(WellFormed());
    ParseLetterTable();
    for (int r = 0; r < kLetterRows; ++r)
        EXPECT_EQ(RowAt(r), WellFormedRow(r)) << "row " << r;
}

// The reader on its own, field by field: what each field reads as, and the
// error when the next one is due.
TEST_F(LetterTableTest, FieldsEndAtCommaOrCarriageReturn)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> fields;
        // The error expected from the read after the listed fields. Without a value, no further
        // field is asked for.
        std::optional<tk::ErrorCode> thenError;
    };
    // A std::string and not a literal, so that it can be joined to another literal with a plus
    // sign.
    const std::string lf = "\n";
    // A comma moves the position by one, a carriage return by two, whatever the second character
    // is. In "ab\rcd\rxy\r" the first return is at 3, so reading goes on at 5 with "d" and the "c"
    // is lost. Each field also needs a carriage return somewhere ahead, even when a comma comes
    // first: in "a\r\nb,c" the "b" fails although its comma is there.
    const Case cases[] = {
        {"spaces trimmed, tabs and quotes kept, case kept",
         "  a b  ,\ta\t, \"q\" ,MiXed\r\n", {"a b", "\ta\t", "\"q\"", "MiXed"}, std::nullopt},
        {"quotes do not protect a comma", "\"x,y\"\r\n", {"\"x", "y\""}, std::nullopt},
        {"empty fields", ",  ,\r\n", {"", "", ""}, std::nullopt},
        {"empty line ends a field at once", "\r\nx\r\n", {"", "x"}, std::nullopt},
        {"line feeds alone: not even the first field", "a,b\nc,d\n", {},
         tk::ErrorCode::InvalidArgument},
        {"empty file", "", {}, tk::ErrorCode::InvalidArgument},
        {"carriage returns alone lose the next line's first character", "ab\rcd\rxy\r",
         {"ab", "d", "y"}, tk::ErrorCode::InvalidArgument},
        {"second carriage return consumed, line feed starts the next field",
         "a\r\r\nb\r\n", {"a", lf + "b"}, tk::ErrorCode::InvalidArgument},
        {"a comma is left but no carriage return", "a\r\nb,c", {"a"},
         tk::ErrorCode::InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDataFile(c.text);
        // The steps are called one by one here, so the fields can be seen before any conversion to
        // a number.
        ReadDataFile();
        for (const std::string& field : c.fields)
            EXPECT_EQ(NextField(), field);
        // The error belongs to the call that can't find its field; the fields before it have
        // already been returned unharmed.
        if (c.thenError)
            ExpectError(*c.thenError, [] { NextField(); });
    }
}

// Fields are assigned by their count alone, and the load tests no value.
TEST_F(LetterTableTest, RowsTakeFieldsByCount)
{
    struct Case {
        const char* name;
        std::string text;
        int row;
        Row expected;
    };
    auto lines = Lines();
    // Works on a copy, so one case's change doesn't reach the next.
    const auto replaced = [&](int r, const std::string& line) {
        auto copy = lines;
        copy[r] = line;
        return Join(copy);
    };
    // This makes 35 lines, but the load stops after its 272nd field, so the surplus at the end is
    // not read.
    const auto withInserted = [&](int r, const std::string& line) {
        auto copy = lines;
        copy.insert(copy.begin() + r, line);
        return Join(copy);
    };
    // One field too many from line 1 on: the English name is the line
    // before's last field, and text lands in numbers (as 0) and numbers in text.
    const Row shiftedOn = {"", "name1", 0, 1, 41, "81", 0, 101};
    const Row shiftedLast = {"232", "name33", 0, 33, 73, "113", 0, 133};
    const std::string lf = "\n";
    const Case cases[] = {
        {"comma at a line end", replaced(0, Line(0) + ","), 1, shiftedOn},
        {"comma at a line end, to the last row", replaced(0, Line(0) + ","), 33, shiftedLast},
        {"empty line", withInserted(1, ""), 1, shiftedOn},
        {"nine fields", replaced(0, Line(0) + ",extra"), 1,
         {"extra", "name1", 0, 1, 41, "81", 0, 101}},
        {"seven fields, with a line after the table", replaced(0, "a,b,1,2,3,g,4") + "tail\r\n",
         1, {"val1", "1", 41, 81, 0, "101", 201, 0}},
        {"carriage returns alone", Join(lines, "\r"), 1,
         {"ame1", "val1", 1, 41, 81, "guide1", 101, 201}},
        {"carriage return, carriage return, line feed", Join(lines, "\r\r\n"), 1,
         {lf + "name1", "val1", 1, 41, 81, "guide1", 101, 201}},
        {"values stored as read", replaced(4, "x,y,-5,99,999,g,0,-1"), 4,
         {"x", "y", -5, 99, 999, "g", 0, -1}},
        {"malformed text after the table", WellFormed() + "junk,\n\n,,no line end", 33,
         WellFormedRow(33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDataFile(c.text);
        ParseLetterTable();
        EXPECT_EQ(RowAt(c.row), c.expected);
    }
}

TEST_F(LetterTableTest, LastLineWithoutItsEndFailsAtItsFirstField)
{
    std::string unended = WellFormed();
    // Drops the two bytes of the last line end, leaving the last line with no carriage return
    // ahead of any of its fields.
    unended.resize(unended.size() - 2);
    // The added comma changes nothing: it could end the last field, but it is no carriage return.
    for (const std::string& text : {unended, unended + ","}) {
        SCOPED_TRACE(testing::PrintToString(text.substr(text.size() - 12)));
        WriteDataFile(text);
        ReadDataFile();
        // Reads the 264 fields of the first 33 rows, which must all succeed. The 265th, the first
        // of the last line, is the one that fails.
        for (int field = 0; field < 8 * (kLetterRows - 1); ++field)
            NextField();
        ExpectError(tk::ErrorCode::InvalidArgument, [] { NextField(); });
    }
}

TEST_F(LetterTableTest, LoadFailures)
{
    struct Case {
        const char* name;
        std::string text;
        tk::ErrorCode error;
        const char* message;
    };
    const auto lines = Lines();
    auto sevenFields = lines;
    // The same seven-field line as above but with no extra line after the table, so 271 fields are
    // there and the 272nd is missing.
    sevenFields[0] = "a,b,1,2,3,g,4";
    auto tooBig = lines;
    // 40,000 is beyond 32,767, the most a signed 16-bit number can hold.
    tooBig[5] = "e,v,1,2,40000,g,3,4";
    auto tooBigHex = lines;
    // &H10000 is 65,536, which needs a seventeenth bit.
    tooBigHex[7] = "e,v,1,2,3,g,&H10000,4";
    const Case cases[] = {
        {"a row of seven fields leaves the last field missing", Join(sevenFields),
         tk::ErrorCode::InvalidArgument, "Invalid procedure call or argument: data.txt"},
        {"a number beyond 16 bits", Join(tooBig), tk::ErrorCode::Overflow, "Overflow: data.txt"},
        {"a hexadecimal number beyond 16 bits", Join(tooBigHex), tk::ErrorCode::Overflow, "Overflow: data.txt"},
        {"33 rows only", Join({lines.begin(), lines.end() - 1}), tk::ErrorCode::InvalidArgument,
         "Invalid procedure call or argument: data.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDataFile(c.text);
        // The whole message is compared, so the file's name must be in it as well as the kind of
        // error.
        ExpectError(c.error, [] { ParseLetterTable(); }, c.message);
    }
}

TEST_F(LetterTableTest, MissingOrUnreadableDataFileIsNamed)
{
    ExpectError(tk::ErrorCode::FileNotFound, [] { ParseLetterTable(); }, "File not found: data.txt");
    // A folder of that name does exist, so the error changes from a missing file to one that can't
    // be read.
    std::filesystem::create_directory("data.txt");
    ExpectError(tk::ErrorCode::DeviceUnavailable, [] { ParseLetterTable(); },
                "Device unavailable: data.txt: Is a directory");
}

TEST_F(LetterTableTest, FileOf32768BytesFailsBeforeAnyField)
{
    std::string text = WellFormed();
    // The padding follows a complete table, so the size alone can make this load fail.
    text.resize(32768, 'x');
    WriteDataFile(text);
    try {
        ParseLetterTable();
        FAIL() << "no error";
    } catch (const tk::Error& error) {
        EXPECT_EQ(error.code(), tk::ErrorCode::Overflow);
        EXPECT_NE(std::string(error.what()).find("data.txt"), std::string::npos) << error.what();
    }
    // The size is refused before anything is stored: the text is still empty, and so is the first
    // row.
    EXPECT_EQ(g_DataText, "");
    // Row{} has empty texts and zeros, the state that the reset leaves.
    EXPECT_EQ(RowAt(0), Row{});
}

TEST_F(LetterTableTest, FileOf32767BytesLoads)
{
    std::string text = WellFormed();
    // The padding has no carriage return, but it isn't reached, as the table's 272 fields come
    // first.
    text.resize(32767, 'x');
    WriteDataFile(text);
    ParseLetterTable();
    EXPECT_EQ(g_DataText.size(), 32767u);
    EXPECT_EQ(RowAt(33), WellFormedRow(33));
}

// The parse position is 16-bit: a field whose end mark would move it past
// 32,767 fails. A comma can never end a field that late, since a carriage
// return must follow it.
TEST_F(LetterTableTest, ParsePositionMustNotPass32767)
{
    struct Case {
        const char* name;
        std::string text;
        int fieldsRead;
        std::optional<tk::ErrorCode> thenError;
    };
    const auto a = [](std::size_t count) { return std::string(count, 'a'); };
    // With steps of two for a carriage return and one for a comma, 32,765 + 2 is 32,767 and still
    // fits, while 32,766 + 2 is 32,768 and does not. A comma at 32,766 moves to 32,767, but the
    // carriage return found there would then move to 32,769.
    const Case cases[] = {
        {"carriage return at 32,765 moves to 32,767", a(32764) + "\r\n", 1, std::nullopt},
        {"carriage return at 32,766, file of 32,767", a(32765) + "\r\n", 0,
         tk::ErrorCode::Overflow},
        {"carriage return at 32,766, file of 32,766", a(32765) + "\r", 0,
         tk::ErrorCode::Overflow},
        {"carriage return at 32,767", a(32766) + "\r", 0, tk::ErrorCode::Overflow},
        {"comma at 32,766 moves to 32,767, whose carriage return overflows",
         a(32765) + ",\r", 1, tk::ErrorCode::Overflow},
        {"comma at 32,767 has no carriage return after it", a(32766) + ",", 0,
         tk::ErrorCode::InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDataFile(c.text);
        // No text here is longer than 32,767 bytes, so this call succeeds and the errors expected
        // below come from NextField.
        ReadDataFile();
        // One field at most is read in these cases, so the text up to its first comma or carriage
        // return is the whole expected value.
        for (int field = 0; field < c.fieldsRead; ++field)
            EXPECT_EQ(NextField(), c.text.substr(0, c.text.find_first_of(",\r")));
        if (c.thenError)
            ExpectError(*c.thenError, [] { NextField(); });
        else
            EXPECT_EQ(g_ParsePos, 32767);
    }
}

TEST_F(LetterTableTest, LastFieldMayEndLateButNotPast32767)
{
    WriteDataFile(WithLastLineEndAt(32765));
    ParseLetterTable();
    // The spaces before the line end were trimmed, so the last number is still 233.
    EXPECT_EQ(RowAt(33), WellFormedRow(33));
    EXPECT_EQ(g_ParsePos, 32767);

    ResetModule();
    WriteDataFile(WithLastLineEndAt(32766));
    // The position would become 32,768. It fails although this is the last field and nothing is
    // left to read; the file itself, at 32,767 bytes, is still accepted.
    ExpectError(tk::ErrorCode::Overflow, [] { ParseLetterTable(); });
}

TEST_F(LetterTableTest, CodeNameTablesHaveFixedEntries)
{
    WriteDataFile(WellFormed());
    ParseLetterTable();
    // Two codes share one text, so a text can't be turned back into a single code.
    EXPECT_EQ(KindNames[45], KindNames[40]);
    EXPECT_EQ(KindNames[40], "Spirant (Surd and Sonant)");
    EXPECT_EQ(MannerNames[12], "Vowel or Semi-Vowel");
    EXPECT_EQ(PlacementNames[33], "Forward or Labial");
    EXPECT_EQ(KindNames[1], "Open, Doubtful=Short or Long");
    // Unused codes hold an empty text: 0, gaps such as 5 in MannerNames, and some high entries.
    // The sample data check below relies on this to tell a named code from an unnamed one.
    for (const std::string* empty :
         {&MannerNames[0], &MannerNames[5], &MannerNames[31], &PlacementNames[0],
          &PlacementNames[4], &PlacementNames[34], &KindNames[0], &KindNames[46]})
        EXPECT_EQ(*empty, "");
}

// The sample data folder: the 28 letters in alphabet order with their forms,
// then the six marks.
TEST_F(LetterTableTest, SampleDataMatchesTheAlphabet)
{
    struct Letter {
        const char* name;
        const char* value;
        std::int16_t upper, lower;
        const char* guide;
    };
    // The order matters, as entry r is compared with table row r.
    const Letter alphabet[] = {
        {"alpha", "1", 101, 128, "drAmA"},       {"beta", "2", 190, 191, "BoB"},
        {"gamma", "3", 107, 133, "GaNG"},        {"delta", "4", 104, 130, "DaD"},
        {"epsilon", "5", 105, 131, "bEd"},       {"bau/digamma", "6", 102, 192, "oFF"},
        {"zeta", "7", 127, 153, "aDZe"},         {"eta", "8", 106, 132, "hEY"},
        {"theta", "9", 124, 150, "THin"},        {"iota", "10", 108, 134, "IntrIgue"},
        {"kappa", "20", 109, 135, "KiCKer"},     {"lambda", "30", 111, 137, "Lamb"},
        {"mu", "40", 112, 138, "MoM"},           {"nu", "50", 113, 139, "NooN"},
        {"xi", "60", 126, 152, "aXe"},           {"omicron", "70", 115, 141, "glOAt"},
        {"pi", "80", 117, 143, "PoPPer"},        {"koppa", "90", 110, 136, "conQuer"},
        {"rho", "100", 119, 145, "RHetoRic"},    {"sigma", "200", 121, 147, "aSS"},
        {"stigma", "6", 122, 148, "aSS"},        {"tau", "300", 123, 149, "ToTTer"},
        {"upsilon", "400", 125, 151, "pUt"},     {"phi", "500", 116, 142, "PHosPHor"},
        {"chi", "600", 103, 129, "loCH"},        {"psi", "700", 118, 144, "liPS"},
        {"omega", "800", 114, 140, "glOW"},      {"san/sampi", "900", 120, 146, "cenTS"},
    };
    ParseSampleLetterTable();

    // Compares five of the eight columns. The three code columns are checked further down, only
    // for having a name.
    for (int r = 0; r < 28; ++r) {
        SCOPED_TRACE(alphabet[r].name);
        EXPECT_EQ(LetterTable.English[r], alphabet[r].name);
        EXPECT_EQ(LetterTable.Value[r], alphabet[r].value);
        EXPECT_EQ(LetterTable.Guide[r], alphabet[r].guide);
        EXPECT_EQ(LetterTable.Upper[r], alphabet[r].upper);
        EXPECT_EQ(LetterTable.Lower[r], alphabet[r].lower);
    }
    // The six marks are rows 28 to 33, with upper codes 181 to 186 and 0 as the lower one.
    for (int r = 28; r < kLetterRows; ++r) {
        EXPECT_EQ(LetterTable.Upper[r], 181 + (r - 28)) << "row " << r;
        EXPECT_EQ(LetterTable.Lower[r], 0) << "row " << r;
    }
    // Every code is one the tables name: in bounds, and 0 or an entry.
    const auto named = [](const auto& names, std::int16_t code) {
        // The bounds are tested before the entry is read, so a negative or too large code gives
        // false and not a read outside the array. Code 0 passes although its text is empty.
        return code >= 0 && static_cast<std::size_t>(code) < names.size() &&
               (code == 0 || !names[static_cast<std::size_t>(code)].empty());
    };
    for (int r = 0; r < kLetterRows; ++r) {
        SCOPED_TRACE(LetterTable.English[r]);
        EXPECT_TRUE(named(MannerNames, LetterTable.Manner[r])) << LetterTable.Manner[r];
        EXPECT_TRUE(named(PlacementNames, LetterTable.Placement[r])) << LetterTable.Placement[r];
        EXPECT_TRUE(named(KindNames, LetterTable.Kind[r])) << LetterTable.Kind[r];
    }
}

} // namespace
