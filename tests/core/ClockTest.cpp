#include "script/Script.h"
#include "script/ScopedLocale.h"
#include "toolkit/Clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

namespace {

// A moment of local time, whatever the time zone.
std::time_t LocalMoment(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class FixedClock : public ::testing::Test {
protected:
    void TearDown() override { tk::FixClock(std::nullopt); }
};

// The system's short forms, as the locale of the C library gives them, in
// Latin-1: Icelandic's day name "þri" takes one byte for its thorn, and a
// Japanese date or time, which Latin-1 cannot write, takes the numeric form.
TEST_F(FixedClock, AFixedMomentGivesExactDateAndTimeTexts)
{
    struct Case {
        const char* locale;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"C", "01/02/24", "13:04:05"},
        {"de_DE.UTF-8", "02.01.2024", "13:04:05"},
        {"is_IS.UTF-8", "\xFEri  2.jan 2024", "13:04:05"},
        {"ja_JP.UTF-8", "2024-01-02", "13:04:05"},
    };
    tk::FixClock(LocalMoment(2024, 1, 2, 13, 4, 5));
    for (const Case& c : cases) {
        const ScopedLocale scoped(c.locale);
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(tk::CurrentDate(), c.date);
        EXPECT_EQ(tk::CurrentTime(), c.time);
    }
}

// strftime writes in the character set of the time formats' locale, which
// need not be the one of the character type.
TEST_F(FixedClock, TheTimeLocalesCharacterSetIsTheOneConverted)
{
    tk::FixClock(LocalMoment(2024, 1, 2, 13, 4, 5));
    const ScopedLocale scoped("is_IS.UTF-8");
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(tk::CurrentDate(), "\xFEri  2.jan 2024");
}

TEST_F(FixedClock, TheRealClockComesBackAndEveryScriptStartsWithIt)
{
    const ScopedLocale scoped("C");
    const std::time_t past = LocalMoment(1999, 12, 31, 23, 59, 58);
    tk::FixClock(past);
    EXPECT_EQ(tk::CurrentDate(), "12/31/99");
    tk::FixClock(std::nullopt);
    EXPECT_NE(tk::CurrentDate(), "12/31/99");

    tk::FixClock(past);
    {
        // A Script releases the clock both when it is made and when it ends, so the moment is
        // fixed again inside the block to test the second.
        const Script script;
        EXPECT_NE(tk::CurrentDate(), "12/31/99");
        tk::FixClock(past);
    }
    EXPECT_NE(tk::CurrentDate(), "12/31/99");
}

} // namespace
