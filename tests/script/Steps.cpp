/*
 * Queues ready-made steps whose lambdas run later, when the script reaches them.
 */
#include "script/Steps.h"

#include "app/frm_LOGON.h"
#include "app/frm_MAIN.h"

void LogOn(Script& script, std::string name)
{
    script.window<frm_LOGON>([name](frm_LOGON& logon) {
        Type(logon, name);
        Press(logon, tk::kKeyReturn);
    });
}

void ExitFromMenu(Script& script, std::string* title)
{
    // Only the pointer is captured, so the title string must outlive the step.
    script.mainWindow<frm_MAIN>([title](frm_MAIN& main) {
        if (title)
            *title = main.caption();
        ChooseMenu(main.mnu_FILE_EXIT);
    });
}
