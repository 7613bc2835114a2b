#include "app/PictureTable.h"
#include "app/frm_MAIN.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterPictures();
    tk::qt::QtBackend backend;
    tk::desktop().setAppTitle("Morvallo");
    return tk::desktop().run<frm_MAIN>();
}
