/*
 * Drives the phonetics review, a window that steps through the rows of the letter table, from its
 * menu item. A test may first change cells of the shared LetterTable, then hands over an action to
 * play when the window opens; the menu is chosen until the queued actions are used up. Inside an
 * action, Next and Back move the global g_ChrIndex, and the tests compare the boxes and pictures
 * with the row it names. Random order draws from the program's one number generator, so its state
 * before an opening decides the walk.
 */
#include "shared/Capitalize.h"
#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "drills/frm_PHQUIZ.h"
#include "script/SampleRun.h"
#include "toolkit/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using tk::ArrowKey;

namespace {

// The review opened from its menu item, over the sample letter table.
class PhoneticsReviewTest : public SampleRunTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before start can use it.
        SampleRunTest::SetUp();
        start();
    }

    // The next opening of the review, played by `act`.
    void expectOpening(std::function<void(frm_PHQUIZ&)> act) { script->window<frm_PHQUIZ>(std::move(act)); }

    // Chooses Lesson > Phonetics > Review once for every opening expected.
    void openAll()
    {
        frm_MAIN main;
        // Each pass opens the review once and so uses up one action. The second condition keeps
        // the loop from running on forever when an error ends the program with actions still
        // queued.
        while (!script->finished() && !tk::desktop().ending())
            ChooseMenu(main.mnu_LESSON_PHONETICS_REVIEW);
        EXPECT_TRUE(script->finished());
    }

    // Plays the review at once and returns after it has closed, so actions given here may safely
    // capture the test's locals by reference.
    void open(std::function<void(frm_PHQUIZ&)> act)
    {
        expectOpening(std::move(act));
        openAll();
    }
};

void Next(frm_PHQUIZ& review, int times = 1)
{
    for (int i = 0; i < times; ++i)
        Click(review.cmd_NEXT);
}

struct Shown {
    std::string english, guide, value, manner, placement, kind;
    std::int16_t upper, lower; // 0: the picture and its heading hidden
};

// Turns what is on screen back into table values, so a row can be compared field by field. A
// picture box does not tell its number, so the picture is compared with each numbered one in turn.
Shown ShownOn(const frm_PHQUIZ& review)
{
    const auto picture = [](const tk::PictureBox& box, const tk::Label& heading) -> std::int16_t {
        // A heading must never stand over a hidden picture, nor a picture lack its heading; every
        // reading of the window checks this as well.
        EXPECT_EQ(box.visible(), heading.visible()) << box.name();
        if (!box.visible())
            return 0;
        // Not every number in this range has a picture. Asking for a missing one throws, and the
        // search simply goes on with the next.
        for (std::int16_t number = 101; number <= 202; ++number)
            try {
                if (tk::NumberedPicture(number) == box.picture())
                    return number;
            } catch (const tk::Error&) {
            }
        // Visible, but equal to no numbered picture: -1 stands for no row's picture, so the
        // comparison fails instead of passing as hidden.
        return -1;
    };
    return {review.txt_ENGLISH.text(), review.txt_GUIDE.text(),  review.txt_VALUE.text(),
            review.txt_MANNER.text(),  review.txt_PLACEMENT.text(), review.txt_KIND.text(),
            picture(review.pic_UPPER, review.lbl_UPPER), picture(review.pic_LOWER, review.lbl_LOWER)};
}

// The English name is added to each message because one test checks many rows this way.
void ExpectShown(const frm_PHQUIZ& review, const Shown& expected)
{
    const Shown shown = ShownOn(review);
    EXPECT_EQ(shown.english, expected.english);
    EXPECT_EQ(shown.guide, expected.guide) << expected.english;
    EXPECT_EQ(shown.value, expected.value) << expected.english;
    EXPECT_EQ(shown.manner, expected.manner) << expected.english;
    EXPECT_EQ(shown.placement, expected.placement) << expected.english;
    EXPECT_EQ(shown.kind, expected.kind) << expected.english;
    EXPECT_EQ(shown.upper, expected.upper) << expected.english;
    EXPECT_EQ(shown.lower, expected.lower) << expected.english;
}

TEST_F(PhoneticsReviewTest, RowsShowTheirTextsPicturesAndCodeNames)
{
    struct Case {
        int row;
        Shown shown;
    };
    // Rows must ascend, because the walk below only presses Next. The rows from 28 on have an
    // upper picture only, and from row 30 on the value and code texts are empty too.
    const std::vector<Case> cases = {
        {0, {"alpha", "drAmA", "1", "Vowel", "Outward", "Open, Doubtful=Short or Long", 101, 128}},
        {5, {"bau/digamma", "oFF", "6", "Obsolete Semi-Vowel", "Labial", "Spirant (Surd and Sonant)", 102, 192}},
        {9, {"iota", "IntrIgue", "10", "Vowel or Semi-Vowel", "Upward or Palatal", "Close or Glide", 108, 134}},
        {14, {"xi", "aXe", "60", "Mute", "Palatal", "Sibilant Digraph (Surd or Sonant)", 126, 152}},
        {22, {"upsilon", "pUt", "400", "Vowel or Semi-Vowel", "Forward or Labial", "Close or Glide", 125, 151}},
        {27, {"san/sampi", "cenTS", "900", "Obsolete Mute", "Dental", "Sibilant Digraph (Surd or Sonant)", 120, 146}},
        {28, {"hard breathing", "Hair", "", "Semi-Vowel", "Palatal", "Spirant (Surd and Sonant)", 181, 0}},
        {29, {"soft breathing", "Heir", "", "Semi-Vowel", "Palatal", "Spirant (Surd and Sonant)", 182, 0}},
        {30, {"diaeresis", "Pronounce Vowel Separately", "", "", "", "", 183, 0}},
        {33, {"circumflex accent", "Raise & Lower Tone", "", "", "", "", 186, 0}},
    };
    open([&](frm_PHQUIZ& review) {
        int row = 0;
        for (const Case& c : cases) {
            // Presses Next by the difference: from row 9 to row 14 that is five times.
            Next(review, c.row - row);
            row = c.row;
            ASSERT_EQ(g_ChrIndex, row);
            ExpectShown(review, c.shown);
        }
        // The rest of the table shows too, each row with its own pictures.
        for (int i = 0; i < kLetterRows; ++i) {
            Next(review);
            const auto r = static_cast<std::size_t>(g_ChrIndex);
            const Shown shown = ShownOn(review);
            EXPECT_EQ(shown.english, LetterTable.English[r]);
            EXPECT_EQ(shown.upper, LetterTable.Upper[r]) << r;
            EXPECT_EQ(shown.lower, LetterTable.Lower[r]) << r;
        }
        Click(review.cmd_QUIT);
    });
}

TEST_F(PhoneticsReviewTest, EachPictureAndItsHeadingHideOnTheirOwn)
{
    // Rows 1 to 5 as a data folder could give them: either form missing,
    // both, or neither.
    struct Case {
        std::int16_t upper, lower;
    };
    const std::vector<Case> cases = {{0, 133}, {104, 130}, {105, 0}, {0, 0}, {102, 192}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Shifted by one because the review opens on row 0, and the first Next then shows the
        // first case.
        LetterTable.Upper[i + 1] = cases[i].upper;
        LetterTable.Lower[i + 1] = cases[i].lower;
    }
    open([&](frm_PHQUIZ& review) {
        for (const Case& c : cases) {
            Next(review);
            const Shown shown = ShownOn(review);
            EXPECT_EQ(shown.upper, c.upper) << g_ChrIndex;
            EXPECT_EQ(shown.lower, c.lower) << g_ChrIndex;
        }
        // Back over the rows again: each is shown as before, whatever came after it.
        for (auto c = cases.rbegin() + 1; c != cases.rend(); ++c) {
            Click(review.cmd_BACK);
            const Shown shown = ShownOn(review);
            EXPECT_EQ(shown.upper, c->upper) << g_ChrIndex;
            EXPECT_EQ(shown.lower, c->lower) << g_ChrIndex;
        }
        Click(review.cmd_QUIT);
    });
}

TEST_F(PhoneticsReviewTest, CodesWithoutAnEntryShowEmpty)
{
    // Cells inside each table's bounds: entries, cells without one, and the last cell.
    struct Case {
        std::int16_t manner, placement, kind;
        std::string mannerText, placementText, kindText;
    };
    // Codes 5, 4 and 46 lie inside their tables but name nothing, which gives an empty box and no
    // error. One step past the end, such as manner code 32 after 31, is an error, as the next test
    // shows.
    const std::vector<Case> cases = {
        {5, 4, 46, "", "", ""},
        {31, 34, 45, "", "", "Spirant (Surd and Sonant)"},
        {30, 33, 12, "Obsolete Mute", "Forward or Labial", ""},
        {0, 0, 0, "", "", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        LetterTable.Manner[i] = cases[i].manner;
        LetterTable.Placement[i] = cases[i].placement;
        LetterTable.Kind[i] = cases[i].kind;
    }
    open([&](frm_PHQUIZ& review) {
        // The first case is checked before any Next, as the review opens on row 0.
        for (const Case& c : cases) {
            EXPECT_EQ(review.txt_MANNER.text(), c.mannerText) << g_ChrIndex;
            EXPECT_EQ(review.txt_PLACEMENT.text(), c.placementText) << g_ChrIndex;
            EXPECT_EQ(review.txt_KIND.text(), c.kindText) << g_ChrIndex;
            Next(review);
        }
        Click(review.cmd_QUIT);
    });
}

// Letter data that breaks the review's limits fails when the row is reached,
// as every error does: named in a message box, then the program ends.
TEST_F(PhoneticsReviewTest, ARowBeyondTheLimitsEndsTheProgramWhenReached)
{
    struct Case {
        std::function<void()> spoil; // row 2
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { LetterTable.Manner[2] = 32; }, "Invalid procedure call or argument: Manner code 32 has no text"},
        {[] { LetterTable.Placement[2] = 35; }, "Invalid procedure call or argument: Placement code 35 has no text"},
        {[] { LetterTable.Kind[2] = -1; }, "Invalid procedure call or argument: Kind code -1 has no text"},
        {[] { LetterTable.Lower[2] = 170; }, "Picture not found: 170"},
    };
    for (const Case& c : cases) {
        // Each case ends the program, so each needs a script of its own.
        Script run;
        // Restores the table. Row 2 is spoiled in every case, and a bad cell left from the case
        // before could be reported in place of the new one.
        ParseLetterTable();
        c.spoil();
        run.window<frm_PHQUIZ>([](frm_PHQUIZ& review) {
            Next(review);
            // Row 1 is still good: opening the review must not check the whole table ahead of
            // time.
            EXPECT_FALSE(tk::desktop().ending());
            Next(review);
        });
        // Queued after the window, since the message box comes up when the second Next reaches row
        // 2.
        run.message();
        frm_MAIN main;
        ChooseMenu(main.mnu_LESSON_PHONETICS_REVIEW);
        EXPECT_TRUE(run.finished());
        // An error ends the program with status 1.
        EXPECT_EQ(tk::desktop().exitStatus(), 1);
        ASSERT_EQ(run.boxes().size(), 1u);
        EXPECT_EQ(run.boxes()[0].text, c.message);
    }
}

TEST_F(PhoneticsReviewTest, BackWrapsFromRowZeroToRow33InEitherOrder)
{
    open([](frm_PHQUIZ& review) {
        Click(review.cmd_BACK);
        EXPECT_EQ(g_ChrIndex, 33);
        EXPECT_EQ(review.txt_ENGLISH.text(), "circumflex accent");
        Next(review);
        EXPECT_EQ(g_ChrIndex, 0);
        EXPECT_EQ(review.txt_ENGLISH.text(), "alpha");

        // Choosing Random changes what Next does, but Back must still step from row 0 to row 33.
        Click(review.rdi_RANDOM);
        Click(review.cmd_BACK);
        EXPECT_EQ(g_ChrIndex, 33);
        // After a random step Back goes by table order, not by the road taken.
        Next(review);
        const std::int16_t drawn = g_ChrIndex;
        Click(review.cmd_BACK);
        // With 7 drawn, Back goes to 6; with 0 drawn it wraps to 33.
        EXPECT_EQ(g_ChrIndex, drawn == 0 ? 33 : drawn - 1);
        Click(review.cmd_QUIT);
    });
}

TEST_F(PhoneticsReviewTest, EveryOpeningStartsAtRowZeroInSequentialOrder)
{
    // A known value to start from, so the first opening can show that the close box leaves it
    // alone.
    g_Result = kResultNext;
    const auto startsFresh = [](frm_PHQUIZ& review) {
        EXPECT_EQ(g_ChrIndex, 0);
        EXPECT_TRUE(review.rdi_SEQUENTIAL.value());
        EXPECT_FALSE(review.rdi_RANDOM.value());
        EXPECT_EQ(review.focused(), &review.rdi_SEQUENTIAL);
        // Row 0 with all its texts: nothing of the row, the order or the typing left by an earlier
        // opening may show.
        ExpectShown(review, {"alpha", "drAmA", "1", "Vowel", "Outward", "Open, Doubtful=Short or Long", 101, 128});
    };
    // Each opening ends somewhere else, in Random order, with typing in a box.
    const auto wander = [](frm_PHQUIZ& review) {
        // Two Backs lead to row 32, and the random steps move on from there, so a row kept from
        // the last opening would most likely be noticed.
        Click(review.cmd_BACK);
        Click(review.cmd_BACK);
        Click(review.rdi_RANDOM);
        Next(review, 3);
        Click(review.txt_GUIDE);
        Type(review, "typed");
        EXPECT_TRUE(review.txt_GUIDE.text().ends_with("typed"));
    };
    expectOpening([&](frm_PHQUIZ& review) {
        startsFresh(review);
        wander(review);
        CloseBox(review);
        EXPECT_EQ(g_Result, kResultNext); // the close box leaves it
    });
    expectOpening([&](frm_PHQUIZ& review) {
        startsFresh(review);
        wander(review);
        Click(review.cmd_QUIT);
        EXPECT_EQ(g_Result, kResultQuit);
    });
    // Comes after a Quit, while the second opening came after a close box: both ways out must lead
    // to the same fresh start.
    expectOpening([&](frm_PHQUIZ& review) {
        startsFresh(review);
        CloseBox(review);
    });
    openAll();
    EXPECT_EQ(script->opened(), (std::vector<std::string>(3, "frm_PHQUIZ")));
}

TEST_F(PhoneticsReviewTest, RandomStepsNeverRepeatTheRowAndReachEveryOther)
{
    const auto walk = [](frm_PHQUIZ& review, std::vector<std::int16_t>& rows) {
        Click(review.rdi_RANDOM);
        for (int i = 0; i < 400; ++i) {
            const std::int16_t before = g_ChrIndex;
            Next(review);
            ASSERT_NE(g_ChrIndex, before);
            // Stops here before the row is used as an index into the table.
            ASSERT_TRUE(g_ChrIndex >= 0 && g_ChrIndex < kLetterRows);
            EXPECT_EQ(review.txt_ENGLISH.text(), LetterTable.English[static_cast<std::size_t>(g_ChrIndex)]);
            rows.push_back(g_ChrIndex);
        }
        // 400 steps must touch all 34 rows. The generator gives the same numbers from the same
        // start, so the outcome does not vary from run to run.
        EXPECT_EQ(std::set<std::int16_t>(rows.begin(), rows.end()).size(), static_cast<std::size_t>(kLetterRows));
        // Back to Sequential: Next takes the row after the current one.
        Click(review.rdi_SEQUENTIAL);
        const std::int16_t here = g_ChrIndex;
        Next(review);
        // Sequential order goes on from wherever the random walk ended, and after row 33 comes row
        // 0.
        EXPECT_EQ(g_ChrIndex, (here + 1) % kLetterRows);
        Click(review.cmd_QUIT);
    };
    std::vector<std::int16_t> first, again, shifted;
    open([&](frm_PHQUIZ& review) { walk(review, first); });

    // The same sequence from the same start; one value drawn elsewhere in the
    // program before the review moves the whole walk.
    tk::ResetRnd();
    open([&](frm_PHQUIZ& review) { walk(review, again); });
    tk::ResetRnd();
    // Uses up one number, so every later draw of the review is the next one in the sequence.
    tk::Rnd();
    open([&](frm_PHQUIZ& review) { walk(review, shifted); });
    EXPECT_EQ(again, first);
    EXPECT_NE(shifted, first);
}

TEST_F(PhoneticsReviewTest, ArrowKeysChooseTheOrderThatNextFollows)
{
    open([](frm_PHQUIZ& review) {
        ASSERT_EQ(review.focused(), &review.rdi_SEQUENTIAL);
        Arrow(review, ArrowKey::Down);
        EXPECT_TRUE(review.rdi_RANDOM.value());
        EXPECT_FALSE(review.rdi_SEQUENTIAL.value());
        EXPECT_EQ(review.focused(), &review.rdi_RANDOM);
        // Enter on an option button presses the default button, Next, and
        // leaves the focus in the group.
        for (int i = 0; i < 5; ++i)
            Press(review, tk::kKeyReturn);
        const std::int16_t drawn = g_ChrIndex;
        // Five sequential steps from row 0 would end exactly on row 5, so another row shows that
        // Enter followed the random order.
        EXPECT_NE(drawn, 5);
        Arrow(review, ArrowKey::Up);
        EXPECT_TRUE(review.rdi_SEQUENTIAL.value());
        Press(review, tk::kKeyReturn);
        EXPECT_EQ(g_ChrIndex, (drawn + 1) % kLetterRows);
        Arrow(review, ArrowKey::Right);
        EXPECT_TRUE(review.rdi_RANDOM.value());
        Press(review, tk::kKeyReturn);
        // The value compared is the row on screen before this Enter; a random step must leave it.
        EXPECT_NE(g_ChrIndex, (drawn + 1) % kLetterRows);
        Click(review.cmd_QUIT);
    });
}

TEST_F(PhoneticsReviewTest, EnglishNameShowsAsTheAlphabetReviewLeftIt)
{
    // An alphabet review card has shown rows 0 and 2, which rewrites their cells.
    Capitalize(LetterTable.English[0]);
    Capitalize(LetterTable.English[2]);
    open([](frm_PHQUIZ& review) {
        EXPECT_EQ(review.txt_ENGLISH.text(), "Alpha");
        Next(review);
        EXPECT_EQ(review.txt_ENGLISH.text(), "beta");
        Next(review);
        EXPECT_EQ(review.txt_ENGLISH.text(), "Gamma");
        Click(review.cmd_QUIT);
    });
    EXPECT_EQ(LetterTable.English[1], "beta"); // the review itself changes no case
}

TEST_F(PhoneticsReviewTest, KeysAndTabOrder)
{
    open([](frm_PHQUIZ& review) {
        Press(review, tk::kKeyReturn);
        // Enter presses the default button, Next, with the focus on the option group.
        EXPECT_EQ(g_ChrIndex, 1);
        Press(review, tk::kKeyEscape);
        EXPECT_TRUE(review.isLoaded());
        Alt(review, 'b');
        Alt(review, 'b');
        // From row 1 the two Backs go to 0 and then wrap to 33; Alt+N below wraps the other way.
        EXPECT_EQ(g_ChrIndex, 33);
        Alt(review, 'n');
        EXPECT_EQ(g_ChrIndex, 0);

        std::vector<std::string> order;
        // Fixes where the walk starts. Twelve Tabs come back to the same control, and rdi_RANDOM
        // is missing from the list because an option group is a single stop, at the option that is
        // set. Row 0 has both pictures, so both boxes are stops.
        Click(review.rdi_SEQUENTIAL);
        for (int i = 0; i < 12; ++i) {
            Tab(review);
            order.push_back(review.focused()->name());
        }
        EXPECT_EQ(order, (std::vector<std::string>{"cmd_QUIT", "cmd_BACK", "cmd_NEXT", "pic_UPPER", "pic_LOWER",
                                                   "txt_VALUE", "txt_MANNER", "txt_PLACEMENT", "txt_KIND",
                                                   "txt_GUIDE", "txt_ENGLISH", "rdi_SEQUENTIAL"}));

        // The English name takes no typing; the other boxes do, until the
        // next row replaces what was typed.
        Click(review.txt_ENGLISH);
        Type(review, "x");
        EXPECT_EQ(review.txt_ENGLISH.text(), "alpha");
        Click(review.txt_KIND);
        Type(review, "x");
        EXPECT_EQ(review.txt_KIND.text(), "Open, Doubtful=Short or Longx");
        // Going away and back fills the boxes from the table again, which drops the typed letter.
        Click(review.cmd_NEXT);
        Click(review.cmd_BACK);
        EXPECT_EQ(review.txt_KIND.text(), "Open, Doubtful=Short or Long");
        Alt(review, 'q');
    });
    EXPECT_EQ(g_Result, kResultQuit);
}

TEST_F(PhoneticsReviewTest, LabelsMeetTheirBoxesAndHeadingsStandOverTheirPictures)
{
    // The layout can be measured on the form itself, without opening it from the menu.
    frm_PHQUIZ review;
    const std::vector<std::pair<const tk::Label*, const tk::TextBox*>> rows = {
        {&review.Label4, &review.txt_ENGLISH}, {&review.Label5, &review.txt_GUIDE},
        {&review.Label3, &review.txt_VALUE},   {&review.Label6, &review.txt_MANNER},
        {&review.Label7, &review.txt_PLACEMENT}, {&review.Label8, &review.txt_KIND},
    };
    int top = 0;
    for (const auto& [label, box] : rows) {
        // The label's right edge is the box's left edge, with no gap and no overlap.
        EXPECT_EQ(label->left() + label->width(), box->left()) << label->caption();
        EXPECT_EQ(box->left() + box->width(), 6945) << box->name(); // one right edge
        EXPECT_GT(box->top(), top) << box->name();                  // top to bottom in this order
        top = box->top();
    }
    for (const auto& [heading, box] : {std::pair{&review.lbl_UPPER, &review.pic_UPPER},
                                       std::pair{&review.lbl_LOWER, &review.pic_LOWER}}) {
        EXPECT_EQ(heading->left(), box->left());
        EXPECT_EQ(heading->width(), box->width());
        // The heading must end at or above the top of its picture box.
        EXPECT_LE(heading->top() + heading->height(), box->top());
    }
}

// A learner on a picture box presses Enter for Next: the next row has no
// such form, so the box hides and the focus moves on to the next control.
TEST_F(PhoneticsReviewTest, FocusOnAPictureThatHidesMovesOn)
{
    open([](frm_PHQUIZ& review) {
        // Seven Backs from row 0 wrap once and end on row 27, the last row with a lower picture.
        for (int i = 0; i < 7; ++i)
            Click(review.cmd_BACK);
        ASSERT_EQ(g_ChrIndex, 27);
        Click(review.pic_LOWER);
        ASSERT_EQ(review.focused(), &review.pic_LOWER);
        Press(review, tk::kKeyReturn);
        EXPECT_EQ(g_ChrIndex, 28);
        EXPECT_FALSE(review.pic_LOWER.visible());
        // The value box follows the lower picture in the Tab order. The focus has to land on a
        // visible control, or the next Enter could not reach the default button.
        EXPECT_EQ(review.focused(), &review.txt_VALUE);
        Press(review, tk::kKeyReturn);
        EXPECT_EQ(g_ChrIndex, 29);
        Click(review.cmd_QUIT);
    });
}

} // namespace
