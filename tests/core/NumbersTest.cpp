#include "script/ExpectError.h"
#include "script/ScopedLocale.h"
#include "toolkit/Error.h"
#include "toolkit/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Each case runs under the plain locale and under one that writes a decimal
// comma: a point stays the separator under both.
TEST(NumberRuleTest, LeadingNumberToNearestEven16Bit)
{
    struct Case {
        std::string text;
        std::optional<std::int16_t> expected; // none: overflow
    };
    const Case cases[] = {
        // no number
        {"", 0}, {"abc", 0}, {"--8", 0}, {".", 0}, {"-", 0}, {"E5", 0}, {"\r5", 0},
        // leading number, then anything; a comma is no decimal separator
        {"12abc", 12}, {"1.2.3", 1}, {"1,5", 1}, {"2,6", 2}, {"7-3", 7}, {"000123", 123}, {"+8", 8},
        // blanks, tabs and line feeds anywhere
        {"1 2", 12}, {"- 5", -5}, {"\t7\n", 7}, {"1\t2\n3", 123}, {" 1 . 5 ", 2},
        // half to even
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"0.5", 0}, {"-0.5", 0},
        {"1.5", 2}, {"2.4999", 2}, {"2.5001", 3}, {".6", 1}, {"5.", 5}, {"0.05", 0},
        // read as a double: this is 2.5 exactly, so it goes to 2
        {"2.50000000000000001", 2},
        // exponents: E or e; D is no exponent letter
        {"1e3", 1000}, {"1E3", 1000}, {"1E+3", 1000}, {"25E-1", 2}, {"35e-1", 4},
        {"1 E 2", 100}, {"1e", 1}, {"1E-", 1}, {"1D2", 1}, {"0e999", 0},
        {"0.000000000000000000001e22", 10}, {"1E-999", 0}, {"1e-99999999999999999999", 0},
        // limits
        {"32767", 32767}, {"32767.4", 32767}, {"32767.5", std::nullopt},
        {"32768", std::nullopt}, {"-32768", -32768}, {"-32768.5", -32768},
        {"-32768.6", std::nullopt}, {"-32769", std::nullopt}, {"99999", std::nullopt},
        {"1E999", std::nullopt}, {"-1E999", std::nullopt},
        {"1e99999999999999999999", std::nullopt}, {"1" + std::string(400, '0'), std::nullopt},
        {"0." + std::string(400, '0') + "1", 0},
        // hexadecimal and octal: 16-bit patterns
        {"&H1F", 31}, {"&h1f", 31}, {"& H 1 F", 31}, {"&H1F.5", 31}, {"&H7FFF", 32767},
        {"&H8000", -32768}, {"&HFFFF", -1}, {"&H0000FFFF", -1}, {"&H10000", std::nullopt},
        {"&H", 0}, {"&HG", 0}, {"&O17", 15}, {"&o777", 511}, {"&O177777", -1},
        {"&O100000", -32768}, {"&O200000", std::nullopt}, {"&O8", 0}, {"&X1", 0}, {"&", 0},
        {"-&H10", 0},
    };
    for (const char* locale : kTestLocales) {
        const ScopedLocale scoped(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + testing::PrintToString(c.text));
            if (c.expected)
                EXPECT_EQ(tk::NumberRule(c.text), *c.expected);
            else
                ExpectError(tk::ErrorCode::Overflow, [&] { tk::NumberRule(c.text); });
        }
    }
}

TEST(NumberRuleTest, AnOverflowNamesTheTextsSourceWhenGivenOne)
{
    for (const char* text : {"40000", "&H10000"}) {
        SCOPED_TRACE(text);
        ExpectError(tk::ErrorCode::Overflow, [text] { tk::NumberRule(text, "data.txt"); }, "Overflow: data.txt");
        ExpectError(tk::ErrorCode::Overflow, [text] { tk::NumberRule(text); }, "Overflow");
    }
}

TEST(NumberRuleTest, RoundingRejectsWhatIsNoNumber)
{
    for (double value : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        ExpectError(tk::ErrorCode::Overflow, [&] { tk::RoundToInt16(value); });
    EXPECT_EQ(tk::RoundToInt16(-5.25), -5);
}

TEST(NumberTextTest, SignOrBlankThenShortestFormWithAPoint)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2, " 2"}, {7.5f, " 7.5"}, {0.5f, " .5"}, {0, " 0"}, {-0.5f, "-.5"},
        {16383.5f, " 16383.5"}, {32766, " 32766"}, {-2, "-2"}, {-0.0f, " 0"},
        // single precision: its own seven digits, not those of its binary value
        {0.1f, " .1"}, {1.0f / 3.0f, " .3333333"}, {2.0f / 3.0f, " .6666667"},
        {1234567, " 1234567"}, {0.0001f, " .0001"},
        // beyond seven digits, the exponent form
        {12345678, " 1.234568E+07"}, {1e7f, " 1E+07"}, {0.00001f, " 1E-05"},
    };
    for (const char* locale : kTestLocales) {
        const ScopedLocale scoped(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + testing::PrintToString(c.value));
            EXPECT_EQ(tk::NumberText(c.value), c.text);
        }
    }
}

} // namespace
