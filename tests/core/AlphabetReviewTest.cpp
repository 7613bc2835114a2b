/*
 * Drives the phonetics review cards through scripted learner actions and checks which row comes
 * up, what the card shows and which globals are left behind. A test calls start(), queues one
 * handler for each card it expects, in order, and then runs the review, which calls the handlers
 * as the cards open. The handlers read the form and leave it by a button, key or close box, and
 * that choice decides the next row. LetterTable, g_Result and g_RandomOrder are shared with the
 * review, so a test that sets one does so after start() and before the run.
 */
#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "drills/AlphabetReview.h"
#include "drills/RandomRow.h"
#include "drills/frm_REVIEW.h"
#include "script/LetterCards.h"
#include "script/Script.h"
#include "script/Steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class AlphabetReviewTest : public LetterCardTest {
protected:
    // Call this after the cards are queued, because the review runs to its end inside dispatch.
    // The finished() check catches a review that stops early and leaves queued cards unshown.
    void runReview()
    {
        tk::desktop().dispatch(RunAlphabetReview);
        EXPECT_TRUE(script->finished());
    }
};

TEST_F(AlphabetReviewTest, FirstCardShowsRowZeroFilledReadOnlyWithBackDisabled)
{
    start();
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), "Phonetics Review");
        EXPECT_EQ(RowOf(f), 0);
        EXPECT_EQ(f.txt_ENGLISH.text(), "Alpha");
        EXPECT_EQ(f.txt_GUIDE.text(), "drAmA");
        EXPECT_TRUE(f.txt_ENGLISH.locked() && f.txt_GUIDE.locked());
        EXPECT_EQ(f.focused(), &f.txt_ENGLISH);
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        EXPECT_FALSE(f.rdi_RANDOM.value());
        EXPECT_EQ(f.lbl_INSTRUCT.caption(), "Carefully examine these Greek letters; say their names and "
                                            "pronounce their guide-words OUT LOUD!");
        EXPECT_TRUE(f.cmd_BACK.visible());
        EXPECT_FALSE(f.cmd_BACK.enabled());
        EXPECT_TRUE(f.cmd_NEXT.visible() && f.cmd_NEXT.enabled());
        EXPECT_EQ(f.defaultButton(), &f.cmd_NEXT);
        EXPECT_EQ(f.cancelButton(), nullptr);
        // The box is locked, so typed letters must leave "Alpha" as it was.
        Type(f, "xyz");
        EXPECT_EQ(f.txt_ENGLISH.text(), "Alpha");
        // With no cancel button, Escape has nothing to press and the card stays open.
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        // Enter in a locked box presses Next, the default button.
        Press(f, tk::kKeyReturn);
        EXPECT_EQ(g_Result, kResultNext);
    });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(RowOf(f), 1);
        EXPECT_TRUE(f.cmd_BACK.enabled());
        // The click moves the focus to the other locked box, to show that Enter reaches Next from
        // there too; row 2 on the following card proves it.
        Click(f.txt_GUIDE);
        Press(f, tk::kKeyReturn);
    });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(RowOf(f), 2);
        Alt(f, 'q');
    });
    runReview();
    EXPECT_EQ(g_Result, kResultQuit);
}

TEST_F(AlphabetReviewTest, ShowingARowCapitalisesItsEnglishCellForTheRestOfTheRun)
{
    start();
    // Mixed results need a cell that is not already in its shown form: "BETA" must become "Beta",
    // so the later letters are lowered as well as the first one raised.
    LetterTable.English[1] = "BETA";
    card([](frm_REVIEW& f) { Click(f.cmd_NEXT); });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.txt_ENGLISH.text(), "Beta");
        Click(f.cmd_QUIT);
    });
    runReview();
    EXPECT_EQ(LetterTable.English[0], "Alpha");
    EXPECT_EQ(LetterTable.English[1], "Beta");
    // Row 2 never came up, so its cell keeps its small first letter; the change is made when a row
    // is shown, not for the whole table at once.
    EXPECT_EQ(LetterTable.English[2], "gamma");
}

// CloseBox differs from the other three in setting no result of its own, so the review acts on
// whatever g_Result already holds.
enum class Leave { Next, Back, Quit, CloseBox };

// A card expected to show `row`, and how the learner leaves it.
struct Visit {
    std::int16_t row;
    Leave leave;
};

// Lists count visits from row `from` upwards, all left the same way, wrapping after the last row:
// Around(26, 3, Leave::Next) gives rows 26, 27 and 0.
std::vector<Visit> Around(std::int16_t from, std::int16_t count, Leave leave)
{
    std::vector<Visit> visits;
    for (std::int16_t i = 0; i < count; ++i)
        visits.push_back({static_cast<std::int16_t>((from + i) % kAlphabetRows), leave});
    return visits;
}

std::vector<Visit> operator+(std::vector<Visit> a, const std::vector<Visit>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Back is disabled on row 0, yet a Back result still in g_Result when that card is closed by its
// box steps from 0 to 27. A second close box then gives 26, since the result is unchanged.
TEST_F(AlphabetReviewTest, SequentialNextBackAndTheCloseBox)
{
    struct Case {
        const char* name;
        PageResult resultBefore;
        std::vector<Visit> visits;
    } const cases[] = {
        {"Next after row 27 shows row 0", 0, Around(0, 28, Leave::Next) + std::vector<Visit>{{0, Leave::Quit}}},
        {"Back from row 1 shows row 0, Back elsewhere the row before", 0,
         Around(0, 5, Leave::Next) + std::vector<Visit>{{5, Leave::Back}, {4, Leave::Back}, {3, Leave::Next},
                                                        {4, Leave::Quit}} },
        {"Back to row 0, then the close box moves back to row 27", 0,
         {{0, Leave::Next}, {1, Leave::Back}, {0, Leave::CloseBox}, {27, Leave::CloseBox}, {26, Leave::Next},
          {27, Leave::Next}, {0, Leave::Quit}}},
        {"the close box after a Next moves on", 0, {{0, Leave::Next}, {1, Leave::CloseBox}, {2, Leave::Quit}}},
        {"the close box on the first card after start-up ends the review", 0, {{0, Leave::CloseBox}}},
        {"the close box on the first card acts on the last command's Back", kResultBack,
         {{0, Leave::CloseBox}, {27, Leave::Quit}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // A close box on the first card acts on this value: 0 ends the review, while kResultBack
        // leads to row 27.
        g_Result = c.resultBefore;
        for (const Visit& visit : c.visits)
            card([visit](frm_REVIEW& f) {
                EXPECT_EQ(RowOf(f), visit.row);
                EXPECT_EQ(f.cmd_BACK.enabled(), visit.row != 0) << visit.row;
                switch (visit.leave) {
                case Leave::Next: Click(f.cmd_NEXT); break;
                case Leave::Back: Click(f.cmd_BACK); break;
                case Leave::Quit: Click(f.cmd_QUIT); break;
                case Leave::CloseBox: CloseBox(f); break;
                }
            });
        runReview();
    }
}

TEST_F(AlphabetReviewTest, RandomShowsTheDrawnRowsNeverTheOneJustClosedAndRepeatsInEveryRun)
{
    // The first card shows row 0 without a draw; the 300 cards in the loop and the last one take a
    // draw each, which makes 301 draws and 302 rows.
    const std::vector<std::int16_t> drawn = RandomRowsAfter(0, 301);
    const auto run = [this] {
        start();
        std::vector<std::int16_t> rows;
        card([&rows](frm_REVIEW& f) {
            rows.push_back(RowOf(f));
            Click(f.rdi_RANDOM);
            Click(f.cmd_NEXT);
        });
        for (int i = 0; i < 300; ++i)
            card([&rows](frm_REVIEW& f) {
                EXPECT_TRUE(f.rdi_RANDOM.value());
                rows.push_back(RowOf(f));
                Click(f.cmd_NEXT);
            });
        card([&rows](frm_REVIEW& f) {
            rows.push_back(RowOf(f));
            Click(f.cmd_QUIT);
        });
        runReview();
        return rows;
    };
    const std::vector<std::int16_t> rows = run();
    ASSERT_EQ(rows.size(), 302u);
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(std::vector<std::int16_t>(rows.begin() + 1, rows.end()), drawn);
    std::vector<bool> seen(kAlphabetRows);
    // Starting at 1 leaves out the undrawn first row, so row 0 counts as seen only if a draw gave
    // it.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A negative row would turn into a huge index in the cast below, so the test stops here
        // instead.
        ASSERT_GE(rows[i], 0);
        EXPECT_NE(rows[i], rows[i - 1]) << i;
        seen[static_cast<std::size_t>(rows[i])] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kAlphabetRows);
    EXPECT_EQ(run(), rows);
}

TEST_F(AlphabetReviewTest, BackIgnoresTheOrderAndTheCardOpensWithRandom)
{
    start();
    // Nonzero selects Random and 0 Sequential.
    g_RandomOrder = -1;
    card([](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_RANDOM.value());
        EXPECT_FALSE(f.rdi_SEQUENTIAL.value());
        Click(f.cmd_NEXT);
    });
    const std::int16_t drawn = RandomRowsAfter(0, 1).front();
    card([drawn](frm_REVIEW& f) {
        EXPECT_EQ(RowOf(f), drawn);
        EXPECT_TRUE(f.cmd_BACK.enabled());
        Click(f.cmd_BACK);
    });
    card([drawn](frm_REVIEW& f) {
        // No wrap is needed here: the draw after row 0 is never row 0 itself, so drawn - 1 is at
        // least 0.
        EXPECT_EQ(RowOf(f), drawn - 1);
        EXPECT_TRUE(f.rdi_RANDOM.value());
        Click(f.cmd_QUIT);
    });
    runReview();
    EXPECT_EQ(g_RandomOrder, -1);
}

TEST_F(AlphabetReviewTest, ArrowKeysChangeTheOrderAndTheChoiceCarriesToTheNextCard)
{
    start();
    card([](frm_REVIEW& f) {
        // From the English box back past the first picture to the group.
        Tab(f, true);
        Tab(f, true);
        // The arrow keys act on the focused control, so the steps below mean nothing unless the
        // focus is on the group.
        ASSERT_EQ(f.focused(), &f.rdi_SEQUENTIAL);
        Arrow(f, tk::ArrowKey::Down);
        EXPECT_TRUE(f.rdi_RANDOM.value());
        EXPECT_FALSE(f.rdi_SEQUENTIAL.value());
        Arrow(f, tk::ArrowKey::Up);
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        // Right selects Random just as Down did, and the next card must open with it.
        Arrow(f, tk::ArrowKey::Right);
        Alt(f, 'n');
    });
    const std::int16_t drawn = RandomRowsAfter(0, 1).front();
    card([drawn](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_RANDOM.value());
        EXPECT_EQ(f.focused(), &f.txt_ENGLISH);
        EXPECT_EQ(RowOf(f), drawn);
        Click(f.rdi_SEQUENTIAL);
        Click(f.cmd_NEXT);
    });
    card([drawn](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        // Sequential goes on from the drawn row, not from where the order was last sequential;
        // after 27 comes 0.
        EXPECT_EQ(RowOf(f), (drawn + 1) % kAlphabetRows);
        Click(f.cmd_QUIT);
    });
    runReview();
    EXPECT_EQ(g_RandomOrder, 0);
}

// The alphabet cards' 28 rows and the phonetics review's 34.
TEST(CardRows, TheLargestDrawBelowOneGivesTheLastRow)
{
    // This is the draw most likely to round up to the row count. With 34 rows the exact product is
    // about 34 - 2.0e-6, while floats just below 34 lie about 3.8e-6 apart, so a slight rounding
    // up would give row 34, one past the end.
    const float largest = std::nextafter(1.0f, 0.0f);
    EXPECT_EQ(RowOfDraw(0.0f, kAlphabetRows), 0);
    EXPECT_EQ(RowOfDraw(largest, kAlphabetRows), 27);
    EXPECT_EQ(RowOfDraw(0.5f, kAlphabetRows), 14);
    EXPECT_EQ(RowOfDraw(0.0f, kLetterRows), 0);
    EXPECT_EQ(RowOfDraw(largest, kLetterRows), 33);
    EXPECT_EQ(RowOfDraw(0.5f, kLetterRows), 17);
}

TEST_F(AlphabetReviewTest, TheMenuItemRunsTheReview)
{
    start();
    LogOn(*script, "ada");
    // The review is reached through the menu here, not by dispatch, so the log-on, menu choice,
    // card and exit must be queued in the order the program meets them.
    script->mainWindow<frm_MAIN>([](frm_MAIN& main) {
        ChooseMenu(main.mnu_LESSONS_ALPHABET_REVIEW);
        EXPECT_EQ(main.caption(), "The Morvallo - Ada");
    });
    card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
    ExitFromMenu(*script);
    EXPECT_EQ(script->run<frm_MAIN>(), 0);
    EXPECT_TRUE(script->finished());
}

} // namespace
