/*
 * Plays a two-page lesson, the phonetics page and then the triangle page, with a script in the
 * learner's place. A test first queues one action for each window it expects, in the order they
 * should open, and then runs the lesson, which works the queue off; an action left over fails the
 * test. The pages read their texts from files in a temporary folder. The way a page was left
 * travels through the global g_Result, so tests that depend on its starting value set it
 * themselves.
 */
#include "shared/Module.h"
#include "lessons/PhoneticsLesson.h"
#include "lessons/frm_PHON_LESSON.h"
#include "lessons/frm_TRIANG.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Files.h"
#include "toolkit/Picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Leading blanks, the empty line and the closing line end must all survive the reading, since the
// tests compare the text as a whole.
const std::string kPhon1 = "  The chart sorts the letters.\r\n\r\nBy manner and by place.\r\n";
const std::string kPhon2 = "The triangle.\r\n";

class PhoneticsLessonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("phon1.txt", kPhon1);
        folder.write("phon2.txt", kPhon2);
        script.emplace();
    }

    // Nothing runs yet here: the action waits until the lesson opens the window. Whatever it
    // captures by reference must therefore still exist when runLesson is called.
    void phonetics(std::function<void(frm_PHON_LESSON&)> act) { script->window<frm_PHON_LESSON>(std::move(act)); }
    void triangle(std::function<void(frm_TRIANG&)> act) { script->window<frm_TRIANG>(std::move(act)); }
    void runLesson()
    {
        tk::desktop().dispatch(RunPhoneticsLesson);
        EXPECT_TRUE(script->finished());
        // An error would also bring the lesson to a stop, but by ending the program. This tells a
        // normal return from that.
        EXPECT_FALSE(tk::desktop().ending());
    }

    // Declared before the script, so the folder is destroyed after it.
    TempFolder folder;
    std::optional<Script> script;
};

TEST_F(PhoneticsLessonTest, BothPagesShowTheirTextsAndPicturesAndEnterPressesTheirDefault)
{
    phonetics([](frm_PHON_LESSON& f) {
        EXPECT_EQ(f.caption(), "Phonetics Lesson");
        EXPECT_EQ(f.txt_MAIN.text(), kPhon1);
        EXPECT_TRUE(f.txt_MAIN.locked());
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(201));
        EXPECT_TRUE(f.rdi_NAME.value());
        EXPECT_FALSE(f.rdi_GUIDE.value());
        EXPECT_EQ(f.focused(), &f.pic_MAIN);
        EXPECT_EQ(f.defaultButton(), &f.cmd_CLOSE);
        EXPECT_EQ(f.cancelButton(), nullptr);
        // The focus is on the picture and the text is locked, so the keys must leave the text
        // unchanged.
        Type(f, "typed");
        EXPECT_EQ(f.txt_MAIN.text(), kPhon1);
        // No button is the cancel button, so Escape must leave the page open; Enter then presses
        // cmd_CLOSE and leads on to the triangle.
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn);
    });
    triangle([](frm_TRIANG& f) {
        EXPECT_EQ(f.caption(), "The Vocalic Triangle");
        EXPECT_EQ(f.txt_MAIN.text(), kPhon2);
        EXPECT_FALSE(f.txt_MAIN.locked());
        EXPECT_EQ(f.pic_MAIN.picture(), tk::WindowPicture("vowel-triangle"));
        EXPECT_EQ(f.focused(), &f.pic_MAIN);
        EXPECT_EQ(f.defaultButton(), &f.cmd_FINSH);
        EXPECT_EQ(f.cancelButton(), nullptr);
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn);
    });
    runLesson();
    EXPECT_EQ(g_Result, kResultNext);
}

TEST_F(PhoneticsLessonTest, NamesAndGuidesShowTheirChartsByClickAndByArrowKeys)
{
    phonetics([](frm_PHON_LESSON& f) {
        Click(f.rdi_GUIDE);
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(202));
        Click(f.rdi_NAME);
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(201));
        // The page is left with the guide chart chosen, yet the next showing must have rdi_NAME
        // set again, which the tabbing below relies on.
        Click(f.rdi_GUIDE);
        EXPECT_EQ(f.txt_MAIN.text(), kPhon1);
        Click(f.cmd_CLOSE);
    });
    triangle([](frm_TRIANG& f) { Click(f.cmd_BACK); });
    phonetics([](frm_PHON_LESSON& f) {
        // Tab from the picture: the text, Next, then the option that is set.
        for (int i = 0; i < 3; ++i)
            Tab(f);
        ASSERT_EQ(f.focused(), &f.rdi_NAME);
        Arrow(f, tk::ArrowKey::Down);
        EXPECT_TRUE(f.rdi_GUIDE.value());
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(202));
        Arrow(f, tk::ArrowKey::Up);
        EXPECT_TRUE(f.rdi_NAME.value());
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(201));
        Arrow(f, tk::ArrowKey::Right);
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(202));
        Click(f.cmd_CLOSE);
    });
    triangle([](frm_TRIANG& f) { Click(f.cmd_FINSH); });
    runLesson();
}

// Back shows the phonetics page from its layout again, both texts read anew;
// what was typed into the triangle's text is gone and no file was written.
TEST_F(PhoneticsLessonTest, BackBringsThePhoneticsPageBackAsDesigned)
{
    phonetics([](frm_PHON_LESSON& f) {
        Click(f.rdi_GUIDE);
        Click(f.cmd_CLOSE);
    });
    triangle([this](frm_TRIANG& f) {
        Click(f.txt_MAIN);
        Type(f, " Typed.");
        EXPECT_EQ(f.txt_MAIN.text(), kPhon2 + " Typed.");
        // The file changes while the triangle is open. Only a page that reads it again on Back can
        // show the new text.
        folder.write("phon1.txt", "changed");
        Click(f.cmd_BACK);
    });
    phonetics([](frm_PHON_LESSON& f) {
        EXPECT_TRUE(f.rdi_NAME.value());
        EXPECT_FALSE(f.rdi_GUIDE.value());
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(201));
        EXPECT_EQ(f.txt_MAIN.text(), "changed");
        Click(f.cmd_CLOSE);
    });
    triangle([](frm_TRIANG& f) {
        EXPECT_EQ(f.txt_MAIN.text(), kPhon2);
        Click(f.cmd_FINSH);
    });
    runLesson();
    // Typing changed the text box alone; the file still holds what SetUp wrote.
    EXPECT_EQ(tk::ReadWholeFile("phon2.txt"), kPhon2);
    EXPECT_EQ(g_Result, kResultNext);
}

// The phonetics page never writes g_Result: its Next and its close box both
// lead to the triangle, and a close box there acts on what g_Result holds.
TEST_F(PhoneticsLessonTest, CloseBoxesActOnTheLastResult)
{
    enum Leave { Back, CloseBox_ };
    struct Case {
        const char* what;
        PageResult before;
        bool phoneticsCloseBox;
        std::vector<Leave> earlier; // how the triangle is left before its last showing
        bool leadsBack;             // then the close box leads back once more, and Finish ends
        PageResult after;
    };
    // A close box on the triangle goes by the value already in g_Result: with 1 the phonetics page
    // comes back, with 0 or 2 the lesson ends. In the last case Back leads to the phonetics page,
    // two close boxes each lead there again, and Finish ends with 2, so both pages are shown four
    // times.
    const std::vector<Case> cases = {
        {"right after start-up the close box ends the lesson", 0, false, {}, false, 0},
        {"the phonetics page's close box leads on like Next", 0, true, {}, false, 0},
        {"after an earlier Finish the close box ends the lesson", 2, false, {}, false, 2},
        {"a 1 left by an earlier command leads back", 1, false, {CloseBox_, Back}, true, 2},
        {"after a Back the close box leads back", 0, false, {Back, CloseBox_}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new script for each case, so that no queued action or record is carried over from the
        // case before.
        script.emplace();
        g_Result = c.before;
        std::vector<PageResult> seen;
        const auto leavePhonetics = [&](frm_PHON_LESSON& f) {
            // Noted before the page is left, so the first entry shows whether starting the lesson
            // or opening this page touched g_Result.
            seen.push_back(g_Result);
            c.phoneticsCloseBox ? CloseBox(f) : Click(f.cmd_CLOSE);
        };
        for (const Leave leave : c.earlier) {
            phonetics(leavePhonetics);
            // Captured by value: the loop variable is gone by the time runLesson plays this
            // action.
            triangle([leave](frm_TRIANG& f) { leave == Back ? Click(f.cmd_BACK) : CloseBox(f); });
        }
        phonetics(leavePhonetics);
        triangle([](frm_TRIANG& f) { CloseBox(f); });
        if (c.leadsBack) {
            phonetics(leavePhonetics);
            triangle([](frm_TRIANG& f) { Click(f.cmd_FINSH); });
        }
        runLesson();
        EXPECT_EQ(seen.front(), c.before);
        EXPECT_EQ(g_Result, c.after);
    }
}

TEST_F(PhoneticsLessonTest, FinishAlwaysEndsTheLessonWithTwo)
{
    // Whatever stands in g_Result beforehand, even a 5, Finish must replace it.
    for (const PageResult before : {0, 1, 2, 5}) {
        SCOPED_TRACE(before);
        script.emplace();
        g_Result = before;
        phonetics([](frm_PHON_LESSON& f) { Click(f.cmd_CLOSE); });
        triangle([](frm_TRIANG& f) { Alt(f, 'f'); });
        runLesson();
        EXPECT_EQ(g_Result, kResultNext);
    }
}

TEST_F(PhoneticsLessonTest, TextsOfUpTo32767BytesAreShownWhole)
{
    // 32,765 letters and the two bytes of the line end make 32,767, the longest text accepted; one
    // byte more is the overflow tested below.
    const std::string long1(32765, 'a'), long2(32765, 'b');
    folder.write("phon1.txt", long1 + "\r\n");
    folder.write("phon2.txt", long2 + "\r\n");
    phonetics([&](frm_PHON_LESSON& f) {
        EXPECT_EQ(f.txt_MAIN.text(), long1 + "\r\n");
        Click(f.cmd_CLOSE);
    });
    triangle([&](frm_TRIANG& f) {
        EXPECT_EQ(f.txt_MAIN.text(), long2 + "\r\n");
        Click(f.cmd_FINSH);
    });
    runLesson();
}

// A text that cannot be read ends the program before its page is seen; a
// missing chart ends it before the text is even opened.
TEST_F(PhoneticsLessonTest, FailuresEndTheProgramBeforeThePageThatNeedsThem)
{
    struct Case {
        const char* what;
        std::size_t phon1, phon2; // bytes; 0: no file
        std::string message;
        // The windows that did open. A failing page must be missing from this list, as its text is
        // read before it is shown.
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"phon1.txt of 32,768 bytes", 32768, 10, "Overflow: phon1.txt", {}},
        {"phon1.txt missing", 0, 10, "File not found: phon1.txt", {}},
        {"phon2.txt of 32,768 bytes", 10, 32768, "Overflow: phon2.txt", {"frm_PHON_LESSON"}},
        {"phon2.txt missing", 10, 0, "File not found: phon2.txt", {"frm_PHON_LESSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder, because the fixture's own holds both texts and would hide a missing
        // file.
        TempFolder here;
        if (c.phon1)
            here.write("phon1.txt", std::string(c.phon1, 'x'));
        if (c.phon2)
            here.write("phon2.txt", std::string(c.phon2, 'y'));
        script.emplace();
        // When phon2.txt is the bad one, the phonetics page still opens and has to be left before
        // the triangle's text is read.
        if (!c.opened.empty())
            phonetics([](frm_PHON_LESSON& f) { Click(f.cmd_CLOSE); });
        script->message(tk::kMsgOk);
        // Dispatched directly, since runLesson expects the program to go on and here it must end.
        tk::desktop().dispatch(RunPhoneticsLesson);
        EXPECT_TRUE(script->finished());
        EXPECT_EQ(script->opened(), c.opened);
        ASSERT_EQ(script->boxes().size(), 1u);
        EXPECT_EQ(script->boxes()[0].text, c.message);
        EXPECT_TRUE(tk::desktop().ending());
    }

    // This folder has no phon1.txt either. That the message names the picture and not the file
    // shows that the chart is looked up first.
    TempFolder empty;
    script.emplace();
    script->message(tk::kMsgOk);
    tk::desktop().dispatch([] { ShowPhoneticsPage("Phonetics Lesson", "phon1.txt", 161); });
    ASSERT_EQ(script->boxes().size(), 1u);
    EXPECT_EQ(script->boxes()[0].text, "Picture not found: 161");
}

} // namespace
