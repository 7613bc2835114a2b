/*
 * emplace() destroys an earlier Script before the next one installs itself on the desktop.
 */
#include "script/SampleRun.h"

#include "shared/LetterTable.h"

Script& SampleRunTest::start()
{
    script.emplace();
    ParseLetterTable();
    return *script;
}
