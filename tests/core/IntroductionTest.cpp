/*
 * Runs the fifteen-page introduction against a script of expected windows. A test lists visits,
 * each a page and the way to leave it, and expect() turns them into window handlers queued on the
 * script. Dispatching RunIntroduction then opens the windows, and each handler checks its page
 * before it clicks a button or the close box. The queue must be complete before the dispatch, and
 * start() must come before expect(). The global g_Result carries the outcome of one page to the
 * next, so many checks depend on what the page before left in it.
 */
#include "shared/Module.h"
#include "lessons/Introduction.h"
#include "lessons/frm_GEN_CHR_MAP.h"
#include "lessons/frm_LESSON.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What page n (1 to 15) must show.
struct Expected {
    const char* file;
    std::int16_t picture; // 0: a text page
};

// The index is the page number less one, and from page 7 on the number in the file name no longer
// matches the page: page 9 is kPages[8], intro7C.txt, and page 15 is intro8.txt.
const Expected kPages[] = {
    {"intro1.txt", 0},    {"intro2.txt", 157},  {"intro3.txt", 158},  {"intro4.txt", 155},
    {"intro5.txt", 156},  {"intro6.txt", 154},  {"intro7A.txt", 154}, {"intro7B.txt", 154},
    {"intro7C.txt", 154}, {"intro7D.txt", 154}, {"intro7E.txt", 154}, {"intro7F.txt", 154},
    {"intro7G.txt", 154}, {"intro7H.txt", 154}, {"intro8.txt", 0},
};

enum class Leave { Next, Back, Quit, CloseBox };

struct Visit {
    int page;
    Leave leave;
};

// Both ends are included. With last below first the list is empty, which endOnEachPage relies on
// for page 1, where it asks for NextFrom(1, 0).
std::vector<Visit> NextFrom(int first, int last)
{
    std::vector<Visit> visits;
    for (int page = first; page <= last; ++page)
        visits.push_back({page, Leave::Next});
    return visits;
}

// Each page file holds its own name, so a page tells which file it shows.
std::string TextOf(const char* file)
{
    return std::string("This is ") + file + ".\r\n";
}

class IntroductionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Expected& page : kPages)
            folder.write(page.file, TextOf(page.file));
    }

    // emplace destroys the Script held before and builds a new one, so queued windows and the
    // opened() list start afresh. A reference from an earlier call is dead after that.
    Script& start()
    {
        script.emplace();
        return *script;
    }

    // The pages in the order the learner sees them, each checked and left.
    void expect(const std::vector<Visit>& visits)
    {
        for (const Visit& visit : visits) {
            const Expected& page = kPages[visit.page - 1];
            // The picture number also decides which window class must open: pages 1 and 15 are
            // text pages in frm_LESSON, the others use frm_GEN_CHR_MAP. The handlers capture by
            // value because they run during the dispatch, when this loop and its variables are
            // gone.
            if (page.picture == 0)
                script->window<frm_LESSON>([=](frm_LESSON& f) {
                    checkPage(visit.page, f, f.txt_LESSON.text());
                    leave(visit.leave, f, f.cmd_NEXT, f.cmd_BACK, f.cmd_QUIT);
                });
            else
                script->window<frm_GEN_CHR_MAP>([=](frm_GEN_CHR_MAP& f) {
                    checkPage(visit.page, f, f.txt_GEN_CHR_MAP.text());
                    EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(page.picture)) << "page " << visit.page;
                    leave(visit.leave, f, f.cmd_NEXT, f.cmd_BACK, f.cmd_QUIT);
                });
        }
    }

    static void checkPage(int page, tk::Form& f, const std::string& text)
    {
        const Expected& expected = kPages[page - 1];
        EXPECT_EQ(text, TextOf(expected.file)) << "page " << page;
        EXPECT_EQ(f.caption(), page == 1 ? "An Introduction to the Greek Language (1 of 5)"
                                         : "An Introduction to the Greek Language")
            << "page " << page;
        // Found by name because checkPage takes the base tk::Form, so one function serves both
        // window classes.
        auto* back = dynamic_cast<tk::CommandButton*>(f.find("cmd_BACK"));
        EXPECT_EQ(back->enabled(), page != 1) << "page " << page;
        // Pages 2 to 14 must open with g_Result at 0, which is why their close box counts as Quit.
        // Pages 1 and 15 are left out, since they can open with an older value.
        if (page >= 2 && page <= 14) {
            EXPECT_EQ(g_Result, 0) << "page " << page;
        }
    }

    static void leave(Leave how, tk::Form& f, tk::CommandButton& next, tk::CommandButton& back,
                      tk::CommandButton& quit)
    {
        switch (how) {
        case Leave::Next: Click(next); break;
        case Leave::Back: Click(back); break;
        case Leave::Quit: Click(quit); break;
        case Leave::CloseBox: CloseBox(f); break;
        }
    }

    // For each page from `first` to `last`, a fresh run: Next up to that
    // page, which is left `how`; the introduction ends there, as by Quit.
    void endOnEachPage(Leave how, int first, int last)
    {
        for (int page = first; page <= last; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            start();
            std::vector<Visit> route = NextFrom(1, page - 1);
            route.push_back({page, how});
            expect(route);
            runIntroduction();
            EXPECT_EQ(g_Result, kResultQuit);
            // One window for each page up to the one left: for page 5, four left by Next and the
            // fifth left by `how`.
            EXPECT_EQ(script->opened().size(), static_cast<std::size_t>(page));
        }
    }

    void runIntroduction()
    {
        tk::desktop().dispatch(RunIntroduction);
        EXPECT_TRUE(script->finished());
        // The introduction must return to its caller without ending the program. Tests with a
        // missing file dispatch RunIntroduction themselves, because there the program does end.
        EXPECT_FALSE(tk::desktop().ending());
    }

    TempFolder folder;
    std::optional<Script> script;
};

TEST_F(IntroductionTest, NextThroughEveryPageShowsTheFilesInOrder)
{
    start();
    expect(NextFrom(1, 15));
    runIntroduction();
    EXPECT_EQ(g_Result, kResultNext);
    EXPECT_EQ(script->opened().size(), 15u);
}

TEST_F(IntroductionTest, BackShowsThePageBefore)
{
    start();
    // The full route is 1 2 1 2 3 4 5 4 5 6 5 6 7 6, then 7 to 14, then 15 14 15. It steps back
    // from the first picture page to the text page, into and out of the intro7 pages at both ends,
    // and between plain picture pages.
    std::vector<Visit> route = {{1, Leave::Next}, {2, Leave::Back}, {1, Leave::Next}};
    for (const auto& part : {NextFrom(2, 4),
                             std::vector<Visit>{{5, Leave::Back}, {4, Leave::Next}, {5, Leave::Next},
                                                {6, Leave::Back}, {5, Leave::Next}, {6, Leave::Next},
                                                {7, Leave::Back}, {6, Leave::Next}},
                             NextFrom(7, 14),
                             std::vector<Visit>{{15, Leave::Back}, {14, Leave::Next}, {15, Leave::Next}}})
        route.insert(route.end(), part.begin(), part.end());
    expect(route);
    runIntroduction();
    EXPECT_EQ(g_Result, kResultNext);
}

TEST_F(IntroductionTest, BackWalksTheWholeLoopDownToPageOne)
{
    start();
    std::vector<Visit> route = NextFrom(1, 14);
    // Fourteen pages forward, then Back on pages 15 to 2, bring page 1 up again. Back is disabled
    // there, so the route ends with Quit.
    for (int page = 15; page >= 2; --page)
        route.push_back({page, Leave::Back});
    route.push_back({1, Leave::Quit});
    expect(route);
    runIntroduction();
    EXPECT_EQ(g_Result, kResultQuit);
}

TEST_F(IntroductionTest, QuitOnAnyPageEndsAtOnce)
{
    endOnEachPage(Leave::Quit, 1, 15);
}

TEST_F(IntroductionTest, CloseBoxOnPagesTwoToFourteenEndsLikeQuit)
{
    endOnEachPage(Leave::CloseBox, 2, 14);
}

TEST_F(IntroductionTest, CloseBoxOnTheLastPageEnds)
{
    start();
    std::vector<Visit> route = NextFrom(1, 14);
    route.push_back({15, Leave::CloseBox});
    expect(route);
    runIntroduction();
    // The close box sets no result of its own here: the value is the one left by Next on page 14,
    // unlike pages 2 to 14, where the same action gives kResultQuit.
    EXPECT_EQ(g_Result, kResultNext);
}

// Page 1 is shown without clearing g_Result, so its close box acts on what
// g_Result held when it opened.
TEST_F(IntroductionTest, CloseBoxOnPageOneActsOnTheLastResult)
{
    // Right after start-up g_Result is 0: the introduction ends.
    start();
    expect({{1, Leave::CloseBox}});
    runIntroduction();
    EXPECT_EQ(g_Result, 0);

    // After a Back from page 2 it is 1: page 2 follows.
    start();
    expect({{1, Leave::Next}, {2, Leave::Back}, {1, Leave::CloseBox}, {2, Leave::Quit}});
    runIntroduction();

    // After a run that ended with Next on page 15 it is 2: page 2 follows.
    start();
    expect(NextFrom(1, 15));
    tk::desktop().dispatch(RunIntroduction);
    EXPECT_EQ(g_Result, kResultNext);
    // No start() before this, so the second run meets the g_Result of the first. Page 1 passes on
    // to page 2, which opens with 0 and therefore ends on its close box.
    expect({{1, Leave::CloseBox}, {2, Leave::CloseBox}});
    runIntroduction();
    EXPECT_EQ(g_Result, kResultQuit);
}

// The loop's file names reach the loader as 50-character cells, the name
// followed by 39 blanks; the blanks do not count when the file is opened.
TEST_F(IntroductionTest, LoopPagesOpenTheirFilesThoughTheNamesCarryTrailingBlanks)
{
    std::filesystem::remove(folder.path() / "intro7C.txt");
    start();
    // intro7C.txt is page 9, so eight pages pass before the message box. Its name has 11
    // characters, and 39 blanks fill the cell of 50.
    expect(NextFrom(1, 8));
    script->message(tk::kMsgOk);
    tk::desktop().dispatch(RunIntroduction);
    EXPECT_TRUE(script->finished());
    ASSERT_EQ(script->boxes().size(), 1u);
    EXPECT_EQ(script->boxes()[0].text, "File not found: intro7C.txt" + std::string(39, ' '));
    EXPECT_TRUE(tk::desktop().ending());
}

TEST_F(IntroductionTest, MissingPageEndsTheProgramOnThePageThatNeedsIt)
{
    std::filesystem::remove(folder.path() / "intro8.txt");
    start();
    expect(NextFrom(1, 14));
    script->message(tk::kMsgOk);
    tk::desktop().dispatch(RunIntroduction);
    EXPECT_TRUE(script->finished());
    ASSERT_EQ(script->boxes().size(), 1u);
    EXPECT_EQ(script->boxes()[0].text, "File not found: intro8.txt");
    // The message takes the place of page 15, whose window is never counted as opened.
    EXPECT_EQ(script->opened().size(), 14u);
}

} // namespace
