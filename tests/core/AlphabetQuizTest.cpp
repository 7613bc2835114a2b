/*
 * Plays the alphabet quiz through scripted windows and checks its rows, scores, messages and
 * report. A test queues the actions for the cards, message boxes and score report in the order
 * they will appear, then runs the quiz, which works through that queue; runQuiz fails if part of
 * it is left. Shared variables tie the steps together: tests set g_RandomOrder or g_Result before
 * a run and read the scores inside a card's action. Such settings must come after start(), which
 * begins a new run.
 */
#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "drills/AlphabetQuiz.h"
#include "drills/AlphabetReview.h"
#include "drills/frm_REVIEW.h"
#include "drills/frm_SCORE_REPORT.h"
#include "script/LetterCards.h"
#include "script/Script.h"
#include "script/Steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTryAgain = "Wrong, please try again!";

std::string WrongAgain(const std::string& answer)
{
    return "Wrong again, the correct answer is " + answer + ".";
}

std::string Question(int number)
{
    return "Phonetics Quiz, Question " + std::to_string(number);
}

// Types `text` into `box`, clicking it first unless it has the focus, then
// presses Enter there.
void Answer(frm_REVIEW& card, tk::TextBox& box, std::string_view text)
{
    if (!box.hasFocus())
        Click(box);
    Type(card, text);
    Press(card, tk::kKeyReturn);
}

// Both right answers of the card's row: the card ends.
void AnswerRight(frm_REVIEW& card)
{
    // The answers come from the row the quiz itself checks against, so this works on any card, in
    // Sequential and in Random order, with no row passed in.
    const auto row = static_cast<std::size_t>(g_CardIndex);
    Answer(card, card.txt_ENGLISH, LetterTable.English[row]);
    Answer(card, card.txt_GUIDE, LetterTable.Guide[row]);
}

enum class Box { English, Guide };

// One Enter in a box, and the message it brings, if any.
struct Try {
    Box box;
    std::string text;
    // Left empty for a try that is right or only moves on; the default lets such tries be written
    // with two values.
    std::string message = {};
};

// Drives the quiz card from lists of tries. play types them and expectMessages queues the boxes
// they bring, so one list given to both keeps the input and its messages in step.
class AlphabetQuizTest : public LetterCardTest {
protected:
    // Plays `tries` on the card in order. After each that leaves the card
    // open, a try that brought a message finds its box emptied and the focus
    // still there; any other keeps its text and has moved to the guide word.
    static void play(frm_REVIEW& f, const std::vector<Try>& tries)
    {
        for (const Try& t : tries) {
            tk::TextBox& box = t.box == Box::English ? f.txt_ENGLISH : f.txt_GUIDE;
            // A right answer stays in its box, so a further try adds to it: "alpha" followed by
            // the try "x" leaves "alphax".
            const std::string typed = box.text() + t.text;
            Answer(f, box, t.text);
            if (!f.isLoaded()) {
                // Ending before the last try is a failure, since the tries after it would never be
                // typed.
                EXPECT_EQ(&t, &tries.back()) << "the card ended at " << t.text;
                return;
            }
            if (!t.message.empty()) {
                // The box is emptied only once the message has gone.
                EXPECT_EQ(box.text(), "") << t.text;
                EXPECT_EQ(f.focused(), &box) << t.text;
                // The message box's answer lands in g_Result, the variable the page results use
                // too. A card closed by its close box after a wrong try is therefore judged by
                // that OK, which brings the same row back.
                EXPECT_EQ(g_Result, tk::kMsgOk);
            } else {
                EXPECT_EQ(box.text(), typed);
                EXPECT_EQ(f.focused(), &f.txt_GUIDE);
            }
        }
    }
    // The messages that `tries` bring, each answered OK; while one is up,
    // the wrong try is still in its box. Returns their texts.
    std::vector<std::string> expectMessages(const std::vector<Try>& tries)
    {
        std::vector<std::string> texts;
        for (const Try& t : tries) {
            if (t.message.empty())
                continue;
            texts.push_back(t.message);
            // The action runs later, inside runQuiz, so it holds its own copy of the try. The card
            // is the last shown form at that moment; a form of another type there makes the cast
            // throw.
            script->message(tk::kMsgOk, [t] {
                auto& f = dynamic_cast<frm_REVIEW&>(*tk::desktop().shownForms().back());
                EXPECT_EQ((t.box == Box::English ? f.txt_ENGLISH : f.txt_GUIDE).text(), t.text);
            });
        }
        return texts;
    }
    // The score report, expected to show `score` out of `possible`; left by
    // Don't Save.
    void report(const std::string& score, const std::string& possible)
    {
        // The scores are compared as texts, with a blank in front and no zero before the point, as
        // in " 4", " 1.5" and " .5".
        script->window<frm_SCORE_REPORT>([score, possible](frm_SCORE_REPORT& r) {
            EXPECT_EQ(r.txt_YOUR_SCORE.text(), score);
            EXPECT_EQ(r.txt_POSS_SCORE.text(), possible);
            Click(r.Command1);
        });
    }
    // The card answered with the right name and a wrong guide word, then
    // closed by its close box once the wrong-try message is answered.
    void closedAfterRightNameAndWrongGuide()
    {
        card([](frm_REVIEW& f) {
            Answer(f, f.txt_ENGLISH, "alpha");
            Answer(f, f.txt_GUIDE, "x");
            CloseBox(f);
        });
        // Queued after its card because it comes up while that card is open, before the next card
        // appears.
        script->message();
    }
    void runQuiz()
    {
        tk::desktop().dispatch(RunAlphabetQuiz);
        EXPECT_TRUE(script->finished());
    }
    // The texts of the message boxes shown, each checked to be a wrong-try message.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const Script::Box& box : script->boxes()) {
            EXPECT_EQ(box.title, "Phonetics Quiz");
            EXPECT_EQ(box.buttons, tk::MsgButtons::Ok);
            EXPECT_EQ(box.icon, tk::MsgIcon::None);
            texts.push_back(box.text);
        }
        return texts;
    }
};

// Two cards answered in full give 2 points each, so the report reads 4 of 4; the third card, left
// by Quit, adds nothing to either number.
TEST_F(AlphabetQuizTest, QuizCardAsksForBothAnswersAndRightAnswersScoreOneEach)
{
    start();
    g_RandomOrder = 0;
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), Question(1));
        EXPECT_EQ(RowOf(f), 0);
        EXPECT_EQ(f.lbl_INSTRUCT.caption(), "Enter the correct information in the boxes below. Be sure to "
                                            "capitalize the appropriate letters in the guide word.");
        EXPECT_FALSE(f.cmd_BACK.visible() || f.cmd_BACK.enabled() || f.cmd_NEXT.visible());
        EXPECT_TRUE(f.cmd_QUIT.visible() && f.cmd_QUIT.enabled());
        EXPECT_EQ(f.txt_ENGLISH.text(), "");
        EXPECT_EQ(f.txt_GUIDE.text(), "");
        EXPECT_FALSE(f.txt_ENGLISH.locked() || f.txt_GUIDE.locked());
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        EXPECT_EQ(f.focused(), &f.txt_ENGLISH);
        Type(f, "ALPHA");
        Press(f, tk::kKeyReturn);
        EXPECT_EQ(g_EnglishScore, 1.0f);
        EXPECT_EQ(f.focused(), &f.txt_GUIDE);
        EXPECT_EQ(f.txt_ENGLISH.text(), "ALPHA");
        Type(f, "drAmA");
        Press(f, tk::kKeyReturn);
        EXPECT_EQ(g_GuideScore, 1.0f);
        EXPECT_EQ(g_Result, kResultNext);
    });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), Question(2));
        EXPECT_EQ(RowOf(f), 1);
        EXPECT_EQ(g_EnglishScore + g_GuideScore, 0.0f);
        EXPECT_EQ(g_PossibleScore, 2);
        AnswerRight(f);
    });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(RowOf(f), 2);
        Alt(f, 'q');
    });
    report(" 4", " 4");
    runQuiz();
    EXPECT_TRUE(messages().empty());
    // Right answers rewrite nothing in the letter table.
    EXPECT_EQ(LetterTable.English[0], "alpha");
}

// A wrong try takes .5 from its own box's score and a right answer adds 1; a box that ends below 0
// counts as 0. Three wrong names and a right one make -1.5 + 1 = -.5, counted as 0, so the guide
// word's 1 is the total. One wrong name that is never put right also counts as 0, and a guide word
// right at the second try gives -.5 + 1, so that card scores .5.
TEST_F(AlphabetQuizTest, WrongTriesCostHalfAPointAndNameTheAnswerFromTheSecondOn)
{
    const std::string again = WrongAgain("Alpha"), guideAgain = WrongAgain("drAmA");
    const Try name = {Box::English, "alpha"}, guide = {Box::Guide, "drAmA"};
    struct Case {
        const char* name;
        std::vector<Try> tries; // the last is the right guide word
        const char* score;      // of 2
    } const cases[] = {
        {"right answers", {name, guide}, " 2"},
        {"a name in other capitals is right", {{Box::English, "aLpHa"}, guide}, " 2"},
        {"a wrong name then right", {{Box::English, "beta", kTryAgain}, name, guide}, " 1.5"},
        {"two wrong names then right", {{Box::English, "x", kTryAgain}, {Box::English, "y", again}, name, guide},
         " 1"},
        {"three wrong names then right: the name adds 0, never less",
         {{Box::English, "x", kTryAgain}, {Box::English, "y", again}, {Box::English, "z", again}, name, guide},
         " 1"},
        {"an added blank is wrong", {{Box::English, "alpha ", kTryAgain}, name, guide}, " 1.5"},
        {"an empty name is wrong", {{Box::English, "", kTryAgain}, name, guide}, " 1.5"},
        {"a guide word in other capitals is wrong",
         {name, {Box::Guide, "DRAMA", kTryAgain}, {Box::Guide, "drama", guideAgain}, guide}, " 1"},
        {"one counter for both boxes: a wrong name, then a wrong guide word names the guide word",
         {{Box::English, "x", kTryAgain}, {Box::Guide, "drama", guideAgain}, guide}, " .5"},
        {"a right name starts the counter again",
         {{Box::English, "x", kTryAgain}, name, {Box::Guide, "drama", kTryAgain}, guide}, " 1"},
        {"a right guide word alone ends the card", {guide}, " 1"},
        {"a further Enter after a right name only moves on",
         {name, {Box::English, ""}, {Box::English, "x"}, guide}, " 2"},
    };
    // Each case is a quiz of its own: the card under test, its messages, then a second card left
    // by Quit. Row 1 on that second card shows that the first was counted, so the reports are all
    // out of 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        card([&c](frm_REVIEW& f) {
            play(f, c.tries);
            EXPECT_FALSE(f.isLoaded());
        });
        const std::vector<std::string> expected = expectMessages(c.tries);
        card([](frm_REVIEW& f) {
            EXPECT_EQ(RowOf(f), 1);
            Click(f.cmd_QUIT);
        });
        report(c.score, " 2");
        runQuiz();
        EXPECT_EQ(messages(), expected);
    }
}

// Naming the answer rewrites the table cell itself: "ALPHA" has become "Alpha" after the second
// wrong try. The name check ignores case, so later answers are not affected. No card is counted
// here, so no report is queued.
TEST_F(AlphabetQuizTest, WrongAgainForANameCapitalisesItsCell)
{
    start();
    LetterTable.English[0] = "ALPHA";
    card([](frm_REVIEW& f) {
        Answer(f, f.txt_ENGLISH, "x");
        Answer(f, f.txt_ENGLISH, "y");
        EXPECT_EQ(LetterTable.English[0], "Alpha");
        Click(f.cmd_QUIT);
    });
    script->message().message();
    runQuiz();
    EXPECT_EQ(messages(), (std::vector<std::string>{kTryAgain, WrongAgain("Alpha")}));
}

// The close box writes no result of its own, so the quiz goes by what g_Result already holds: a
// message's OK or Back shows the same row again, Next counts the card and moves on, Quit ends the
// quiz.
TEST_F(AlphabetQuizTest, TheCloseBoxActsOnTheResultLeftBehind)
{
    // After a wrong try the card comes back with its scores, the counter anew.
    start();
    card([](frm_REVIEW& f) {
        Answer(f, f.txt_ENGLISH, "x");
        CloseBox(f);
    });
    script->message();
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), Question(2));
        EXPECT_EQ(RowOf(f), 0);
        EXPECT_EQ(g_EnglishScore, -0.5f);
        EXPECT_EQ(g_PossibleScore, 0);
        // The name's score stands at -.5 from the first showing; "y" takes it to -1 and the right
        // name back to 0, so the guide word's point is all that is left: 1 of 2.
        Answer(f, f.txt_ENGLISH, "y");
        AnswerRight(f);
    });
    script->message();
    card([](frm_REVIEW& f) {
        EXPECT_EQ(RowOf(f), 1);
        Click(f.cmd_QUIT);
    });
    report(" 1", " 2");
    runQuiz();
    EXPECT_EQ(messages(), (std::vector<std::string>{kTryAgain, kTryAgain}));

    // Right after a counted card, a card closed with no message counts too.
    start();
    // The first card leaves Next in g_Result, and the right name "beta" on the second brings no
    // message to replace it. The close box therefore counts that card as well: 2 + 1 points out of
    // 4.
    card(AnswerRight);
    card([](frm_REVIEW& f) {
        Answer(f, f.txt_ENGLISH, "beta");
        CloseBox(f);
    });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), Question(3));
        EXPECT_EQ(RowOf(f), 2);
        EXPECT_EQ(g_PossibleScore, 4);
        Click(f.cmd_QUIT);
    });
    report(" 3", " 4");
    runQuiz();

    // On the first card, whatever the last command left.
    struct Case {
        PageResult before;
        std::int16_t nextRow; // -1: the quiz ends
        const char* possible; // nullptr: no report
    } const cases[] = {{kResultQuit, -1, nullptr}, {kResultBack, 0, nullptr}, {kResultNext, 1, " 2"}};
    // Quit ends the quiz at once; Back shows row 0 again uncounted, so quitting there brings no
    // report; Next counts the unanswered card, giving 0 of 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        start();
        g_Result = c.before;
        card([](frm_REVIEW& f) { CloseBox(f); });
        if (c.nextRow >= 0)
            card([&c](frm_REVIEW& f) {
                EXPECT_EQ(RowOf(f), c.nextRow);
                EXPECT_EQ(f.caption(), Question(2));
                Click(f.cmd_QUIT);
            });
        if (c.possible)
            report(" 0", c.possible);
        runQuiz();
    }
}

TEST_F(AlphabetQuizTest, QuitBeforeAnyCountedCardShowsNoReport)
{
    start();
    card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
    runQuiz();

    start();
    // This card has earned points but comes back uncounted, so the possible score is still 0 at
    // Quit and no report is expected.
    closedAfterRightNameAndWrongGuide();
    card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
    runQuiz();
}

// The name's point is given once for a question, while wrong names go on costing .5. In the first
// case "x" and "alpha" leave .5; on the second showing "zzz" takes that to 0, "alpha" adds nothing
// and the guide word adds 1, so the total is 1. In the last case the name goes from 1 to .5 to 0
// and the guide word from -.5 to -1 to 0, so the total is 0.
TEST_F(AlphabetQuizTest, ANameIsCheckedButNotScoredAgainWhenTheCardComesBack)
{
    const Try name = {Box::English, "alpha"}, guide = {Box::Guide, "drAmA"};
    const Try wrongName = {Box::English, "x", kTryAgain}, wrongGuide = {Box::Guide, "x", kTryAgain};
    const std::vector<Try> nameAfterWrongTry = {wrongName, name};
    const std::vector<Try> wrongThenRight = {{Box::English, "zzz", kTryAgain}, name, guide};
    const std::vector<Try> rightThenFurtherEnter = {name, {Box::English, "x"}, guide};
    struct Case {
        const char* name;
        std::int16_t order;    // g_RandomOrder
        std::vector<Try> first; // then the close box
        std::vector<Try> again; // on the card shown again; the last is the right guide word
        const char* score;     // of 2
    } const cases[] = {
        {"a wrong name costs half a point and brings the retry", 0, nameAfterWrongTry, wrongThenRight, " 1"},
        {"the same in Random order", -1, nameAfterWrongTry, wrongThenRight, " 1"},
        {"a further wrong name names the answer", 0, nameAfterWrongTry,
         {{Box::English, "zzz", kTryAgain}, {Box::English, "yyy", WrongAgain("Alpha")}, name, guide}, " 1"},
        {"a right name moves on with no second point, a further Enter only moves on", 0, nameAfterWrongTry,
         rightThenFurtherEnter, " 1.5"},
        {"the same in Random order", -1, nameAfterWrongTry, rightThenFurtherEnter, " 1.5"},
        {"after a right name and a wrong guide word", 0, {name, wrongGuide}, {name, guide}, " 1.5"},
        {"the counter starts anew, and a right name starts it again", 0, {name, wrongGuide},
         {{Box::English, "zzz", kTryAgain}, {Box::English, "yyy", WrongAgain("Alpha")}, name, wrongGuide, guide},
         " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        g_RandomOrder = c.order;
        card([&c](frm_REVIEW& f) {
            play(f, c.first);
            CloseBox(f);
        });
        std::vector<std::string> expected = expectMessages(c.first);
        card([&c](frm_REVIEW& f) {
            EXPECT_EQ(f.caption(), Question(2));
            EXPECT_EQ(RowOf(f), 0);
            EXPECT_EQ(f.txt_ENGLISH.text(), "");
            play(f, c.again);
            EXPECT_FALSE(f.isLoaded());
        });
        for (const std::string& text : expectMessages(c.again))
            expected.push_back(text);
        // The card that was not counted drew no row.
        const std::int16_t next = c.order == -1 ? RandomRowsAfter(0, 1).front() : 1;
        card([next](frm_REVIEW& f) {
            EXPECT_EQ(f.caption(), Question(3));
            EXPECT_EQ(RowOf(f), next);
            Click(f.cmd_QUIT);
        });
        report(c.score, " 2");
        runQuiz();
        EXPECT_EQ(messages(), expected);
    }
}

// Question n shows row n - 1 up to question 28, and question 29 starts over at row 0. The letter
// table has 34 rows, but rows 28 to 33 are not part of this cycle. 28 cards at 2 points make 56.
TEST_F(AlphabetQuizTest, SequentialRowsWrapAfterRow27)
{
    start();
    for (int question = 1; question <= 28; ++question)
        card([question](frm_REVIEW& f) {
            EXPECT_EQ(f.caption(), Question(question));
            EXPECT_EQ(RowOf(f), question - 1);
            AnswerRight(f);
        });
    card([](frm_REVIEW& f) {
        EXPECT_EQ(f.caption(), Question(29));
        EXPECT_EQ(RowOf(f), 0);
        Click(f.cmd_QUIT);
    });
    report(" 56", " 56");
    runQuiz();
}

TEST_F(AlphabetQuizTest, RandomNeverRepeatsTheRowAndSharesTheOneSequence)
{
    // The rows of a quiz in Random order, after `before` has run.
    const auto quizRows = [this](const std::function<void()>& before) {
        // A new run puts the random sequence back to its beginning, so two quizzes with the same
        // `before` must give the same rows.
        start();
        before();
        g_RandomOrder = -1;
        std::vector<std::int16_t> rows;
        for (int i = 0; i < 200; ++i)
            card([&rows](frm_REVIEW& f) {
                EXPECT_TRUE(f.rdi_RANDOM.value());
                rows.push_back(RowOf(f));
                AnswerRight(f);
            });
        card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
        report(" 400", " 400");
        runQuiz();
        return rows;
    };
    const auto nothing = [] {};
    const std::vector<std::int16_t> rows = quizRows(nothing);
    EXPECT_EQ(rows.front(), 0);
    // Row 0 comes without a draw, so the comparison with the drawn sequence covers just the 199
    // rows after it.
    EXPECT_EQ(std::vector<std::int16_t>(rows.begin() + 1, rows.end()), RandomRowsAfter(0, 199));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_GE(rows[i], 0);
        EXPECT_NE(rows[i], rows[i - 1]) << i;
    }
    EXPECT_EQ(quizRows(nothing), rows);
    // A random card of the review takes its draw from the same sequence.
    const auto review = [this] {
        g_RandomOrder = -1;
        card([](frm_REVIEW& f) { Click(f.cmd_NEXT); });
        card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
        tk::desktop().dispatch(RunAlphabetReview);
    };
    // The review's Next uses up a draw, so the quiz after it starts further on in the sequence and
    // its rows differ.
    EXPECT_NE(quizRows(review), rows);
}

// The choice is kept in g_RandomOrder when a card unloads, so leaving by Quit carries it over just
// as a right answer does.
TEST_F(AlphabetQuizTest, TheOrderChoiceCarriesFromReviewToQuizAndBack)
{
    start();
    card([](frm_REVIEW& f) {
        Click(f.rdi_RANDOM);
        Click(f.cmd_QUIT);
    });
    tk::desktop().dispatch(RunAlphabetReview);
    card([](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_RANDOM.value());
        EXPECT_EQ(RowOf(f), 0);
        // The choice on a card decides the row after that very card.
        Click(f.rdi_SEQUENTIAL);
        AnswerRight(f);
    });
    card([](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        EXPECT_EQ(RowOf(f), 1);
        Click(f.rdi_RANDOM);
        Click(f.cmd_QUIT);
    });
    report(" 2", " 2");
    runQuiz();
    card([](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_RANDOM.value());
        EXPECT_EQ(f.caption(), "Phonetics Review");
        Click(f.cmd_QUIT);
    });
    tk::desktop().dispatch(RunAlphabetReview);
    EXPECT_TRUE(script->finished());

    // A new run starts with Sequential.
    start();
    card([](frm_REVIEW& f) {
        EXPECT_TRUE(f.rdi_SEQUENTIAL.value());
        Click(f.cmd_QUIT);
    });
    runQuiz();
}

// A counted card adds 2, so the possible score reaches 32,766 at question 16,384; 2 more would
// pass 32,767, the largest signed 16-bit number, so it stays there. The question number can reach
// 32,767 itself, and questions 32,768 to 32,770 repeat it.
TEST_F(AlphabetQuizTest, QuestionNumberAndPossibleScoreStopAt16Bits)
{
    start();
    // Every card closed by its close box counts, Next being the last result.
    g_Result = kResultNext;
    constexpr int kCards = 32'770;
    for (int question = 1; question <= kCards; ++question)
        card([question](frm_REVIEW& f) {
            EXPECT_EQ(f.caption(), Question(std::min(question, 32'767)));
            EXPECT_EQ(g_PossibleScore, std::min(2 * (question - 1), 32'766));
            if (question == kCards)
                Click(f.cmd_QUIT);
            else
                CloseBox(f);
        });
    report(" 0", " 32766");
    runQuiz();
}

TEST_F(AlphabetQuizTest, TheMenuItemRunsTheQuiz)
{
    start();
    LogOn(*script, "ada");
    script->mainWindow<frm_MAIN>([](frm_MAIN& main) {
        // The item opens the quiz while the main window is up, so the cards and the report are
        // queued after this window's action. The log-on name "ada" shows as "Ada" in the caption.
        ChooseMenu(main.mnu_LESSONS_ALPHABET_QUIZ);
        EXPECT_EQ(main.caption(), "The Morvallo - Ada");
    });
    card(AnswerRight);
    card([](frm_REVIEW& f) { Click(f.cmd_QUIT); });
    report(" 2", " 2");
    ExitFromMenu(*script);
    EXPECT_EQ(script->run<frm_MAIN>(), 0);
    EXPECT_TRUE(script->finished());
}

} // namespace
