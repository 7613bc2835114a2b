/*
 * Turns a page's data into one modal showing: the page file is read into a new local window, and
 * the answer is taken from the shared g_Result afterwards.
 */
#include "lessons/LessonPages.h"

#include "lessons/frm_GEN_CHR_MAP.h"
#include "lessons/frm_LESSON.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

using namespace tk;

PageResult ShowLessonPage(const std::string& caption, const std::string& fileName, std::int16_t backFlag)
{
    frm_LESSON page;
    page.setCaption(caption);
    page.txt_LESSON.setText(ReadWholeFile16(fileName));
    // A nonzero flag enables Back, so -1 and 1 would act alike.
    page.cmd_BACK.setEnabled(backFlag != 0);
    page.cmd_NEXT.setDefault(true);
    ShowModal(page);
    // Read after ShowModal returns, because the buttons write g_Result while the page is up.
    return g_Result;
}

PageResult ShowCharSetPage(const std::string& caption, const std::string& fileName, std::int16_t picture,
                           std::int16_t backFlag)
{
    frm_GEN_CHR_MAP page;
    page.setCaption(caption);
    page.txt_GEN_CHR_MAP.setText(ReadWholeFile16(fileName));
    LoadPicture(page.pic_MAIN, picture);
    page.cmd_BACK.setEnabled(backFlag != 0);
    ShowModal(page);
    return g_Result;
}
