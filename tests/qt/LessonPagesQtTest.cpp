/*
 * Opens the lesson pages on real Qt widgets, sends them keys and clicks, and checks the result
 * each page hands back. A test first gives onShown what to do on a form of one type, then opens
 * the page from inside QtBackend::user; the page call returns its result only once those keys or
 * clicks have ended the page. That order matters, as nothing after the call could still act on the
 * page. The texts are small files the fixture writes to a temporary folder, except in the test
 * that copies the sample data's own.
 */
#include "QtFixture.h"

#include "shared/Module.h"
#include "lessons/AlphabetChart.h"
#include "lessons/LessonPages.h"
#include "lessons/PhoneticsLesson.h"
#include "lessons/frm_GEN_CHR_MAP.h"
#include "lessons/frm_LESSON.h"
#include "lessons/frm_PHON_LESSON.h"
#include "lessons/frm_PRONUNC_CHART.h"
#include "lessons/frm_TRIANG.h"
#include "script/TempFolder.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// Null while no widget of this program has the keyboard focus. It is asked anew for each key, so a
// key goes to whichever widget holds the focus at that moment.
QWidget* Focused()
{
    return QApplication::focusWidget();
}

// Enter and Esc on the lesson pages, on real widgets.
class LessonPagesQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        // Each file holds two paragraphs with CR LF line ends and names itself in the first. The
        // check on the locked text box compares with exactly this wording for page.txt.
        for (const char* file : {"page.txt", "phon1.txt", "phon2.txt", "alphab01.txt"})
            folder.write(file, std::string("The text of ") + file + ".\r\n\r\nA second paragraph.\r\n");
    }

    // GoogleTest builds a new fixture for each test, so no test sees files that another one wrote
    // or copied.
    TempFolder folder;
};

TEST_F(LessonPagesQtTest, TextPageTakesEnterAsNextAndIgnoresEsc)
{
    const auto showPage = [] {
        PageResult result = -1;
        QtBackend::user([&] { result = ShowLessonPage("Page", "page.txt", kBackEnabled); });
        return result;
    };
    onShown<frm_LESSON>([](frm_LESSON& page, FormWindow& window) {
        ASSERT_EQ(Focused(), window.widgetOf(page.cmd_NEXT));
        EXPECT_TRUE(qobject_cast<QPushButton*>(window.widgetOf(page.cmd_NEXT))->isDefault());
        // Esc is tried twice, here on the Next button and below in the text box; the isLoaded
        // check after the second covers both.
        QTest::keyClick(Focused(), Qt::Key_Escape);
        window.widgetOf(page.txt_LESSON)->setFocus();
        Settle();
        EXPECT_EQ(page.focused(), &page.txt_LESSON);
        QTest::keyClick(Focused(), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(page.isLoaded());
        // The focus is still in the text box, so this Return must reach Next from there and not
        // from the button.
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    EXPECT_EQ(showPage(), kResultNext);

    // Enter in the locked text box presses Next and adds no line to the text.
    onShown<frm_LESSON>([](frm_LESSON& page, FormWindow& window) {
        auto* box = qobject_cast<QPlainTextEdit*>(window.widgetOf(page.txt_LESSON));
        box->setFocus();
        Settle();
        QTest::keyClick(Focused(), Qt::Key_Return);
        // This reads the control's text, which keeps the file's CR LF ends. The Qt box's own
        // toPlainText would give bare line feeds and never match.
        EXPECT_EQ(page.txt_LESSON.text(), "The text of page.txt.\r\n\r\nA second paragraph.\r\n");
    });
    EXPECT_EQ(showPage(), kResultNext);
}

TEST_F(LessonPagesQtTest, PicturePageTakesEnterAsNextAndEscAsQuitWhereverTheFocusIs)
{
    const auto showPage = [] {
        // g_Result is shared by the whole program, so each showing starts from the same value
        // whatever an earlier one left there.
        g_Result = 7;
        PageResult result = -1;
        QtBackend::user([&] { result = ShowCharSetPage("Page", "page.txt", 157, kBackEnabled); });
        return result;
    };
    onShown<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& page, FormWindow& window) {
        // The picture has the focus at first, not a button, and Return must still mean Next.
        ASSERT_EQ(Focused(), window.widgetOf(page.pic_MAIN));
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    EXPECT_EQ(showPage(), kResultNext);

    // Esc ends the page, so each starting point for the focus needs a showing of its own. The
    // names are looked up with find, whose result is used at once, so each must be a control of
    // the form.
    for (const auto* where : {"cmd_BACK", "txt_GEN_CHR_MAP", "pic_MAIN"}) {
        SCOPED_TRACE(where);
        onShown<frm_GEN_CHR_MAP>([where](frm_GEN_CHR_MAP& page, FormWindow& window) {
            window.widgetOf(*page.find(where))->setFocus();
            Settle();
            QTest::keyClick(Focused(), Qt::Key_Escape);
        });
        EXPECT_EQ(showPage(), kResultQuit);
    }
}

// The picture pages' box has no scroll bar: a text that needs a fourth line,
// or a face that sets it wider than the one the texts were written for,
// loses its end out of sight. Also run at scale 2 (QT_SCALE_FACTOR, set up in
// the tests' CMakeLists), where the faces' metrics differ.
TEST_F(LessonPagesQtTest, ShippedPicturePageTextsShowWholeInTheStandInFace)
{
    const struct {
        const char* file;
        std::int16_t picture;
    } pages[] = {
        {"intro2.txt", 157},  {"intro3.txt", 158},  {"intro4.txt", 155},  {"intro5.txt", 156},
        {"intro6.txt", 154},  {"intro7A.txt", 154}, {"intro7B.txt", 154}, {"intro7C.txt", 154},
        {"intro7D.txt", 154}, {"intro7E.txt", 154}, {"intro7F.txt", 154}, {"intro7G.txt", 154},
        {"intro7H.txt", 154},
    };
    // Proves that Qt took the scale before anything is measured: with QT_SCALE_FACTOR=2 the ratio
    // must be 2, or the checks below would describe another scale than the one asked for.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    SCOPED_TRACE("scale " + std::to_string(qApp->devicePixelRatio()));
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        // copy_file throws when the target exists, so the file names in the table must all differ.
        std::filesystem::copy_file(std::filesystem::path(MORVALLO_SAMPLE_DATA) / page.file, folder.path() / page.file);
        onShown<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& form, FormWindow& window) {
            auto* box = qobject_cast<QPlainTextEdit*>(window.widgetOf(form.txt_GEN_CHR_MAP));
            ASSERT_NE(box, nullptr);
            // QFontInfo reports the face Qt really draws with, while font() alone gives the one
            // asked for. Without this check a substituted face would be measured unnoticed.
            const QFontInfo face(box->font());
            EXPECT_EQ(face.family().toStdString(), "Liberation Sans");
            EXPECT_TRUE(face.bold());

            // The caret's place after the last character that shows, and
            // before the text's first, in the box's visible area.
            const QString shown = box->document()->toPlainText();
            auto last = shown.size();
            // White space at the end shows no ink and may fall below the box. For "ab", a space
            // and two line feeds, last goes from 5 to 2, and the caret is measured just after the
            // b.
            while (last > 0 && shown[last - 1].isSpace())
                --last;
            ASSERT_GT(last, 0);
            QTextCursor end(box->document());
            end.setPosition(static_cast<int>(last));
            // cursorRect answers in the viewport's coordinates, so the two checks below mean
            // something only with the box scrolled to its top. The cursors are not set on the box,
            // so measuring does not scroll it.
            EXPECT_EQ(box->verticalScrollBar()->value(), 0);
            EXPECT_GE(box->cursorRect(QTextCursor(box->document())).top(), 0);
            EXPECT_LE(box->cursorRect(end).bottom(), box->viewport()->rect().bottom())
                << "the text ends below the box's last whole line";
            QTest::mouseClick(window.widgetOf(form.cmd_NEXT), Qt::LeftButton);
        });
        PageResult result = -1;
        QtBackend::user([&] { result = ShowCharSetPage("Page", page.file, page.picture, kBackEnabled); });
        EXPECT_EQ(result, kResultNext);
    }
}

TEST_F(LessonPagesQtTest, PhoneticsPagesTakeEnterAsTheirDefaultAndIgnoreEsc)
{
    g_Result = 7;
    onShown<frm_PHON_LESSON>([](frm_PHON_LESSON& page, FormWindow& window) {
        ASSERT_EQ(Focused(), window.widgetOf(page.pic_MAIN));
        QTest::keyClick(Focused(), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(page.isLoaded());
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    QtBackend::user([] { ShowPhoneticsPage("Phonetics Lesson", "phon1.txt", frm_PHON_LESSON::kNamesChart); });
    // This page hands back no result here; it must leave g_Result as it was, 7 before and 7 after
    // Return.
    EXPECT_EQ(g_Result, 7);

    onShown<frm_TRIANG>([](frm_TRIANG& page, FormWindow& window) {
        ASSERT_EQ(Focused(), window.widgetOf(page.pic_MAIN));
        QTest::keyClick(Focused(), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(page.isLoaded());
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    PageResult result = -1;
    QtBackend::user([&] { result = ShowTrianglePage("The Vocalic Triangle", "phon2.txt"); });
    EXPECT_EQ(result, kResultNext);
}

TEST_F(LessonPagesQtTest, AlphabetChartClosesOnEnterAndIgnoresEsc)
{
    g_Result = 1;
    onShown<frm_PRONUNC_CHART>([](frm_PRONUNC_CHART& page, FormWindow& window) {
        ASSERT_EQ(Focused(), window.widgetOf(page.pic_MAIN));
        QTest::keyClick(Focused(), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(page.isLoaded());
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    QtBackend::user(ShowAlphabetChart);
    // With Esc ignored, only the Return can have closed the chart, and as on the names chart
    // g_Result must come out unchanged.
    EXPECT_TRUE(desktop().shownForms().empty());
    EXPECT_EQ(g_Result, 1);
}

} // namespace
