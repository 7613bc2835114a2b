#pragma once

#include "toolkit/Form.h"

#include <cstdint>

// The score report: the quiz's score, the possible score and the percent,
// with the choice to append them to the score log.
class frm_SCORE_REPORT : public tk::Form {
public:
    frm_SCORE_REPORT();

    tk::CommandButton cdm_SAVE{*this, "cdm_SAVE"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::TextBox txt_PERCENT{*this, "txt_PERCENT"};
    tk::TextBox txt_POSS_SCORE{*this, "txt_POSS_SCORE"};
    tk::TextBox txt_YOUR_SCORE{*this, "txt_YOUR_SCORE"};
    tk::Label Label3{*this, "Label3"};
    tk::Label Label2{*this, "Label2"};
    tk::Label Label1{*this, "Label1"};

private:
    void cdm_SAVE_Click();
    void Command1_Click();
};

// Fills a fresh report with the three texts and shows it modally; returns
// once the learner has closed it, saved or not.
void ShowScoreReport(const std::int16_t& possibleScore, const float& score);
