/*
 * Builds the fixed-size About window from a table of control rows and closes it with its one
 * button. The constructor applies the layout and then connects the button's click to the member
 * function that unloads the form. The window reads and changes no shared variables.
 */
#include "app/frm_ABOUT.h"

#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_ABOUT",
    .caption = "About The Morvallo",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 5100, .height = 2145,
    .left = 1485, .top = 1515,
};

// Shared by the six labels that are centred; Label1 goes without it.
constexpr ControlProps kCentred = {.Align = Alignment::Center};

// Each row repeats the name its control is constructed with in the header, so a renamed control
// has to be changed in both places. The labels have -1 in the tab column, and the button has 0.
const ControlRow kLayout[] = {
    // kind                      name      caption                      left  top   width height tab
    {ControlKind::CommandButton, "cdm_OK", "&OK",                       3780, 1665, 1275, 405,   0, {.Default = true}},
    {ControlKind::Label,         "Label7", "Version 1.0",               1575, 375,  1905, 240,  -1, kCentred},
    {ControlKind::Label,         "Label6", "The Morvallo for Windows",  60,   180,  4905, 240,  -1, kCentred},
    {ControlKind::Label,         "Label5", "(555) 013-2468",            735,  1860, 3600, 225,  -1, kCentred},
    {ControlKind::Label,         "Label4", "Millbrook, OH 45301",       615,  1635, 3840, 255,  -1, kCentred},
    {ControlKind::Label,         "Label3", "418 Orchard Lane",          105,  1425, 4920, 225,  -1, kCentred},
    {ControlKind::Label,         "Label2", "Halvetti",                  135,  1215, 4695, 240,  -1, kCentred},
    {ControlKind::Label,         "Label1",
     "For more information on Greek Programs, Tapes, and Materials     please write: ",
                                                                        150,  795,  4860, 465,  -1},
};

} // namespace

frm_ABOUT::frm_ABOUT() : Form(kWindow)
{
    applyLayout(kLayout);
    cdm_OK.Click = [this] { cdm_OK_Click(); };
}

void frm_ABOUT::cdm_OK_Click()
{
    Unload(*this);
}
