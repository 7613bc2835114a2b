/*
 * Runs the start-up and then turns menu clicks into lessons, drills and dialogs. Form_Initialize
 * loads the letter table and logs the user on before the window exists; g_UserName carries the
 * name from the log-on dialog to the caption. The click handlers keep no state here: each calls a
 * free function, shows a short-lived modal form or ends the program.
 */
#include "app/frm_MAIN.h"

#include "shared/Module.h"
#include "app/StartUp.h"
#include "app/frm_ABOUT.h"
#include "app/frm_LOGON.h"
#include "drills/AlphabetQuiz.h"
#include "drills/AlphabetReview.h"
#include "drills/frm_SCORE_VIEW.h"
#include "drills/frm_PHQUIZ.h"
#include "lessons/AlphabetChart.h"
#include "lessons/Introduction.h"
#include "lessons/PhoneticsLesson.h"
#include "printing/frm_PRINT.h"
#include "toolkit/Desktop.h"

using namespace tk;

namespace {

const FormSpec kWindow = {
    .name = "frm_MAIN",
    .caption = "Morvallo",
    .border = BorderStyle::FixedSingle,
    .width = 5265, .height = 4515,
    .left = 1395, .top = 1770,
    .scale = ScaleMode::Pixels,
    .state = WindowState::Maximized,
};

const ControlRow kLayout[] = {
    // kind              name        caption left top  width height
    {ControlKind::Image, "pic_MAIN", "",     0,   -15, 9540, 6510, -1,
     {.Border = true, .Stretch = true, .Picture = "main-logo"}},
};

// The last column names the parent entry, and each parent is listed ahead of its children. The
// names match those given to the MenuItem members in the class.
const MenuRow kMenu[] = {
    // name                           caption              parent
    {"mnu_FILE",                      "&File"},
    {"mnu_FILE_EXIT",                 "E&xit",             "mnu_FILE"},
    {"mnu_LESSON",                    "&Lesson"},
    {"mnu_LESSON_INTRO",              "&Introduction",     "mnu_LESSON"},
    {"mnu_LESSON_ALPHABET",           "&Alphabet",         "mnu_LESSON"},
    {"mnu_LESSONS_ALPHABET_CHART",    "&Chart",            "mnu_LESSON_ALPHABET"},
    {"mnu_LESSONS_ALPHABET_REVIEW",   "&Review",           "mnu_LESSON_ALPHABET"},
    {"mnu_LESSONS_ALPHABET_QUIZ",     "&Quiz",             "mnu_LESSON_ALPHABET"},
    {"mnu_LESSON_PHONETICS",          "&Phonetics",        "mnu_LESSON"},
    {"mnu_LESSON_CHART",              "&Lesson",           "mnu_LESSON_PHONETICS"},
    {"mnu_LESSON_PHONETICS_REVIEW",   "&Review",           "mnu_LESSON_PHONETICS"},
    {"mnu_PRINT",                     "&Print"},
    {"mnu_PRINT_ALL",                 "&Writing Worksheet", "mnu_PRINT"},
    {"mnu_SCORES",                    "&Scores"},
    {"mnu_SCORES_ALPHA",              "&Alphabet Quiz",    "mnu_SCORES"},
    {"mnu_HELP",                      "&Help"},
    {"mnu_HELP_ABOUT",                "&About",            "mnu_HELP"},
};

} // namespace

frm_MAIN::frm_MAIN() : Form(kWindow)
{
    applyLayout(kLayout, kMenu);
    // Entries that only open a submenu get no handler; every entry without children has one.
    mnu_FILE_EXIT.Click = [this] { mnu_FILE_EXIT_Click(); };
    mnu_LESSONS_ALPHABET_REVIEW.Click = [this] { mnu_LESSONS_ALPHABET_REVIEW_Click(); };
    mnu_LESSONS_ALPHABET_QUIZ.Click = [this] { mnu_LESSONS_ALPHABET_QUIZ_Click(); };
    mnu_LESSON_PHONETICS_REVIEW.Click = [this] { mnu_LESSON_PHONETICS_REVIEW_Click(); };
    mnu_LESSON_INTRO.Click = [this] { mnu_LESSON_INTRO_Click(); };
    mnu_LESSONS_ALPHABET_CHART.Click = [this] { mnu_LESSONS_ALPHABET_CHART_Click(); };
    mnu_LESSON_CHART.Click = [this] { mnu_LESSON_CHART_Click(); };
    mnu_HELP_ABOUT.Click = [this] { mnu_HELP_ABOUT_Click(); };
    mnu_PRINT_ALL.Click = [this] { mnu_PRINT_ALL_Click(); };
    mnu_SCORES_ALPHA.Click = [this] { mnu_SCORES_ALPHA_Click(); };
}

// Static, since it runs before the window is loaded: no control or caption can be touched here.
void frm_MAIN::Form_Initialize()
{
    // Comes first, so a user who gives no data folder ends the program without being asked for a
    // name.
    LoadLetterTable();
    {
        frm_LOGON logon;
        ShowModal(logon);
    }
    // The dialog returns no result of its own; an empty name here means it closed without an
    // accepted one.
    if (g_UserName.empty())
        End();
}

void frm_MAIN::Form_Activate()
{
    // Replaces the caption from kWindow, which was fixed before the name was known.
    setCaption("The Morvallo - " + g_UserName);
}

// The logo is stretched over the whole inner area, height first.
void frm_MAIN::Form_Resize()
{
    // The window's scale is pixels while control sizes are in twips, hence the conversion. At 96
    // dpi a pixel is 15 twips, so an inner height of 400 pixels gives 6000.
    pic_MAIN.setHeight(toTwips(scaleHeight()));
    pic_MAIN.setWidth(toTwips(scaleWidth()));
}

void frm_MAIN::mnu_FILE_EXIT_Click()
{
    End();
}

void frm_MAIN::mnu_LESSONS_ALPHABET_REVIEW_Click()
{
    RunAlphabetReview();
}

void frm_MAIN::mnu_LESSONS_ALPHABET_QUIZ_Click()
{
    RunAlphabetQuiz();
}

// The review is self-contained: nothing is read when it closes.
void frm_MAIN::mnu_LESSON_PHONETICS_REVIEW_Click()
{
    frm_PHQUIZ review;
    ShowModal(review);
}

void frm_MAIN::mnu_LESSON_INTRO_Click()
{
    RunIntroduction();
}

void frm_MAIN::mnu_LESSONS_ALPHABET_CHART_Click()
{
    ShowAlphabetChart();
}

void frm_MAIN::mnu_LESSON_CHART_Click()
{
    // Opens the phonetics lesson despite the entry's name; the alphabet chart belongs to
    // mnu_LESSONS_ALPHABET_CHART.
    RunPhoneticsLesson();
}

void frm_MAIN::mnu_HELP_ABOUT_Click()
{
    // A local form is built afresh for each showing and destroyed on return, so this relies on
    // ShowModal coming back only after the form has closed.
    frm_ABOUT about;
    ShowModal(about);
}

void frm_MAIN::mnu_PRINT_ALL_Click()
{
    frm_PRINT print;
    ShowModal(print);
}

void frm_MAIN::mnu_SCORES_ALPHA_Click()
{
    frm_SCORE_VIEW view;
    ShowModal(view);
}
