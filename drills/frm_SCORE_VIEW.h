#pragma once

#include "toolkit/Form.h"

// The score viewer: the whole score log as text, with the choice to delete it.
class frm_SCORE_VIEW : public tk::Form {
public:
    frm_SCORE_VIEW();

    tk::CommandButton cmd_CLEAR{*this, "cmd_CLEAR"};
    tk::CommandButton cmd_CLOSE{*this, "cmd_CLOSE"};
    tk::TextBox txt_Text{*this, "txt_Text"};

private:
    void Form_Activate() override;
    void cmd_CLEAR_Click();
    void cmd_CLOSE_Click();
};
