#pragma once

#include "toolkit/Form.h"
#include "toolkit/qt/ControlWidgets.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;
class QKeyEvent;

namespace tk::qt {

// The top-level window of one shown form, rendered generically from the
// form's model: a menu bar when the form has one, and below it the inner
// area, where the controls sit at their layout places.
class FormWindow : public QWidget, public FormView {
public:
    // `owner`: the window a modal one opens over, or null.
    FormWindow(Form& form, bool modal, QWidget* owner);
    ~FormWindow() override;

    Form* form() const { return form_; }
    QWidget* inner() const { return inner_; }
    QWidget* widgetOf(const Control& control) const;
    Control* controlOf(const QWidget* widget) const;

    // Shows the window in the state its model gives.
    void present();
    // The form has been unloaded: stop talking to it and go away.
    void retire();

    QEventLoop* modalLoop = nullptr;

    void refresh() override;
    void focusChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    QWidget* build(Control& control);
    void setTabOrder();
    ControlAdaptor* adaptorOf(const Control& control) const;
    int menuHeight() const;
    bool handleKey(QKeyEvent* event);
    bool wantsShortcut(QKeyEvent* event) const;
    void reportInnerSize();

    Form* form_;
    QPointer<QWidget> owner_;
    QWidget* inner_;
    std::vector<std::unique_ptr<ControlAdaptor>> adaptors_;
    std::vector<std::unique_ptr<MenuAdaptor>> menus_;
};

} // namespace tk::qt
