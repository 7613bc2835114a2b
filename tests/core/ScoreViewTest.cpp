/*
 * Runs the whole program with a prepared score log and checks what the score viewer shows and what
 * its Clear button does to the file. Each test queues steps in the order they will happen, with
 * view() adding a menu choice and the viewer's own step, and nothing plays until the program is
 * run. Checks that must fall between two windows are therefore queued as main-window steps.
 */
#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "drills/ScoreLog.h"
#include "drills/frm_SCORE_REPORT.h"
#include "drills/frm_SCORE_VIEW.h"
#include "script/Script.h"
#include "script/Steps.h"
#include "script/TempFolder.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// What the viewer shows when there is no log file at all. A log that exists but is empty shows an
// empty text instead.
const std::string kDesignText = "No scores on record!\r\n";
const std::string kRecord = ScoreLine("Ada", " 2", " 2", " 100", "03/05/24", "14:07:09");

class ScoreViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copySampleData();
        // Has to be the first step queued, since the log-on dialog opens before the main window.
        LogOn(script, "ada");
    }

    // Scores > Alphabet Quiz, then `act` on the viewer.
    void view(std::function<void(frm_SCORE_VIEW&)> act)
    {
        // Only queues the two steps. Calling view() several times before run() makes the viewer
        // open that many times in one session.
        script.mainWindow<frm_MAIN>([](frm_MAIN& main) { ChooseMenu(main.mnu_SCORES_ALPHA); });
        script.window<frm_SCORE_VIEW>(std::move(act));
    }

    void run()
    {
        // The exit step goes last, so a test must queue its other steps before calling run().
        // Tests in which an error ends the program call script.run themselves.
        ExitFromMenu(script);
        EXPECT_EQ(script.run<frm_MAIN>(), 0);
        EXPECT_TRUE(script.finished());
    }

    TempFolder folder;
    Script script;
};

TEST_F(ScoreViewTest, WithNoLogTheDesignTextStaysAndClearIsDisabled)
{
    // Both Return and Esc close the viewer here, besides the Close button and the close box.
    const std::function<void(frm_SCORE_VIEW&)> closes[] = {
        [](frm_SCORE_VIEW& v) { Press(v, tk::kKeyReturn); },
        [](frm_SCORE_VIEW& v) { Press(v, tk::kKeyEscape); },
        [](frm_SCORE_VIEW& v) { Click(v.cmd_CLOSE); },
        [](frm_SCORE_VIEW& v) { CloseBox(v); },
    };
    for (const auto& close : closes) {
        // The handler runs later, inside run(), when this loop is over. Capturing by reference
        // still works because it refers to an element of the array, which lives until the test
        // ends.
        view([&close](frm_SCORE_VIEW& v) {
            EXPECT_EQ(v.caption(), "View Scores");
            EXPECT_EQ(v.txt_Text.text(), kDesignText);
            EXPECT_FALSE(v.cmd_CLEAR.enabled());
            EXPECT_EQ(v.focused(), &v.txt_Text);
            close(v);
        });
    }
    run();
    // Looking at the scores must not create the log as a side effect.
    EXPECT_FALSE(tk::FileExists(kScoreLogName));
}

TEST_F(ScoreViewTest, TheLogIsShownWholeAndUnchangedWhateverItsLength)
{
    std::string big;
    // Adds whole records until the text is longer than 32768 bytes, so the last one is complete.
    while (big.size() <= 32768)
        big += kRecord;
    folder.write(kScoreLogName, "");
    const auto shows = [](const std::string& log) {
        // The text is copied into the handler, because the parameter is gone by the time the step
        // plays.
        return [log](frm_SCORE_VIEW& v) {
            EXPECT_EQ(v.txt_Text.text(), log);
            EXPECT_TRUE(v.cmd_CLEAR.enabled());
            Click(v.cmd_CLOSE);
        };
    };
    view(shows(""));
    // The large log is written between the two viewings, as a main-window step. Written directly
    // here, it would replace the empty log before the program had even started.
    script.mainWindow<frm_MAIN>([&](frm_MAIN&) { folder.write(kScoreLogName, big); });
    view(shows(big));
    run();
    EXPECT_EQ(tk::ReadWholeFile(kScoreLogName), big);
}

// The confirmation's answer lands in g_Result; only OK deletes, and the
// viewer closes either way.
TEST_F(ScoreViewTest, ClearScoresAsksAndDeletesOnlyOnOk)
{
    folder.write(kScoreLogName, kRecord);
    // Cancel has to come first: it leaves the record in place for the OK round to delete.
    for (const std::int16_t answer : {tk::kMsgCancel, tk::kMsgOk}) {
        view([](frm_SCORE_VIEW& v) { Click(v.cmd_CLEAR); });
        script.message(answer);
        // Plays once the viewer has closed, so both the stored answer and the file are in their
        // final state. The answer is captured by value because the loop variable is gone by then.
        script.mainWindow<frm_MAIN>([answer](frm_MAIN&) {
            EXPECT_EQ(g_Result, answer);
            EXPECT_EQ(tk::FileExists(kScoreLogName), answer == tk::kMsgCancel);
        });
    }
    // A third viewing after the deletion finds the same state as a program that never had a log.
    view([](frm_SCORE_VIEW& v) {
        EXPECT_EQ(v.txt_Text.text(), kDesignText);
        EXPECT_FALSE(v.cmd_CLEAR.enabled());
        Click(v.cmd_CLOSE);
    });
    run();

    ASSERT_EQ(script.boxes().size(), 2u);
    for (const Script::Box& box : script.boxes()) {
        EXPECT_EQ(box.text, "Permanently delete all scores on record?");
        EXPECT_EQ(box.buttons, tk::MsgButtons::OkCancel);
        EXPECT_EQ(box.icon, tk::MsgIcon::Question);
        EXPECT_EQ(box.title, "Morvallo");
    }
}

// A delete the system refuses is shown with its reason and ends the program;
// here the log has become a folder since the viewer read it.
TEST_F(ScoreViewTest, ARefusedClearIsShownWithTheSystemsReason)
{
    folder.write(kScoreLogName, kRecord);
    view([this](frm_SCORE_VIEW& v) {
        // The viewer has already read the log, so Clear is enabled. Swapping the file for a folder
        // now makes the deletion fail after the user has confirmed it.
        std::filesystem::remove(kScoreLogName);
        // The inner folder keeps the outer one from being empty, so a call that deletes empty
        // folders could not remove it either.
        std::filesystem::create_directories(folder.path() / kScoreLogName / "inside");
        Click(v.cmd_CLEAR);
    });
    // The first OK confirms the deletion, the second dismisses the error box.
    script.message(tk::kMsgOk).message(tk::kMsgOk);
    EXPECT_EQ(script.run<frm_MAIN>(), 1);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[1].text, "Device unavailable: ascores.txt: Is a directory");
    EXPECT_EQ(script.boxes()[1].icon, tk::MsgIcon::Critical);
    EXPECT_TRUE(std::filesystem::is_directory(kScoreLogName));
}

// After a clear the next saved report starts a new log of one record.
TEST_F(ScoreViewTest, TheSaveAfterAClearStartsANewLog)
{
    folder.write(kScoreLogName, kRecord + kRecord);
    view([](frm_SCORE_VIEW& v) { Click(v.cmd_CLEAR); });
    script.message(tk::kMsgOk);
    script.mainWindow<frm_MAIN>([](frm_MAIN&) {
        const std::int16_t possible = 2;
        const float score = 1.5f;
        // Opens the report on top of the running main window. The captured locals outlive the
        // call, since the report is modal.
        tk::desktop().dispatch([&] { ShowScoreReport(possible, score); });
    });
    script.window<frm_SCORE_REPORT>([](frm_SCORE_REPORT& r) { Press(r, tk::kKeyReturn); });
    view([](frm_SCORE_VIEW& v) {
        // A search from the end limited to position 0 is a test for a prefix. The date and time
        // behind it are left out because this fixture does not fix the clock.
        EXPECT_EQ(v.txt_Text.text().rfind("Name: Ada      Score: 1.5 out of 2", 0), 0u) << v.txt_Text.text();
        // The first record end is also the last three bytes, so there is exactly one record and
        // neither of the two old ones survived.
        EXPECT_EQ(v.txt_Text.text().find("\r\r\n"), v.txt_Text.text().size() - 3);
        Click(v.cmd_CLOSE);
    });
    run();
}

} // namespace
