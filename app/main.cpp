/*
 * Registers the pictures, then hands Qt a callback that runs frm_MAIN as the main form.
 */
#include "shared/PictureTable.h"
#include "app/frm_MAIN.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/QtMain.h"

int main(int argc, char** argv)
{
    RegisterPictures();
    tk::desktop().setAppTitle("Morvallo");
    return tk::qt::RunOnQt(argc, argv, [] { return tk::desktop().run<frm_MAIN>(); });
}
