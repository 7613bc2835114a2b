#pragma once

#include "toolkit/Form.h"

#include <cstdint>

// The phonetics page: the classification chart, with the letters' names or
// their guide words as the learner chooses, over a read-only lesson text.
// ShowPhoneticsPage fills and shows it; it never writes g_Result.
class frm_PHON_LESSON : public tk::Form {
public:
    // The two charts, by numbered picture.
    static constexpr std::int16_t kNamesChart = 201;
    static constexpr std::int16_t kGuidesChart = 202;

    frm_PHON_LESSON();

    tk::Frame Frame1{*this, "Frame1"};
    tk::OptionButton rdi_GUIDE{*this, "rdi_GUIDE"};
    tk::OptionButton rdi_NAME{*this, "rdi_NAME"};
    tk::CommandButton cmd_CLOSE{*this, "cmd_CLOSE"};
    tk::TextBox txt_MAIN{*this, "txt_MAIN"};
    tk::PictureBox pic_MAIN{*this, "pic_MAIN"};

private:
    void rdi_NAME_Click();
    void rdi_GUIDE_Click();
    void cmd_CLOSE_Click();
    void showChosenChart();
};
