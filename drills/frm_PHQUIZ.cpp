/*
 * Shows the letter table one row at a time in a single window that stays open while the learner
 * steps through it. Next and Back each work out a new g_ChrIndex, bring it back into 0 to 33, and
 * only then call Populate, which redraws the pictures and texts from that row. The place is held
 * in a global, so loading the window resets it. Quit is the one button here that goes through
 * LeavePage.
 */
#include "drills/frm_PHQUIZ.h"

#include "shared/Module.h"
#include "shared/PageButtons.h"
#include "drills/RandomRow.h"
#include "toolkit/Desktop.h"
#include "toolkit/Error.h"

#include <span>
#include <string>
#include <string_view>

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_PHQUIZ",
    .caption = "Phonetics Review",
    .border = BorderStyle::FixedSingle,
    .minButton = false,
    .maxButton = false,
    .width = 7080, .height = 3225,
    .left = 1140, .top = 1515,
};

constexpr Font kButtonFont = {.name = "MS Sans Serif", .size = 12, .bold = true};
constexpr Font kLabelFont = {.name = "MS Sans Serif", .size = 9.75, .bold = true};

constexpr ControlProps kRightAligned = {.Align = Alignment::Right};
constexpr ControlProps kButton = {.Font = kButtonFont};
constexpr ControlProps kRowLabel = {.Align = Alignment::Right, .Font = kLabelFont};
constexpr ControlProps kHeading = {
    .Align = Alignment::Center, .Font = kLabelFont, .BackColor = 0xFFFFFF, .Border = true};
// Picture boxes carry the platform's usual single border.
constexpr ControlProps kPicture = {.Border = true};

// Each row's name must match the name its control is given in the class, since that string is what
// the two share. The two option buttons name Frame2 as container, so their left and top count from
// the frame: Sequential at 195 lies inside a frame whose own top is 2160.
const ControlRow kLayout[] = {
    // kind                      name              caption         left  top   width height tab
    {ControlKind::TextBox,       "txt_ENGLISH",    "",             4920, 120,  2025, 315,  12,
     {.Align = Alignment::Right, .Locked = true}},
    {ControlKind::TextBox,       "txt_GUIDE",      "",             4920, 480,  2025, 315,  11, kRightAligned},
    {ControlKind::TextBox,       "txt_KIND",       "",             4440, 1920, 2505, 315,  10, kRightAligned},
    {ControlKind::TextBox,       "txt_PLACEMENT",  "",             4920, 1560, 2025, 315,   9, kRightAligned},
    {ControlKind::TextBox,       "txt_MANNER",     "",             4920, 1200, 2025, 315,   8, kRightAligned},
    {ControlKind::TextBox,       "txt_VALUE",      "",             4920, 840,  2025, 315,   7, kRightAligned},
    {ControlKind::PictureBox,    "pic_LOWER",      "",             1785, 465,  1560, 1545,  6, kPicture},
    {ControlKind::PictureBox,    "pic_UPPER",      "",             180,  465,  1560, 1545,  5, kPicture},
    {ControlKind::CommandButton, "cmd_NEXT",       "&Next >>",     5400, 2400, 1575, 495,   4,
     {.Default = true, .Font = kButtonFont}},
    {ControlKind::CommandButton, "cmd_BACK",       "<< &Back",     3600, 2400, 1575, 495,   3, kButton},
    {ControlKind::CommandButton, "cmd_QUIT",       "&Quit",        1800, 2400, 1575, 495,   2, kButton},
    {ControlKind::Frame,         "Frame2",         "Order",        120,  2160, 1545, 855,  -1},
    {ControlKind::OptionButton,  "rdi_SEQUENTIAL", "Sequential",   75,   195,  1380, 285,   1,
     {.Value = true, .Container = "Frame2"}},
    {ControlKind::OptionButton,  "rdi_RANDOM",     "Random",       75,   510,  1170, 255,   0,
     {.Container = "Frame2"}},
    {ControlKind::Label,         "Label4",         "English Name", 3360, 135,  1560, 315,  -1, kRowLabel},
    {ControlKind::Label,         "Label5",         "Guide Word",   3360, 495,  1560, 315,  -1, kRowLabel},
    {ControlKind::Label,         "Label8",         "Kind",         3720, 1935, 720,  315,  -1, kRowLabel},
    {ControlKind::Label,         "Label7",         "Placement",    3360, 1575, 1560, 315,  -1, kRowLabel},
    {ControlKind::Label,         "Label6",         "Manner",       3480, 1215, 1440, 315,  -1, kRowLabel},
    {ControlKind::Label,         "Label3",         "Value",        3360, 855,  1560, 315,  -1, kRowLabel},
    {ControlKind::Label,         "lbl_LOWER",      "CURSIVE",      1785, 105,  1560, 315,  -1, kHeading},
    {ControlKind::Label,         "lbl_UPPER",      "UNCIAL",       180,  105,  1560, 315,  -1, kHeading},
};

// The review pages through a fixed number of rows, never asking the table.
constexpr std::int16_t kRows = 34;
// Stops the build if the letter table changes size without this window. A larger kRows would let
// Next and the random draw reach past the table; a smaller one would hide its last rows.
static_assert(kRows == kLetterRows);

// The text a code-name table gives a code. A code beyond the table's bounds
// is malformed letter data and ends the program.
const std::string& CodeText(std::span<const std::string> table, std::int16_t code, std::string_view what)
{
    // The sign is tested first, because the cast to size_t would turn a negative code into a huge
    // number. With a table of five texts, codes 0 to 4 pass, while -1 and 5 throw.
    if (code < 0 || static_cast<std::size_t>(code) >= table.size())
        throw Error(ErrorCode::InvalidArgument, std::string(what) + " code " + std::to_string(code) + " has no text");
    return table[static_cast<std::size_t>(code)];
}

// A letter form and its heading: both hidden where the row has no picture.
void ShowForm(PictureBox& box, Label& heading, std::int16_t number)
{
    // Picture number 0 marks a form the row lacks. LoadPicture is then skipped, and the box is
    // hidden so that the previous row's picture doesn't stay in view.
    const bool shown = number != 0;
    box.setVisible(shown);
    heading.setVisible(shown);
    if (shown)
        LoadPicture(box, number);
}

} // namespace

frm_PHQUIZ::frm_PHQUIZ() : Form(kWindow)
{
    // The layout comes first and Form_Load last, so the texts of row 0 replace the initial ones
    // from the layout table.
    applyLayout(kLayout);
    cmd_NEXT.Click = [this] { cmd_NEXT_Click(); };
    cmd_BACK.Click = [this] { cmd_BACK_Click(); };
    cmd_QUIT.Click = [this] { cmd_QUIT_Click(); };
    Form_Load();
}

void frm_PHQUIZ::Form_Load()
{
    // Another window may have left any place here; Next and Back count on from this value, so it
    // must agree with the row shown.
    g_ChrIndex = 0;
    Populate(0);
}

// Every text replaces the box's whole content, whatever was typed there.
void frm_PHQUIZ::Populate(std::int16_t m_ChrIndex)
{
    // The row isn't checked here: callers must pass 0 to 33, as a negative value would become a
    // huge index.
    const auto row = static_cast<std::size_t>(m_ChrIndex);
    ShowForm(pic_UPPER, lbl_UPPER, LetterTable.Upper[row]);
    ShowForm(pic_LOWER, lbl_LOWER, LetterTable.Lower[row]);
    txt_ENGLISH.setText(LetterTable.English[row]);
    txt_GUIDE.setText(LetterTable.Guide[row]);
    txt_VALUE.setText(LetterTable.Value[row]);
    // The three code lookups can throw. By then the pictures and the first three texts already
    // belong to the new row.
    txt_MANNER.setText(CodeText(MannerNames, LetterTable.Manner[row], "Manner"));
    txt_PLACEMENT.setText(CodeText(PlacementNames, LetterTable.Placement[row], "Placement"));
    txt_KIND.setText(CodeText(KindNames, LetterTable.Kind[row], "Kind"));
}

// A random step always changes the row: a draw of the row shown is thrown away.
void frm_PHQUIZ::cmd_NEXT_Click()
{
    // The option is read at each click, so a change of order takes effect with the next step and
    // goes on from the row shown.
    if (rdi_RANDOM.value()) {
        g_ChrIndex = OtherRandomRow(g_ChrIndex, kRows);
    } else {
        g_ChrIndex = static_cast<std::int16_t>(g_ChrIndex + 1);
        // The wrap comes before Populate: from row 33 the sum is 34, which has no row, and becomes
        // 0.
        if (g_ChrIndex == kRows)
            g_ChrIndex = 0;
    }
    Populate(g_ChrIndex);
}

void frm_PHQUIZ::cmd_BACK_Click()
{
    // Back ignores the Order choice and keeps no history: after a random jump from 5 to 20 it
    // shows 19, not 5. From row 0 the index is briefly -1, then 33.
    g_ChrIndex = static_cast<std::int16_t>(g_ChrIndex - 1);
    if (g_ChrIndex == -1)
        g_ChrIndex = kRows - 1;
    Populate(g_ChrIndex);
}

void frm_PHQUIZ::cmd_QUIT_Click()
{
    LeavePage(*this, kResultQuit);
}
