/*
 * Builds the picture-and-text page from a window description and a control table, then ties its
 * three buttons to their handlers. Each handler goes through LeavePage, which puts the button's
 * code into g_Result and unloads the window, so whoever showed the page reads the choice there.
 * The loader fills in the text and the picture; the layout leaves both empty.
 */
#include "lessons/frm_GEN_CHR_MAP.h"

#include "shared/PageButtons.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_GEN_CHR_MAP",
    .caption = "Character Set",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 6225, .height = 5115,
    .left = 1740, .top = 1350,
    .scale = ScaleMode::Pixels,
};

constexpr Font kButtonFont = {"MS Sans Serif", 12, true};

// Enter presses Next (.Default) and Escape presses Quit (.Cancel). The tab numbers run against the
// row order: picture 0, Next 1, Back 2, Quit 3, text 4.
const ControlRow kLayout[] = {
    // kind                      name               caption     left  top   width height tab
    {ControlKind::TextBox,       "txt_GEN_CHR_MAP", "",         -15,  3570, 6210, 915,   4,
     {.Font = {"MS Sans Serif", 9.75, true}, .MultiLine = true, .Locked = true}},
    {ControlKind::CommandButton, "cmd_QUIT",        "&Quit",    255,  4560, 1575, 495,   3,
     {.Cancel = true, .Font = kButtonFont}},
    {ControlKind::CommandButton, "cmd_BACK",        "<< &Back", 2160, 4560, 1695, 495,   2, {.Font = kButtonFont}},
    {ControlKind::CommandButton, "cmd_NEXT",        "&Next >>", 4260, 4560, 1695, 495,   1,
     {.Default = true, .Font = kButtonFont}},
    {ControlKind::PictureBox,    "pic_MAIN",        "",         -30,  0,    6240, 3555,  0, {.Border = true}},
};

} // namespace

frm_GEN_CHR_MAP::frm_GEN_CHR_MAP() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_QUIT.Click = [this] { cmd_QUIT_Click(); };
    cmd_BACK.Click = [this] { cmd_BACK_Click(); };
    cmd_NEXT.Click = [this] { cmd_NEXT_Click(); };
}

void frm_GEN_CHR_MAP::cmd_QUIT_Click()
{
    LeavePage(*this, kResultQuit);
}

void frm_GEN_CHR_MAP::cmd_BACK_Click()
{
    LeavePage(*this, kResultBack);
}

void frm_GEN_CHR_MAP::cmd_NEXT_Click()
{
    LeavePage(*this, kResultNext);
}
