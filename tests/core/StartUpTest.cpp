/*
 * Runs the program from its start to its end and checks the stages before the main window: finding
 * the data folder, loading data.txt, and logging on with a name. A test lays out files in a
 * temporary folder, queues answers to the prompts and dialogs, runs the program, and then looks at
 * the exit status, the boxes shown, the windows opened and the current directory. The last two
 * tests call the text functions behind the user name directly.
 */
#include "shared/Capitalize.h"
#include "shared/Module.h"
#include "app/frm_LOGON.h"
#include "app/frm_MAIN.h"
#include "script/ScopedLocale.h"
#include "script/Script.h"
#include "script/Steps.h"
#include "script/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The two literals join into one string, so the blank at the end of the first is part of the text.
const char* const kFolderPrompt =
    "The data files needed to run The Morvallo cannot be found! "
    "Enter a drive and directory in which these files are contained.";

class StartUpTest : public ::testing::Test {
protected:
    TempFolder folder;
    Script script;
};

TEST_F(StartUpTest, DataInTheCurrentDirectoryAsksNothing)
{
    folder.copySampleData();
    std::string title;
    LogOn(script, "sOCRATES");
    // The title is filled in while the program runs, so the variable must outlive the run and
    // means nothing before it.
    ExitFromMenu(script, &title);

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(fs::current_path(), folder.path());
    EXPECT_EQ(script.opened(), (std::vector<std::string>{"frm_LOGON", "frm_MAIN"}));
    EXPECT_EQ(g_UserName, "Socrates");
    EXPECT_EQ(title, "The Morvallo - Socrates");
    // Shows that the data was really loaded and not merely found.
    EXPECT_EQ(LetterTable.English[0], "alpha");
}

TEST_F(StartUpTest, AsksForTheFolderUntilOneHoldsTheData)
{
    folder.copySampleData("lessons");
    fs::create_directory(folder.path() / "empty");
    // The answers are used in this order: a folder without data, OK on the refusal, then the right
    // folder.
    script.input("empty").message().input("lessons");
    LogOn(script, "ann");
    ExitFromMenu(script);

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    ASSERT_EQ(script.boxes().size(), 3u);
    EXPECT_EQ(script.boxes()[0].kind, Script::Box::Input);
    EXPECT_EQ(script.boxes()[0].text, kFolderPrompt);
    EXPECT_EQ(script.boxes()[0].title, "Enter Directory");
    EXPECT_EQ(script.boxes()[1].text, "Needed files do not exist in that location!");
    EXPECT_EQ(script.boxes()[1].title, "Morvallo");
    EXPECT_EQ(script.boxes()[1].icon, tk::MsgIcon::None);
    EXPECT_EQ(script.boxes()[2].kind, Script::Box::Input);
    // The second answer is relative and still resolves from the starting folder. Had the refused
    // answer changed the directory, "lessons" would have been looked for inside "empty".
    EXPECT_EQ(fs::current_path(), folder.path() / "lessons");
}

TEST_F(StartUpTest, FolderAnswerIsUsedWithItsBlanks)
{
    // The folder's real name starts and ends with a blank, so trimming the answer would make it
    // impossible to find.
    folder.copySampleData(" spaced ");
    script.input(" spaced ");
    LogOn(script, "ann");
    ExitFromMenu(script);

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_EQ(fs::current_path(), folder.path() / " spaced ");
}

// The answer is Latin-1, as every text in the program; under a German
// locale the file system's names are UTF-8, and the folder is found in them.
TEST_F(StartUpTest, AFolderNamedOutsideAsciiIsFoundUnderAGermanLocale)
{
    const ScopedLocale german("de_DE.UTF-8");
    // The literal is split before the "e" because a hex escape takes in all the hex digits that
    // follow it, and "e" is one.
    folder.copySampleData("Gr\xC3\xBC\xC3\x9F" "e");
    // The same name as the user types it: one byte for each of the two German letters, where the
    // folder on disk has two.
    script.input(folder.path().string() + "/Gr\xFC\xDF" "e");
    LogOn(script, "ann");
    ExitFromMenu(script);

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    // A single box means the first answer was accepted; a refusal would have added a message and a
    // second prompt.
    EXPECT_EQ(script.boxes().size(), 1u) << "the answer was refused";
    EXPECT_EQ(fs::current_path(), folder.path() / "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(LetterTable.English[0], "alpha");
}

TEST_F(StartUpTest, EmptyFolderAnswerEndsWithoutAMessage)
{
    // An empty answer is taken as giving up: status 0, no refusal message, and no log-on dialog.
    script.input("");

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_EQ(script.boxes().size(), 1u);
    EXPECT_TRUE(script.opened().empty());
    EXPECT_TRUE(script.finished());
}

TEST_F(StartUpTest, EmptyNameIsRefusedAndTheDialogStays)
{
    folder.copySampleData();
    script.window<frm_LOGON>([](frm_LOGON& logon) {
        // Return presses OK with nothing typed. The message queued below is shown at this point,
        // and the dialog must still be there afterwards to take a name.
        Press(logon, tk::kKeyReturn);
        EXPECT_TRUE(logon.isLoaded());
        Type(logon, "bob");
        Click(logon.cmd_OK);
    });
    script.message();
    ExitFromMenu(script);

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "You must enter a user name!");
    EXPECT_EQ(script.boxes()[0].title, "Morvallo");
    EXPECT_EQ(g_UserName, "Bob");
}

TEST_F(StartUpTest, CloseBoxOnTheLogOnEndsTheProgram)
{
    folder.copySampleData();
    script.window<frm_LOGON>([](frm_LOGON& logon) {
        Press(logon, tk::kKeyReturn);
        CloseBox(logon);
    });
    // Answers the refusal of the empty name. Closing the dialog adds no box of its own, and the
    // main window never opens.
    script.message();

    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_EQ(script.opened(), std::vector<std::string>{"frm_LOGON"});
    EXPECT_TRUE(g_UserName.empty());
}

TEST_F(StartUpTest, NameBoxTakesTwelveCharactersAndBlanksCount)
{
    folder.copySampleData();
    std::string title;
    // Three blanks are not an empty name, so they are accepted untrimmed; the title then ends in
    // four, one of them its own separator.
    LogOn(script, "   ");
    ExitFromMenu(script, &title);
    ASSERT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_EQ(title, "The Morvallo -    ");

    // The second run needs its own script, as the first has been played out. Sixteen letters are
    // typed and twelve are kept, then capitalized to "Abcdefghijkl".
    Script again;
    LogOn(again, "ABCDEFGHIJKLMNOP");
    ExitFromMenu(again);
    ASSERT_EQ(again.run<frm_MAIN>(), 0);
    EXPECT_EQ(g_UserName, "Abcdefghijkl");
}

// Every load error names data.txt.
TEST_F(StartUpTest, LoadErrorIsShownAndEndsTheProgram)
{
    // The first text lacks the carriage return before its line feed. The second has proper line
    // ends, but 40000 is beyond 32767, the largest signed 16-bit number.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"line feeds alone", "alpha,1,1,20,1,drAmA,101,128\n", "Invalid procedure call or argument: data.txt"},
        {"a number beyond 16 bits", "alpha,1,1,20,40000,drAmA,101,128\r\n", "Overflow: data.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script fresh;
        folder.write("data.txt", c.text);
        // One OK for the error box and no other steps, because loading fails before the log-on
        // dialog can open.
        fresh.message();

        EXPECT_EQ(fresh.run<frm_MAIN>(), 1);
        ASSERT_EQ(fresh.boxes().size(), 1u);
        EXPECT_EQ(fresh.boxes()[0].text, c.message);
        EXPECT_EQ(fresh.boxes()[0].title, "Morvallo");
        EXPECT_TRUE(fresh.opened().empty());
    }
}

TEST(Capitalize, RewritesTheVariableAndReturnsIt)
{
    // The first character is raised and all the others lowered, so only the first word gets a
    // capital: "mary ANN" becomes "Mary ann". If the first character is a blank or a digit, no
    // letter is raised at all. Accented letters count, with E9 becoming C9.
    struct Case {
        std::string in, out;
    } const cases[] = {
        {"", ""},           {"x", "X"},         {"sOCRATES", "Socrates"}, {"mary ANN", "Mary ann"},
        {"1ABC", "1abc"},   {" BOB", " bob"},   {"\xC9" "COLE", "\xC9" "cole"}, {"\xE9" "cole", "\xC9" "cole"},
    };
    for (const Case& c : cases) {
        // A copy is needed because the function changes its argument; both the returned value and
        // the variable are compared.
        std::string text = c.in;
        EXPECT_EQ(Capitalize(text), c.out) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(UpperCase, RaisesEveryLatin1Letter)
{
    EXPECT_EQ(UpperCase(""), "");
    EXPECT_EQ(UpperCase("bau/digamma 7"), "BAU/DIGAMMA 7");
    // Two bytes must stay as they are. F7 is the division sign, not a letter, although it lies in
    // the range of the small ones, and FF is a small letter whose capital does not exist in
    // Latin-1.
    EXPECT_EQ(UpperCase("\xE9" "t\xE9 \xF7\xFF"), "\xC9" "T\xC9 \xF7\xFF");
}

} // namespace
