/*
 * Shows a finished score as three texts and, if the learner saves it, appends one record to the
 * score log. ShowScoreReport fills the boxes before the modal call, and the save handler reads the
 * same boxes back, so the log gets the figures as they were displayed. Both buttons end by
 * unloading the window, which lets ShowScoreReport return.
 */
#include "drills/frm_SCORE_REPORT.h"

#include "shared/Module.h"
#include "drills/ScoreLog.h"
#include "toolkit/Clock.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"
#include "toolkit/Numbers.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_SCORE_REPORT",
    .caption = "Score Report",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 3165, .height = 1515,
    .left = 2970, .top = 3345,
};

// Locked because the saved record is taken from these boxes: typing in them would otherwise change
// what goes into the log.
constexpr ControlProps kScoreBox = {.Locked = true};
constexpr ControlProps kRowLabel = {.Align = Alignment::Right, .Font = {"MS Sans Serif", 9.75}};

const ControlRow kLayout[] = {
    // kind                      name              caption            left  top   width height tab
    {ControlKind::CommandButton, "cdm_SAVE",       "&Save Score",     1635, 1080, 1470, 390,   7, {.Default = true}},
    {ControlKind::CommandButton, "Command1",       "&Don't Save",     60,   1080, 1470, 390,   6},
    {ControlKind::TextBox,       "txt_PERCENT",    "Text1",           1680, 720,  1455, 285,   5, kScoreBox},
    {ControlKind::TextBox,       "txt_POSS_SCORE", "Text1",           1680, 360,  1455, 285,   4, kScoreBox},
    {ControlKind::TextBox,       "txt_YOUR_SCORE", "Text1",           1665, 15,   1455, 285,   3, kScoreBox},
    {ControlKind::Label,         "Label3",         "Percent Correct", 120,  780,  1455, 300,   2, kRowLabel},
    {ControlKind::Label,         "Label2",         "Total Possible",  120,  405,  1455, 300,   1, kRowLabel},
    {ControlKind::Label,         "Label1",         "Your Score",      120,  30,   1455, 300,   0, kRowLabel},
};

} // namespace

frm_SCORE_REPORT::frm_SCORE_REPORT() : Form(kWindow)
{
    applyLayout(kLayout);
    cdm_SAVE.Click = [this] { cdm_SAVE_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void ShowScoreReport(const std::int16_t& possibleScore, const float& score)
{
    frm_SCORE_REPORT report;
    report.txt_YOUR_SCORE.setText(NumberText(score));
    report.txt_POSS_SCORE.setText(NumberText(possibleScore));
    // ScorePercent takes the score first, the reverse of this function's own parameters. Both are
    // numbers, so swapped arguments would still compile.
    report.txt_PERCENT.setText(NumberText(ScorePercent(score, possibleScore)));
    ShowModal(report);
}

// The whole record goes in one append, so the log never holds half of one.
void frm_SCORE_REPORT::cdm_SAVE_Click()
{
    const std::string date = CurrentDate();
    const std::string time = CurrentTime();
    // The user name comes from the global g_UserName at the moment of saving, not from the report.
    AppendToFile(kScoreLogName, ScoreLine(g_UserName, txt_YOUR_SCORE.text(), txt_POSS_SCORE.text(),
                                          txt_PERCENT.text(), date, time));
    Unload(*this);
}

void frm_SCORE_REPORT::Command1_Click()
{
    // Closes without touching the log; the figures shown are dropped with the window.
    Unload(*this);
}
