/*
 * Lays out the chart window and closes it from its single button, with no result code written on
 * the way. Its text and picture start empty and are filled by the caller before it is shown.
 */
#include "lessons/frm_PRONUNC_CHART.h"

#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_PRONUNC_CHART",
    .caption = "Alphabet and Pronunciation Study Chart",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 9360, .height = 5475,
    .left = 105, .top = 975,
};

// The picture has tab 0 and takes the first focus, yet Enter still closes the window because
// cmd_OK is the default button. With no Cancel button, Escape does nothing.
const ControlRow kLayout[] = {
    // kind                      name           caption    left  top   width height tab
    {ControlKind::TextBox,       "txt_PRONUNC", "",        15,   4575, 7110, 900,   2,
     {.Font = {"MS Sans Serif", 9.75, true}, .MultiLine = true, .Scroll = ScrollBars::Vertical, .Locked = true}},
    {ControlKind::CommandButton, "cmd_OK",      "&Close",  7260, 4755, 2010, 555,   1,
     {.Default = true, .Font = {"MS Sans Serif", 12, true}}},
    {ControlKind::PictureBox,    "pic_MAIN",    "",        0,    0,    9360, 4560,  0, {.Border = true}},
};

} // namespace

frm_PRONUNC_CHART::frm_PRONUNC_CHART() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_OK.Click = [this] { cmd_OK_Click(); };
}

void frm_PRONUNC_CHART::cmd_OK_Click()
{
    Unload(*this);
}
