#include "toolkit/qt/QtBackend.h"

#include "toolkit/qt/ControlWidgets.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Latin1.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tk::qt {
namespace {

// A message or input box: a modal dialog with a title and a close box only.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A row as wide as a box needs to be for its whole title, which the window
// manager sets in a bold face beside the box's icon and its close box. Boxes
// size themselves to their layout, which the row widens.
QSpacerItem* TitleRow(const QWidget& box, int least)
{
    constexpr int kTitleBarRoom = 120; // pixels: icon, buttons and margins
    QFont font = box.font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    return new QSpacerItem(std::max(least, width), 0);
}

// The platform's boxes have plain buttons, without the style's icons.
void PlainButtons(const QWidget& box)
{
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        button->setIcon(QIcon());
}

// The modal input box: prompt, an empty answer field, OK and Cancel.
class InputDialog : public QDialog {
public:
    InputDialog(const QString& prompt, const QString& title, QWidget* owner) : QDialog(owner, kBoxFlags)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize); // a box's border cannot be dragged
        auto* label = new QLabel(prompt, this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        edit_ = new QLineEdit(this);
        holdOneLine(*edit_);
        layout->addWidget(edit_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        PlainButtons(*this);
        constexpr int kLeast = 360;
        layout->addItem(TitleRow(*this, kLeast));
        setAttribute(Qt::WA_KeyboardFocusChange); // the focused control marked, as on the target platform
    }
    QString answer() const { return edit_->text(); }

private:
    QLineEdit* edit_;
};

} // namespace

QtBackend::QtBackend()
{
    desktop().install(this);
    // Message and input boxes carry the program's icon too.
    QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));
    // Windows are unloaded by the model, never by Qt on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget*, QWidget* now) {
        for (const auto& [form, window] : windows_)
            if (Control* control = window->controlOf(now))
                window->form()->setFocusFromView(control);
    });
}

QtBackend::~QtBackend()
{
    QObject::disconnect(focusWatch_);
    for (const auto& [form, window] : windows_)
        delete window;
    // Windows closed from their own handlers wait to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desktop().install(nullptr);
}

void QtBackend::user(const std::function<void()>& action)
{
    try {
        desktop().dispatch(action);
    } catch (const std::exception& failure) {
        desktop().fail(Error(ErrorCode::Internal, failure.what()));
    } catch (...) {
        desktop().fail(Error(ErrorCode::Internal));
    }
}

QPixmap QtBackend::pixmap(const Picture& picture)
{
    if (picture.isEmpty())
        return {};
    const QString base = ":/pictures/" + toQt(picture.key);
    const QString sharp = base + "@2x.png";
    if (qApp->devicePixelRatio() > 1.0 && QFile::exists(sharp)) {
        QPixmap pixmap(sharp);
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    QPixmap pixmap(base + ".png");
    if (pixmap.isNull())
        throw Error(ErrorCode::PictureNotFound, picture.key);
    return pixmap;
}

FormWindow* QtBackend::window(const Form& form) const
{
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow* QtBackend::activeWindow(const Form* except) const
{
    const auto& shown = desktop().shownForms();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (FormWindow* window = *it != except ? this->window(**it) : nullptr)
            return window;
    return nullptr;
}

void QtBackend::reactivate()
{
    if (FormWindow* window = activeWindow(nullptr))
        window->activateWindow();
}

void QtBackend::open(Form& form, bool modal)
{
    auto* window = new FormWindow(form, modal, modal ? activeWindow(&form) : nullptr);
    windows_[&form] = window;
    window->present();
}

void QtBackend::runModal(Form& form)
{
    FormWindow* window = this->window(form);
    if (!window || !form.isLoaded())
        return;
    QEventLoop loop;
    window->modalLoop = &loop;
    loop.exec();
    if (FormWindow* still = this->window(form))
        still->modalLoop = nullptr;
}

void QtBackend::close(Form& form)
{
    const auto it = windows_.find(&form);
    if (it == windows_.end())
        return;
    FormWindow* window = it->second;
    windows_.erase(it);
    window->retire();
    // A handler of this window may still be on the stack.
    window->deleteLater();
    reactivate();
}

int QtBackend::exec()
{
    return QApplication::exec();
}

void QtBackend::quit(int status)
{
    for (const auto& [form, window] : windows_)
        window->hide();
    QCoreApplication::exit(status);
}

std::int16_t QtBackend::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                   const std::string& title)
{
    QMessageBox box(activeWindow(nullptr));
    box.setWindowFlags(kBoxFlags);
    box.setWindowTitle(toQt(title));
    box.setText(toQt(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MsgIcon::Question   ? QMessageBox::Question
                : icon == MsgIcon::Critical ? QMessageBox::Critical
                                            : QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    if (buttons == MsgButtons::OkCancel)
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    else
        box.setEscapeButton(ok);
    box.setDefaultButton(ok);
    PlainButtons(box);
    box.setAttribute(Qt::WA_KeyboardFocusChange); // the focused button marked, as on the target platform
    auto* grid = static_cast<QGridLayout*>(box.layout());
    grid->addItem(TitleRow(box, 0), grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    reactivate();
    return box.clickedButton() == ok ? kMsgOk : kMsgCancel;
}

std::string QtBackend::inputBox(const std::string& prompt, const std::string& title)
{
    InputDialog dialog(toQt(prompt), toQt(title), activeWindow(nullptr));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate();
    return accepted ? fromQt(dialog.answer()) : std::string();
}

PrinterDevice& QtBackend::defaultPrinter()
{
    printer_.open();
    return printer_;
}

} // namespace tk::qt
