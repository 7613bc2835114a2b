#pragma once

#include "toolkit/Form.h"

// Never shown: holds the writing worksheet, whose picture and size in points
// the printing takes from its picture box.
class frm_PRINT_WKSHT : public tk::Form {
public:
    frm_PRINT_WKSHT();

    tk::PictureBox pic_MAIN{*this, "pic_MAIN"};
};
