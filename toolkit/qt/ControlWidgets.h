#pragma once

#include "toolkit/Control.h"

#include <QFont>
#include <QGroupBox>
#include <QPixmap>
#include <QWidget>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;

namespace tk::qt {

int toPixels(int twips);
QFont toQFont(const Font& font);

// Makes `edit` hold one line of Latin-1, as a single-line box of the model
// does, whether the user types, pastes or drops the text.
void holdOneLine(QLineEdit& edit);

// Keeps one control's widget in step with its model: refresh() carries the
// model to the widget; the widget's own signals carry the user's edits and
// clicks back through the dispatch point.
class ControlAdaptor : public ControlView {
public:
    ControlAdaptor(Control& control, QWidget* widget);
    ~ControlAdaptor() override;
    ControlAdaptor(const ControlAdaptor&) = delete;
    ControlAdaptor& operator=(const ControlAdaptor&) = delete;

    void refresh() final;
    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Inserts `key` where the user typed, for a key that KeyPress changed.
    virtual void insertTyped(QChar key) { (void)key; }
    // The control's window has just been shown, and the widget has its size.
    virtual void windowShown() {}

protected:
    virtual void apply() = 0;

private:
    Control& control_;
    QWidget* widget_;
};

// The widget for a control; `parent` is the inner area or the holding frame.
std::unique_ptr<ControlAdaptor> makeAdaptor(Control& control, QWidget* parent);

// A picture shown at its own size from the top-left, clipped; or stretched
// over the whole widget.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, bool stretch);
    void setPicture(const QPixmap& pixmap);
    void setBorder(bool border);
    const QPixmap& pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    bool stretch_;
    bool border_ = false;
};

// A frame drawn the target platform's way: an etched border whose top line
// runs through the middle of the caption, which sits inside it at the left;
// what the frame holds is placed from its own top-left corner.
class FrameWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // The row of the border's top line, and where the caption is drawn.
    int topLine() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A menu item: a menu of its own when it has items, else an action.
class MenuAdaptor : public ControlView {
public:
    MenuAdaptor(MenuItem& item, QMenu* menu, QAction* action);
    ~MenuAdaptor() override;
    void refresh() override;

private:
    MenuItem& item_;
    QMenu* menu_;
    QAction* action_;
};

} // namespace tk::qt
