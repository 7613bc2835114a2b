#include "script/Script.h"
#include "toolkit/Clock.h"
#include "toolkit/Desktop.h"
#include "toolkit/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tk;

namespace {

std::vector<std::string> g_events;

// A dialog with every kind of control the key rules care about.
class frm_TEST : public Form {
public:
    frm_TEST() : Form(kWindow)
    {
        applyLayout(kLayout);
        cmd_OK.Click = [this] { g_events.push_back("OK"); Unload(*this); };
        cmd_OTHER.Click = [] { g_events.push_back("OTHER"); };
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

    int activations = 0;
    int unloads = 0;

private:
    void Form_Activate() override { ++activations; }
    void Form_Unload(std::int16_t&) override { ++unloads; }

    static constexpr FormSpec kWindow = {.name = "frm_TEST", .caption = "Test", .width = 3000, .height = 2000};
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
    Script script;
};

// Runs `act` on a frm_TEST shown modally from inside a handler, as the
// program's windows are.
void ShowTestForm(Script& script, std::function<void(frm_TEST&)> act)
{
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
        EXPECT_EQ(order, (std::vector<std::string>{"rdi_TWO", "txt_A", "cmd_OTHER", "cmd_OK"}));
        Click(form.cmd_OK);
    });
}

TEST_F(ToolkitTest, EnterPressesTheFocusedButtonElseTheDefaultOne)
{
    ShowTestForm(script, [](frm_TEST& form) {
        Click(form.cmd_OTHER);
        Press(form, kKeyReturn);
        EXPECT_EQ(g_events, (std::vector<std::string>{"OTHER", "OTHER"}));
        form.txt_A.setFocus();
        Press(form, kKeyReturn); // the default button: the box hears nothing
        EXPECT_EQ(g_events.back(), "OK");
    });
    EXPECT_EQ(g_events.size(), 3u);
}

TEST_F(ToolkitTest, HiddenOrDisabledDefaultButtonLetsEnterReachTheBox)
{
    ShowTestForm(script, [](frm_TEST& form) {
        form.txt_A.setFocus();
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
        Type(form, "axuvw");
        EXPECT_EQ(form.txt_A.text(), "aUv");
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, AccessKeyPressesItsButton)
{
    ShowTestForm(script, [](frm_TEST& form) {
        EXPECT_TRUE(form.accessKey('t'));
        EXPECT_FALSE(form.accessKey('z'));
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
        form.rdi_ONE.setValue(false);
        EXPECT_FALSE(form.rdi_ONE.value());
        EXPECT_FALSE(form.rdi_TWO.value());
        CloseBox(form);
    });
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
    int unloads = -1;
    script.window<frm_TEST>([&](frm_TEST& form) {
        form.cmd_OTHER.Click = [] { End(3); };
        Click(form.cmd_OTHER);
        unloads = form.unloads;
    });
    desktop().dispatch([] {
        frm_TEST form;
        ShowModal(form);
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
        EXPECT_THROW(form.txt_A.setFocus(), Error);
        CloseBox(form);
    });
}

TEST_F(ToolkitTest, UnexpectedWindowFailsTheScriptAtOnce)
{
    script.message();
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
    for (float value : first)
        ASSERT_EQ(Rnd(), value);
    EXPECT_NE(first[0], first[1]);
}

} // namespace
