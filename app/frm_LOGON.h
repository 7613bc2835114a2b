#pragma once

#include "toolkit/Form.h"

// The log-on dialog: leaves the capitalised name in g_UserName.
class frm_LOGON : public tk::Form {
public:
    frm_LOGON();

    tk::CommandButton cmd_OK{*this, "cmd_OK"};
    tk::TextBox txt_NAME{*this, "txt_NAME"};
    tk::Label Label1{*this, "Label1"};

private:
    void Form_Activate() override;
    void cmd_OK_Click();
};
