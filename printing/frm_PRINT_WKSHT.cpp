/*
 * Loads the worksheet picture into a box that PrintWorksheet measures and paints from.
 */
#include "printing/frm_PRINT_WKSHT.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_PRINT_WKSHT",
    .caption = "Form1",
    .width = 6690, .height = 4125,
    .left = -135, .top = 1155,
    .icon = false,
};

// AutoSize fits the box to its picture, and Points matches the printer's scale mode, so the two
// widths can be subtracted when centring.
const ControlRow kLayout[] = {
    // kind                   name        caption left top  width  height tab
    {ControlKind::PictureBox, "pic_MAIN", "",     30,  -15, 15390, 10995, -1,
     {.AutoSize = true, .Picture = "worksheet", .Scale = ScaleMode::Points}},
};

} // namespace

frm_PRINT_WKSHT::frm_PRINT_WKSHT() : Form(kWindow)
{
    applyLayout(kLayout);
}
