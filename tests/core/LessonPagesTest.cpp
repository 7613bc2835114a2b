/*
 * Opens text pages and picture pages through their loaders, then checks what each window shows and
 * which value comes back. A test normally writes its page files, queues a handler for each window
 * it expects, and only then calls the loaders inside a dispatch, so the handlers run in the middle
 * of those calls, in the order queued. The buttons leave 0 for Quit, 1 for Back and 2 for Next in
 * g_Result, and the loader returns it. g_Result outlives a page, so some tests preset it to tell
 * an untouched value from a new one.
 */
#include "shared/Module.h"
#include "lessons/LessonPages.h"
#include "lessons/frm_GEN_CHR_MAP.h"
#include "lessons/frm_LESSON.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A text of exactly `length` bytes that a careless reader would change:
// leading blanks, a blank line, a tab, bytes above 127 and a final line end.
std::string PageText(std::size_t length)
{
    // These are 58 bytes. The space after \xFF is needed: a hexadecimal escape takes in as many
    // hex digits as follow, so the "a" of "and" would otherwise become part of it.
    const std::string head = "   Leading blanks.\r\n\r\n\tA tab, \xE9\xFF and a blank line above.\r\n";
    std::string text = head;
    // The letter depends on its offset, so text that is cut, shifted or repeated compares unequal.
    // The first filler byte, at offset 58, is 'g', since 58 % 26 is 6. Two bytes are left free for
    // the line end.
    while (text.size() + 2 < length)
        text += static_cast<char>('a' + text.size() % 26);
    // This changes the size only for lengths below 60, where it cuts the head short. The length
    // must be at least 2, because the subtraction is unsigned and would wrap to a huge size.
    text.resize(length - 2, 'z');
    return text + "\r\n";
}

// The folder is declared before the script, so it is created first and removed last, after the
// script is gone.
class LessonPagesTest : public ::testing::Test {
protected:
    // A loader called as a menu command would call it; its result is noted.
    void run(const std::function<PageResult()>& loader)
    {
        // The result is assigned only if the loader returns. A loader stopped by an error leaves
        // the old value in place.
        tk::desktop().dispatch([&] { returned = loader(); });
        EXPECT_TRUE(script.finished());
    }
    PageResult lessonPage(const std::string& file, std::int16_t back = kBackEnabled)
    {
        return ShowLessonPage("Caption A", file, back);
    }
    PageResult charSetPage(const std::string& file, std::int16_t picture = 157, std::int16_t back = kBackEnabled)
    {
        return ShowCharSetPage("Caption B", file, picture, back);
    }

    TempFolder folder;
    Script script;
    // No test expects -99, so a loader that never returned cannot pass a check of its result.
    PageResult returned = -99;
};

TEST_F(LessonPagesTest, TextPageShowsItsFileWholeWithBackAsFlaggedAndFocusOnNext)
{
    // 32,767 bytes is the largest page that loads; one byte more ends in an overflow, as the
    // failure cases below show.
    const std::string text = PageText(32767);
    folder.write("page.txt", text);
    // Only queued here. It runs once the loader opens the window, so the text it captures by
    // reference must live until run() is over.
    script.window<frm_LESSON>([&](frm_LESSON& f) {
        EXPECT_EQ(f.caption(), "Caption A");
        EXPECT_EQ(f.txt_LESSON.text(), text);
        EXPECT_TRUE(f.txt_LESSON.locked() && f.txt_LESSON.multiLine());
        EXPECT_EQ(f.txt_LESSON.scrollBars(), tk::ScrollBars::Vertical);
        EXPECT_EQ(f.txt_LESSON.backColor(), 0xFFFFFFu);
        EXPECT_TRUE(f.cmd_BACK.enabled());
        EXPECT_EQ(f.defaultButton(), &f.cmd_NEXT);
        EXPECT_EQ(f.cancelButton(), nullptr);
        EXPECT_EQ(f.focused(), &f.cmd_NEXT);
        // The focus is on Next and the text box is locked, so typed characters must not reach the
        // text.
        Type(f, "typed");
        EXPECT_EQ(f.txt_LESSON.text(), text);
        Click(f.cmd_BACK);
    });
    run([&] { return lessonPage("page.txt"); });
    EXPECT_EQ(returned, kResultBack);
    // The value is given twice, as the loader's result and in the shared variable, and both must
    // agree.
    EXPECT_EQ(g_Result, kResultBack);
}

TEST_F(LessonPagesTest, PicturePageShowsItsFileWholeAndItsPictureWithFocusOnThePicture)
{
    const std::string text = PageText(32767);
    folder.write("page.txt", text);
    script.window<frm_GEN_CHR_MAP>([&](frm_GEN_CHR_MAP& f) {
        EXPECT_EQ(f.caption(), "Caption B");
        EXPECT_EQ(f.txt_GEN_CHR_MAP.text(), text);
        EXPECT_TRUE(f.txt_GEN_CHR_MAP.locked() && f.txt_GEN_CHR_MAP.multiLine());
        EXPECT_EQ(f.txt_GEN_CHR_MAP.scrollBars(), tk::ScrollBars::None);
        // 156 differs from the helper's default of 157, so this shows that the number passed in is
        // the one used.
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(156));
        EXPECT_TRUE(f.cmd_BACK.enabled());
        EXPECT_EQ(f.defaultButton(), &f.cmd_NEXT);
        // Quit is the cancel button here, while the text page has none. That is why Esc closes
        // this page and not the other.
        EXPECT_EQ(f.cancelButton(), &f.cmd_QUIT);
        EXPECT_EQ(f.focused(), &f.pic_MAIN);
        Click(f.cmd_BACK);
    });
    run([&] { return charSetPage("page.txt", 156); });
    EXPECT_EQ(returned, kResultBack);
}

TEST_F(LessonPagesTest, EmptyPageFileShowsAnEmptyPage)
{
    // A file of no bytes is a valid page, unlike a missing file, which ends the program.
    folder.write("empty.txt", "");
    script.window<frm_LESSON>([](frm_LESSON& f) {
        EXPECT_EQ(f.txt_LESSON.text(), "");
        Click(f.cmd_NEXT);
    });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) {
        EXPECT_EQ(f.txt_GEN_CHR_MAP.text(), "");
        Click(f.cmd_NEXT);
    });
    // Both pages open within one dispatch. The first result is dropped, so only the picture page's
    // value is checked.
    run([&] {
        lessonPage("empty.txt");
        return charSetPage("empty.txt");
    });
    EXPECT_EQ(returned, kResultNext);
}

// A page that cannot be shown ends the program before its window opens,
// with a message naming what failed; g_Result is left as it was.
TEST_F(LessonPagesTest, PageThatCannotBeShownEndsTheProgramBeforeItsWindow)
{
    // The largest size_t can't be the length of a real text, so it can mark the folder case in the
    // same field.
    constexpr std::size_t kFolder = std::numeric_limits<std::size_t>::max(); // page.txt is a folder
    struct Case {
        const char* what;
        bool picturePage;
        std::size_t length; // 0: no file
        std::int16_t picture;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"text page, 32,768 bytes", false, 32768, 0, "Overflow: page.txt"},
        {"text page, 40,000 bytes", false, 40000, 0, "Overflow: page.txt"},
        {"text page, missing file", false, 0, 0, "File not found: page.txt"},
        {"text page, a folder", false, kFolder, 0, "Device unavailable: page.txt: Is a directory"},
        {"picture page, 32,768 bytes", true, 32768, 157, "Overflow: page.txt"},
        {"picture page, missing file", true, 0, 157, "File not found: page.txt"},
        {"picture page, a folder", true, kFolder, 157, "Device unavailable: page.txt: Is a directory"},
        // The picture is loaded only after the file has been read.
        {"picture page, missing file and picture", true, 0, 161, "File not found: page.txt"},
        {"picture page, missing picture", true, 100, 161, "Picture not found: 161"},
        {"picture page, picture 0", true, 100, 0, "Picture not found: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that a page.txt from the case before can't turn a missing
        // file into a found one.
        TempFolder here;
        // The bare name lands in the new folder because TempFolder makes itself the current one.
        // With a length of 0 neither branch runs and no file exists.
        if (c.length == kFolder)
            std::filesystem::create_directory("page.txt");
        else if (c.length)
            here.write("page.txt", std::string(c.length, 'x'));
        // A new script as well, so that opened() and boxes() count the windows and messages of
        // this case alone.
        Script fresh;
        // 7 is no button's value, so finding it again afterwards proves that nothing was stored.
        g_Result = 7;
        // The answer to the message box has to be queued before the dispatch that raises it.
        fresh.message(tk::kMsgOk);
        // The error does not come out of dispatch. It turns into a message box and leaves the
        // desktop ending with status 1, which can then be read.
        tk::desktop().dispatch([&] {
            c.picturePage ? charSetPage("page.txt", c.picture) : lessonPage("page.txt");
        });
        EXPECT_TRUE(fresh.opened().empty());
        // An assertion that stops the test, since the next checks index the first box and would
        // read past an empty list.
        ASSERT_EQ(fresh.boxes().size(), 1u);
        EXPECT_EQ(fresh.boxes()[0].text, c.message);
        EXPECT_EQ(fresh.boxes()[0].icon, tk::MsgIcon::Critical);
        EXPECT_TRUE(tk::desktop().ending());
        EXPECT_EQ(tk::desktop().exitStatus(), 1);
        EXPECT_EQ(g_Result, 7);
    }
}

TEST_F(LessonPagesTest, DisabledBackCanBePressedNeitherByClickNorByKey)
{
    folder.write("page.txt", "text");
    script.window<frm_LESSON>([](frm_LESSON& f) {
        EXPECT_FALSE(f.cmd_BACK.enabled());
        Click(f.cmd_BACK);
        Alt(f, 'b');
        EXPECT_TRUE(f.isLoaded());
        // Still the 5 set before the run, so neither the click nor the access key stored anything.
        EXPECT_EQ(g_Result, 5);
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn);
    });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) {
        EXPECT_FALSE(f.cmd_BACK.enabled());
        Click(f.cmd_BACK);
        Alt(f, 'B');
        EXPECT_TRUE(f.isLoaded());
        // The value left by the text page before it, which was closed with Enter and so gave Next.
        EXPECT_EQ(g_Result, kResultNext);
        Press(f, tk::kKeyReturn);
    });
    // Must be set before run(), as the first handler compares against it. 5 is no button's value.
    g_Result = 5;
    run([&] {
        EXPECT_EQ(lessonPage("page.txt", kBackDisabled), kResultNext);
        return charSetPage("page.txt", 157, kBackDisabled);
    });
    EXPECT_EQ(returned, kResultNext);
}

// Each button, pressed by click or by its access key, leaves its value.
TEST_F(LessonPagesTest, ButtonsLeaveTheirResults)
{
    folder.write("page.txt", "text");
    script.window<frm_LESSON>([](frm_LESSON& f) { Alt(f, 'q'); });
    script.window<frm_LESSON>([](frm_LESSON& f) { Alt(f, 'n'); });
    script.window<frm_LESSON>([](frm_LESSON& f) { Click(f.cmd_QUIT); });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) { Alt(f, 'b'); });
    // A capital letter here and small ones elsewhere, as access keys must work in either case.
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) { Alt(f, 'N'); });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) { Alt(f, 'q'); });
    std::vector<PageResult> results;
    run([&] {
        for (int i = 0; i < 3; ++i)
            results.push_back(lessonPage("page.txt"));
        for (int i = 0; i < 3; ++i)
            results.push_back(charSetPage("page.txt"));
        return results.back();
    });
    // In handler order: Quit by key, Next by key, Quit by click, then Back, Next and Quit by key.
    EXPECT_EQ(results, (std::vector<PageResult>{0, 2, 0, 1, 2, 0}));
}

// Enter presses the focused button, else Next; Esc quits the picture page
// only, wherever its focus is.
TEST_F(LessonPagesTest, EnterAndEscFollowTheKeyRules)
{
    folder.write("page.txt", "text");
    script.window<frm_LESSON>([](frm_LESSON& f) {
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        // Moves the focus off the button, so that Esc and Enter are also tried from a control that
        // is not a button.
        Click(f.txt_LESSON);
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn); // from the text box: the default, Next
    });
    script.window<frm_LESSON>([](frm_LESSON& f) {
        // Goes backwards from Next, where the focus starts, to Back. Enter then presses Back
        // although Next is the default, giving the 1 in the results.
        Tab(f, true);
        EXPECT_EQ(f.focused(), &f.cmd_BACK);
        Press(f, tk::kKeyReturn);
    });
    // The focus is on the picture, which is no button, so Enter falls through to the default and
    // gives 2.
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) { Press(f, tk::kKeyReturn); });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) {
        Tab(f);
        EXPECT_EQ(f.focused(), &f.cmd_NEXT);
        Tab(f);
        EXPECT_EQ(f.focused(), &f.cmd_BACK);
        // Pressed while Back has the focus, yet the result must be Quit's 0 and not Back's 1.
        Press(f, tk::kKeyEscape);
    });
    std::vector<PageResult> results;
    run([&] {
        results.push_back(lessonPage("page.txt"));
        results.push_back(lessonPage("page.txt"));
        results.push_back(charSetPage("page.txt"));
        results.push_back(charSetPage("page.txt"));
        return results.back();
    });
    EXPECT_EQ(results, (std::vector<PageResult>{2, 1, 2, 0}));
}

// The close box presses no button, so nothing is stored and the loader returns the old value. A
// caller that leaves 1 there will see a closed page as Back.
TEST_F(LessonPagesTest, CloseBoxReturnsWhatGResultHeldBefore)
{
    folder.write("page.txt", "text");
    script.window<frm_LESSON>([](frm_LESSON& f) { CloseBox(f); });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) { CloseBox(f); });
    std::vector<PageResult> results;
    run([&] {
        // Set to different values before the two pages, so a loader with a fixed answer for
        // closing would fail one of them.
        g_Result = 1;
        results.push_back(lessonPage("page.txt"));
        g_Result = 0;
        results.push_back(charSetPage("page.txt"));
        return results.back();
    });
    EXPECT_EQ(results, (std::vector<PageResult>{1, 0}));
}

// Nothing of a page carries over to the next one: a fresh window each time,
// from its design values, with the caption, text, picture and Back given.
TEST_F(LessonPagesTest, EveryPageGetsAFreshWindow)
{
    folder.write("one.txt", "first page");
    folder.write("two.txt", "second page");
    script.window<frm_LESSON>([&](frm_LESSON& f) {
        f.txt_LESSON.setText("changed");
        // Spoils the default button as well as the text. The next text page must have Next as its
        // default again.
        f.cmd_QUIT.setDefault(true);
        Click(f.cmd_NEXT);
    });
    script.window<frm_LESSON>([&](frm_LESSON& f) {
        EXPECT_EQ(f.caption(), "second");
        EXPECT_EQ(f.txt_LESSON.text(), "second page");
        EXPECT_FALSE(f.cmd_BACK.enabled());
        EXPECT_EQ(f.defaultButton(), &f.cmd_NEXT);
        Click(f.cmd_NEXT);
    });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) {
        // The fourth page asks for an enabled Back, so it fails if this change survives.
        f.cmd_BACK.setEnabled(false);
        Click(f.cmd_NEXT);
    });
    script.window<frm_GEN_CHR_MAP>([](frm_GEN_CHR_MAP& f) {
        EXPECT_EQ(f.caption(), "fourth");
        EXPECT_EQ(f.txt_GEN_CHR_MAP.text(), "first page");
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(158));
        EXPECT_TRUE(f.cmd_BACK.enabled());
        EXPECT_EQ(f.defaultButton(), &f.cmd_NEXT);
        Click(f.cmd_NEXT);
    });
    run([&] {
        ShowLessonPage("first", "one.txt", kBackEnabled);
        ShowLessonPage("second", "two.txt", kBackDisabled);
        ShowCharSetPage("third", "two.txt", 157, kBackEnabled);
        return ShowCharSetPage("fourth", "one.txt", 158, kBackEnabled);
    });
    EXPECT_EQ(script.opened(),
              (std::vector<std::string>{"frm_LESSON", "frm_LESSON", "frm_GEN_CHR_MAP", "frm_GEN_CHR_MAP"}));
}

} // namespace
