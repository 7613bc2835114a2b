/*
 * Collects a copy count and hands it as raw text to PrintWorksheet, which does the checking;
 * either button then closes the dialog.
 */
#include "printing/frm_PRINT.h"

#include "printing/WorksheetPrinting.h"
#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_PRINT",
    .caption = "Print",
    .width = 3180, .height = 1230,
    .left = 2325, .top = 3270,
};

// The text box starts at "1" and Print is the default button, so Enter at once asks for one copy.
// MaxLength 2 keeps typed numbers to 99, the most that WorksheetCopies accepts.
const ControlRow kLayout[] = {
    // kind                      name          caption               left  top  width height tab
    {ControlKind::CommandButton, "cmd_PRINT",  "&Print",             1680, 720, 1335, 420,   3, {.Default = true}},
    {ControlKind::CommandButton, "cmd_CANCEL", "&Cancel",            120,  720, 1245, 420,   2},
    {ControlKind::TextBox,       "txt_COPIES", "1",                  2040, 195, 510,  285,   1, {.MaxLength = 2}},
    {ControlKind::Label,         "Label1",     "Number of copies:",  600,  240, 1335, 255,   0},
};

} // namespace

frm_PRINT::frm_PRINT() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_PRINT.Click = [this] { cmd_PRINT_Click(); };
    cmd_CANCEL.Click = [this] { cmd_CANCEL_Click(); };
}

void frm_PRINT::cmd_PRINT_Click()
{
    // The text is read and the job ended before the dialog that owns the box is unloaded.
    PrintWorksheet(txt_COPIES.text());
    Unload(*this);
}

void frm_PRINT::cmd_CANCEL_Click()
{
    Unload(*this);
}
