/*
 * Runs the program's main window from logon to exit under a script and checks its menus, title,
 * logo and ways of closing. The logon is scripted in SetUp, a test adds handlers for the windows
 * it expects, and run() adds the exit and starts the program. Those steps must be in place before
 * the start, since the windows open and close inside that one call, which returns the exit status.
 */
#include "shared/Module.h"
#include "app/frm_ABOUT.h"
#include "app/frm_LOGON.h"
#include "app/frm_MAIN.h"
#include "script/Script.h"
#include "script/Steps.h"
#include "script/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tk::WindowState;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copySampleData();
        // Only scripts the logon; the logon window opens later, when the program runs. The name
        // typed as "ada" appears as "Ada" in the title.
        LogOn(script, "ada");
    }

    // A turn of the main loop, then File > Exit.
    int run(std::function<void(frm_MAIN&)> act)
    {
        // The order counts: the test's own turn has to be queued before the exit, which ends the
        // program.
        script.mainWindow<frm_MAIN>(std::move(act));
        ExitFromMenu(script);
        return script.run<frm_MAIN>();
    }

    TempFolder folder;
    Script script;
};

TEST_F(MainWindowTest, MenuTreeHasEveryItemWithItsCaptionAndCommand)
{
    // Runs: a command of its own, whose windows are tested with them; None,
    // a leaf that does nothing, which no item may be.
    enum Command { Opens, None, Ends, ShowsAbout, Runs };
    struct Item {
        std::string name, caption, parent;
        Command command;
    };
    const std::vector<Item> expected = {
        {"mnu_FILE", "&File", "", Opens},
        {"mnu_FILE_EXIT", "E&xit", "mnu_FILE", Ends},
        {"mnu_LESSON", "&Lesson", "", Opens},
        {"mnu_LESSON_INTRO", "&Introduction", "mnu_LESSON", Runs},
        {"mnu_LESSON_ALPHABET", "&Alphabet", "mnu_LESSON", Opens},
        {"mnu_LESSONS_ALPHABET_CHART", "&Chart", "mnu_LESSON_ALPHABET", Runs},
        {"mnu_LESSONS_ALPHABET_REVIEW", "&Review", "mnu_LESSON_ALPHABET", Runs},
        {"mnu_LESSONS_ALPHABET_QUIZ", "&Quiz", "mnu_LESSON_ALPHABET", Runs},
        {"mnu_LESSON_PHONETICS", "&Phonetics", "mnu_LESSON", Opens},
        {"mnu_LESSON_CHART", "&Lesson", "mnu_LESSON_PHONETICS", Runs},
        {"mnu_LESSON_PHONETICS_REVIEW", "&Review", "mnu_LESSON_PHONETICS", Runs},
        {"mnu_PRINT", "&Print", "", Opens},
        {"mnu_PRINT_ALL", "&Writing Worksheet", "mnu_PRINT", Runs},
        {"mnu_SCORES", "&Scores", "", Opens},
        {"mnu_SCORES_ALPHA", "&Alphabet Quiz", "mnu_SCORES", Runs},
        {"mnu_HELP", "&Help", "", Opens},
        {"mnu_HELP_ABOUT", "&About", "mnu_HELP", ShowsAbout},
    };
    std::vector<Item> actual;
    // Built directly, with no logon and no main loop, since only the menu tree is looked at.
    frm_MAIN main;
    // A std::function, because a lambda can't call itself by name through auto; it captures the
    // variable by reference to do so.
    std::function<void(const tk::MenuItem&)> walk = [&](const tk::MenuItem& item) {
        // The first match wins. Exit and About are told by address, as they have handlers too and
        // would otherwise count as Runs.
        const Command command = !item.items().empty()              ? Opens
                                : &item == &main.mnu_FILE_EXIT     ? Ends
                                : &item == &main.mnu_HELP_ABOUT    ? ShowsAbout
                                : item.Click                       ? Runs
                                                                   : None;
        // Catches what the choice above lets through: a heading with a handler of its own, or Exit
        // or About without one.
        EXPECT_EQ(static_cast<bool>(item.Click), command != Opens && command != None) << item.name();
        EXPECT_TRUE(item.visible() && item.enabled()) << item.name();
        // An item is noted before its children, so the expected list has to be in the order in
        // which the menus read.
        actual.push_back({item.name(), item.caption(), item.parentMenu() ? item.parentMenu()->name() : "", command});
        for (const tk::MenuItem* child : item.items())
            walk(*child);
    };
    for (const tk::MenuItem* heading : main.menuBar())
        walk(*heading);
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].caption, expected[i].caption) << expected[i].name;
        EXPECT_EQ(actual[i].parent, expected[i].parent) << expected[i].name;
        EXPECT_EQ(actual[i].command, expected[i].command) << expected[i].name;
    }
}

TEST_F(MainWindowTest, TitleIsSetAgainWhenTheAboutBoxCloses)
{
    std::string title;
    script.mainWindow<frm_MAIN>([&](frm_MAIN& main) {
        EXPECT_EQ(main.caption(), "The Morvallo - Ada");
        // Spoils the title, so that finding it right afterwards proves it was set again and not
        // merely left alone.
        main.setCaption("changed");
        // Comes back only after the About box has closed, so the title read next is the one set
        // afterwards.
        ChooseMenu(main.mnu_HELP_ABOUT);
        title = main.caption();
        main.setCaption("changed");
        ChooseMenu(main.mnu_HELP_ABOUT);
        EXPECT_EQ(main.caption(), "The Morvallo - Ada");
    });
    // The first About box ignores Esc and is closed with Enter, the second with its close box; the
    // title must return both ways.
    script.window<frm_ABOUT>([](frm_ABOUT& about) {
        EXPECT_EQ(about.focused(), &about.cdm_OK);
        Press(about, tk::kKeyEscape);
        EXPECT_TRUE(about.isLoaded());
        Press(about, tk::kKeyReturn);
    });
    script.window<frm_ABOUT>([](frm_ABOUT& about) { CloseBox(about); });
    // Adds a main window turn that does nothing after the one queued above, then the exit.
    EXPECT_EQ(run([](frm_MAIN&) {}), 0);
    EXPECT_EQ(title, "The Morvallo - Ada");
    EXPECT_EQ(script.opened(), (std::vector<std::string>{"frm_LOGON", "frm_MAIN", "frm_ABOUT", "frm_ABOUT"}));
}

TEST_F(MainWindowTest, LogoIsStretchedOverTheInnerAreaInEveryState)
{
    EXPECT_EQ(run([](frm_MAIN& main) {
        const auto size = [&main] { return std::pair(main.pic_MAIN.width(), main.pic_MAIN.height()); };
        EXPECT_EQ(main.windowState(), WindowState::Maximized);
        EXPECT_EQ(size(), std::pair(Script::kScreenWidth, Script::kScreenHeight));
        SetWindowState(main, WindowState::Normal);
        EXPECT_EQ(size(), std::pair(5265, 4515));
        EXPECT_EQ(main.pic_MAIN.top(), -15);
        SetWindowState(main, WindowState::Minimized);
        // With no inner area left, the size must be zero.
        EXPECT_EQ(size(), std::pair(0, 0));
        // Coming back from zero shows that the size is taken from the window anew and not scaled
        // from the last one.
        SetWindowState(main, WindowState::Maximized);
        EXPECT_EQ(size(), std::pair(Script::kScreenWidth, Script::kScreenHeight));
    }), 0);
}

// A window loaded and never shown, like the worksheet holder.
class frm_HIDDEN : public tk::Form {
public:
    frm_HIDDEN() : Form({.name = "frm_HIDDEN", .caption = "Form1", .width = 600, .height = 600, .icon = false}) {}
    // Shared by all instances, so a test must set it to zero before it counts.
    static inline int unloads = 0;

private:
    void Form_Unload(std::int16_t&) override { ++unloads; }
};

TEST_F(MainWindowTest, ExitAndTheCloseBoxEndTheProgramWithNoHandlerRun)
{
    frm_HIDDEN::unloads = 0;
    // Created before the run, so that it is loaded when the program ends and an unload would be
    // counted.
    frm_HIDDEN hidden;
    EXPECT_EQ(run([](frm_MAIN&) {}), 0);
    EXPECT_EQ(frm_HIDDEN::unloads, 0);
    // The program's end leaves the window object loaded, which together with the count shows that
    // it was not closed on the way.
    EXPECT_TRUE(hidden.isLoaded());
    EXPECT_TRUE(script.finished());

    // The first script is used up, and SetUp scripted a logon for that one only, so this one needs
    // its own.
    Script again;
    LogOn(again, "ada");
    // The close box ends this run, so no exit from the menu is queued.
    again.mainWindow<frm_MAIN>([](frm_MAIN& main) { CloseBox(main); });
    EXPECT_EQ(again.run<frm_MAIN>(), 0);
    EXPECT_TRUE(again.finished());
}

} // namespace
