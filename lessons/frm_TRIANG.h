#pragma once

#include "toolkit/Form.h"

// The vowel-triangle page: the diagram over a lesson text the learner may
// type in (nothing keeps it), with Back and Finish. ShowTrianglePage fills
// and shows it.
class frm_TRIANG : public tk::Form {
public:
    frm_TRIANG();

    tk::CommandButton cmd_FINSH{*this, "cmd_FINSH"};
    tk::CommandButton cmd_BACK{*this, "cmd_BACK"};
    tk::TextBox txt_MAIN{*this, "txt_MAIN"};
    tk::PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    void cmd_BACK_Click();
    void cmd_FINSH_Click();
};
