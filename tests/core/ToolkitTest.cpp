/*
 * Drives small windows through the toolkit without a user and checks focus, keys, option groups,
 * text rules, scales, hidden windows, message boxes and the end of the program. A test first
 * queues steps on a Script, in the order in which the windows and boxes will open, and then shows
 * a form with ShowModal inside desktop().dispatch. The queued step runs while that window is up
 * and plays the user with calls such as Click, Press and Tab, so it must also close the window or
 * end the program. Handlers write to the shared g_events list, whose content and order the tests
 * compare. The last tests check the clock and the random numbers on their own.
 */
#include "script/Script.h"
#include "toolkit/Clock.h"
#include "toolkit/Desktop.h"
#include "toolkit/Random.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace tk;

namespace {

// Handlers of frm_TEST and frm_HOST append here. The ToolkitTest fixture empties it before a test;
// a plain TEST has no fixture to do so and must clear it itself, as HiddenHolder does.
std::vector<std::string> g_events;

// A dialog with every kind of control the key rules care about.
class frm_TEST : public Form {
public:
    frm_TEST() : Form(kWindow)
    {
        applyLayout(kLayout);
        // Records first and unloads after, so a step that ends by pressing this button needs no
        // CloseBox.
        cmd_OK.Click = [this] { g_events.push_back("OK"); Unload(*this); };
        cmd_OTHER.Click = [] { g_events.push_back("OTHER"); };
        rdi_ONE.Click = [] { g_events.push_back("ONE"); };
        rdi_TWO.Click = [] { g_events.push_back("TWO"); };
        // The key comes by reference, so the handler can alter what the box receives: 0 swallows
        // it, another value replaces it. The event is recorded before the change, so g_events
        // holds the key as it arrived.
        txt_A.KeyPress = [](std::int16_t& key) {
            g_events.push_back("key " + std::to_string(key));
            if (key == 'x')
                key = 0;
            else if (key == 'u')
                key = 'U';
        };
    }

    CommandButton cmd_OK{*this, "cmd_OK"};
    CommandButton cmd_OTHER{*this, "cmd_OTHER"};
    TextBox txt_A{*this, "txt_A"};
    Frame Frame1{*this, "Frame1"};
    OptionButton rdi_ONE{*this, "rdi_ONE"};
    OptionButton rdi_TWO{*this, "rdi_TWO"};

    // Counts of the two form events, public so that a step can compare them before and after
    // something it does.
    int activations = 0;
    int unloads = 0;

private:
    void Form_Activate() override { ++activations; }
    void Form_Unload(std::int16_t&) override { ++unloads; }

    static constexpr FormSpec kWindow = {.name = "frm_TEST", .caption = "Test", .width = 3000, .height = 2000};
    // The number after position and size is the tab index and differs from the row order on
    // purpose: rdi_TWO 0, txt_A 1, cmd_OTHER 2, cmd_OK 3, Frame1 4, rdi_ONE 5. Many expectations
    // below follow from these numbers, from the selected rdi_TWO and from cmd_OK being the default
    // button. Frame1 must stand before the two option buttons that name it as their container.
    static constexpr ControlRow kLayout[] = {
        {ControlKind::CommandButton, "cmd_OK", "&OK", 0, 0, 900, 300, 3, {.Default = true}},
        {ControlKind::CommandButton, "cmd_OTHER", "O&ther", 0, 400, 900, 300, 2},
        {ControlKind::TextBox, "txt_A", "", 0, 800, 900, 300, 1, {.MaxLength = 3}},
        {ControlKind::Frame, "Frame1", "Group", 1000, 0, 1500, 900, 4},
        {ControlKind::OptionButton, "rdi_ONE", "One", 60, 200, 900, 250, 5, {.Container = "Frame1"}},
        {ControlKind::OptionButton, "rdi_TWO", "Two", 60, 500, 900, 250, 0,
         {.Value = true, .Container = "Frame1"}},
    };
};

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    // GoogleTest builds a new fixture for each test, so queued steps and recorded boxes do not
    // carry over from one test to the next.
    Script script;
};

// Runs `act` on a frm_TEST shown modally from inside a handler, as the
// program's windows are.
void ShowTestForm(Script& script, std::function<void(frm_TEST&)> act)
{
    // The step has to be queued before the window is shown: ShowModal does not come back until the
    // window is closed, and a window that finds no matching step fails the script.
    script.window<frm_TEST>(std::move(act));
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
    });
}

TEST_F(ToolkitTest, FocusStartsOnTheSetOptionAndFollowsTheTabOrder)
{
    ShowTestForm(script, [](frm_TEST& form) {
        EXPECT_EQ(form.focused(), &form.rdi_TWO);
        std::vector<std::string> order;
        for (Control* c : form.tabOrder())
            order.push_back(c->name());
        // Sorted by tab index. Frame1 (4) is not in the list, and neither is rdi_ONE (5), the
        // unselected button of its group.
        EXPECT_EQ(order, (std::vector<std::string>{"rdi_TWO", "txt_A", "cmd_OTHER", "cmd_OK"}));
        Click(form.cmd_OK);
    });
}

TEST_F(ToolkitTest, EnterPressesTheFocusedButtonElseTheDefaultOne)
{
    ShowTestForm(script, [](frm_TEST& form) {
        // The click also moves the focus to cmd_OTHER, so the Enter that follows presses the same
        // button a second time although cmd_OK is the default one.
        Click(form.cmd_OTHER);
        Press(form, kKeyReturn);
        EXPECT_EQ(g_events, (std::vector<std::string>{"OTHER", "OTHER"}));
        form.txt_A.setFocus();
        Press(form, kKeyReturn); // the default button: the box hears nothing
        EXPECT_EQ(g_events.back(), "OK");
    });
    // Two OTHER and one OK. Had the box heard the second Enter as well, a "key 13" would make it
    // four.
    EXPECT_EQ(g_events.size(), 3u);
}

TEST_F(ToolkitTest, HiddenOrDisabledDefaultButtonLetsEnterReachTheBox)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setFocus();
        // Hiding and disabling are tried one after the other, with the button made visible again
        // in between, so that each is shown to be enough by itself. The focus stays in txt_A,
        // which therefore records one "key 13" for each Enter.
        form.cmd_OK.setVisible(false);
        Press(form, kKeyReturn);
        form.cmd_OK.setVisible(true);
        form.cmd_OK.setEnabled(false);
        Press(form, kKeyReturn);
        Click(form.cmd_OK); // a disabled button cannot be pressed
        EXPECT_EQ(g_events, (std::vector<std::string>{"key 13", "key 13"}));
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, EscWithoutCancelButtonOnlyReachesTheBox)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setFocus();
        // No row of the layout sets Cancel, so Esc presses nothing and the form stays loaded until
        // CloseBox.
        Press(form, kKeyEscape);
        EXPECT_TRUE(form.isLoaded());
        EXPECT_EQ(g_events, std::vector<std::string>{"key 27"});
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, KeyPressCanSwallowOrChangeTheKeyAndMaxLengthHolds)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setFocus();
        // Traced by key: a is kept, x is set to 0 and dropped, u becomes U, v takes the third and
        // last place of MaxLength 3, and w finds no room. A swallowed key uses up no place.
        Type(form, "axuvw");
        EXPECT_EQ(form.txt_A.text(), "aUv");
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, AccessKeyPressesItsButton)
{
    ShowTestForm(script, [](frm_TEST& form) {
        // The letter after the ampersand in "O&ther" is the access key. The z that follows belongs
        // to no caption, so it adds no event and leaves the focus on cmd_OTHER.
        Alt(form, 't');
        Alt(form, 'z');
        EXPECT_EQ(g_events, std::vector<std::string>{"OTHER"});
        EXPECT_EQ(form.focused(), &form.cmd_OTHER);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, OptionGroupKeepsOneChoiceOrNone)
{
    ShowTestForm(script, [](frm_TEST& form) {
        Click(form.rdi_ONE);
        EXPECT_TRUE(form.rdi_ONE.value());
        EXPECT_FALSE(form.rdi_TWO.value());
        EXPECT_EQ(form.focused(), &form.rdi_ONE);
        // Clearing the selected button from code does not select the other one, so a group may be
        // left with no choice at all.
        form.rdi_ONE.setValue(false);
        EXPECT_FALSE(form.rdi_ONE.value());
        EXPECT_FALSE(form.rdi_TWO.value());
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, TabEntersAnOptionGroupOnlyAtItsSelectedButton)
{
    ShowTestForm(script, [](frm_TEST& form) {
        // Presses Tab the given number of times and lists where the focus stood after each press.
        // The focus carries over between calls, so each expectation below starts where the one
        // before it ended.
        const auto tabs = [&form](bool backwards, int count) {
            std::vector<std::string> visited;
            for (int i = 0; i < count; ++i) {
                Tab(form, backwards);
                visited.push_back(form.focused()->name());
            }
            return visited;
        };
        // rdi_TWO, selected, has tab index 0; rdi_ONE is never visited.
        EXPECT_EQ(tabs(false, 5), (std::vector<std::string>{"txt_A", "cmd_OTHER", "cmd_OK", "rdi_TWO", "txt_A"}));
        // Starts on txt_A (1), where the five forward steps ended: back to rdi_TWO (0), then round
        // to the end of the order, cmd_OK (3).
        EXPECT_EQ(tabs(true, 2), (std::vector<std::string>{"rdi_TWO", "cmd_OK"}));
        Click(form.rdi_ONE); // now the group's stop, at tab index 5
        // The group's stop has moved from index 0 to index 5, so Tab from rdi_ONE wraps straight
        // to txt_A and meets rdi_ONE again after cmd_OK.
        EXPECT_EQ(tabs(false, 4), (std::vector<std::string>{"txt_A", "cmd_OTHER", "cmd_OK", "rdi_ONE"}));
        EXPECT_EQ(tabs(true, 1), std::vector<std::string>{"cmd_OK"});
        // With none selected the group is still one stop, at its first button.
        form.rdi_ONE.setValue(false);
        form.cmd_OK.setFocus();
        EXPECT_EQ(tabs(false, 2), (std::vector<std::string>{"rdi_TWO", "txt_A"}));
        // The one event comes from the click. Neither tabbing onto an option button nor clearing
        // it from code raises Click.
        EXPECT_EQ(g_events, std::vector<std::string>{"ONE"});
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, ArrowsMoveTheSelectionRoundTheGroupRaisingClickOnce)
{
    ShowTestForm(script, [](frm_TEST& form) {
        ASSERT_EQ(form.focused(), &form.rdi_TWO);
        Arrow(form, ArrowKey::Down); // rdi_TWO is the first in tab order, rdi_ONE the next
        EXPECT_EQ(form.focused(), &form.rdi_ONE);
        EXPECT_TRUE(form.rdi_ONE.value());
        EXPECT_FALSE(form.rdi_TWO.value());
        EXPECT_EQ(g_events, std::vector<std::string>{"ONE"});
        Arrow(form, ArrowKey::Right); // round to the first
        Arrow(form, ArrowKey::Left);  // and back
        // With two buttons in the group either direction leads to the other one: Right went to
        // rdi_TWO, Left to rdi_ONE, and Up goes to rdi_TWO again.
        Arrow(form, ArrowKey::Up);
        EXPECT_EQ(g_events, (std::vector<std::string>{"ONE", "TWO", "ONE", "TWO"}));
        EXPECT_EQ(form.focused(), &form.rdi_TWO);
        // A disabled neighbour is passed over; outside a group the arrows do nothing.
        form.rdi_ONE.setEnabled(false);
        Arrow(form, ArrowKey::Down);
        // With rdi_ONE disabled there is no other place to go, so rdi_TWO keeps the selection and
        // raises no second Click; the count of four below would show one.
        EXPECT_TRUE(form.rdi_TWO.value());
        form.txt_A.setFocus();
        Arrow(form, ArrowKey::Down);
        EXPECT_EQ(form.focused(), &form.txt_A);
        EXPECT_EQ(g_events.size(), 4u);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, AnOptionClickOrArrowThatFailsIsShownAndEndsTheProgram)
{
    script.window<frm_TEST>([](frm_TEST& form) {
        // Replaces the handler set by the constructor. The arrow moves from rdi_TWO to rdi_ONE,
        // which selects it and so runs this Click.
        form.rdi_ONE.Click = [] { throw Error(ErrorCode::PictureNotFound, "201"); };
        Arrow(form, ArrowKey::Down);
    });
    // Queued after the window, since the error box opens while the window is up. The window step
    // has no CloseBox because the error ends the program, with exit status 1.
    script.message();
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "Picture not found: 201");
    EXPECT_EQ(desktop().exitStatus(), 1);
}

// Tells how often the model moved the focus on its own.
struct FocusView : FormView {
    int moves = 0;
    void refresh() override {}
    void focusChanged() override { ++moves; }
};

TEST_F(ToolkitTest, FocusLeavesAControlHiddenOrDisabledForTheNextInTabOrder)
{
    ShowTestForm(script, [](frm_TEST& form) {
        FocusView view;
        form.attachView(&view);
        form.txt_A.setFocus();
        // The focus moves on by tab index: from txt_A (1) to cmd_OTHER (2), then to cmd_OK (3)
        // when that one is disabled too.
        form.txt_A.setVisible(false);
        EXPECT_EQ(form.focused(), &form.cmd_OTHER);
        form.cmd_OTHER.setEnabled(false);
        EXPECT_EQ(form.focused(), &form.cmd_OK);
        form.Frame1.setEnabled(false); // holds none of it: the focus stays
        EXPECT_EQ(form.focused(), &form.cmd_OK);
        form.Frame1.setEnabled(true);
        form.cmd_OK.setVisible(false); // round to the start of the order
        EXPECT_EQ(form.focused(), &form.rdi_TWO);
        form.Frame1.setVisible(false); // the frame goes, and with it the last place
        EXPECT_EQ(form.focused(), nullptr);
        // The five are txt_A, cmd_OTHER, cmd_OK, rdi_TWO and finally no control. Disabling and
        // enabling Frame1 while the focus was outside it added none.
        EXPECT_EQ(view.moves, 5); // the setFocus and every move
        // The view is a local of this step while the form lives on after it, so it is taken off
        // before the step ends.
        form.attachView(nullptr);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, TheModelRefusesAFocusItsRuleForbids)
{
    ShowTestForm(script, [](frm_TEST& form) {
        FocusView view;
        form.attachView(&view);
        form.setFocusFromView(&form.txt_A);
        EXPECT_EQ(form.focused(), &form.txt_A);
        EXPECT_EQ(view.moves, 0); // no echo of the user's own move
        // A refused move throws nothing: the model keeps its own focus and calls focusChanged, so
        // that the view can follow it back to txt_A.
        form.setFocusFromView(&form.rdi_ONE); // unselected, while rdi_TWO is selected
        EXPECT_EQ(form.focused(), &form.txt_A);
        EXPECT_EQ(view.moves, 1); // the view is told to put it back
        form.cmd_OK.setEnabled(false);
        form.setFocusFromView(&form.cmd_OK);
        EXPECT_EQ(form.focused(), &form.txt_A);
        form.attachView(nullptr);
        Click(form.rdi_ONE); // a click selects it and then gives it the focus
        EXPECT_EQ(form.focused(), &form.rdi_ONE);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, DefaultAndCancelMoveAtRunTime)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setFocus();
        // A form has one default button at most, so setting it here takes the role from cmd_OK.
        // Cancel works the same way further down.
        form.cmd_OTHER.setDefault(true);
        EXPECT_FALSE(form.cmd_OK.isDefault());
        EXPECT_EQ(form.defaultButton(), &form.cmd_OTHER);
        Press(form, kKeyReturn);
        form.cmd_OTHER.setCancel(true);
        Press(form, kKeyEscape);
        EXPECT_EQ(g_events, (std::vector<std::string>{"OTHER", "OTHER"}));
        // Giving up the role does not hand it back to cmd_OK; the form is left with no default
        // button.
        form.cmd_OTHER.setDefault(false);
        EXPECT_EQ(form.defaultButton(), nullptr);
        Press(form, kKeyReturn); // no default button: the box hears it
        EXPECT_EQ(g_events.back(), "key 13");
        form.cmd_OK.setCancel(true);
        EXPECT_FALSE(form.cmd_OTHER.isCancel());
        // Esc now presses cmd_OK, whose handler unloads the form, so this step needs no CloseBox.
        Press(form, kKeyEscape);
    });
    EXPECT_EQ(g_events.back(), "OK");
}

TEST_F(ToolkitTest, AMessageStepLooksAtTheProgramWhileTheBoxIsUp)
{
    std::int16_t answer = 0;
    script.window<frm_TEST>([&answer](frm_TEST& form) {
        // The text is "abc" just while MsgBox waits for its answer. The message step runs in that
        // gap, which is how it can see a state that is gone again once Click returns.
        form.cmd_OTHER.Click = [&form, &answer] {
            form.txt_A.setText("abc");
            answer = MsgBox("Try again", MsgButtons::OkCancel);
            form.txt_A.setText("");
        };
        Click(form.cmd_OTHER);
        EXPECT_EQ(form.txt_A.text(), "");
        CloseBox(form);
    });
    // Shows that the message step ran at all. Without it, a step that was never called would leave
    // its expectations unchecked and the test would still pass.
    bool looked = false;
    script.message(kMsgCancel, [this, &looked] {
        // The last of the shown forms is the window under the box. The cast to a reference throws
        // if that is a window of another type.
        const auto& form = dynamic_cast<frm_TEST&>(*desktop().shownForms().back());
        EXPECT_EQ(form.txt_A.text(), "abc");
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, "Try again");
        looked = true;
    });
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
    });
    EXPECT_TRUE(looked);
    EXPECT_EQ(answer, kMsgCancel);
}

// A single-line box and a multi-line one, never shown.
class frm_LINES : public Form {
public:
    frm_LINES() : Form(kWindow) { applyLayout(kLayout); }
    TextBox txt_LINE{*this, "txt_LINE"};
    TextBox txt_NOTES{*this, "txt_NOTES"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_LINES", .caption = "Lines", .width = 3000, .height = 2000};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::TextBox, "txt_LINE", "", 0, 0, 2000, 300, 0},
        {ControlKind::TextBox, "txt_NOTES", "", 0, 400, 2000, 900, 1, {.MultiLine = true}},
    };
};

// Whoever sets it, the program or the user, a single-line box and the input
// box's answer hold one line; a multi-line box holds the text as it is.
TEST_F(ToolkitTest, ASingleLineBoxEndsATextAtItsFirstLineBreakAndBlanksOtherControls)
{
    // The bytes stand for one character each. The DEL case is split into several literals because
    // a hex escape takes in all the hex digits that follow: "\x7Fb" would be read as a single
    // escape. A control character that ends no line becomes one blank, so "Ann\tLee\x01!" turns
    // into "Ann Lee !".
    const struct {
        const char* what;
        std::string given, kept;
    } cases[] = {
        {"LF", "Ann\nLee", "Ann"},
        {"CR LF", "Ann\r\nLee", "Ann"},
        {"a lone CR at the end", "/home/ann/morvallo\r", "/home/ann/morvallo"},
        {"a break first", "\nAnn", ""},
        {"a tab and another C0 control", "Ann\tLee\x01!", "Ann Lee !"},
        {"DEL and C1 controls; a no-break space and a letter stay", "a\x7F" "b\x85" "c\x9F" "d\xA0\xEB",
         "a b c d\xA0\xEB"},
    };
    frm_LINES form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.txt_LINE.setText(c.given);
        EXPECT_EQ(form.txt_LINE.text(), c.kept);
        // The same text again by the user's path, as both setters must cut and blank alike.
        form.txt_LINE.setTextFromView(c.given);
        EXPECT_EQ(form.txt_LINE.text(), c.kept);
        form.txt_NOTES.setText(c.given);
        EXPECT_EQ(form.txt_NOTES.text(), c.given);
        form.txt_NOTES.setTextFromView(c.given);
        EXPECT_EQ(form.txt_NOTES.text(), c.given);
        // The answer is queued before InputBox asks for it. It obeys the rule of the single-line
        // box, so "Ann\nLee" comes back as "Ann".
        script.input(c.given);
        EXPECT_EQ(InputBox("A folder?", "Enter Directory"), c.kept);
    }
}

// A window built from the layout a test gives it.
class frm_ORDER : public Form {
public:
    // Takes the rows as an argument so that a test can pass a wrong order; the constructor then
    // throws and no form comes to exist.
    explicit frm_ORDER(std::span<const ControlRow> rows) : Form(kWindow) { applyLayout(rows); }
    Frame Frame1{*this, "Frame1"};
    OptionButton rdi_A{*this, "rdi_A"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_ORDER", .caption = "Order", .width = 3000, .height = 2000};
};

TEST(LayoutOrder, AFrameAfterWhatItHoldsFailsAtLoadNamingBoth)
{
    static constexpr ControlRow kFrameLast[] = {
        {ControlKind::OptionButton, "rdi_A", "A", 60, 200, 900, 250, 0, {.Container = "Frame1"}},
        {ControlKind::Frame, "Frame1", "Group", 0, 0, 1500, 900, 1},
    };
    // A frame that names itself as its container is not yet placed when its own row is read, so
    // the message gives Frame1 on both sides.
    static constexpr ControlRow kFrameInItself[] = {
        {ControlKind::Frame, "Frame1", "Group", 0, 0, 1500, 900, 1, {.Container = "Frame1"}},
        {ControlKind::OptionButton, "rdi_A", "A", 60, 200, 900, 250, 0, {.Container = "Frame1"}},
    };
    static constexpr ControlRow kFrameFirst[] = {
        {ControlKind::Frame, "Frame1", "Group", 0, 0, 1500, 900, 1},
        {ControlKind::OptionButton, "rdi_A", "A", 60, 200, 900, 250, 0, {.Container = "Frame1"}},
    };
    const struct {
        std::span<const ControlRow> rows;
        const char* message; // empty: the window loads
    } cases[] = {
        {kFrameLast, "Internal error: frm_ORDER: frame Frame1 comes after rdi_A, which it holds, in the layout"},
        {kFrameInItself, "Internal error: frm_ORDER: frame Frame1 comes after Frame1, which it holds, in the layout"},
        {kFrameFirst, ""},
    };
    for (const auto& c : cases) {
        // Both outcomes are checked against the same field: a window that loads although a message
        // was expected fails in the try block, and an error where none was expected fails in the
        // handler.
        try {
            frm_ORDER form(c.rows);
            EXPECT_STREQ(c.message, "");
            EXPECT_EQ(form.rdi_A.container(), &form.Frame1);
        } catch (const Error& error) {
            EXPECT_EQ(error.code(), ErrorCode::Internal);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// A box of the worksheet's kind: scaled in points, sized to its picture.
class frm_SCALE : public Form {
public:
    explicit frm_SCALE(bool border) : Form(kWindow)
    {
        // Built at run time, unlike the constant tables of the other windows, because Border
        // depends on the argument.
        const ControlRow rows[] = {
            {ControlKind::PictureBox, "pic_MAIN", "", 30, -15, 15390, 10995, -1,
             {.Border = border, .AutoSize = true, .Picture = "worksheet", .Scale = ScaleMode::Points}},
        };
        applyLayout(rows);
    }
    PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_SCALE", .caption = "Form1", .width = 6690, .height = 4125};
};

TEST_F(ToolkitTest, EachPictureBoxHasItsOwnFractionalScale)
{
    for (const bool border : {false, true}) {
        frm_SCALE form(border);
        PictureBox& box = form.pic_MAIN;
        // The layout asks for 15390 twips, which is 1026 pixels at 15 twips each, but AutoSize
        // makes the inside 1022 pixels, or 1022 * 15 / 20 = 766.5 points. The result is the same
        // with and without a border. Halves and quarters are exact in binary, so plain equality
        // will do.
        EXPECT_EQ(box.scaleWidth(), 766.5) << border; // 1,022 pixels
        EXPECT_EQ(box.scaleHeight(), 546.75) << border; // 729 pixels
        EXPECT_EQ(form.scaleWidth(), 6690.0); // the window keeps its own unit
        const struct {
            ScaleMode mode;
            double width;
        } units[] = {{ScaleMode::Pixels, 1022}, {ScaleMode::Twips, 15330}, {ScaleMode::Points, 766.5}};
        for (const auto& unit : units) {
            // Changing the unit changes the number and not the size: 1022 pixels, 15330 twips and
            // 766.5 points are one width.
            box.setScaleMode(unit.mode);
            EXPECT_EQ(box.scaleWidth(), unit.width);
        }
    }
}

TEST(FormScale, AWindowsScaleIsFractional)
{
    const struct {
        ScaleMode mode;
        double width, height;
    } cases[] = {{ScaleMode::Points, 334.5, 206.25}, {ScaleMode::Pixels, 446, 275}, {ScaleMode::Twips, 6690, 4125}};
    // With 20 twips to a point and 15 to a pixel, 6690 twips are 334.5 points or 446 pixels, and
    // 4125 twips are 206.25 points or 275 pixels.
    for (const auto& c : cases) {
        Form form({.name = "frm_UNIT", .caption = "", .width = 6690, .height = 4125, .scale = c.mode});
        EXPECT_EQ(form.scaleWidth(), c.width);
        EXPECT_EQ(form.scaleHeight(), c.height);
    }
}

// A window the program keeps loaded but never shows.
class frm_HOLDER : public Form {
public:
    frm_HOLDER() : Form(kWindow)
    {
        applyLayout(kLayout);
        // Counted after the layout has been applied: if that throws, the destructor does not run
        // and the count must not have risen.
        ++live;
    }
    ~frm_HOLDER() override { --live; }
    PictureBox pic_MAIN{*this, "pic_MAIN"};
    static inline int live = 0;

private:
    static constexpr FormSpec kWindow = {.name = "frm_HOLDER", .caption = "Form1", .width = 6690, .height = 4125};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::PictureBox, "pic_MAIN", "", 30, -15, 15390, 10995, -1,
         {.AutoSize = true, .Picture = "worksheet", .Scale = ScaleMode::Points}},
    };
};

// A main window whose button uses the holder and whose other button ends the program.
class frm_HOST : public Form {
public:
    frm_HOST() : Form(kWindow)
    {
        applyLayout(kLayout);
        // The first use loads the holder and later ones find the same object. std::to_string
        // writes six decimals, hence "766.500000" in the events.
        cmd_USE.Click = [] { g_events.push_back(std::to_string(HiddenForm<frm_HOLDER>().pic_MAIN.scaleWidth())); };
        cmd_END.Click = [] { End(); };
    }
    static void Form_Initialize() {}
    CommandButton cmd_USE{*this, "cmd_USE"};
    CommandButton cmd_END{*this, "cmd_END"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_HOST", .caption = "Host", .width = 3000, .height = 2000};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::CommandButton, "cmd_USE", "&Use", 0, 0, 900, 300, 0},
        {ControlKind::CommandButton, "cmd_END", "&End", 0, 400, 900, 300, 1},
    };
};

TEST(HiddenHolder, IsLoadedOnceNeverShownAndGoesWithTheMainLoop)
{
    const struct {
        const char* end;
        void (*close)(frm_HOST&);
    } ways[] = {
        {"close box", [](frm_HOST& host) { CloseBox(host); }},
        {"End", [](frm_HOST& host) { Click(host.cmd_END); }},
    };
    for (const auto& way : ways) {
        // A new Script for each way of ending, made inside the loop, so the second pass starts
        // with no steps or records of the first.
        Script run;
        g_events.clear();
        run.mainWindow<frm_HOST>([&way](frm_HOST& host) {
            Click(host.cmd_USE);
            Click(host.cmd_USE);
            EXPECT_EQ(frm_HOLDER::live, 1) << way.end;
            EXPECT_FALSE(HiddenForm<frm_HOLDER>().isShown());
            EXPECT_EQ(desktop().shownForms(), std::vector<Form*>{&host});
            way.close(host);
        });
        EXPECT_EQ(run.run<frm_HOST>(), 0);
        // Checked while the Script still exists, so it is the end of the main loop that destroyed
        // the holder.
        EXPECT_EQ(frm_HOLDER::live, 0) << way.end;
        EXPECT_EQ(g_events, (std::vector<std::string>{"766.500000", "766.500000"}));
        EXPECT_EQ(run.opened(), std::vector<std::string>{"frm_HOST"});
    }
}

TEST_F(ToolkitTest, AHiddenHolderIsResetBetweenScriptsAndReloadedAfterAnUnload)
{
    desktop().dispatch([] {
        frm_HOLDER& holder = HiddenForm<frm_HOLDER>();
        holder.pic_MAIN.setScaleMode(ScaleMode::Pixels);
        EXPECT_EQ(&HiddenForm<frm_HOLDER>(), &holder);
        Unload(holder);
        // The layout's Points and not the Pixels set above, so this is a new object. The old
        // reference must not be used after Unload; HiddenForm has to be asked again.
        EXPECT_EQ(HiddenForm<frm_HOLDER>().pic_MAIN.scaleMode(), ScaleMode::Points); // a fresh load
    });
    // One is left after two loads, so Unload destroyed the first. The end of a dispatch does not
    // remove a holder, but the making of the next Script does.
    EXPECT_EQ(frm_HOLDER::live, 1);
    {
        Script next;
        EXPECT_EQ(frm_HOLDER::live, 0);
    }
}

TEST_F(ToolkitTest, ActivateRunsOnShowAndAfterAWindowOverItCloses)
{
    script.window<frm_TEST>([](frm_TEST& outer) {
        EXPECT_EQ(outer.activations, 1);
        MsgBox("hello");
        EXPECT_EQ(outer.activations, 1); // a message box is no window of the program
        desktop().dispatch([] {
            frm_TEST inner;
            ShowModal(inner);
        });
        EXPECT_EQ(outer.activations, 2);
        CloseBox(outer);
    });
    // Queued in the order of opening: the outer window's step calls MsgBox first and shows the
    // inner window after it.
    script.message();
    script.window<frm_TEST>([](frm_TEST& inner) {
        EXPECT_EQ(desktop().shownForms().size(), 2u);
        CloseBox(inner);
    });
    desktop().dispatch([] {
        frm_TEST outer;
        ShowModal(outer);
    });
    EXPECT_TRUE(script.finished());
}

TEST_F(ToolkitTest, CloseBoxRunsUnloadAndEndRunsNoHandler)
{
    // Starts at -1 so that the 0 expected below proves that the step got past the click and that
    // Form_Unload had not run by then.
    int unloads = -1;
    script.window<frm_TEST>([&](frm_TEST& form) {
        form.cmd_OTHER.Click = [] { End(3); };
        Click(form.cmd_OTHER);
        unloads = form.unloads;
    });
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
        // End must leave this function from inside ShowModal. The dispatch itself does return, as
        // the checks after it need.
        ADD_FAILURE() << "code ran on after End";
    });
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(desktop().ending());
    EXPECT_EQ(desktop().exitStatus(), 3);
}

TEST_F(ToolkitTest, AnErrorInAHandlerIsShownAndEndsTheProgram)
{
    script.window<frm_TEST>([](frm_TEST& form) {
        form.cmd_OTHER.Click = [] { throw Error(ErrorCode::FileNotFound, "intro1.txt"); };
        Click(form.cmd_OTHER);
        Click(form.cmd_OK); // no handler runs once the program is ending
    });
    script.message();
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "File not found: intro1.txt");
    EXPECT_EQ(script.boxes()[0].title, "Morvallo");
    EXPECT_EQ(desktop().exitStatus(), 1);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(ToolkitTest, SettingTheFocusWhereItCannotGoIsAnError)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setVisible(false);
        // A call from the program raises an error, whereas setFocusFromView refuses without
        // throwing.
        EXPECT_THROW(form.txt_A.setFocus(), Error);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, UnexpectedWindowFailsTheScriptAtOnce)
{
    script.message();
    // A window opens where a message box is due. ScriptFailure passes out of dispatch to the test,
    // unlike an Error, which dispatch shows in a box and turns into an exit status.
    EXPECT_THROW(desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
    }),
                 ScriptFailure);
}

TEST(Clock, DateAndTimeAreTheSystemsShortForms)
{
    const std::string date = CurrentDate();
    const std::string time = CurrentTime();
    EXPECT_NE(date.find_first_of("0123456789"), std::string::npos) << date;
    EXPECT_NE(time.find(':'), std::string::npos) << time;
}

TEST(Random, SameSequenceEveryRunWithinZeroAndOne)
{
    ResetRnd();
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(Rnd());
        ASSERT_GE(first.back(), 0.0f);
        ASSERT_LT(first.back(), 1.0f);
    }
    ResetRnd();
    // Compares exactly: after a reset the same 1000 values must come back bit for bit, not nearly.
    for (float value : first)
        ASSERT_EQ(Rnd(), value);
    // A generator stuck on one value would pass all the checks above.
    EXPECT_NE(first[0], first[1]);
}

} // namespace
