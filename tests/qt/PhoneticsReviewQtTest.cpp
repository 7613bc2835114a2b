/*
 * Steps the phonetics review through every row of the sample letter table and checks that nothing
 * on the form is cut off. Captions are measured once, on the first row. Then on each row the text
 * boxes are measured, the pictures and headings of letter forms the row lacks must be hidden, and
 * a click on Next moves on. The global g_ChrIndex says which row is up, and the test keeps its own
 * count in step with it.
 */
#include "QtFixture.h"

#include "shared/LetterTable.h"
#include "shared/Module.h"
#include "drills/frm_PHQUIZ.h"
#include "script/SampleData.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>


using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// The review shown on real widgets over the sample letter table.
class PhoneticsReviewQtTest : public ShownFormTest<frm_PHQUIZ> {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        // The form shows rows of this table, so it is filled before show().
        ParseSampleLetterTable();
        show();
        QApplication::processEvents();
    }
};

// Whether the box shows its whole text: the editor scrolls a text wider
// than its room, which cuts a glyph only where the scroll passes the first
// glyph's left bearing.
bool ShowsWholeText(const QLineEdit* edit)
{
    // QLineEdit's own initStyleOption is protected, so the option is filled by hand with what the
    // style needs to work out the contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int kEditorMargin = 2; // each side, inside the contents
    const QMargins margins = edit->textMargins();
    // With contents 100 pixels wide and no text margins the room is 96. A text of 96 fits; one of
    // 97 scrolls by 1 and still shows whole if its first glyph has a left bearing of at least 1.
    const int room = contents.width() - 2 * kEditorMargin - margins.left() - margins.right();
    const QFontMetrics metrics(edit->font());
    const QString text = edit->text();
    const int scroll = metrics.horizontalAdvance(text) - room;
    // The test for an empty text guards front(), which needs a character: in a box narrower than
    // its margins, room is negative and scroll is above 0 even without text.
    return scroll <= 0 || (!text.isEmpty() && scroll <= metrics.leftBearing(text.front()));
}

QString Plain(QString caption)
{
    // The ampersand marks the access key and is not drawn, so "&Next" is measured as "Next".
    return caption.remove('&');
}

// Every caption of the window fits whole, on one line, in its widget.
void ExpectCaptionsFit(const QWidget* inner)
{
    // findChildren goes down through all levels, so captions inside group boxes are measured too.
    for (const QWidget* w : inner->findChildren<QWidget*>()) {
        const QFontMetrics metrics(w->font());
        const std::string name = w->objectName().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << name;
            EXPECT_LE(metrics.height(), label->contentsRect().height()) << name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            // The style's margin counts on both sides: a caption of 40 pixels with a margin of 4
            // needs a button at least 48 wide.
            EXPECT_LE(metrics.horizontalAdvance(Plain(button->text())) + 2 * margin, w->width()) << name;
            EXPECT_LE(metrics.height(), w->height()) << name;
        } else if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
            const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
            const int spacing = w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            // The round indicator and the gap after it take their share first: 13 and 6 pixels
            // before a caption of 50 need 69.
            EXPECT_LE(indicator + spacing + metrics.horizontalAdvance(Plain(option->text())), w->width()) << name;
            EXPECT_LE(metrics.height(), w->height()) << name;
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(frame->title()), w->width()) << name;
        } else if (qobject_cast<const QLineEdit*>(w)) {
            // Only the height is checked here, as the texts change with the row; ShowsWholeText
            // checks their width row by row.
            EXPECT_LE(metrics.height(), w->height()) << name;
        }
    }
}

TEST_F(PhoneticsReviewQtTest, CaptionsAndTextsFitAndMissingFormsHideOnEveryRow)
{
    ExpectCaptionsFit(window->inner());
    auto* next = widget<QPushButton>(form->cmd_NEXT);
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < kLetterRows; ++i) {
        const auto row = static_cast<std::size_t>(g_ChrIndex);
        // Stops the test as soon as Next skips or repeats a row, since later messages would name
        // the wrong one.
        ASSERT_EQ(g_ChrIndex, i);
        // The code names, and the sample data's texts, each show whole.
        for (const TextBox* box : {&form->txt_ENGLISH, &form->txt_GUIDE, &form->txt_VALUE,
                                   &form->txt_MANNER, &form->txt_PLACEMENT, &form->txt_KIND}) {
            const auto* edit = widget<QLineEdit>(*box);
            // The widget must hold the same text as the model first, or the fit would be measured
            // on something else.
            EXPECT_EQ(edit->text().toStdString(), box->text());
            EXPECT_TRUE(ShowsWholeText(edit)) << box->name() << " on row " << i << ": " << box->text();
        }
        for (const auto& [box, heading, number] :
             {std::tuple{&form->pic_UPPER, &form->lbl_UPPER, LetterTable.Upper[row]},
              std::tuple{&form->pic_LOWER, &form->lbl_LOWER, LetterTable.Lower[row]}}) {
            // A number of 0 in the table means that the letter has no such form; its picture and
            // its heading must then both be hidden, and otherwise both show.
            EXPECT_EQ(window->widgetOf(*box)->isVisible(), number != 0) << box->name() << " on row " << i;
            EXPECT_EQ(window->widgetOf(*heading)->isVisible(), number != 0) << heading->name() << " on row " << i;
        }
        QTest::mouseClick(next, Qt::LeftButton);
        QApplication::processEvents();
    }
    // One click was made for each row, so the last, on row kLetterRows - 1, must have wrapped
    // round to the first.
    EXPECT_EQ(g_ChrIndex, 0);
}

} // namespace
