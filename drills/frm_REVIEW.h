#pragma once

#include "toolkit/Form.h"

#include <cstdint>

// The letter card: a letter's two forms, its English name and its guide
// word, with an Order choice. The alphabet review fills it as a read-only
// card; the alphabet quiz leaves the boxes empty for the learner to answer.
class frm_REVIEW : public tk::Form {
public:
    frm_REVIEW();

    tk::Frame Frame2{*this, "Frame2"};
    tk::OptionButton rdi_RANDOM{*this, "rdi_RANDOM"};
    tk::OptionButton rdi_SEQUENTIAL{*this, "rdi_SEQUENTIAL"};
    tk::CommandButton cmd_QUIT{*this, "cmd_QUIT"};
    tk::CommandButton cmd_BACK{*this, "cmd_BACK"};
    tk::CommandButton cmd_NEXT{*this, "cmd_NEXT"};
    tk::TextBox txt_GUIDE{*this, "txt_GUIDE"};
    tk::TextBox txt_ENGLISH{*this, "txt_ENGLISH"};
    tk::Frame Frame1{*this, "Frame1"};
    tk::Label lbl_INSTRUCT{*this, "lbl_INSTRUCT"};
    tk::PictureBox pic_UPPER{*this, "pic_UPPER"};
    tk::PictureBox pic_LOWER{*this, "pic_LOWER"};
    tk::Label Label5{*this, "Label5"};
    tk::Label Label4{*this, "Label4"};
    tk::Label Label2{*this, "Label2"};
    tk::Label Label1{*this, "Label1"};

private:
    void Form_Activate() override;
    void Form_Unload(std::int16_t& cancel) override;
    void cmd_NEXT_Click();
    void cmd_BACK_Click();
    void cmd_QUIT_Click();
    void txt_ENGLISH_KeyPress(std::int16_t& keyAscii);
    void txt_GUIDE_KeyPress(std::int16_t& keyAscii);

    // This card's English box has taken a right name; it takes no further
    // answer. A card shown again for the row starts without it.
    bool englishTaken_ = false;
};
