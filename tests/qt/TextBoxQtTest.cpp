#include "QtFixture.h"

#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Latin1.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;
using tk::qt::toQt;

namespace {

// A short multi-line box that must scroll, as the score viewer's, two
// single-line boxes, one without a limit and one with, and a narrow
// right-aligned one.
class frm_BOXES : public Form {
public:
    // The members are built before this body runs, so the boxes exist by the time the layout is
    // applied.
    frm_BOXES() : Form(kWindow) { applyLayout(kLayout); }
    TextBox txt_LOG{*this, "txt_LOG"};
    TextBox txt_LINE{*this, "txt_LINE"};
    TextBox txt_NAME{*this, "txt_NAME"};
    TextBox txt_KIND{*this, "txt_KIND"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_BOXES", .caption = "Boxes", .width = 6000, .height = 3000};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::TextBox, "txt_LOG", "", 60, 60, 5000, 900, 0,
         {.MultiLine = true, .Scroll = ScrollBars::Vertical, .Locked = true}},
        {ControlKind::TextBox, "txt_LINE", "", 60, 1200, 5000, 285, 1},
        {ControlKind::TextBox, "txt_NAME", "", 60, 1800, 5000, 285, 2, {.MaxLength = 5}},
        {ControlKind::TextBox, "txt_KIND", "", 60, 2400, 1500, 285, 3, {.Align = Alignment::Right}},
    };
};

// Records ended as the score log ends them, a no-break space in each.
std::string Log(const char* lineEnd)
{
    std::string text;
    // The digits are appended apart from the literal, since a hex escape would take in any hex
    // digit that followed it there.
    for (int i = 0; i < 100; ++i)
        text += "Name: Ada\xA0" + std::to_string(i) + lineEnd;
    return text;
}

class TextBoxQtTest : public ShownFormTest<frm_BOXES> {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        // This has to follow the base SetUp, whose desktop reset would otherwise come after the
        // form is shown.
        show();
        Settle();
    }

    void setText(TextBox& box, const std::string& text)
    {
        QtBackend::user([&] { box.setText(text); });
        Settle();
    }

    // The box, focused, holding `text` with `selected` characters from
    // `start` selected and the caret after them.
    QLineEdit* prepare(TextBox& box, const std::string& text, int start, int selected = 0)
    {
        setText(box, text);
        QtBackend::user([&box] { box.setFocus(); });
        auto* line = widget<QLineEdit>(box);
        line->setSelection(start, selected);
        return line;
    }

    // What the box and its model hold, and where the caret is.
    static void expectHolds(const TextBox& box, const QLineEdit* line, const std::string& kept, int caret)
    {
        EXPECT_EQ(line->text(), toQt(kept)) << line->text().toStdString();
        EXPECT_EQ(box.text(), kept);
        EXPECT_EQ(line->cursorPosition(), caret);
    }
};

// Where the user is in a multi-line box: the first line shown and the
// selection.
struct Place {
    int scroll, anchor, position;
    bool operator==(const Place&) const = default;
};

// GoogleTest finds this by its name and argument type, and a failed comparison then prints
// readable numbers instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << "{scroll " << place.scroll << ", selection " << place.anchor << " to " << place.position << '}';
}

Place PlaceIn(const QPlainTextEdit* box)
{
    return {box->verticalScrollBar()->value(), box->textCursor().anchor(), box->textCursor().position()};
}

TEST_F(TextBoxQtTest, MultiLineBoxKeepsThePlaceWhenTheTextShownStaysTheSame)
{
    auto* box = widget<QPlainTextEdit>(form->txt_LOG);
    setText(form->txt_LOG, Log("\r\r\n"));
    EXPECT_EQ(form->txt_LOG.text(), Log("\r\r\n")) << "the program's own setting came back as an edit";

    QTextCursor selection = box->textCursor();
    selection.setPosition(500);
    // Records 0 to 9 take 12 positions each with their line end, later ones 13, so record 39
    // starts at 497 and this selection runs from there into record 40.
    selection.setPosition(520, QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    // Setting the cursor can scroll the box to show it, so the scroll position is set last.
    box->verticalScrollBar()->setValue(40);
    Settle();
    const Place place = PlaceIn(box);
    // The place must be away from the start, or a box that lost it could still pass the
    // comparisons below.
    ASSERT_EQ(place, (Place{40, 500, 520}));

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"the same text", Log("\r\r\n")},
        {"other line ends, shown the same", Log("\r\n")},
        {"lone line feeds, shown the same", Log("\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setText(form->txt_LOG, c.text);
        EXPECT_EQ(PlaceIn(box), place);
        // The widget keeps only plain line feeds, so the control has to give back the line ends
        // exactly as set.
        EXPECT_EQ(form->txt_LOG.text(), c.text);
    }

    setText(form->txt_LOG, "No scores on record!\r\n");
    EXPECT_EQ(box->toPlainText(), "No scores on record!\n");
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(TextBoxQtTest, SingleLineBoxHoldsTheWholeTextAndKeepsTheSelection)
{
    auto* line = widget<QLineEdit>(form->txt_LINE);
    // QLineEdit stops at 32767 characters by default, so 40000 shows whether that limit was
    // lifted.
    const std::string longText(40000, 'a');
    setText(form->txt_LINE, longText);
    EXPECT_EQ(line->text().size(), 40000);
    EXPECT_EQ(form->txt_LINE.text(), longText);

    line->setSelection(100, 20);
    setText(form->txt_LINE, longText);
    EXPECT_EQ(line->selectionStart(), 100);
    EXPECT_EQ(line->selectedText().size(), 20);

    // The limit holds for typing, not for a text the program sets.
    auto* name = widget<QLineEdit>(form->txt_NAME);
    QtBackend::user([this] { form->txt_NAME.setFocus(); });
    QTest::keyClicks(name, "abcdefg");
    EXPECT_EQ(form->txt_NAME.text(), "abcde");
    setText(form->txt_NAME, "Alexandros");
    EXPECT_EQ(name->text(), "Alexandros");
    EXPECT_EQ(form->txt_NAME.text(), "Alexandros");
}

// A paste into a single-line box keeps the text up to its first line break,
// with other controls as blanks, composed, and without what Latin-1 lacks;
// the text after the caret stays, and the caret goes after the paste.
TEST_F(TextBoxQtTest, SingleLineBoxKeepsOneLineOfAPaste)
{
    struct Case {
        const char* what;
        TextBox& box;
        std::string text;
        int start, selected; // what the paste replaces
        const char16_t* pasted;
        std::string kept;
        int caret;
    };
    const Case cases[] = {
        {"a line break", form->txt_LINE, "", 0, 0, u"Ann\nLee", "Ann", 3},
        {"a path with its line feed", form->txt_LINE, "", 0, 0, u"/home/ann/morvallo\n", "/home/ann/morvallo", 18},
        {"CR LF into the middle", form->txt_LINE, "Ann Lee", 4, 0, u"May \r\nX", "Ann May Lee", 8},
        {"a CR over a selection", form->txt_LINE, "Ann Lee", 4, 3, u"Bo\rX", "Ann Bo", 6},
        {"a tab and a C1 control", form->txt_LINE, "", 0, 0, u"Ann\tLee\u0085Jr", "Ann Lee Jr", 10},
        {"a combining mark", form->txt_LINE, "", 0, 0, u"Zoe\u0308", "Zo\xEB", 3},
        {"a combining mark on the letter before the caret", form->txt_LINE, "ZoeLee", 3, 0, u"\u0308 ",
         "Zo\xEB Lee", 4},
        {"a letter Latin-1 lacks", form->txt_LINE, "", 0, 0, u"Zo\u00EB \u03B1 Lee", "Zo\xEB  Lee", 8},
        {"a tab within the limit", form->txt_NAME, "", 0, 0, u"Anna\tLee", "Anna ", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* line = prepare(c.box, c.text, c.start, c.selected);
        QGuiApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
        ASSERT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf16(c.pasted)) << "no clipboard here";
        QTest::keySequence(line, QKeySequence::Paste);
        expectHolds(c.box, line, c.kept, c.caret);
    }
}

// The rule holds for a text the user puts in by any means.
TEST_F(TextBoxQtTest, SingleLineBoxKeepsOneLineWhereverTheTextComesFrom)
{
    const QString given = QStringLiteral("Zoe\u0308\tLee\nX");
    const std::string kept = "Zo\xEB Lee";
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> put;
    } sources[] = {
        {"the context menu's Paste",
         [&given](QLineEdit* line) {
             QGuiApplication::clipboard()->setText(given);
             line->paste();
         }},
        {"a drop",
         [&given](QLineEdit* line) {
             QMimeData data;
             data.setText(given);
             const QPointF point(2, line->height() / 2);
             // Qt hands the drop to the widget that took the drag in.
             QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(line, &enter);
             QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(line, &drop);
         }},
        {"an input method",
         [&given](QLineEdit* line) {
             QInputMethodEvent commit;
             commit.setCommitString(given);
             QApplication::sendEvent(line, &commit);
         }},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        QLineEdit* line = prepare(form->txt_LINE, "", 0);
        source.put(line);
        expectHolds(form->txt_LINE, line, kept, static_cast<int>(kept.size()));
    }
}

// A text the program sets that is longer than its box shows from its start,
// the caret before its first character, whatever the box's alignment.
TEST_F(TextBoxQtTest, SingleLineBoxShowsTheStartOfATextLongerThanItself)
{
    for (TextBox* box : {&form->txt_KIND, &form->txt_LINE}) {
        SCOPED_TRACE(box->name());
        auto* line = widget<QLineEdit>(*box);
        const std::string text = box == &form->txt_KIND ? "Sibilant Digraph (Surd or Sonant)" : std::string(300, 'w');
        // The text must be wider than the box, or its start would be in view without any
        // scrolling.
        ASSERT_GT(line->fontMetrics().horizontalAdvance(QString::fromStdString(text)), line->width());
        setText(*box, text);
        (void)line->grab();
        EXPECT_EQ(line->cursorPosition(), 0);
        // A cursor position of 0 does not prove the start is in view, so the caret's place in the
        // widget is measured too, once painting has updated the horizontal scroll.
        const int caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_GE(caret, 0);
        EXPECT_LT(caret, line->width() / 4);
    }
}

} // namespace
