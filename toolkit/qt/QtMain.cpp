/*
 * Hosts the program within one Qt application's lifetime.
 */
#include "toolkit/qt/QtMain.h"

#include "toolkit/qt/QtBackend.h"

#include <QApplication>

namespace tk::qt {

int RunOnQt(int argc, char** argv, const std::function<int()>& program)
{
    QApplication app(argc, argv);
    // Declared after app, so destroyed before it.
    QtBackend backend;
    return program();
}

} // namespace tk::qt
