/*
 * Opens the score report with given scores and checks the three texts it shows and the bytes it
 * appends to the score log. The fixture pins the time zone, clock and user name, so a record can
 * be compared byte for byte. A test queues the user's action, ShowScoreReport runs the form
 * modally, and the log is read back from the temporary folder. Texts and percent, print-zone
 * layout, appending, locales and a full disk each have their own test.
 */
#include "shared/Module.h"
#include "drills/ScoreLog.h"
#include "drills/frm_SCORE_REPORT.h"
#include "script/ScopedLocale.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Clock.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

// 2024-03-05 14:07:09 UTC; in the C locale the date is "03/05/24" and the
// time "14:07:09".
constexpr std::time_t kFixedMoment = 1709647629;

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The script is declared after the folder and so is destroyed before it, while the folder still
// exists.
class ScoreReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied at once because the setenv below may invalidate the pointer. The
        // optional keeps "not set" apart from "set to nothing", so TearDown can restore either
        // state.
        if (const char* tz = std::getenv("TZ"))
            savedTz = tz;
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the new zone; without it the fixed moment could still be
        // shown in the machine's local time.
        tzset();
        tk::FixClock(kFixedMoment);
        g_UserName = "Ada";
    }
    void TearDown() override
    {
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The report for `score` of `possible`, handled by `act`.
    void report(std::int16_t possible, float score, std::function<void(frm_SCORE_REPORT&)> act)
    {
        // The step is queued before the form opens, since the call below returns after the form
        // has closed. That also keeps the by-reference captures valid.
        script.window<frm_SCORE_REPORT>(std::move(act));
        tk::desktop().dispatch([&] { ShowScoreReport(possible, score); });
    }

    std::optional<std::string> savedTz;
    TempFolder folder;
    Script script;
};

// Single precision decides 14.5, 26.5 and 29.5 of 50 and 10.5 of 10: exact
// arithmetic would give 29, 53, 59 and 105, double precision 28, 53, 59, 105.
TEST_F(ScoreReportTest, TheThreeTextsAndThePercentInSinglePrecision)
{
    struct Case {
        float score;
        std::int16_t possible;
        const char *scoreText, *possibleText, *percentText;
    };
    // Numbers carry a leading blank in the sign's place and no zero before the point, as in " .5".
    // The percent is cut, not rounded: 7.5 of 8 is 93.75 and shows 93. It is not capped either, so
    // 3 of 2 shows 150.
    const Case cases[] = {
        {2.0f, 2, " 2", " 2", " 100"},       {7.5f, 8, " 7.5", " 8", " 93"},
        {0.5f, 2, " .5", " 2", " 25"},       {0.0f, 2, " 0", " 2", " 0"},
        {14.5f, 50, " 14.5", " 50", " 29"},  {26.5f, 50, " 26.5", " 50", " 52"},
        {29.5f, 50, " 29.5", " 50", " 58"},  {3.0f, 2, " 3", " 2", " 150"},
        {10.5f, 10, " 10.5", " 10", " 104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreText);
        // Plain variables are passed rather than the constant table entries, so the checks after
        // the call can show that the report leaves its caller's values alone.
        float passed = c.score;
        std::int16_t possible = c.possible;
        script.window<frm_SCORE_REPORT>([&c](frm_SCORE_REPORT& f) {
            EXPECT_EQ(f.txt_YOUR_SCORE.text(), c.scoreText);
            EXPECT_EQ(f.txt_POSS_SCORE.text(), c.possibleText);
            EXPECT_EQ(f.txt_PERCENT.text(), c.percentText);
            Click(f.Command1);
        });
        tk::desktop().dispatch([&] { ShowScoreReport(possible, passed); });
        EXPECT_EQ(passed, c.score);
        EXPECT_EQ(possible, c.possible);
    }
    EXPECT_TRUE(script.finished());
}

TEST_F(ScoreReportTest, OpensOnTheScoreWithSaveAsTheDefaultAndNoCancel)
{
    report(8, 7.5f, [](frm_SCORE_REPORT& f) {
        EXPECT_EQ(f.caption(), "Score Report");
        EXPECT_EQ(f.focused(), &f.txt_YOUR_SCORE);
        EXPECT_TRUE(f.txt_YOUR_SCORE.locked() && f.txt_POSS_SCORE.locked() && f.txt_PERCENT.locked());
        // No button answers Esc, so the form stays. Return then presses Save, which the log read
        // below confirms.
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn);
    });
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(tk::ReadWholeFile(kScoreLogName), ScoreLine("Ada", " 7.5", " 8", " 93", "03/05/24", "14:07:09"));
}

// The record of 5.5 of 8 (68%), byte for byte: the name's zone decides
// where " Score:" begins, at column 15 or 29.
TEST_F(ScoreReportTest, SaveScoreAppendsTheRecordInPrintZones)
{
    // From " Score:" on, the record is the same at either start.
    const std::string rest = " Score: 5.5 out of 8" + Blanks(8) + "Correct: 68%" + Blanks(2) + "03/05/24" + Blanks(6) +
                             "14:07:09\r\r\n";
    // Zones are 14 columns wide. "Name: Eleanor" is 13 characters, so one blank fills the zone and
    // " Score:" starts at column 15. "Name: Victoria" fills all 14, so a whole blank zone follows
    // and it starts at column 29.
    const struct {
        const char* name;
        std::string record;
    } cases[] = {
        {"Q", "Name: Q" + Blanks(7) + rest},
        {"Alexa", "Name: Alexa" + Blanks(3) + rest},
        {"Eleanor", "Name: Eleanor" + Blanks(1) + rest},
        {"Victoria", "Name: Victoria" + Blanks(14) + rest},
        {"Jo ann smith", "Name: Jo ann smith" + Blanks(10) + rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves append, so the previous name's record has to go first. Removing a file that does
        // not exist is no error, which covers the first round.
        std::filesystem::remove(kScoreLogName);
        g_UserName = c.name;
        report(8, 5.5f, [](frm_SCORE_REPORT& f) { Click(f.cdm_SAVE); });
        EXPECT_EQ(tk::ReadWholeFile(kScoreLogName), c.record);
    }
}

TEST_F(ScoreReportTest, TwoSavesFollowTheOldBytesInTheOrderSaved)
{
    // The old text ends without a line break and in a byte above 127. The first new record must
    // follow that byte directly, with nothing added, converted or trimmed.
    const std::string old = "kept as it was\r\n\xE9";
    folder.write(kScoreLogName, old);
    report(2, 2.0f, [](frm_SCORE_REPORT& f) { Click(f.cdm_SAVE); });
    report(4, 1.5f, [](frm_SCORE_REPORT& f) { Click(f.cdm_SAVE); });
    EXPECT_EQ(tk::ReadWholeFile(kScoreLogName), old + ScoreLine("Ada", " 2", " 2", " 100", "03/05/24", "14:07:09") +
                                                    ScoreLine("Ada", " 1.5", " 4", " 37", "03/05/24", "14:07:09"));
}

// The log is single-byte text under every locale: an Icelandic date keeps its
// thorn as one byte, a Japanese one is written in numbers.
TEST_F(ScoreReportTest, TheDateAndTimeAreSavedAsSingleByteText)
{
    const struct {
        const char* locale;
        const char* date;
    } cases[] = {
        {"is_IS.UTF-8", "\xFEri  5.mar 2024"},
        {"ja_JP.UTF-8", "2024-03-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Lives for one round, so the locale is in force while the report formats its date and is
        // given back before the next case.
        const ScopedLocale scoped(c.locale);
        std::filesystem::remove(kScoreLogName);
        report(2, 2.0f, [](frm_SCORE_REPORT& f) { Click(f.cdm_SAVE); });
        // The date varies in form and length with the locale, while the time stays "14:07:09" in
        // both.
        EXPECT_EQ(tk::ReadWholeFile(kScoreLogName), ScoreLine("Ada", " 2", " 2", " 100", c.date, "14:07:09"));
    }
}

TEST_F(ScoreReportTest, DontSaveAndTheCloseBoxWriteNothing)
{
    report(2, 2.0f, [](frm_SCORE_REPORT& f) { Click(f.Command1); });
    report(2, 2.0f, [](frm_SCORE_REPORT& f) { CloseBox(f); });
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(tk::FileExists(kScoreLogName));
}

// A save that fails is never taken for one that worked: its error is shown
// and ends the program, as every unhandled error does.
TEST_F(ScoreReportTest, ASaveOnAFullDiskIsShownAsAnError)
{
    // On Linux /dev/full opens normally and refuses the data with "No space left on device". As
    // output is buffered, such an error may not appear until the file is flushed or closed, so
    // that step has to be checked too.
    std::filesystem::create_symlink("/dev/full", kScoreLogName);
    script.window<frm_SCORE_REPORT>([](frm_SCORE_REPORT& f) { Click(f.cdm_SAVE); });
    script.message(tk::kMsgOk);
    tk::desktop().dispatch([] { ShowScoreReport(2, 2.0f); });
    EXPECT_TRUE(script.finished());
    // The form is shown without the program's main loop, so there is no returned status to
    // compare; the desktop is asked directly.
    EXPECT_TRUE(tk::desktop().ending());
    EXPECT_EQ(tk::desktop().exitStatus(), 1);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "Device unavailable: ascores.txt: No space left on device");
    EXPECT_EQ(script.boxes()[0].icon, tk::MsgIcon::Critical);
}

} // namespace
