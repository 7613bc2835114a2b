#pragma once

#include "toolkit/Form.h"

// The introduction's text page: a read-only page text with Quit, Back and
// Next. ShowLessonPage fills and shows it.
class frm_LESSON : public tk::Form {
public:
    frm_LESSON();

    tk::TextBox txt_LESSON{*this, "txt_LESSON"};
    tk::CommandButton cmd_NEXT{*this, "cmd_NEXT"};
    tk::CommandButton cmd_BACK{*this, "cmd_BACK"};
    tk::CommandButton cmd_QUIT{*this, "cmd_QUIT"};

private:
    void Form_Activate() override;
    void cmd_QUIT_Click();
    void cmd_BACK_Click();
    void cmd_NEXT_Click();
};
