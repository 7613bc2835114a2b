/*
 * Shows one of two charts according to a pair of option buttons. Both click handlers meet in
 * showChosenChart, which reads the buttons' state and loads the matching picture, while Next just
 * unloads the page.
 */
#include "lessons/frm_PHON_LESSON.h"

#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_PHON_LESSON",
    .caption = "Phonetics Lesson",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 8610, .height = 6330,
    .left = 570, .top = 435,
    .scale = ScaleMode::Points,
};

// The option buttons are placed within Frame1: 255, 435 there is 7380, 5490 in the window. Names
// starts chosen, which must agree with the kNamesChart picture the lesson passes in first.
const ControlRow kLayout[] = {
    // kind                      name         caption    left  top   width height tab
    {ControlKind::Frame,         "Frame1",    "",        7125, 5055, 1440, 750,   3},
    {ControlKind::OptionButton,  "rdi_GUIDE", "Guides",  255,  435,  975,  225,   5, {.Container = "Frame1"}},
    {ControlKind::OptionButton,  "rdi_NAME",  "Names",   255,  150,  990,  225,   4,
     {.Value = true, .Container = "Frame1"}},
    {ControlKind::CommandButton, "cmd_CLOSE", "&Next",   7200, 5895, 1305, 390,   2,
     {.Default = true, .Font = {"MS Sans Serif", 9.75}}},
    {ControlKind::TextBox,       "txt_MAIN",  "Text1",   0,    5085, 7065, 1215,  1,
     {.MultiLine = true, .Scroll = ScrollBars::Vertical, .Locked = true}},
    {ControlKind::PictureBox,    "pic_MAIN",  "",        0,    0,    8610, 5040,  0, {.Border = true}},
};

} // namespace

frm_PHON_LESSON::frm_PHON_LESSON() : Form(kWindow)
{
    // The layout comes before the handlers, so setting the starting Value cannot load a chart.
    applyLayout(kLayout);
    rdi_NAME.Click = [this] { rdi_NAME_Click(); };
    rdi_GUIDE.Click = [this] { rdi_GUIDE_Click(); };
    cmd_CLOSE.Click = [this] { cmd_CLOSE_Click(); };
}

void frm_PHON_LESSON::rdi_NAME_Click()
{
    showChosenChart();
}

void frm_PHON_LESSON::rdi_GUIDE_Click()
{
    showChosenChart();
}

// The page leads on to the vowel triangle whatever g_Result holds.
void frm_PHON_LESSON::cmd_CLOSE_Click()
{
    Unload(*this);
}

void frm_PHON_LESSON::showChosenChart()
{
    // One button is enough to test, as two options in one frame exclude each other. It relies on
    // the value being set before Click runs.
    LoadPicture(pic_MAIN, rdi_GUIDE.value() ? kGuidesChart : kNamesChart);
}
