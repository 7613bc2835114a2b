/*
 * Builds the text page from a window description and a control table and ties Quit, Back and Next
 * to LeavePage, which stores the code in g_Result and unloads the window. The text box is locked
 * and scrolls, and it starts empty until the loader fills it. No button here has the .Cancel role,
 * unlike Quit on the picture-and-text page.
 */
#include "lessons/frm_LESSON.h"

#include "shared/PageButtons.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_LESSON",
    .caption = "Lesson",
    .width = 6690, .height = 4125,
    .left = 1605, .top = 1455,
};

constexpr Font kButtonFont = {"MS Sans Serif", 12, true};

const ControlRow kLayout[] = {
    // kind                      name          caption      left  top   width height tab
    {ControlKind::TextBox,       "txt_LESSON", "",          120,  120,  6495, 3375,  3,
     {.Font = {"Courier", 9.75}, .MultiLine = true, .Scroll = ScrollBars::Vertical, .Locked = true,
      .BackColor = 0xFFFFFF}},
    {ControlKind::CommandButton, "cmd_NEXT",   "&Next >>",  4680, 3600, 1695, 495,   2,
     {.Default = true, .Font = kButtonFont}},
    {ControlKind::CommandButton, "cmd_BACK",   "<< &Back",  2400, 3615, 1695, 495,   1, {.Font = kButtonFont}},
    {ControlKind::CommandButton, "cmd_QUIT",   "&Quit",     240,  3600, 1575, 495,   0, {.Font = kButtonFont}},
};

} // namespace

frm_LESSON::frm_LESSON() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_QUIT.Click = [this] { cmd_QUIT_Click(); };
    cmd_BACK.Click = [this] { cmd_BACK_Click(); };
    cmd_NEXT.Click = [this] { cmd_NEXT_Click(); };
}

// Whenever the page becomes active, Enter means Next.
void frm_LESSON::Form_Activate()
{
    // Quit has tab 0, the first place in the tab order, so the focus is put on Next by hand.
    cmd_NEXT.setFocus();
}

void frm_LESSON::cmd_QUIT_Click()
{
    LeavePage(*this, kResultQuit);
}

void frm_LESSON::cmd_BACK_Click()
{
    LeavePage(*this, kResultBack);
}

void frm_LESSON::cmd_NEXT_Click()
{
    LeavePage(*this, kResultNext);
}
