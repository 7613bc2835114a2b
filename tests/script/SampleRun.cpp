/*
 * Replaces any earlier Script with a fresh one, then reads the letter table.
 */
#include "script/SampleRun.h"

#include "app/LetterTable.h"

Script& SampleRunTest::start()
{
    script.emplace();
    ParseLetterTable();
    return *script;
}
