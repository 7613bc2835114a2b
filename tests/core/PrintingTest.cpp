/*
 * Drives the print dialog and the printer with scripted users and a recording printer, then
 * compares the recorded calls with an expected list. Steps are queued on a Script before the
 * dialog or program opens, and they play while it runs. The expected list comes from onePrint: set
 * the orientation, read the width, draw one page per copy, end the document. Some tests show the
 * dialog from code, some go through the main menu to see exit status and message boxes, and the
 * last two call the printer directly.
 */
#include "app/frm_MAIN.h"
#include "printing/WorksheetPrinting.h"
#include "printing/frm_PRINT.h"
#include "printing/frm_PRINT_WKSHT.h"
#include "script/ExpectError.h"
#include "script/Script.h"
#include "script/Steps.h"
#include "script/TempFolder.h"
#include "toolkit/Desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Call = RecordingPrinter::Call;
using tk::Orientation;
using tk::PointRect;

namespace {

// The worksheet at its own size, 18 points from the top.
PointRect worksheetAt(double left)
{
    // The size has to match what the hidden holder form reports for its picture box, 766.5 by
    // 546.75 points; only the left edge varies with the paper.
    return {left, 18, 766.5, 546.75};
}

// One print of `pages` copies with the picture at `left`, as the printer sees it.
std::vector<Call> onePrint(int pages, double left)
{
    // Orientation and width come once, ahead of the pages: the left edge is worked out from the
    // width, and that width is read after the page is turned.
    std::vector<Call> calls = {{.kind = Call::Orientation, .orientation = Orientation::Landscape},
                               {.kind = Call::Width}};
    for (int page = 1; page <= pages; ++page) {
        // A page break goes between pages, never before the first or after the last. Three copies
        // give Draw, NewPage, Draw, NewPage, Draw, EndDocument.
        if (page > 1)
            calls.push_back({.kind = Call::NewPage});
        calls.push_back({.kind = Call::Draw, .picture = "worksheet", .box = worksheetAt(left)});
    }
    calls.push_back({.kind = Call::EndDocument});
    return calls;
}

// The print dialog shown from code, as the menu shows it; `act` plays the user.
void showDialog(Script& script, std::function<void(frm_PRINT&)> act)
{
    // The user's part is queued first, because ShowModal does not come back until the dialog has
    // closed.
    script.window<frm_PRINT>(std::move(act));
    tk::desktop().dispatch([] {
        frm_PRINT print;
        tk::ShowModal(print);
    });
    // Catches a queued step that was never played, for instance when the dialog did not open.
    EXPECT_TRUE(script.finished());
}

// The copies box emptied, the entry typed, then Print.
void printCopies(Script& script, const std::string& entry)
{
    // The entry is captured by value, so the handler owns its text for as long as the script keeps
    // it.
    showDialog(script, [entry](frm_PRINT& print) {
        // The box opens holding "1" with the caret behind it, so one Backspace empties it. Without
        // this, typing "4" would give "14".
        Press(print, tk::kKeyBack);
        Type(print, entry);
        // The box takes two characters, so a longer entry would be cut and fail here. A failed
        // ASSERT leaves just this lambda, before Print is clicked.
        ASSERT_EQ(print.txt_COPIES.text(), entry);
        Click(print.cmd_PRINT);
    });
}

class PrintingTest : public ::testing::Test {
protected:
    // The leading :: is needed: inside the class the plain name finds this one-argument member and
    // hides the helper above.
    void showDialog(std::function<void(frm_PRINT&)> act) { ::showDialog(script, std::move(act)); }

    Script script;
};

TEST_F(PrintingTest, DialogOpensFromItsLayoutWithTheFocusInTheCopiesBox)
{
    showDialog([](frm_PRINT& print) {
        EXPECT_EQ(print.caption(), "Print");
        EXPECT_EQ(print.spec().border, tk::BorderStyle::Sizable);
        EXPECT_TRUE(print.spec().icon);
        EXPECT_EQ(print.txt_COPIES.text(), "1");
        EXPECT_EQ(print.txt_COPIES.maxLength(), 2);
        EXPECT_EQ(print.focused(), &print.txt_COPIES);
        EXPECT_EQ(print.defaultButton(), &print.cmd_PRINT);
        EXPECT_EQ(print.cancelButton(), nullptr);
        EXPECT_EQ(print.Label1.caption(), "Number of copies:");
        EXPECT_EQ(print.tabOrder(), (std::vector<tk::Control*>{&print.txt_COPIES, &print.cmd_CANCEL, &print.cmd_PRINT}));
        // The "2" lands behind the "1" and fills the box; the "3" is dropped because two
        // characters are the limit.
        Type(print, "23");
        EXPECT_EQ(print.txt_COPIES.text(), "12");
        Click(print.cmd_CANCEL);
    });
    EXPECT_TRUE(script.printer().calls().empty());
}

TEST(PrintingCopiesTest, CopiesFollowTheNumberRuleAndAreOneOutsideOneToNinetyNine)
{
    struct Case {
        const char* entry;
        int pages;
    };
    // Leading digits count and the rest is ignored, so "3a" is 3. Empty, zero, negative and
    // non-numeric entries fall back to one copy. With two characters at most, 99 is the largest
    // entry that can be typed.
    const Case cases[] = {
        {"", 1}, {"0", 1}, {"-1", 1}, {"a", 1}, {"3a", 3}, {" 4", 4},
        {".5", 1}, {".6", 1}, {"7.", 7}, {"99", 99},
    };
    for (const Case& c : cases) {
        // A new script for each entry starts with an empty call list, so one case's pages cannot
        // run into the next.
        Script script;
        printCopies(script, c.entry);
        // The left edge of -5 follows from the recording printer's default width of 756 points:
        // (756 - 766.5) / 2 = -5.25, rounded to -5.
        EXPECT_EQ(script.printer().calls(), onePrint(c.pages, -5)) << '"' << c.entry << '"';
        // The same entry goes straight to the function as well, so a failure shows whether the
        // number rule or the dialog is at fault.
        EXPECT_EQ(WorksheetCopies(c.entry), c.pages) << '"' << c.entry << '"';
    }
}

TEST_F(PrintingTest, UntouchedBoxAndEnterPrintOneCopyEscDoesNothing)
{
    showDialog([](frm_PRINT& print) {
        // The dialog has no cancel button, so Esc has nothing to press and the form stays loaded.
        // Return then presses the default button, Print.
        Press(print, tk::kKeyEscape);
        EXPECT_TRUE(print.isLoaded());
        Press(print, tk::kKeyReturn);
        EXPECT_FALSE(print.isLoaded());
    });
    EXPECT_EQ(script.printer().calls(), onePrint(1, -5));
}

TEST_F(PrintingTest, CancelAndTheCloseBoxPrintNothing)
{
    showDialog([](frm_PRINT& print) {
        Type(print, "5");
        Click(print.cmd_CANCEL);
    });
    // The call list is checked after both dialogs, so it covers Cancel with a changed entry and
    // the close box with an untouched one.
    showDialog([](frm_PRINT& print) { CloseBox(print); });
    EXPECT_TRUE(script.printer().calls().empty());
}

TEST(PrintingPositionTest, WorksheetIsCentredWithAHalfGoingToTheEvenNeighbour)
{
    struct Case {
        double printableWidth;
        double left;
    };
    // (769.5 - 766.5) / 2 = 1.5 gives 2, 0.5 gives 0, 2.5 gives 2, -5.25 gives -5.
    for (const Case c : {Case{769.5, 2}, Case{767.5, 0}, Case{771.5, 2}, Case{756, -5}, Case{806, 20}}) {
        Script script;
        script.printer().width = c.printableWidth;
        printCopies(script, "2");
        const auto documents = script.printer().documents();
        // Must stop the test on failure, since the next check indexes the first document.
        ASSERT_EQ(documents.size(), 1u) << c.printableWidth;
        // The outer list holds pages and each inner list the boxes drawn on that page: two copies
        // are two pages of one document, at the same position.
        EXPECT_EQ(documents[0], (std::vector<std::vector<PointRect>>{{worksheetAt(c.left)}, {worksheetAt(c.left)}}))
            << c.printableWidth;
    }
}

TEST_F(PrintingTest, HolderIsNeverShownAndItsBoxIsThePictureInPoints)
{
    const frm_PRINT_WKSHT& holder = tk::HiddenForm<frm_PRINT_WKSHT>();
    EXPECT_EQ(holder.caption(), "Form1");
    EXPECT_FALSE(holder.spec().icon);
    EXPECT_FALSE(holder.isShown());
    EXPECT_EQ(holder.pic_MAIN.picture().key, "worksheet");
    EXPECT_EQ(holder.pic_MAIN.scaleMode(), tk::ScaleMode::Points);
    EXPECT_DOUBLE_EQ(holder.pic_MAIN.scaleWidth(), 766.5);
    EXPECT_DOUBLE_EQ(holder.pic_MAIN.scaleHeight(), 546.75);
    // A second request returns the same object, so there is one holder and its picture is not
    // loaded again for each print.
    EXPECT_EQ(&tk::HiddenForm<frm_PRINT_WKSHT>(), &holder);
}

// Through the menu: a print, a second one, then the close box ends the
// program with the holder still loaded.
TEST_F(PrintingTest, MenuItemPrintsAndTheProgramStillEndsWhenTheMainWindowCloses)
{
    TempFolder folder;
    folder.copySampleData();
    LogOn(script, "ada");
    // Both menu choices sit in one main-window step. Each opens the dialog modally, so the two
    // frm_PRINT steps queued below play inside them, in order, before the close box is reached.
    script.mainWindow<frm_MAIN>([](frm_MAIN& main) {
        ChooseMenu(main.mnu_PRINT_ALL);
        ChooseMenu(main.mnu_PRINT_ALL);
        CloseBox(main);
    });
    script.window<frm_PRINT>([](frm_PRINT& print) { Click(print.cmd_PRINT); });
    script.window<frm_PRINT>([](frm_PRINT& print) {
        // The second dialog starts from "1" again; nothing typed or printed in the first carries
        // over.
        EXPECT_EQ(print.txt_COPIES.text(), "1");
        Press(print, tk::kKeyBack);
        Type(print, "3");
        Click(print.cmd_PRINT);
    });
    EXPECT_EQ(script.run<frm_MAIN>(), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.opened(), (std::vector<std::string>{"frm_LOGON", "frm_MAIN", "frm_PRINT", "frm_PRINT"}));
    // Two complete prints back to back: one page and its end of document, then three pages and
    // theirs, each with its own orientation and width call.
    std::vector<Call> twoPrints = onePrint(1, -5);
    for (const Call& call : onePrint(3, -5))
        twoPrints.push_back(call);
    EXPECT_EQ(script.printer().calls(), twoPrints);
}

TEST_F(PrintingTest, WithoutAPrinterTheErrorIsShownAndTheProgramEndsBeforeAnythingIsDrawn)
{
    TempFolder folder;
    folder.copySampleData();
    script.printer().present = false;
    LogOn(script, "ada");
    // No close step is queued for the main window: the error itself has to end the program, with
    // status 1.
    script.mainWindow<frm_MAIN>([](frm_MAIN& main) { ChooseMenu(main.mnu_PRINT_ALL); });
    script.window<frm_PRINT>([](frm_PRINT& print) { Click(print.cmd_PRINT); });
    script.message(tk::kMsgOk);
    EXPECT_EQ(script.run<frm_MAIN>(), 1);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "Device unavailable: no default printer");
    EXPECT_EQ(script.boxes()[0].icon, tk::MsgIcon::Critical);
    EXPECT_EQ(script.boxes()[0].title, "Morvallo");
    // With no printer present even the orientation call goes unrecorded, unlike a printer that is
    // present but fails, where the failing call is in the list.
    EXPECT_TRUE(script.printer().calls().empty());
}

// Whichever printer operation fails, its error is shown once and ends the
// program, and the printer hears nothing more.
TEST(PrintingFailureTest, AFailingPrinterOperationShowsItsErrorOnceAndEndsTheProgram)
{
    // Each round makes one kind of call fail. Two copies are typed because a single page has no
    // NewPage, and the search below would then find nothing.
    for (const Call::Kind failing : {Call::Orientation, Call::Width, Call::Draw, Call::NewPage, Call::EndDocument}) {
        Script script;
        TempFolder folder;
        folder.copySampleData();
        script.printer().failing = failing;
        LogOn(script, "ada");
        script.mainWindow<frm_MAIN>([](frm_MAIN& main) { ChooseMenu(main.mnu_PRINT_ALL); });
        script.window<frm_PRINT>([](frm_PRINT& print) {
            Press(print, tk::kKeyBack);
            Type(print, "2");
            Click(print.cmd_PRINT);
        });
        script.message(tk::kMsgOk);
        EXPECT_EQ(script.run<frm_MAIN>(), 1) << failing;
        EXPECT_TRUE(script.finished()) << failing;
        ASSERT_EQ(script.boxes().size(), 1u) << failing;
        EXPECT_EQ(script.boxes()[0].text, "Device unavailable: the scripted printer failed") << failing;
        EXPECT_EQ(script.boxes()[0].icon, tk::MsgIcon::Critical) << failing;
        // The print up to and with the first call of the failing kind.
        std::vector<Call> expected = onePrint(2, -5);
        const auto first = std::find_if(expected.begin(), expected.end(),
                                        [failing](const Call& call) { return call.kind == failing; });
        ASSERT_NE(first, expected.end()) << failing;
        // The failing call itself stays in the list. For Draw that leaves Orientation, Width and
        // the first Draw; for EndDocument nothing is cut off. Any clean-up call sent after the
        // failure would break the match.
        expected.erase(first + 1, expected.end());
        EXPECT_EQ(script.printer().calls(), expected) << failing;
    }
}

// The printer in each scale unit: positions and the printable width in that
// unit, a picture always at its own size.
TEST(PrinterTest, WorksInItsScaleUnitAndDrawsPicturesAtTheirOwnSize)
{
    struct Case {
        tk::ScaleMode scale;
        double width; // 756 points in the unit
        double left, top;
    };
    // The three rows name the same spot. A point is 20 twips, so 300 and 360 twips are 15 and 18
    // points; at 96 pixels to the inch, 20 and 24 pixels are the same.
    for (const Case c : {Case{tk::ScaleMode::Twips, 15120, 300, 360}, Case{tk::ScaleMode::Points, 756, 15, 18},
                         Case{tk::ScaleMode::Pixels, 1008, 20, 24}}) {
        Script script;
        tk::Printer& printer = tk::DefaultPrinter();
        // The pixel round follows one that set points, so this also shows that the unit does not
        // outlive its script.
        EXPECT_EQ(printer.scaleMode(), tk::ScaleMode::Twips);
        printer.setScaleMode(c.scale);
        EXPECT_DOUBLE_EQ(printer.scaleWidth(), c.width);
        printer.paintPicture(tk::NumberedPicture(124), c.left, c.top);
        printer.endDoc();
        // The box is recorded in points whatever the unit, which is why one expected list serves
        // all three rounds. Setting the scale mode leaves no entry, while reading the width does.
        EXPECT_EQ(script.printer().calls(),
                  (std::vector<Call>{{.kind = Call::Width},
                                     {.kind = Call::Draw, .picture = "124", .box = {15, 18, 75, 75}},
                                     {.kind = Call::EndDocument}}));
    }
}

TEST(PrinterTest, WithoutAPrinterEveryOperationFailsAndNothingChanges)
{
    Script script;
    script.printer().present = false;
    tk::Printer& printer = tk::DefaultPrinter();
    // A refused setting must leave the old value in place: the scale stays at twips here, and the
    // orientation below stays portrait.
    EXPECT_THROW(printer.setScaleMode(tk::ScaleMode::Points), tk::Error);
    EXPECT_EQ(printer.scaleMode(), tk::ScaleMode::Twips);
    ExpectError(tk::ErrorCode::DeviceUnavailable, [&printer] { printer.setOrientation(Orientation::Landscape); });
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    EXPECT_TRUE(script.printer().calls().empty());
}

} // namespace
