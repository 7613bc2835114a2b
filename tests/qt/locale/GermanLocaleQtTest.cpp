// The program under a German user's environment: Qt sets the C library's
// locale from it when the application starts, so dates and times follow it;
// numbers must not.
#include "toolkit/Clock.h"
#include "toolkit/Numbers.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

class GermanQtLocale : public ::testing::Test {
protected:
    // The environment's locale must have reached the C library, or the tests
    // below would pass under the plain one without telling.
    void SetUp() override
    {
        const std::string time = std::setlocale(LC_TIME, nullptr);
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_EQ(time, kGerman) << kGerman << " is missing on this system: generate it (scripts/setup.sh does)";
        ASSERT_EQ(numeric, kGerman);
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { tk::FixClock(std::nullopt); }
};

TEST_F(GermanQtLocale, NumbersKeepThePoint)
{
    EXPECT_EQ(tk::NumberText(0.5f), " .5");
    EXPECT_EQ(tk::NumberText(7.5f), " 7.5");
    EXPECT_EQ(tk::NumberText(16383.5f), " 16383.5");
    EXPECT_EQ(tk::NumberRule("2.5"), 2);
    EXPECT_EQ(tk::NumberRule("3.5"), 4);
    EXPECT_EQ(tk::NumberRule("2,6"), 2);
}

TEST_F(GermanQtLocale, DateAndTimeTakeTheGermanShortForms)
{
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 13;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    tk::FixClock(std::mktime(&local));
    EXPECT_EQ(tk::CurrentDate(), "02.01.2024");
    EXPECT_EQ(tk::CurrentTime(), "13:04:05");
}

} // namespace

int main(int argc, char** argv)
{
    // A German user's environment, in place before the application is made.
    setenv("LC_ALL", kGerman, 1);
    setenv("LANG", kGerman, 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
