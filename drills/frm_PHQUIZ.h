#pragma once

#include "toolkit/Form.h"

#include <cstdint>

// The phonetics review: every letter row with its two pictures, its names
// and its phonetic codes, one row at a time, in table or random order.
// Loading the window shows row 0; the window keeps its place in g_ChrIndex.
class frm_PHQUIZ : public tk::Form {
public:
    frm_PHQUIZ();

    // Shows letter row `m_ChrIndex` (0 to 33): its pictures, or none where
    // the row has no such form, and its texts.
    void Populate(std::int16_t m_ChrIndex);

    tk::TextBox txt_ENGLISH{*this, "txt_ENGLISH"};
    tk::TextBox txt_GUIDE{*this, "txt_GUIDE"};
    tk::TextBox txt_KIND{*this, "txt_KIND"};
    tk::TextBox txt_PLACEMENT{*this, "txt_PLACEMENT"};
    tk::TextBox txt_MANNER{*this, "txt_MANNER"};
    tk::TextBox txt_VALUE{*this, "txt_VALUE"};
    tk::PictureBox pic_LOWER{*this, "pic_LOWER"};
    tk::PictureBox pic_UPPER{*this, "pic_UPPER"};
    tk::CommandButton cmd_NEXT{*this, "cmd_NEXT"};
    tk::CommandButton cmd_BACK{*this, "cmd_BACK"};
    tk::CommandButton cmd_QUIT{*this, "cmd_QUIT"};
    tk::Frame Frame2{*this, "Frame2"};
    tk::OptionButton rdi_SEQUENTIAL{*this, "rdi_SEQUENTIAL"};
    tk::OptionButton rdi_RANDOM{*this, "rdi_RANDOM"};
    tk::Label Label4{*this, "Label4"};
    tk::Label Label5{*this, "Label5"};
    tk::Label Label8{*this, "Label8"};
    tk::Label Label7{*this, "Label7"};
    tk::Label Label6{*this, "Label6"};
    tk::Label Label3{*this, "Label3"};
    tk::Label lbl_LOWER{*this, "lbl_LOWER"};
    tk::Label lbl_UPPER{*this, "lbl_UPPER"};

private:
    void Form_Load();
    void cmd_NEXT_Click();
    void cmd_BACK_Click();
    void cmd_QUIT_Click();
};
