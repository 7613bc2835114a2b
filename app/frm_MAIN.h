#pragma once

#include "toolkit/Form.h"

// The main window: the start-up runs in its Initialize event, and its menu
// is the way into every lesson, drill and tool of the program.
class frm_MAIN : public tk::Form {
public:
    frm_MAIN();

    // The start-up, before the window is loaded: the letter table, then the
    // log-on; ends the program when no name was given.
    static void Form_Initialize();

    tk::Image pic_MAIN{*this, "pic_MAIN"};

    tk::MenuItem mnu_FILE{*this, "mnu_FILE"};
    tk::MenuItem mnu_FILE_EXIT{*this, "mnu_FILE_EXIT"};
    tk::MenuItem mnu_LESSON{*this, "mnu_LESSON"};
    tk::MenuItem mnu_LESSON_INTRO{*this, "mnu_LESSON_INTRO"};
    tk::MenuItem mnu_LESSON_ALPHABET{*this, "mnu_LESSON_ALPHABET"};
    tk::MenuItem mnu_LESSONS_ALPHABET_CHART{*this, "mnu_LESSONS_ALPHABET_CHART"};
    tk::MenuItem mnu_LESSONS_ALPHABET_REVIEW{*this, "mnu_LESSONS_ALPHABET_REVIEW"};
    tk::MenuItem mnu_LESSONS_ALPHABET_QUIZ{*this, "mnu_LESSONS_ALPHABET_QUIZ"};
    tk::MenuItem mnu_LESSON_PHONETICS{*this, "mnu_LESSON_PHONETICS"};
    tk::MenuItem mnu_LESSON_CHART{*this, "mnu_LESSON_CHART"};
    tk::MenuItem mnu_LESSON_PHONETICS_REVIEW{*this, "mnu_LESSON_PHONETICS_REVIEW"};
    tk::MenuItem mnu_PRINT{*this, "mnu_PRINT"};
    tk::MenuItem mnu_PRINT_ALL{*this, "mnu_PRINT_ALL"};
    tk::MenuItem mnu_SCORES{*this, "mnu_SCORES"};
    tk::MenuItem mnu_SCORES_ALPHA{*this, "mnu_SCORES_ALPHA"};
    tk::MenuItem mnu_HELP{*this, "mnu_HELP"};
    tk::MenuItem mnu_HELP_ABOUT{*this, "mnu_HELP_ABOUT"};

private:
    void Form_Activate() override;
    void Form_Resize() override;
    void mnu_FILE_EXIT_Click();
    void mnu_LESSONS_ALPHABET_REVIEW_Click();
    void mnu_LESSONS_ALPHABET_QUIZ_Click();
    void mnu_LESSON_PHONETICS_REVIEW_Click();
    void mnu_LESSON_INTRO_Click();
    void mnu_LESSONS_ALPHABET_CHART_Click();
    void mnu_LESSON_CHART_Click();
    void mnu_HELP_ABOUT_Click();
    void mnu_PRINT_ALL_Click();
    void mnu_SCORES_ALPHA_Click();
};
