/*
 * Makes sure data.txt can be reached by its bare name before the letter table is parsed, because
 * the parser opens it relative to the current directory.
 */
#include "app/StartUp.h"

#include "shared/LetterTable.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

#include <string>

namespace {

constexpr const char* kDataFile = "data.txt";

} // namespace

void CheckDataFolder()
{
    if (tk::FileExists(kDataFile))
        return;
    std::string folder;
    for (;;) {
        folder = tk::InputBox("The data files needed to run The Morvallo cannot be found! "
                              "Enter a drive and directory in which these files are contained.",
                              "Enter Directory");
        if (folder.empty())
            tk::End();
        // The answer is used exactly as typed, blanks included.
        if (tk::FileExists(folder + "/" + kDataFile))
            break;
        tk::MsgBox("Needed files do not exist in that location!");
    }
    tk::ChangeDrive(folder.substr(0, 3));
    tk::ChangeDirectory(folder);
}

void LoadLetterTable()
{
    CheckDataFolder();
    ParseLetterTable();
}
