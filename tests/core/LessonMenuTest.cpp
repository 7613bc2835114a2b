/*
 * Runs the whole program from log-on to exit and picks three lesson commands from the main
 * window's menu. The steps are queued on one Script before run() starts, in the order the windows
 * will open, and opened() confirms that order at the end.
 */
#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "lessons/frm_LESSON.h"
#include "lessons/frm_PHON_LESSON.h"
#include "lessons/frm_PRONUNC_CHART.h"
#include "lessons/frm_TRIANG.h"
#include "script/Script.h"
#include "script/Steps.h"
#include "script/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three lesson commands of the Lesson menu, each back at the main window
// when its windows are closed.
TEST(LessonMenuTest, LessonMenuRunsTheIntroductionTheChartAndThePhoneticsLesson)
{
    TempFolder folder;
    folder.copySampleData();
    // Each file holds its own name, so the text in a window tells which file was loaded. They are
    // written after the sample data so that these contents are the ones in place.
    for (const char* file : {"intro1.txt", "alphab01.txt", "phon1.txt", "phon2.txt"})
        folder.write(file, std::string(file) + "\r\n");
    Script script;
    LogOn(script, "ada");
    script.mainWindow<frm_MAIN>([](frm_MAIN& main) {
        ChooseMenu(main.mnu_LESSON_INTRO);
        ChooseMenu(main.mnu_LESSONS_ALPHABET_CHART);
        ChooseMenu(main.mnu_LESSON_CHART);
    });
    script.window<frm_LESSON>([](frm_LESSON& f) {
        EXPECT_EQ(f.txt_LESSON.text(), "intro1.txt\r\n");
        Click(f.cmd_QUIT);
    });
    script.window<frm_PRONUNC_CHART>([](frm_PRONUNC_CHART& f) {
        EXPECT_EQ(f.txt_PRONUNC.text(), "alphab01.txt\r\n");
        Click(f.cmd_OK);
    });
    // The last menu command accounts for two windows: closing frm_PHON_LESSON leads on to
    // frm_TRIANG. So three choices give four lesson windows.
    script.window<frm_PHON_LESSON>([](frm_PHON_LESSON& f) { Click(f.cmd_CLOSE); });
    script.window<frm_TRIANG>([](frm_TRIANG& f) { Click(f.cmd_FINSH); });
    ExitFromMenu(script);
    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.opened(), (std::vector<std::string>{"frm_LOGON", "frm_MAIN", "frm_LESSON", "frm_PRONUNC_CHART",
                                                         "frm_PHON_LESSON", "frm_TRIANG"}));
    // The introduction was left by Quit, which sets kResultQuit, so this value shows that a later
    // window has set g_Result again.
    EXPECT_EQ(g_Result, kResultNext);
}

} // namespace
