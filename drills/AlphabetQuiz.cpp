/*
 * Runs the quiz as a loop of modal cards that report back through shared globals. Each card leaves
 * its outcome in g_Result; after Next its two scores are folded into a running total and cleared
 * before another row is shown. The possible score starts at zero and grows only with counted
 * cards, so it also decides whether a report appears.
 */
#include "drills/AlphabetQuiz.h"

#include "drills/AlphabetReview.h"
#include "drills/frm_REVIEW.h"
#include "drills/frm_SCORE_REPORT.h"
#include "toolkit/Desktop.h"
#include "toolkit/Numbers.h"

#include <cstddef>
#include <limits>

using namespace tk;

namespace {

constexpr std::int16_t kMostCards = std::numeric_limits<std::int16_t>::max();

// A card that ends with Next counts: each card score raised to 0 when it
// went below, two more possible points, both scores into the total.
void CountCard(float& quizTotal)
{
    // The floor applies to each score separately, before adding: an English score of -0.5 with a
    // guide score of 1 adds 1 to the total, not 0.5.
    if (g_EnglishScore < 0)
        g_EnglishScore = 0;
    if (g_GuideScore < 0)
        g_GuideScore = 0;
    // The possible score stops growing where 16 bits end.
    if (g_PossibleScore <= kMostCards - 2)
        g_PossibleScore += 2;
    quizTotal += g_EnglishScore;
    quizTotal += g_GuideScore;
    g_EnglishScore = 0;
    g_GuideScore = 0;
    g_EnglishScored = false;
}

} // namespace

PageResult ShowQuizCard(const std::string& caption, const std::int16_t& row)
{
    frm_REVIEW card;
    card.lbl_INSTRUCT.setCaption("Enter the correct information in the boxes below. "
                                 "Be sure to capitalize the appropriate letters in the guide word.");
    card.cmd_BACK.setVisible(false);
    card.cmd_NEXT.setVisible(false);
    card.rdi_RANDOM.setValue(g_RandomOrder != 0);
    card.setCaption(caption);
    card.cmd_BACK.setEnabled(false);
    card.txt_ENGLISH.setLocked(false);
    card.txt_GUIDE.setLocked(false);
    // The row indexes the letter table unchecked, so callers must pass a valid one.
    const auto r = static_cast<std::size_t>(row);
    LoadPicture(card.pic_UPPER, LetterTable.Upper[r]);
    LoadPicture(card.pic_LOWER, LetterTable.Lower[r]);
    card.txt_ENGLISH.setText("");
    card.txt_GUIDE.setText("");
    g_Attempt = 1;
    g_CardIndex = row;
    ShowModal(card);
    return g_Result;
}

void RunAlphabetQuiz()
{
    std::int16_t row = 0;
    g_EnglishScore = 0;
    g_GuideScore = 0;
    g_PossibleScore = 0;
    g_EnglishScored = false;
    float QuizTotal = 0;
    std::int16_t QuestionNumber = 0;
    do {
        // The question number stops growing where 16 bits end.
        if (QuestionNumber < kMostCards)
            ++QuestionNumber;
        g_Result = ShowQuizCard("Phonetics Quiz, Question" + NumberText(QuestionNumber), row);
        // A result other than Next or Quit counts nothing and shows the same row again under the
        // next question number.
        if (g_Result == kResultNext) {
            CountCard(QuizTotal);
            row = NextCardRow(row);
        }
    } while (g_Result != kResultQuit);
    if (g_PossibleScore != 0)
        ShowScoreReport(g_PossibleScore, QuizTotal);
}
