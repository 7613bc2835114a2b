/*
 * Asks for the user's name and hands it on through g_UserName, which the caller reads once the
 * dialog has closed. The OK button closes the form only when the capitalised text is not empty.
 */
#include "app/frm_LOGON.h"

#include "shared/Capitalize.h"
#include "shared/Module.h"
#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_LOGON",
    .caption = "Log On",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 2535, .height = 1650,
    .left = 1350, .top = 1830,
};

const ControlRow kLayout[] = {
    // kind                      name        caption   left  top   width height tab
    {ControlKind::CommandButton, "cmd_OK",   "&OK",    945,  1140, 1470, 405,   1, {.Default = true}},
    {ControlKind::TextBox,       "txt_NAME", "",       135,  705,  2295, 315,   0, {.MaxLength = 12}},
    {ControlKind::Label,         "Label1",   "Enter your name to log on to The Morvallo.",
                                                       60,   75,   2445, 705,  -1,
     {.Align = Alignment::Center, .Font = {"MS Sans Serif", 9.75}}},
};

} // namespace

frm_LOGON::frm_LOGON() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_OK.Click = [this] { cmd_OK_Click(); };
}

void frm_LOGON::Form_Activate()
{
    txt_NAME.setFocus();
}

void frm_LOGON::cmd_OK_Click()
{
    std::string name = txt_NAME.text();
    // Stored before the check, so a refused empty entry leaves g_UserName empty, and frm_MAIN ends
    // the program if the dialog is then closed. An entry of aNNA is stored as Anna.
    g_UserName = Capitalize(name);
    if (!g_UserName.empty())
        Unload(*this);
    else
        MsgBox("You must enter a user name!");
}
