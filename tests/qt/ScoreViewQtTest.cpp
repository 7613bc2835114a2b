#include "QtFixture.h"

#include "shared/Module.h"
#include "drills/ScoreLog.h"
#include "drills/frm_SCORE_VIEW.h"
#include "script/TempFolder.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Latin1.h"
#include "toolkit/qt/QtBackend.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

class ScoreViewQtTest : public QtTest {
protected:

    // The viewer's text box as the learner sees it, once the window is up.
    void view(std::function<void(QPlainTextEdit&)> look)
    {
        QTimer::singleShot(0, [this, look] {
            FormWindow* window = backend.window(*desktop().shownForms().back());
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            auto* box = window->findChild<QPlainTextEdit*>("txt_Text");
            ASSERT_NE(box, nullptr);
            look(*box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QtBackend::user([] {
            frm_SCORE_VIEW view;
            ShowModal(view);
        });
        EXPECT_TRUE(desktop().shownForms().empty());
    }

    TempFolder folder; // current for the test
};

// Each record is one line: the lone carriage return before its line end
// makes no empty line and shows nothing.
TEST_F(ScoreViewQtTest, EachRecordIsOneLineWithNoMarkOfItsExtraCarriageReturn)
{
    const std::string first = ScoreLine("Jos\xE9", " 2", " 2", " 100", "03/05/24", "14:07:09");
    const std::string second = ScoreLine("Ada", " .5", " 2", " 25", "03/05/24", "14:08:10");
    AppendToFile(kScoreLogName, first + second);
    view([&](QPlainTextEdit& box) {
        const QTextDocument& text = *box.document();
        ASSERT_EQ(text.blockCount(), 3);
        EXPECT_EQ(text.findBlockByNumber(0).text(), qt::toQt(first.substr(0, first.size() - 3)));
        EXPECT_EQ(text.findBlockByNumber(1).text(), qt::toQt(second.substr(0, second.size() - 3)));
        EXPECT_EQ(text.findBlockByNumber(2).text(), "");
    });
}

} // namespace
