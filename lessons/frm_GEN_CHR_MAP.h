#pragma once

#include "toolkit/Form.h"

// The introduction's picture-and-text page: a character chart above a
// read-only text, with Quit, Back and Next. ShowCharSetPage fills and shows it.
class frm_GEN_CHR_MAP : public tk::Form {
public:
    frm_GEN_CHR_MAP();

    tk::TextBox txt_GEN_CHR_MAP{*this, "txt_GEN_CHR_MAP"};
    tk::CommandButton cmd_QUIT{*this, "cmd_QUIT"};
    tk::CommandButton cmd_BACK{*this, "cmd_BACK"};
    tk::CommandButton cmd_NEXT{*this, "cmd_NEXT"};
    tk::PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    void cmd_QUIT_Click();
    void cmd_BACK_Click();
    void cmd_NEXT_Click();
};
