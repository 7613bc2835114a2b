/*
 * Runs two modal pages in a loop steered by g_Result, which the second page's buttons write and
 * the loop condition reads.
 */
#include "lessons/PhoneticsLesson.h"

#include "lessons/frm_PHON_LESSON.h"
#include "lessons/frm_TRIANG.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

using namespace tk;

PageResult ShowPhoneticsPage(const std::string& caption, const std::string& fileName, std::int16_t picture)
{
    frm_PHON_LESSON page;
    LoadPicture(page.pic_MAIN, picture);
    page.setCaption(caption);
    page.txt_MAIN.setText(ReadWholeFile16(fileName));
    ShowModal(page);
    return g_Result;
}

PageResult ShowTrianglePage(const std::string& caption, const std::string& fileName)
{
    frm_TRIANG page;
    page.setCaption(caption);
    page.txt_MAIN.setText(ReadWholeFile16(fileName));
    ShowModal(page);
    return g_Result;
}

void RunPhoneticsLesson()
{
    do {
        // The returned value is dropped, since this page has no Back to act on.
        ShowPhoneticsPage("Phonetics Lesson", "phon1.txt", frm_PHON_LESSON::kNamesChart);
        // After Back, g_Result is still kResultBack when the triangle shows again, so its close
        // box repeats the loop until Finish writes kResultNext.
        g_Result = ShowTrianglePage("The Vocalic Triangle", "phon2.txt");
    } while (g_Result == kResultBack);
}
