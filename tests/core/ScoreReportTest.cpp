#include "app/Module.h"
#include "drills/ScoreLog.h"
#include "drills/frm_SCORE_REPORT.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Clock.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// 2024-03-05 14:07:09 UTC, in the C locale's formats and UTC.
constexpr std::time_t kFixedMoment = 1709647629;

class ScoreReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_UserName = "Ada";
        tk::FixClock(kFixedMoment);
    }

    // The report for `score` of `possible`, handled by `act`.
    void report(std::int16_t possible, float score, std::function<void(frm_SCORE_REPORT&)> act)
    {
        script.window<frm_SCORE_REPORT>(std::move(act));
        tk::desktop().dispatch([&] { ShowScoreReport(possible, score); });
        EXPECT_TRUE(script.finished());
    }

    TempFolder folder;
    Script script;
};

TEST_F(ScoreReportTest, ShowsTheThreeTextsAndSaveAppendsOneRecord)
{
    report(8, 7.5f, [](frm_SCORE_REPORT& f) {
        EXPECT_EQ(f.caption(), "Score Report");
        EXPECT_EQ(f.txt_YOUR_SCORE.text(), " 7.5");
        EXPECT_EQ(f.txt_POSS_SCORE.text(), " 8");
        EXPECT_EQ(f.txt_PERCENT.text(), " 93");
        EXPECT_EQ(f.focused(), &f.txt_YOUR_SCORE);
        Click(f.cdm_SAVE);
    });
    const std::string log = tk::ReadWholeFile(kScoreLogName);
    EXPECT_EQ(log, ScoreLine("Ada", " 7.5", " 8", " 93", tk::CurrentDate(), tk::CurrentTime()));
}

TEST_F(ScoreReportTest, DontSaveWritesNothing)
{
    report(2, 2.0f, [](frm_SCORE_REPORT& f) { Click(f.Command1); });
    report(2, 2.0f, [](frm_SCORE_REPORT& f) { CloseBox(f); });
    EXPECT_FALSE(tk::FileExists(kScoreLogName));
}

} // namespace
