/*
 * Implements one letter card that serves both reading and answering. The buttons pass a result to
 * LeavePage for the loop that opened the card, and unloading stores the order choice for the next
 * one. For answers, Enter in either text box checks the text against row g_CardIndex of the letter
 * table. Scores and the count of tries are globals, so they carry on from card to card, while
 * englishTaken_ belongs to one card.
 */
#include "drills/frm_REVIEW.h"

#include "shared/Capitalize.h"
#include "shared/Module.h"
#include "shared/PageButtons.h"
#include "toolkit/Desktop.h"

#include <cstddef>
#include <functional>
#include <string>

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_REVIEW",
    .caption = "Guide Word",
    .width = 7020, .height = 3105,
    .left = 1185, .top = 2175,
};

constexpr Font kButtonFont = {"MS Sans Serif", 12, true};
constexpr Font kLabelFont = {"MS Sans Serif", 9.75, true};
constexpr ControlProps kButton = {.Font = kButtonFont};
constexpr ControlProps kBoxLabel = {.Align = Alignment::Right, .Font = kLabelFont};
constexpr ControlProps kHeading = {.Align = Alignment::Center, .Font = kLabelFont, .BackColor = 0xFFFFFF,
                                   .Border = true};
// Their pictures are always replaced before the card is seen.
constexpr ControlProps kLetterBox = {.Border = true};

// The option buttons and the instruction label name a frame as container, so their positions count
// from that frame's corner, not the window's. Next is the default button, which is why the text
// boxes deal with Enter themselves.
const ControlRow kLayout[] = {
    // kind                      name              caption             left  top   width height tab
    {ControlKind::Frame,         "Frame2",         "Order",            60,   2100, 1545, 855,  13},
    {ControlKind::OptionButton,  "rdi_RANDOM",     "Random",           75,   510,  1170, 255,  15, {.Container = "Frame2"}},
    {ControlKind::OptionButton,  "rdi_SEQUENTIAL", "Sequential",       75,   195,  1380, 285,  14,
     {.Value = true, .Container = "Frame2"}},
    {ControlKind::CommandButton, "cmd_QUIT",       "&Quit",            1755, 2355, 1575, 495,  12, kButton},
    {ControlKind::CommandButton, "cmd_BACK",       "<< &Back",         3420, 2355, 1695, 495,  11, kButton},
    {ControlKind::CommandButton, "cmd_NEXT",       "&Next >>",         5220, 2355, 1695, 495,  10,
     {.Default = true, .Font = kButtonFont}},
    {ControlKind::TextBox,       "txt_GUIDE",      "Text1",            5220, 1740, 1635, 315,  7, {.Align = Alignment::Right}},
    {ControlKind::TextBox,       "txt_ENGLISH",    "0123456789012345", 5235, 1320, 1635, 315,  1, {.Align = Alignment::Right}},
    {ControlKind::Frame,         "Frame1",         "",                 3705, 15,   2985, 1185, 5},
    {ControlKind::Label,         "lbl_INSTRUCT",
     "Carefully examine these Greek letters; say their names and pronounce their guide-words OUT LOUD!",
                                                                       75,   135,  2850, 1020, 6,
     {.Align = Alignment::Center, .Font = {"MS Sans Serif", 9.75}, .Container = "Frame1"}},
    {ControlKind::PictureBox,    "pic_UPPER",      "",                 120,  480,  1560, 1545, 3, kLetterBox},
    {ControlKind::PictureBox,    "pic_LOWER",      "",                 1725, 480,  1560, 1545, 0, kLetterBox},
    {ControlKind::Label,         "Label5",         "Guide Word",       3630, 1755, 1560, 315,  9, kBoxLabel},
    {ControlKind::Label,         "Label4",         "English Name",     3630, 1350, 1560, 315,  8, kBoxLabel},
    {ControlKind::Label,         "Label2",         "UNCIAL",           120,  120,  1560, 315,  4, kHeading},
    {ControlKind::Label,         "Label1",         "CURSIVE",          1725, 120,  1560, 315,  2, kHeading},
};

constexpr const char* kQuizTitle = "Phonetics Quiz";

// A wrong try: the first since the card opened or since the last right name
// gets the plain retry message, every further one the right answer. The
// wrong text stays in the box while the message is up.
void WrongTry(TextBox& box, const std::function<std::string()>& rightAnswer)
{
    // One count serves both boxes. A second wrong try shows the answer even if the first was made
    // in the other box, unless a right name came between and set the count back to 1.
    if (g_Attempt == 1) {
        g_Result = MsgBox("Wrong, please try again!", MsgButtons::Ok, MsgIcon::None, kQuizTitle);
        g_Attempt = 2;
    } else {
        // The answer is asked for only here, so its text is built only when it is to be shown.
        g_Result = MsgBox("Wrong again, the correct answer is " + rightAnswer() + ".", MsgButtons::Ok,
                          MsgIcon::None, kQuizTitle);
    }
    box.setText("");
}

// The row that answers are checked against. ShowReviewCard takes its row as an argument and
// doesn't set g_CardIndex, so whoever opens a card for answering must set it first.
std::size_t CardRow()
{
    return static_cast<std::size_t>(g_CardIndex);
}

} // namespace

frm_REVIEW::frm_REVIEW() : Form(kWindow)
{
    applyLayout(kLayout);
    cmd_NEXT.Click = [this] { cmd_NEXT_Click(); };
    cmd_BACK.Click = [this] { cmd_BACK_Click(); };
    cmd_QUIT.Click = [this] { cmd_QUIT_Click(); };
    txt_ENGLISH.KeyPress = [this](std::int16_t& keyAscii) { txt_ENGLISH_KeyPress(keyAscii); };
    txt_GUIDE.KeyPress = [this](std::int16_t& keyAscii) { txt_GUIDE_KeyPress(keyAscii); };
}

void frm_REVIEW::Form_Activate()
{
    txt_ENGLISH.setFocus();
}

void frm_REVIEW::Form_Unload(std::int16_t&)
{
    // Stored as -1 or 0 because NextCardRow compares with -1. Doing it at unload lets the caller
    // see the choice as soon as the modal call returns, before it picks a row.
    g_RandomOrder = rdi_RANDOM.value() ? -1 : 0;
}

void frm_REVIEW::cmd_NEXT_Click()
{
    LeavePage(*this, kResultNext);
}

void frm_REVIEW::cmd_BACK_Click()
{
    LeavePage(*this, kResultBack);
}

void frm_REVIEW::cmd_QUIT_Click()
{
    LeavePage(*this, kResultQuit);
}

// Once this card has taken a right name, Enter here only moves on to the
// guide word. A right name scores once a question, also when the row's card
// comes back after a close-box close.
void frm_REVIEW::txt_ENGLISH_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != kKeyReturn)
        return;
    // Clears the key through the reference, so the Enter that was handled here isn't left as a
    // character for the box.
    keyAscii = 0;
    if (englishTaken_) {
        txt_GUIDE.setFocus();
        return;
    }
    // Case is ignored by raising both sides, but blanks count: "alpha" matches "Alpha", while
    // "alpha " does not.
    if (UpperCase(txt_ENGLISH.text()) == UpperCase(LetterTable.English[CardRow()])) {
        if (!g_EnglishScored)
            g_EnglishScore += 1;
        g_EnglishScored = true;
        // Gives the guide word its own first try: without this, a wrong name earlier on the card
        // would make the first wrong guide word reveal the answer.
        g_Attempt = 1;
        englishTaken_ = true;
        txt_GUIDE.setFocus();
        return;
    }
    // Each wrong try costs half a point with no lower limit: two wrong names and then a right one
    // give -0.5 - 0.5 + 1 = 0.
    g_EnglishScore -= 0.5f;
    WrongTry(txt_ENGLISH, [] { return Capitalize(LetterTable.English[CardRow()]); });
}

void frm_REVIEW::txt_GUIDE_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != kKeyReturn)
        return;
    keyAscii = 0;
    // Compared exactly, unlike the name: a different capital letter makes the guide word wrong.
    if (txt_GUIDE.text() == LetterTable.Guide[CardRow()]) {
        g_GuideScore += 1;
        // A right guide word ends the card just as the Next button does, whether or not the name
        // was answered.
        LeavePage(*this, kResultNext);
        return;
    }
    g_GuideScore -= 0.5f;
    WrongTry(txt_GUIDE, [] { return LetterTable.Guide[CardRow()]; });
}
