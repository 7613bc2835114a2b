/*
 * Declares the About window, whose controls are members constructed with the form itself and a
 * name.
 */
#pragma once

#include "toolkit/Form.h"

class frm_ABOUT : public tk::Form {
public:
    frm_ABOUT();

    /* The layout row uses this same spelling, cdm_OK. */
    tk::CommandButton cdm_OK{*this, "cdm_OK"};
    tk::Label Label7{*this, "Label7"};
    tk::Label Label6{*this, "Label6"};
    tk::Label Label5{*this, "Label5"};
    tk::Label Label4{*this, "Label4"};
    tk::Label Label3{*this, "Label3"};
    tk::Label Label2{*this, "Label2"};
    tk::Label Label1{*this, "Label1"};

private:
    void cdm_OK_Click();
};
