/*
 * Shows the score log in a locked text box and can delete it after a question. The file is looked
 * up when the window becomes active, not when it is built.
 */
#include "drills/frm_SCORE_VIEW.h"

#include "shared/Module.h"
#include "drills/ScoreLog.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_SCORE_VIEW",
    .caption = "View Scores",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 8040, .height = 4710,
    .left = 690, .top = 1365,
};

// The text box starts out with the message for a missing log, so that case needs no text of its
// own later.
const ControlRow kLayout[] = {
    // kind                      name         caption                     left  top   width height tab
    {ControlKind::CommandButton, "cmd_CLEAR", "Clear Scores",             90,   4200, 1755, 450,   2},
    {ControlKind::CommandButton, "cmd_CLOSE", "&Close",                   6165, 4185, 1755, 450,   1,
     {.Default = true, .Cancel = true, .Font = {"MS Sans Serif", 9.75}}},
    {ControlKind::TextBox,       "txt_Text",  "No scores on record!\r\n", 15,   15,   8025, 4110,  0,
     {.MultiLine = true, .Locked = true}},
};

} // namespace

frm_SCORE_VIEW::frm_SCORE_VIEW() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_CLEAR.Click = [this] { cmd_CLEAR_Click(); };
    cmd_CLOSE.Click = [this] { cmd_CLOSE_Click(); };
}

// The log is read whole, whatever its length, and shown unchanged.
void frm_SCORE_VIEW::Form_Activate()
{
    // With no file, the starting message stays and Clear is switched off, as there is nothing to
    // delete.
    if (!FileExists(kScoreLogName)) {
        cmd_CLEAR.setEnabled(false);
        return;
    }
    txt_Text.setText(ReadWholeFile(kScoreLogName));
}

void frm_SCORE_VIEW::cmd_CLEAR_Click()
{
    g_Result = MsgBox("Permanently delete all scores on record?", MsgButtons::OkCancel, MsgIcon::Question);
    if (g_Result == kMsgOk)
        DeleteFile(kScoreLogName);
    // Runs after Cancel too: the log is then kept, but the viewer still closes.
    Unload(*this);
}

void frm_SCORE_VIEW::cmd_CLOSE_Click()
{
    Unload(*this);
}
