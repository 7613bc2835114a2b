/*
 * Types into the review and quiz cards as a user would, then checks the result each card call
 * returns and the globals the card leaves behind. Both kinds of card are the one form frm_REVIEW,
 * opened on row 0 by ShowReviewCard or ShowQuizCard. The fixture parses the sample letter table
 * first, because the texts and answers the tests expect come from its rows. The work on a card is
 * handed to onShown before the card is opened.
 */
#include "QtFixture.h"

#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "drills/AlphabetQuiz.h"
#include "drills/AlphabetReview.h"
#include "drills/frm_REVIEW.h"
#include "script/SampleData.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// The letter cards on real widgets, with the sample letter table.
class LetterCardQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        ParseSampleLetterTable();
    }

    QLineEdit* edit(FormWindow& window, const Control& box)
    {
        // Null when the widget behind the control is not a QLineEdit.
        return qobject_cast<QLineEdit*>(window.widgetOf(box));
    }
};

TEST_F(LetterCardQtTest, EnterInTheLockedBoxOfAReviewCardPressesNext)
{
    onShown<frm_REVIEW>([this](frm_REVIEW& card, FormWindow& window) {
        QLineEdit* english = edit(window, card.txt_ENGLISH);
        ASSERT_EQ(QApplication::focusWidget(), english);
        QTest::keyClicks(english, "xy");
        // The typed "xy" must leave no trace, yet Return in the same box must still get through to
        // Next.
        EXPECT_EQ(english->text(), "Alpha");
        QTest::keyClick(english, Qt::Key_Return);
    });
    PageResult result = -1;
    QtBackend::user([&] { result = ShowReviewCard("Phonetics Review", 0, kBackModeUnlessFirstRow); });
    EXPECT_EQ(result, kResultNext);
}

TEST_F(LetterCardQtTest, ArrowKeyChangesTheOrderChoiceThatTheCardLeavesBehind)
{
    onShown<frm_REVIEW>([](frm_REVIEW& card, FormWindow& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        // Two steps back with Shift+Tab lead from the first focus to the order buttons. The
        // assertion proves it before Down is sent, as an arrow key elsewhere would not change the
        // choice.
        ASSERT_EQ(QApplication::focusWidget(), window.widgetOf(card.rdi_SEQUENTIAL));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(card.rdi_RANDOM.value());
        EXPECT_FALSE(card.rdi_SEQUENTIAL.value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    PageResult result = -1;
    QtBackend::user([&] { result = ShowReviewCard("Phonetics Review", 0, kBackModeUnlessFirstRow); });
    EXPECT_EQ(result, kResultNext);
    // The choice outlives the card in g_RandomOrder, where random order is -1 and not 1.
    EXPECT_EQ(g_RandomOrder, -1);
}

TEST_F(LetterCardQtTest, EnterInAQuizBoxAnswersAndTheBoxEmptiesOnlyAfterTheMessage)
{
    onShown<frm_REVIEW>([this](frm_REVIEW& card, FormWindow& window) {
        QLineEdit* english = edit(window, card.txt_ENGLISH);
        QLineEdit* guide = edit(window, card.txt_GUIDE);
        ASSERT_EQ(QApplication::focusWidget(), english);
        QTest::keyClicks(english, "alpa");
        QString whileUp;
        // The Return sent below does not come back until the message box is closed, so the look at
        // the box must be queued beforehand; it runs in the box's own event loop. That is also why
        // it may capture the locals by reference.
        QTimer::singleShot(0, [&] {
            Settle();
            whileUp = english->text();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Phonetics Quiz");
            EXPECT_EQ(box->text(), "Wrong, please try again!");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(english, Qt::Key_Return);
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), &window);
        // The wrong answer still stood while the message was up, and only afterwards is the box
        // empty with the focus back in it.
        EXPECT_EQ(whileUp, "alpa");
        EXPECT_EQ(english->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), english);
        QTest::keyClicks(english, "ALPHA");
        QTest::keyClick(english, Qt::Key_Return);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), guide);
        EXPECT_EQ(english->text(), "ALPHA");
        QTest::keyClicks(guide, "drAmA");
        QTest::keyClick(guide, Qt::Key_Return);
    });
    PageResult result = -1;
    QtBackend::user([&] { result = ShowQuizCard("Phonetics Quiz, Question 1", 0); });
    EXPECT_EQ(result, kResultNext);
    // "alpa" and then "ALPHA" is right at the second try and scores 0.5; "drAmA" is right at the
    // first and scores 1. Letter case does not count. Both numbers are exact as floats, so
    // comparing with == holds.
    EXPECT_EQ(g_EnglishScore, 0.5f);
    EXPECT_EQ(g_GuideScore, 1.0f);
}

} // namespace
