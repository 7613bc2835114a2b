#pragma once

#include "toolkit/Desktop.h"
#include "toolkit/qt/QtPrinter.h"

#include <QObject>
#include <QPixmap>

#include <functional>
#include <map>

namespace tk::qt {

class FormWindow;

// The Qt 6 Widgets backend: renders any form from its model, runs modal
// forms in nested event loops and routes every handler through the one
// dispatch point. Construct it after the QApplication; it installs itself.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;

    // Runs a handler the user's action raised: nothing escapes into Qt's
    // event loop; any failure is shown and ends the program.
    static void user(const std::function<void()>& action);

    // The picture's bitmap, drawn at twice the resolution on a high-DPI
    // screen when the assets hold such a version.
    static QPixmap pixmap(const Picture& picture);

    // The window that renders `form`, or null when it is not shown.
    FormWindow* window(const Form& form) const;

    void open(Form& form, bool modal) override;
    void runModal(Form& form) override;
    void close(Form& form) override;
    int exec() override;
    void quit(int status) override;
    std::int16_t messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                            const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    PrinterDevice& defaultPrinter() override;

private:
    // The program's active window: that of the form shown last, `except`
    // aside. What opens over it is owned by it.
    FormWindow* activeWindow(const Form* except) const;
    // Activates it again once what was over it has gone.
    void reactivate();

    QtPrinter printer_;
    std::map<const Form*, FormWindow*> windows_;
    QMetaObject::Connection focusWatch_;
};

} // namespace tk::qt
