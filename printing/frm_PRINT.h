#pragma once

#include "toolkit/Form.h"

// The print dialog: the number of copies of the writing worksheet.
class frm_PRINT : public tk::Form {
public:
    frm_PRINT();

    tk::CommandButton cmd_PRINT{*this, "cmd_PRINT"};
    tk::CommandButton cmd_CANCEL{*this, "cmd_CANCEL"};
    tk::TextBox txt_COPIES{*this, "txt_COPIES"};
    tk::Label Label1{*this, "Label1"};

private:
    void cmd_PRINT_Click();
    void cmd_CANCEL_Click();
};
