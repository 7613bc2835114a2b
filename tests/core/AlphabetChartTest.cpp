/*
 * Checks the study chart page against a text file in a temporary folder: the whole text, the keys
 * and buttons, and a missing file. A test queues its window or message actions first and then
 * calls show, which runs the page and fails if part of the script is left over. g_Result is set
 * beforehand so that a page writing to it would be noticed.
 */
#include "shared/Module.h"
#include "lessons/AlphabetChart.h"
#include "lessons/frm_PRONUNC_CHART.h"
#include "script/Script.h"
#include "script/TempFolder.h"
#include "toolkit/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AlphabetChartTest : public ::testing::Test {
protected:
    void show()
    {
        tk::desktop().dispatch(ShowAlphabetChart);
        EXPECT_TRUE(script.finished());
    }

    TempFolder folder;
    Script script;
};

// Unlike the page texts, the chart's text has no 32,767-byte limit.
TEST_F(AlphabetChartTest, TextOfFortyThousandBytesIsShownWholeUnderTheChart)
{
    std::string text = "  The chart.\r\n\r\n";
    // 39,998 bytes here and the final line end make 40,000, well past 32,767. The leading blanks
    // and the empty line would show up any trimming.
    text.resize(40000 - 2, 'c');
    text += "\r\n";
    folder.write("alphab01.txt", text);
    g_Result = 1;
    script.window<frm_PRONUNC_CHART>([&](frm_PRONUNC_CHART& f) {
        EXPECT_EQ(f.caption(), "Alphabet and Pronunciation Study Chart");
        EXPECT_EQ(f.txt_PRONUNC.text(), text);
        EXPECT_TRUE(f.txt_PRONUNC.locked() && f.txt_PRONUNC.multiLine());
        EXPECT_EQ(f.txt_PRONUNC.scrollBars(), tk::ScrollBars::Vertical);
        EXPECT_EQ(f.pic_MAIN.picture(), tk::NumberedPicture(160));
        EXPECT_EQ(f.focused(), &f.pic_MAIN);
        EXPECT_EQ(f.defaultButton(), &f.cmd_OK);
        EXPECT_EQ(f.cancelButton(), nullptr);
        // No button has the cancel role, so Escape must leave the page open; Enter then presses
        // the default button.
        Press(f, tk::kKeyEscape);
        EXPECT_TRUE(f.isLoaded());
        Press(f, tk::kKeyReturn);
    });
    show();
    EXPECT_EQ(g_Result, 1);
}

// Close and the close box both close it; each showing reads the file again.
TEST_F(AlphabetChartTest, EveryShowingReadsTheTextAgainAndLeavesGResultAlone)
{
    folder.write("alphab01.txt", "first");
    g_Result = 2;
    script.window<frm_PRONUNC_CHART>([this](frm_PRONUNC_CHART& f) {
        EXPECT_EQ(f.txt_PRONUNC.text(), "first");
        folder.write("alphab01.txt", "second");
        Alt(f, 'c');
    });
    show();
    EXPECT_EQ(g_Result, 2);
    script.window<frm_PRONUNC_CHART>([](frm_PRONUNC_CHART& f) {
        EXPECT_EQ(f.txt_PRONUNC.text(), "second");
        CloseBox(f);
    });
    show();
    EXPECT_EQ(g_Result, 2);
    script.window<frm_PRONUNC_CHART>([](frm_PRONUNC_CHART& f) { Click(f.cmd_OK); });
    show();
    EXPECT_EQ(g_Result, 2);
}

TEST_F(AlphabetChartTest, MissingTextEndsTheProgramBeforeTheWindow)
{
    // No text file is written, so the reading fails before a window exists; the error comes up as
    // a message box and the program is marked as ending.
    script.message(tk::kMsgOk);
    show();
    EXPECT_TRUE(script.opened().empty());
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "File not found: alphab01.txt");
    EXPECT_TRUE(tk::desktop().ending());
}

} // namespace
