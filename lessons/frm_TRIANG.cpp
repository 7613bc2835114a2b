/*
 * Builds the vowel-triangle page, whose diagram is named in the layout, so its loader supplies
 * only the lesson text. Back and Finish both leave through LeavePage with their code in g_Result.
 */
#include "lessons/frm_TRIANG.h"

#include "shared/PageButtons.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_TRIANG",
    .caption = "Vowel Triangle",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 6360, .height = 6015,
    .left = 1725, .top = 525,
};

const ControlRow kLayout[] = {
    // kind                      name         caption     left  top   width height tab
    {ControlKind::CommandButton, "cmd_FINSH", "&Finish",  4635, 5595, 1650, 405,   3, {.Default = true}},
    {ControlKind::CommandButton, "cmd_BACK",  "&Back",    4635, 5070, 1650, 405,   2},
    {ControlKind::TextBox,       "txt_MAIN",  "Text1",    30,   5070, 4515, 930,   1,
     {.MultiLine = true, .Scroll = ScrollBars::Vertical}},
    {ControlKind::PictureBox,    "pic_MAIN",  "",         15,   0,    6330, 5010,  0,
     {.Border = true, .Picture = "vowel-triangle"}},
};

} // namespace

frm_TRIANG::frm_TRIANG() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_BACK.Click = [this] { cmd_BACK_Click(); };
    cmd_FINSH.Click = [this] { cmd_FINSH_Click(); };
}

void frm_TRIANG::cmd_BACK_Click()
{
    LeavePage(*this, kResultBack);
}

void frm_TRIANG::cmd_FINSH_Click()
{
    // Finish uses the Next code, 2, against 1 for Back. No button here gives kResultQuit, so a 0
    // in g_Result afterwards was there before the page.
    LeavePage(*this, kResultNext);
}
