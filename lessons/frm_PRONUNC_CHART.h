#pragma once

#include "toolkit/Form.h"

// The alphabet and pronunciation study chart over its lesson text; a single
// page that leaves no PageResult. ShowAlphabetChart fills and shows it.
class frm_PRONUNC_CHART : public tk::Form {
public:
    frm_PRONUNC_CHART();

    tk::TextBox txt_PRONUNC{*this, "txt_PRONUNC"};
    tk::CommandButton cmd_OK{*this, "cmd_OK"};
    tk::PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    void cmd_OK_Click();
};
