/*
 * Drives Qt windows with simulated keys, mouse clicks and pastes, and checks that the form model
 * and the widgets on screen agree. Small forms supply the layouts, and the fixture's showModal
 * shows one of them, or a form of the application, in a nested event loop. ShowModal blocks until
 * its window closes, so whatever a test does to a window is queued on a zero-length timer before
 * the blocking call. Checks on globals and static counters come after that call has returned.
 * Steps that stand for the program acting, such as moving the focus or unloading a form, mostly go
 * through QtBackend::user.
 */
#include "QtFixture.h"

#include "shared/Module.h"
#include "app/frm_ABOUT.h"
#include "app/frm_LOGON.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Latin1.h"
#include "toolkit/qt/QtBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// A window that opens another of its kind from its button, and counts its
// Unload events.
class frm_NEST : public Form {
public:
    frm_NEST() : Form(kWindow)
    {
        // Runs in the constructor body, when the control members have already been built with the
        // names that the layout rows refer to.
        applyLayout(kLayout);
        cmd_OPEN.Click = [] {
            frm_NEST inner;
            // Blocks until the inner window closes, so closedInner counts windows that have come
            // and gone, not windows opened.
            ShowModal(inner);
            ++closedInner;
        };
    }
    CommandButton cmd_OPEN{*this, "cmd_OPEN"};
    // Static because the forms are locals that are gone by the time a test reads the counts; SetUp
    // sets both back to zero.
    static inline int unloads = 0;
    static inline int closedInner = 0;

private:
    void Form_Unload(std::int16_t&) override { ++unloads; }
    static constexpr FormSpec kWindow = {
        .name = "frm_NEST", .caption = "Nest", .width = 3000, .height = 1500, .left = 4500, .top = 4500};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::CommandButton, "cmd_OPEN", "&Open", 100, 100, 1200, 400, 0},
    };
};

// A window with one picture box, filled before it is shown.
class frm_PICTURE : public Form {
public:
    frm_PICTURE() : Form(kWindow) { applyLayout(kLayout); }
    PictureBox pic_UPPER{*this, "pic_UPPER"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_PICTURE", .caption = "Picture", .width = 3000, .height = 3000};
    // At 15 twips to the pixel the box is 104 by 103 pixels, which leaves room for a picture of
    // 100 by 100 inside a one-pixel border.
    static constexpr ControlRow kLayout[] = {
        {ControlKind::PictureBox, "pic_UPPER", "", 120, 480, 1560, 1545, 0, {.Border = true}},
    };
};

// A window with an option group, a text box and two buttons; every Click
// is noted.
class frm_KEYS : public Form {
public:
    frm_KEYS() : Form(kWindow)
    {
        applyLayout(kLayout);
        // The handlers are assigned after applyLayout, so the selection the layout gives rdi_TWO
        // cannot appear in clicks.
        rdi_ONE.Click = [this] { clicks.push_back("ONE"); };
        rdi_TWO.Click = [this] { clicks.push_back("TWO"); };
        cmd_A.Click = [this] { clicks.push_back("A"); };
        cmd_B.Click = [this] { clicks.push_back("B"); };
    }
    // Declared before the frame that holds them: the window is built all the same.
    OptionButton rdi_ONE{*this, "rdi_ONE"};
    OptionButton rdi_TWO{*this, "rdi_TWO"};
    Frame Frame1{*this, "Frame1"};
    TextBox txt_A{*this, "txt_A"};
    CommandButton cmd_A{*this, "cmd_A"};
    CommandButton cmd_B{*this, "cmd_B"};
    // Holds the clicks in the order they happened; tests compare the whole list, so an extra or
    // repeated Click fails them too.
    std::vector<std::string> clicks;

private:
    static constexpr FormSpec kWindow = {.name = "frm_KEYS", .caption = "Keys", .width = 4500, .height = 2500};
    // The number after each size is the tab order: text box, frame, the two option buttons, cmd_A,
    // cmd_B. The tests rely on rdi_TWO starting selected, on cmd_B starting as the default button,
    // and on Container naming the frame by its string.
    static constexpr ControlRow kLayout[] = {
        {ControlKind::TextBox, "txt_A", "abc", 60, 60, 1200, 300, 0},
        {ControlKind::Frame, "Frame1", "Group", 1500, 0, 1500, 1200, 1},
        {ControlKind::OptionButton, "rdi_ONE", "One", 60, 300, 1200, 250, 2, {.Container = "Frame1"}},
        {ControlKind::OptionButton, "rdi_TWO", "Two", 60, 700, 1200, 250, 3, {.Value = true, .Container = "Frame1"}},
        {ControlKind::CommandButton, "cmd_A", "&A", 60, 1500, 1200, 400, 4},
        {ControlKind::CommandButton, "cmd_B", "&B", 1500, 1500, 1200, 400, 5, {.Default = true}},
    };
};

// A picture box of the worksheet holder's kind, shown.
class frm_SCALED : public Form {
public:
    frm_SCALED() : Form(kWindow) { applyLayout(kLayout); }
    PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_SCALED", .caption = "Scaled", .width = 6690, .height = 4125};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::PictureBox, "pic_MAIN", "", 30, -15, 15390, 10995, 0,
         {.Border = true, .AutoSize = true, .Picture = "worksheet", .Scale = ScaleMode::Points}},
    };
};

// A window the program keeps loaded but never shows.
class frm_HOLDER : public Form {
public:
    frm_HOLDER() : Form(kWindow) { ++live; }
    ~frm_HOLDER() override { --live; }
    // Counts the instances now alive, which lets a test see the holder come and go although it has
    // no window to look for.
    static inline int live = 0;

private:
    static constexpr FormSpec kWindow = {.name = "frm_HOLDER", .caption = "Form1", .icon = false};
};

// A main window that loads the holder when it is shown.
class frm_HOST : public Form {
public:
    frm_HOST() : Form(kWindow) {}
    static void Form_Initialize() {}

private:
    // The returned form is not needed here; the call is made so that the holder is loaded while
    // the main window is open.
    void Form_Activate() override { (void)HiddenForm<frm_HOLDER>(); }
    static constexpr FormSpec kWindow = {.name = "frm_HOST", .caption = "Host", .width = 3000, .height = 1500};
};

// Base for the tests here: clears the counters the forms share and supplies top and showModal for
// reaching a window while its modal loop runs.
class QtBackendTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        // Static counters outlive a test, so without this reset the exact counts would depend on
        // which tests ran earlier in the same process.
        frm_NEST::unloads = 0;
        frm_NEST::closedInner = 0;
    }

    // The window of the form shown last.
    FormWindow* top() const
    {
        const auto& shown = desktop().shownForms();
        // Null when no form is shown, so callers check the result before they use it.
        return shown.empty() ? nullptr : backend.window(*shown.back());
    }

    // Shows a fresh F modally, runs `act` on its window once the nested loop
    // runs, and makes sure the window goes even when `act` fails to close it.
    template <class F>
    void showModal(std::function<void(FormWindow&)> act)
    {
        // Queued before ShowModal is called, since nothing after that call runs until the window
        // has closed. The timer fires once the nested loop starts turning.
        QTimer::singleShot(0, [this, act] {
            FormWindow* window = top();
            // Inside a lambda a failed ASSERT leaves the lambda and not the test, so act is
            // skipped when there is no window.
            ASSERT_NE(window, nullptr);
            // Focus and keyboard checks depend on the window being active, which the window system
            // may grant some time after it is shown.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            act(*window);
            // After act the window may be gone, so the old pointer is compared by address and not
            // followed. A match means that act left its window open; unloading the form then lets
            // the nested loop end, and the test reports a failure instead of hanging.
            if (FormWindow* left = top(); left && left == window) {
                ADD_FAILURE() << "the window is still open";
                QtBackend::user([left] { Unload(*left->form()); });
            }
        });
        // The form is built, shown and destroyed inside this call. When showModal returns the form
        // no longer exists, so tests read its fields within act.
        QtBackend::user([] {
            F form;
            ShowModal(form);
        });
    }
};

template <class W>
W* child(FormWindow& window, const char* name)
{
    // Looks the widget up by object name, which is the control's name in the layout; the result is
    // null if no child has both that name and type W.
    return window.findChild<W*>(name);
}

TEST_F(QtBackendTest, TypedTextReachesTheModelAndEnterPressesTheDefaultButton)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto* box = child<QLineEdit>(window, "txt_NAME");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "pLATO");
        // Read before Return is pressed, because Return closes the window and the form goes with
        // it. The model holds the text exactly as typed; the capital and small letters of "Plato"
        // appear in g_UserName once the logon is accepted.
        EXPECT_EQ(static_cast<frm_LOGON*>(window.form())->txt_NAME.text(), "pLATO");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(g_UserName, "Plato");
}

TEST_F(QtBackendTest, NameBoxTakesTwelveCharactersAndNoneOutsideLatin1)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto* box = child<QLineEdit>(window, "txt_NAME");
        // The event is built by hand so that it carries the Greek letter alpha as its text without
        // needing a key that types it.
        QKeyEvent alpha(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x03B1)));
        QApplication::sendEvent(box, &alpha);
        QTest::keyClicks(box, "abcdefghijklmnop");
        // Sixteen letters are typed and the first twelve, a to l, stay. Had the alpha been
        // accepted, it would stand first and take one of the twelve places.
        EXPECT_EQ(box->text(), "abcdefghijkl");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(g_UserName, "Abcdefghijkl");
}

TEST_F(QtBackendTest, TabFollowsTheTabOrderAndTheModelKeepsUp)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto& logon = *static_cast<frm_LOGON*>(window.form());
        QTest::keyClick(child<QLineEdit>(window, "txt_NAME"), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(window, "cmd_OK"));
        EXPECT_EQ(logon.focused(), &logon.cmd_OK);
        // Here the program moves the focus, the opposite direction from the Tab key above; the
        // widget has to follow the model.
        QtBackend::user([&logon] { logon.txt_NAME.setFocus(); });
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(window, "txt_NAME"));
        QtBackend::user([&logon] { Unload(logon); });
    });
}

TEST_F(QtBackendTest, EscWithoutCancelButtonDoesNothing)
{
    showModal<frm_ABOUT>([](FormWindow& window) {
        // Esc is sent to the window itself and then to its focusable button, as the key could be
        // handled at either place. The form must still be loaded and visible before Return finally
        // closes it.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(child<QPushButton>(window, "cdm_OK"), Qt::Key_Escape);
        EXPECT_TRUE(window.form() && window.form()->isLoaded());
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(child<QPushButton>(window, "cdm_OK"), Qt::Key_Return);
    });
    EXPECT_TRUE(desktop().shownForms().empty());
}

TEST_F(QtBackendTest, CloseBoxRunsUnload)
{
    showModal<frm_NEST>([](FormWindow& window) { window.close(); });
    // Exactly one: the close box must run Unload, and destroying the form afterwards must not run
    // it a second time.
    EXPECT_EQ(frm_NEST::unloads, 1);
}

TEST_F(QtBackendTest, ModalWindowsNest)
{
    showModal<frm_NEST>([this](FormWindow& outer) {
        // Has to be queued before the key click below, which does not return until the inner
        // window has closed.
        QTimer::singleShot(0, [this, &outer] {
            FormWindow* inner = top();
            ASSERT_NE(inner, &outer);
            EXPECT_EQ(desktop().shownForms().size(), 2u);
            inner->close();
        });
        // Alt+O is the access key in the caption "&Open". The click handler runs within this call,
        // so closedInner can be checked on the next line.
        QTest::keyClick(child<QPushButton>(outer, "cmd_OPEN"), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(frm_NEST::closedInner, 1);
        outer.close();
    });
    // One Unload for the inner window and one for the outer.
    EXPECT_EQ(frm_NEST::unloads, 2);
}

// A message box and the input box are modal dialogs owned by the active
// window and centred on it, with a close box only, a fixed border and room
// for their whole title; the window is active again when they close.
// A style that, as some desktops' do, puts icons on dialog buttons.
class IconButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Overrides this single hint and passes the others to the base style, so the boxes have to
        // suppress the icons themselves for the test to pass.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST_F(QtBackendTest, BoxesAreDialogsOwnedByTheActiveWindowAndWideEnoughForTheirTitle)
{
    // QApplication takes ownership of the style. It is set before any box opens, so that the
    // boxes' buttons are created under it.
    QApplication::setStyle(new IconButtonStyle);
    showModal<frm_NEST>([](FormWindow& window) {
        for (const bool input : {false, true}) {
            // Queued afresh on each pass, first for the message box and then for the input box,
            // because either call blocks until its dialog closes.
            QTimer::singleShot(0, [&window] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->parentWidget(), &window);
                const Qt::WindowFlags flags = box->windowFlags();
                EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
                EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                // Equal minimum and maximum sizes are what makes the border fixed.
                EXPECT_EQ(box->minimumSize(), box->maximumSize());
                QFont bold = box->font();
                // The title is measured in bold, wider than plain text, and 100 pixels are added,
                // so the check leaves space for the title bar's own parts.
                bold.setBold(true);
                EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100);
                // Allows a pixel of rounding on each axis, since halving odd and even sizes can
                // put the two centres slightly apart.
                EXPECT_LE((box->geometry().center() - window.geometry().center()).manhattanLength(), 2);
                for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                    EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            QtBackend::user([input] {
                if (input)
                    (void)InputBox("A folder?", "Phonetics Quiz");
                else
                    (void)MsgBox("Wrong.", MsgButtons::Ok, MsgIcon::None, "Phonetics Quiz");
            });
            // Activation comes back through the window system, so the test waits up to a second
            // for it instead of checking at once.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 1000)) << (input ? "input box" : "message box");
        }
        window.close();
    });
}

// The input box's answer field keeps one line of a paste as a text box does,
// and the program gets what the field shows: a path copied from a terminal
// comes without its line feed, and a letter Latin-1 lacks costs only itself.
TEST_F(QtBackendTest, InputBoxKeepsOneLineOfAPaste)
{
    // A line feed or a carriage return with line feed ends the answer, so "D:\" in the second case
    // is lost. A tab turns into a space. The letter e followed by the combining mark U+0308
    // becomes the single Latin-1 character 0xEB, while alpha has no such form and is dropped,
    // leaving "ann" whole.
    const struct {
        const char16_t* pasted;
        std::string answer;
    } cases[] = {
        {u"/home/ann/morvallo\n", "/home/ann/morvallo"},
        {u"C:\\MORVALLO\r\nD:\\", "C:\\MORVALLO"},
        {u"/home/ann/my\tfiles", "/home/ann/my files"},
        {u"/home/zoe\u0308/morvallo", "/home/zo\xEB/morvallo"},
        {u"/home/\u03B1ann", "/home/ann"},
    };
    showModal<frm_NEST>([&cases](FormWindow& window) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.answer);
            // Queued before InputBox blocks. Capturing c by reference works because the timer
            // fires while InputBox is still running in the same pass of the loop.
            QTimer::singleShot(0, [&c] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                auto* field = box->findChild<QLineEdit*>();
                QGuiApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
                QTest::keySequence(field, QKeySequence::Paste);
                // The expected answer is Latin-1 bytes, so toQt converts it before it is compared
                // with the field's text.
                EXPECT_EQ(field->text(), tk::qt::toQt(c.answer)) << field->text().toStdString();
                QTest::keyClick(field, Qt::Key_Return);
            });
            std::string answer;
            QtBackend::user([&answer] { answer = InputBox("A folder?", "Enter Directory"); });
            // Compares what the program receives, as the check inside the timer compares what the
            // field shows; the two must be the same text.
            EXPECT_EQ(answer, c.answer);
        }
        window.close();
    });
}

// The window manager is asked for exactly the buttons a layout names; a
// fixed border cannot be dragged; a window without minimise and maximise
// buttons is a dialog owned by the window it opens over.
TEST_F(QtBackendTest, WindowFlagsNameTheLayoutsButtonsAndOwner)
{
    // frm_NEST stands for the sizable window with both buttons. The About form, opened over it,
    // stands for the fixed dialog.
    showModal<frm_NEST>([this](FormWindow& sizable) {
        const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        EXPECT_EQ(sizable.windowType(), Qt::Window);
        EXPECT_EQ(sizable.windowFlags() & minMax, minMax);
        // Differing limits leave the border free to be dragged.
        EXPECT_NE(sizable.minimumSize(), sizable.maximumSize());
        QTimer::singleShot(0, [this, &sizable, minMax] {
            FormWindow* fixed = top();
            ASSERT_NE(fixed, &sizable);
            EXPECT_EQ(fixed->windowType(), Qt::Dialog);
            EXPECT_TRUE(fixed->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(fixed->windowFlags() & minMax);
            EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize());
            // The owner is checked on the native window handles, since that is the relation the
            // window manager is told about.
            EXPECT_EQ(fixed->windowHandle()->transientParent(), sizable.windowHandle());
            fixed->close();
        });
        // Blocks until the timer above closes the About window; the sizable window is closed after
        // that.
        QtBackend::user([] {
            frm_ABOUT about;
            ShowModal(about);
        });
        sizable.close();
    });
}

TEST_F(QtBackendTest, PictureLoadedBeforeTheWindowIsShownIsThereWhenItOpens)
{
    std::optional<frm_PICTURE> form;
    form.emplace();
    LoadPicture(form->pic_UPPER, 124);
    // Loading the same picture a second time must work just like the first.
    LoadPicture(form->pic_UPPER, 124);
    EXPECT_EQ(form->pic_UPPER.picture().width, 100);
    // A load that throws must leave the box as it was, so the key is still "124" afterwards.
    EXPECT_THROW(LoadPicture(form->pic_UPPER, 161), Error);
    EXPECT_EQ(form->pic_UPPER.picture().key, "124");

    // The fixture's showModal builds its own form, so it cannot show this one, which has to be
    // filled first; the timer and ShowModal are therefore set up by hand.
    QTimer::singleShot(0, [this] {
        FormWindow* window = top();
        ASSERT_NE(window, nullptr);
        auto* box = static_cast<tk::qt::PictureWidget*>(window->widgetOf(static_cast<frm_PICTURE*>(window->form())->pic_UPPER));
        // Both images are brought to one pixel format, because QImage counts images of different
        // formats as unequal even if they look alike.
        const QImage shown = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage asset = QImage(":/pictures/124.png").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, asset);
        // Drawn at its own size from the top-left, inside the border.
        const QImage screen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The copy starts at (1, 1) to step over the one-pixel border.
        EXPECT_EQ(screen.copy(1, 1, 100, 100), asset);
        window->close();
    });
    QtBackend::user([&form] { ShowModal(*form); });
}

// The model's focus and Qt's agree.
void expectFocus(FormWindow& window, const Control* focused)
{
    // Passing null checks that neither the model nor the screen has a focused control.
    EXPECT_EQ(window.form()->focused(), focused);
    EXPECT_EQ(window.controlOf(QApplication::focusWidget()), focused);
}

// Alt with a letter presses the button whose access key it is, and is never
// typed: a letter that is no usable button's key leaves the box as it was.
TEST_F(QtBackendTest, AltWithALetterIsNeverTyped)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        auto* box = child<QLineEdit>(window, "txt_A");
        expectFocus(window, &form.txt_A);
        // Hiding cmd_A takes its access key out of use, so Alt+A has no button to press and must
        // still not put an "a" into the box.
        form.cmd_A.setVisible(false);
        QTest::keyClick(box, Qt::Key_A, Qt::AltModifier); // its button hidden
        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier); // no button's key
        EXPECT_EQ(box->text(), "abc");
        EXPECT_EQ(form.txt_A.text(), "abc");
        EXPECT_TRUE(form.clicks.empty());
        QTest::keyClick(box, Qt::Key_B, Qt::AltModifier);
        // A single entry shows that the earlier Alt+A and Alt+N pressed nothing.
        EXPECT_EQ(form.clicks, (std::vector<std::string>{"B"}));
        QtBackend::user([&form] { Unload(form); });
    });
}

TEST_F(QtBackendTest, TabEntersTheGroupAtItsSelectedButtonAndArrowsMoveTheSelection)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        auto* one = child<QRadioButton>(window, "rdi_ONE");
        auto* two = child<QRadioButton>(window, "rdi_TWO");
        auto* box = child<QLineEdit>(window, "txt_A");
        auto* a = child<QPushButton>(window, "cmd_A");
        // The option button sits inside the frame's widget, although the form declares it before
        // the frame.
        EXPECT_EQ(one->parentWidget(), window.widgetOf(form.Frame1));
        expectFocus(window, &form.txt_A);

        QTest::keyClick(box, Qt::Key_Tab);
        // Tab skips the frame and rdi_ONE, which comes earlier in the tab order, and lands on the
        // selected button of the group.
        expectFocus(window, &form.rdi_TWO);
        QTest::keyClick(two, Qt::Key_Down); // round to the group's first
        expectFocus(window, &form.rdi_ONE);
        EXPECT_TRUE(one->isChecked());
        EXPECT_FALSE(two->isChecked());
        // Entering the group by Tab noted no Click, as rdi_TWO was already selected; the arrow
        // key, which changed the selection, noted one.
        EXPECT_EQ(form.clicks, std::vector<std::string>{"ONE"});

        QTest::keyClick(one, Qt::Key_Tab);
        expectFocus(window, &form.cmd_A);
        QTest::keyClick(a, Qt::Key_Right); // moves nothing outside a group
        expectFocus(window, &form.cmd_A);
        // Going back is tried in both forms a key event can take: Tab with Shift held, and the
        // separate Backtab key.
        QTest::keyClick(a, Qt::Key_Tab, Qt::ShiftModifier);
        expectFocus(window, &form.rdi_ONE);
        QTest::keyClick(one, Qt::Key_Backtab);
        expectFocus(window, &form.txt_A);
        // Puts the caret at the end of "abc", so that Left has somewhere to go and moves it from 3
        // to 2.
        box->setCursorPosition(3);
        QTest::keyClick(box, Qt::Key_Left); // the caret's key
        EXPECT_EQ(box->cursorPosition(), 2);
        expectFocus(window, &form.txt_A);

        // A click on the unselected button selects it, then gives it the
        // focus; pressing the mouse moves no focus on its own.
        QTest::mousePress(two, Qt::LeftButton);
        expectFocus(window, &form.txt_A);
        QTest::mouseRelease(two, Qt::LeftButton);
        EXPECT_TRUE(form.rdi_TWO.value());
        EXPECT_TRUE(two->isChecked());
        expectFocus(window, &form.rdi_TWO);
        EXPECT_EQ(form.clicks, (std::vector<std::string>{"ONE", "TWO"}));
        QtBackend::user([&form] { Unload(form); });
    });
}

// A frame draws its caption inside its top line, at the left, the line
// running through the caption's middle; what it holds is placed from the
// frame's own corner and keeps clear of the line.
TEST_F(QtBackendTest, FrameDrawsItsCaptionOnItsTopLine)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        auto* frame = static_cast<tk::qt::FrameWidget*>(window.widgetOf(form.Frame1));
        auto* one = child<QRadioButton>(window, "rdi_ONE");
        // The layout's 60 and 300 twips, at 15 to the pixel, give 4 and 20, counted from the
        // frame's corner.
        EXPECT_EQ(one->pos(), QPoint(4, 20));
        const int line = frame->topLine();
        EXPECT_EQ(line, frame->fontMetrics().height() / 2);
        EXPECT_GT(one->y(), line + 1);

        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Row 1 lies above the frame's line, so this pixel gives the plain background that ink
        // compares against.
        const QRgb ground = shown.pixel(shown.width() / 2, 1);
        const auto ink = [&](int x, int y) { return shown.pixel(x, y) != ground; };
        int firstRow = 0;
        // Scans down a column near the right edge, clear of the caption, so the first differing
        // pixel belongs to the line. The height bound stops the scan if no line was drawn.
        while (firstRow < shown.height() && !ink(shown.width() - 5, firstRow))
            ++firstRow;
        EXPECT_EQ(firstRow, line);
        EXPECT_TRUE(ink(2, line));

        const QRect caption = frame->captionRect();
        EXPECT_FALSE(ink(caption.left(), line)); // the line breaks round the caption
        // Both start outside the range, so if no caption pixel is found the two checks after the
        // loop fail: top stays at the height and bottom at -1.
        int top = shown.height();
        int bottom = -1;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                if (ink(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Ink both above and below the line shows that the line passes through the caption's
        // middle.
        EXPECT_LT(top, line);
        EXPECT_GT(bottom, line);
        QtBackend::user([&form] { Unload(form); });
    });
}

// The focused option button and command button show their focus mark,
// whether Tab or the program moved the focus there.
TEST_F(QtBackendTest, FocusedControlsShowTheirFocusMark)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        auto* two = child<QRadioButton>(window, "rdi_TWO");
        auto* a = child<QPushButton>(window, "cmd_A");
        // Taken while the text box has the focus, so these are the unfocused looks that the later
        // grabs are compared with.
        const QImage twoPlain = two->grab().toImage();
        const QImage aPlain = a->grab().toImage();
        QTest::keyClick(child<QLineEdit>(window, "txt_A"), Qt::Key_Tab);
        ASSERT_TRUE(two->hasFocus());
        EXPECT_NE(two->grab().toImage(), twoPlain);
        QtBackend::user([&form] { form.cmd_A.setFocus(); });
        ASSERT_TRUE(a->hasFocus());
        EXPECT_NE(a->grab().toImage(), aPlain);
        // When the focus moves on, the mark must vanish completely, leaving the same pixels as
        // before.
        EXPECT_EQ(two->grab().toImage(), twoPlain);
        QtBackend::user([&form] { Unload(form); });
    });
}

TEST_F(QtBackendTest, FocusLeavesAControlHiddenOrDisabledOnScreenToo)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        expectFocus(window, &form.txt_A);
        // The focus goes to the next usable control in tab order. For the option group that is its
        // selected button, so it reaches rdi_TWO and not rdi_ONE.
        QtBackend::user([&form] { form.txt_A.setVisible(false); });
        expectFocus(window, &form.rdi_TWO);
        // Disabling the frame makes both option buttons inside it unusable, so the focus leaves
        // the group for cmd_A.
        QtBackend::user([&form] { form.Frame1.setEnabled(false); });
        expectFocus(window, &form.cmd_A);
        QtBackend::user([&form] { form.cmd_A.setEnabled(false); });
        expectFocus(window, &form.cmd_B);
        // The text box and cmd_B are hidden, and the frame and cmd_A are disabled. No control is
        // left to take the focus, hence null.
        QtBackend::user([&form] { form.cmd_B.setVisible(false); });
        expectFocus(window, nullptr);
        QtBackend::user([&form] { Unload(form); });
    });
}

TEST_F(QtBackendTest, DefaultAndCancelSetAtRunTimeShowAndTakeTheirKeys)
{
    showModal<frm_KEYS>([](FormWindow& window) {
        auto& form = *static_cast<frm_KEYS*>(window.form());
        auto* box = child<QLineEdit>(window, "txt_A");
        auto* a = child<QPushButton>(window, "cmd_A");
        auto* b = child<QPushButton>(window, "cmd_B");
        EXPECT_TRUE(b->isDefault());
        // A window has one default button, so giving cmd_A the role takes it from cmd_B, which had
        // it from the layout.
        QtBackend::user([&form] { form.cmd_A.setDefault(true); });
        EXPECT_TRUE(a->isDefault());
        EXPECT_FALSE(b->isDefault());
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape); // no cancel button yet
        QtBackend::user([&form] { form.cmd_B.setCancel(true); });
        QTest::keyClick(box, Qt::Key_Escape);
        QtBackend::user([&form] { form.cmd_B.setFocus(); });
        QTest::keyClick(b, Qt::Key_Return); // the focused button, not the default one
        // Return in the text box pressed A, the first Esc pressed nothing, the second pressed B as
        // the cancel button, and Return on the focused cmd_B pressed B again although A is the
        // default.
        EXPECT_EQ(form.clicks, (std::vector<std::string>{"A", "B", "B"}));
        QtBackend::user([&form] { Unload(form); });
    });
}

TEST_F(QtBackendTest, AutoSizedBoxInPointsShowsTheWholePictureInsideItsBorder)
{
    showModal<frm_SCALED>([](FormWindow& window) {
        auto& form = *static_cast<frm_SCALED*>(window.form());
        // The picture is 1022 by 729 pixels. At three quarters of a point to the pixel that makes
        // 766.5 by 546.75, and the border is not counted.
        EXPECT_EQ(form.pic_MAIN.scaleWidth(), 766.5);
        EXPECT_EQ(form.pic_MAIN.scaleHeight(), 546.75);
        auto* box = static_cast<tk::qt::PictureWidget*>(window.widgetOf(form.pic_MAIN));
        // The position 30, -15 in twips becomes 2, -1 in pixels. The layout's own size would be
        // 1026 by 733; AutoSize replaces it with the picture plus one pixel of border on each
        // side, 1024 by 731.
        EXPECT_EQ(box->geometry(), QRect(2, -1, 1024, 731));
        const QImage screen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage asset = QImage(":/pictures/worksheet.png").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen.copy(1, 1, 1022, 729), asset);
        QtBackend::user([&form] { Unload(form); });
    });
}

TEST_F(QtBackendTest, ClosingTheMainWindowEndsTheRunWhileAHiddenHolderIsLoaded)
{
    bool closed = false;
    QTimer::singleShot(0, [this, &closed] {
        FormWindow* main = top();
        ASSERT_NE(main, nullptr);
        // The main window's Form_Activate has already run by the time this timer fires, so the
        // holder exists.
        EXPECT_EQ(frm_HOLDER::live, 1);
        // HiddenForm hands back the form already loaded, and the backend has no window for a form
        // that was never shown.
        EXPECT_EQ(backend.window(HiddenForm<frm_HOLDER>()), nullptr);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_NE(widget->objectName(), "frm_HOLDER");
        main->close();
        // Shows that the timer got past its assertion; without it, a run that ended for another
        // reason could pass unnoticed.
        closed = true;
    });
    // Should the run not end, the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the run did not end";
        QCoreApplication::exit(2);
    });
    // Five seconds are allowed for the run. The exit code 2 differs from the 0 expected below, so
    // a forced end also shows in the result.
    watchdog.start(5000);
    EXPECT_EQ(desktop().run<frm_HOST>(), 0);
    EXPECT_TRUE(closed);
    // Ending the run must also destroy the hidden form, though no window of its own was there to
    // be closed.
    EXPECT_EQ(frm_HOLDER::live, 0);
}

} // namespace
