#include "toolkit/qt/FormWindow.h"

#include "toolkit/Desktop.h"
#include "toolkit/qt/Latin1.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace tk::qt {
namespace {

// The buttons the layout names, and no others. A window with neither
// minimise nor maximise button is a dialog to the window manager: X11 keeps
// it over the window it opens from (see present()).
Qt::WindowFlags flagsFor(const FormSpec& spec)
{
    const bool dialog = !spec.minButton && !spec.maxButton;
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (spec.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (spec.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The key code the model's rules take for a key event; 0 for keys the
// rules leave to Qt (the caret's keys, shortcuts), -1 for characters that
// Latin-1 cannot hold.
int keyCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Backspace: return kKeyBack;
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QChar c = text.front();
    if (!isLatin1(c))
        return -1;
    return c.unicode() >= 0x20 && c.unicode() != 0x7F ? c.unicode() : 0;
}

WindowState stateOf(Qt::WindowStates states)
{
    return states & Qt::WindowMinimized   ? WindowState::Minimized
           : states & Qt::WindowMaximized ? WindowState::Maximized
                                          : WindowState::Normal;
}

bool plain(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Tab and Shift+Tab: 1 forwards, -1 backwards; 0 for any other key.
int tabDirection(const QKeyEvent* event)
{
    if (!plain(event))
        return 0;
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier))
        return -1;
    return event->key() == Qt::Key_Tab ? 1 : 0;
}

std::optional<ArrowKey> arrowOf(const QKeyEvent* event)
{
    if (!plain(event))
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Left: return ArrowKey::Left;
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_Right: return ArrowKey::Right;
    case Qt::Key_Down: return ArrowKey::Down;
    default: return std::nullopt;
    }
}

char accessLetter(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::AltModifier))
        return 0;
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<char>(key);
    return 0;
}

} // namespace

FormWindow::FormWindow(Form& form, bool modal, QWidget* owner)
    : QWidget(nullptr, flagsFor(form.spec())), form_(&form), owner_(owner)
{
    setObjectName(toQt(form.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    if (form.spec().icon)
        setWindowIcon(QIcon(QtBackend::pixmap(WindowPicture("icon"))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    inner_ = new QWidget(this);
    inner_->setFixedSize(toPixels(form.innerWidth()), toPixels(form.innerHeight()));
    layout->addWidget(inner_);
    buildMenu();

    for (Control* control : form.controls())
        if (control->kind() != ControlKind::MenuItem)
            build(*control);
    for (auto& adaptor : adaptors_) {
        adaptor->widget()->installEventFilter(this);
        adaptor->refresh();
    }
    setTabOrder();
    installEventFilter(this);
    inner_->installEventFilter(this);

    // The inner area keeps its layout size where the border is fixed;
    // elsewhere it follows the window.
    if (form.spec().border == BorderStyle::FixedSingle && !form.spec().maxButton) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        const QSize designed = inner_->size();
        inner_->setMinimumSize(0, 0);
        inner_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(designed.width(), designed.height() + menuHeight());
    }
    form.attachView(this);
    refresh();
}

FormWindow::~FormWindow()
{
    retire();
}

void FormWindow::buildMenu()
{
    if (form_->menuBar().empty())
        return;
    auto* bar = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    std::function<void(MenuItem&, QWidget*)> add = [&](MenuItem& item, QWidget* owner) {
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        if (!item.items().empty()) {
            menu = new QMenu(owner);
            action = menu->menuAction();
        } else {
            action = new QAction(owner);
        }
        owner->addAction(action);
        menus_.push_back(std::make_unique<MenuAdaptor>(item, menu, action));
        menus_.back()->refresh();
        for (MenuItem* child : item.items())
            add(*child, menu);
    };
    for (MenuItem* heading : form_->menuBar())
        add(*heading, bar);
}

// A frame's widget is built before those it holds, whatever the order of
// the controls, so that no control ever becomes a window of its own.
QWidget* FormWindow::build(Control& control)
{
    if (QWidget* built = widgetOf(control))
        return built;
    QWidget* parent = control.container() ? build(*control.container()) : inner_;
    adaptors_.push_back(makeAdaptor(control, parent));
    return adaptors_.back()->widget();
}

// Qt's focus chain follows the layout's tab order, for the window's first
// activation; Tab itself goes through the model. A control with no place in
// the order takes no focus from the keyboard.
void FormWindow::setTabOrder()
{
    std::vector<const ControlAdaptor*> order;
    for (const auto& adaptor : adaptors_) {
        QWidget* widget = adaptor->widget();
        if (adaptor->control().tabIndex() >= 0)
            order.push_back(adaptor.get());
        else if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(widget->focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlAdaptor* a, const ControlAdaptor* b) {
        return a->control().tabIndex() < b->control().tabIndex();
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

ControlAdaptor* FormWindow::adaptorOf(const Control& control) const
{
    for (const auto& adaptor : adaptors_)
        if (&adaptor->control() == &control)
            return adaptor.get();
    return nullptr;
}

QWidget* FormWindow::widgetOf(const Control& control) const
{
    const ControlAdaptor* adaptor = adaptorOf(control);
    return adaptor ? adaptor->widget() : nullptr;
}

int FormWindow::menuHeight() const
{
    return layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0;
}

Control* FormWindow::controlOf(const QWidget* widget) const
{
    for (const auto& adaptor : adaptors_)
        if (adaptor->widget() == widget)
            return &adaptor->control();
    return nullptr;
}

void FormWindow::present()
{
    const FormSpec& spec = form_->spec();
    // The layout places the inner area, not the window's frame: setGeometry
    // places the client area where move() would place the frame.
    if (layout())
        layout()->activate();
    setGeometry(QRect(QPoint(toPixels(spec.left), toPixels(spec.top) - menuHeight()), size()));
    if (owner_) {
        // Owned by the window it opens over, as the target platform's modal
        // windows are; without a Qt parent, so that each keeps its own life.
        winId();
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    switch (form_->windowState()) {
    case WindowState::Maximized: showMaximized(); break;
    case WindowState::Minimized: showMinimized(); break;
    case WindowState::Normal: show(); break;
    }
    for (auto& adaptor : adaptors_)
        adaptor->windowShown();
    // A window just shown is on top already; not every platform can raise.
    activateWindow();
    focusChanged();
}

void FormWindow::retire()
{
    if (!form_)
        return;
    form_->attachView(nullptr);
    menus_.clear();
    adaptors_.clear();
    form_ = nullptr;
    if (modalLoop)
        modalLoop->quit();
    hide();
}

void FormWindow::refresh()
{
    setWindowTitle(toQt(form_->caption()));
    if (!isVisible() || stateOf(windowState()) == form_->windowState())
        return;
    switch (form_->windowState()) {
    case WindowState::Maximized: showMaximized(); break;
    case WindowState::Minimized: showMinimized(); break;
    case WindowState::Normal: showNormal(); break;
    }
}

void FormWindow::focusChanged()
{
    Control* focused = form_->focused();
    // The target platform always marks the focused control: the styles
    // draw their focus frame only after the keyboard has moved the focus.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* widget = focused ? widgetOf(*focused) : nullptr)
        widget->setFocus(Qt::OtherFocusReason);
    else if (QWidget* current = QApplication::focusWidget(); current && controlOf(current))
        current->clearFocus();
}

bool FormWindow::wantsShortcut(QKeyEvent* event) const
{
    const char letter = accessLetter(event);
    if (!letter)
        return false;
    for (Control* control : form_->controls())
        if (control->kind() == ControlKind::CommandButton && control->usable() && control->accessKey() == letter)
            return true;
    return false;
}

bool FormWindow::handleKey(QKeyEvent* event)
{
    if (const int direction = tabDirection(event)) {
        Form* form = form_;
        QtBackend::user([&] { form->tabKey(direction < 0); });
        return true;
    }
    if (const auto arrow = arrowOf(event)) {
        Form* form = form_;
        bool moved = false;
        QtBackend::user([&] { moved = form->arrowKey(*arrow); });
        // Outside an option group the arrows only move a text box's caret.
        return moved || !form_ || !dynamic_cast<TextBox*>(form_->focused());
    }
    // Alt with a letter is never typed, whether or not a button takes it;
    // the menu bar's own keys have been handled before this.
    if (const char letter = accessLetter(event)) {
        Form* form = form_;
        QtBackend::user([&] { form->accessKey(letter); });
        return true;
    }
    const int code = keyCode(event);
    if (code == 0)
        return false;
    if (code < 0)
        return true; // a character the program's texts cannot hold
    std::int16_t typed = 0;
    Form* form = form_;
    QtBackend::user([&] { typed = form->keyPress(static_cast<std::int16_t>(code)); });
    if (!form_ || typed == 0)
        return true;
    auto* box = dynamic_cast<TextBox*>(form_->focused());
    ControlAdaptor* editor = box && !box->locked() ? adaptorOf(*box) : nullptr;
    if (code == kKeyReturn || code == kKeyEscape) {
        // Only a multi-line box does anything more with Enter.
        if (typed == kKeyReturn && editor && box->multiLine())
            editor->insertTyped(QChar('\n'));
        return true;
    }
    if (typed != code && editor && typed >= 0x20) {
        editor->insertTyped(QChar(typed));
        return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!form_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (wantsShortcut(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A key a child leaves unused travels on to its parents: rule on it
        // once, where it first arrives.
        if (watched == QApplication::focusWidget() || (watched == this && !controlOf(QApplication::focusWidget())))
            return handleKey(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::Resize:
        if (watched == inner_)
            reportInnerSize();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::reportInnerSize()
{
    Form* form = form_;
    const QSize size = inner_->size();
    QtBackend::user([&] { desktop().resized(*form, size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel); });
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The model decides whether and how the window goes.
    event->ignore();
    if (Form* form = form_)
        QtBackend::user([form] { form->closeBox(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && form_)
        form_->setWindowStateFromView(stateOf(windowState()));
    QWidget::changeEvent(event);
}

} // namespace tk::qt
