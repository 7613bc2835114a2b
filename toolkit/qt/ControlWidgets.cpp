#include "toolkit/qt/ControlWidgets.h"

#include "toolkit/qt/Latin1.h"
#include "toolkit/qt/QtBackend.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tk::qt {

int toPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// The standard font of a window, and the faces that stand in on this system
// for the ones the layouts name.
QFont toQFont(const Font& font)
{
    static constexpr double kStandardSize = 8.25;
    static constexpr int kSansStretch = 90; // percent
    const bool fixed = font.name == "Courier" || font.name == "Courier New";
    QFont qfont;
    qfont.setFamilies(fixed ? QStringList{"Liberation Mono", "DejaVu Sans Mono", "monospace"}
                            : QStringList{"Liberation Sans", "DejaVu Sans", "sans-serif"});
    qfont.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    // Sizes in pixels at 96 to the inch, the scale the layouts' twips assume.
    const double points = font.size > 0 ? font.size : kStandardSize;
    qfont.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    // MS Sans Serif, in which the layouts were measured, sets text narrower
    // than these faces at the same height: narrowed to match, a text keeps
    // within the width its layout gives it.
    if (!fixed)
        qfont.setStretch(kSansStretch);
    return qfont;
}

namespace {

// Qt hands each edit here with the caret after what was typed, pasted or
// dropped. Only that piece can hold a line break, as the text before held
// none: the text either side of the caret takes the model's one-line rule
// on its own, so that a pasted text ends at its first break while the text
// after the caret stays, and the caret goes after what is kept of the piece.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString head = oneLine(input.left(pos));
        input = head + oneLine(input.mid(pos));
        pos = static_cast<int>(head.size());
        return Acceptable;
    }

private:
    static QString oneLine(const QString& text) { return qt::toQt(OneLineText(fromQt(latin1Kept(text)))); }
};

Qt::Alignment toQt(Alignment align)
{
    switch (align) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

void setBackground(QWidget* widget, QPalette::ColorRole role, std::optional<Colour> colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(*colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

class ButtonAdaptor : public ControlAdaptor {
public:
    ButtonAdaptor(CommandButton& button, QWidget* parent)
        : ControlAdaptor(button, new QPushButton(parent)), button_(button)
    {
        auto* widget = static_cast<QPushButton*>(this->widget());
        // Enter and the access keys go through the model's key rules; the
        // default role only shows.
        widget->setAutoDefault(false);
        QObject::connect(widget, &QPushButton::clicked, [&button] {
            QtBackend::user([&button] { button.form().click(button); });
        });
    }

private:
    void apply() override
    {
        auto* widget = static_cast<QPushButton*>(this->widget());
        widget->setText(qt::toQt(button_.caption()));
        widget->setShortcut({});
        widget->setDefault(button_.isDefault());
    }
    CommandButton& button_;
};

// A single-line box holds the model's characters as they are, and the whole
// text, however long.
struct LineEditor {
    using Widget = QLineEdit;
    static constexpr bool kWaitsForItsWidth = false;
    static QLineEdit* make(QWidget* parent)
    {
        auto* widget = new QLineEdit(parent);
        holdOneLine(*widget);
        return widget;
    }
    static QString text(const QLineEdit* widget) { return widget->text(); }
    static QString toDisplay(const std::string& text) { return qt::toQt(text); }
    static std::string fromDisplay(const QString& text) { return fromQt(text); }
    // The caret goes to the start, as the target platform's does, so that a
    // text longer than the box shows its beginning, whatever the alignment.
    static void setText(QLineEdit* widget, const QString& text)
    {
        widget->setText(text);
        widget->setCursorPosition(0);
    }
    static void insert(QLineEdit* widget, QChar key) { widget->insert(key); }
    template <class F>
    static void onEdited(QLineEdit* widget, F edited)
    {
        QObject::connect(widget, &QLineEdit::textEdited, edited);
    }
    static void configure(QLineEdit* widget, const TextBox& box)
    {
        // The limit is for typing: a longer text the program sets is kept
        // whole. Setting the limit again would drop the selection.
        constexpr int kLargest = std::numeric_limits<int>::max();
        const int length = static_cast<int>(std::min<std::size_t>(box.text().size(), kLargest));
        const int limit = std::max(box.maxLength() > 0 ? box.maxLength() : kLargest, length);
        if (widget->maxLength() != limit)
            widget->setMaxLength(limit);
        widget->setAlignment(toQt(box.alignment()) | Qt::AlignVCenter);
    }
};

// A multi-line text box.
struct PlainTextEditor {
    using Widget = QPlainTextEdit;
    // Qt wraps the text as soon as it is set, at the width the widget has
    // then, and wraps it all again when the first showing hands the widget
    // its size; a long paragraph waits for its window to be up, to be
    // wrapped once, at the box's own width.
    static constexpr bool kWaitsForItsWidth = true;
    static QPlainTextEdit* make(QWidget* parent) { return new QPlainTextEdit(parent); }
    // The raw text: toPlainText() would turn no-break spaces into blanks.
    static QString text(const QPlainTextEdit* widget)
    {
        QString text = widget->document()->toRawText();
        for (QChar& c : text)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = u'\n';
        return text;
    }
    // Line ends are CR LF in the program's texts and a break in Qt's. The
    // score log's CR CR LF shows as one break, a lone CR or LF as one of its
    // own, so the text here is exactly what the widget gives back.
    static QString toDisplay(const std::string& text)
    {
        QString shown = qt::toQt(text);
        shown.replace(QLatin1String("\r\r\n"), QLatin1String("\n"));
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(u'\r', u'\n');
        return shown;
    }
    static std::string fromDisplay(const QString& text)
    {
        return fromQt(QString(text).replace(u'\n', QLatin1String("\r\n")));
    }
    static void setText(QPlainTextEdit* widget, const QString& text) { widget->setPlainText(text); }
    static void insert(QPlainTextEdit* widget, QChar key) { widget->insertPlainText(key); }
    template <class F>
    static void onEdited(QPlainTextEdit* widget, F edited)
    {
        QObject::connect(widget, &QPlainTextEdit::textChanged, edited);
    }
    static void configure(QPlainTextEdit* widget, const TextBox& box)
    {
        // A locked box can still be scrolled and its text selected.
        widget->setTextInteractionFlags(box.locked() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                     : Qt::TextEditorInteraction);
        const ScrollBars bars = box.scrollBars();
        const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
        const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
        widget->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        widget->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        widget->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
};

template <class Editor>
class TextBoxAdaptor : public ControlAdaptor {
public:
    TextBoxAdaptor(TextBox& box, QWidget* parent) : ControlAdaptor(box, Editor::make(parent)), box_(box)
    {
        Editor::onEdited(editor(), [this] { edited(); });
    }
    void insertTyped(QChar key) override { Editor::insert(editor(), key); }
    void windowShown() override
    {
        if (Editor::kWaitsForItsWidth)
            showText();
    }

private:
    typename Editor::Widget* editor() const { return static_cast<typename Editor::Widget*>(widget()); }

    // The user's edit reaches the model as Latin-1 keeps it.
    void edited()
    {
        const QString text = Editor::text(editor());
        const QString kept = latin1Kept(text);
        if (kept != text) {
            const QSignalBlocker blocker(editor());
            Editor::setText(editor(), kept);
        }
        box_.setTextFromView(Editor::fromDisplay(kept));
    }

    // The limit comes first: it must not cut the text that follows.
    void apply() override
    {
        editor()->setReadOnly(box_.locked());
        Editor::configure(editor(), box_);
        if (!Editor::kWaitsForItsWidth || editor()->window()->isVisible())
            showText();
        setBackground(editor(), QPalette::Base, box_.backColor());
    }

    // A text the box already shows, line ends as shown included, is not set
    // again, so the user keeps the scroll position and the selection.
    void showText()
    {
        const QSignalBlocker blocker(editor());
        const QString text = Editor::toDisplay(box_.text());
        if (Editor::text(editor()) != text)
            Editor::setText(editor(), text);
    }

    TextBox& box_;
};

class LabelAdaptor : public ControlAdaptor {
public:
    LabelAdaptor(Label& label, QWidget* parent) : ControlAdaptor(label, new QLabel(parent)), label_(label)
    {
        auto* widget = static_cast<QLabel*>(this->widget());
        widget->setTextFormat(Qt::PlainText);
        widget->setWordWrap(true);
    }

private:
    void apply() override
    {
        auto* widget = static_cast<QLabel*>(this->widget());
        widget->setText(qt::toQt(label_.caption()));
        widget->setAlignment(toQt(label_.alignment()) | Qt::AlignTop);
        widget->setFrameStyle(label_.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        setBackground(widget, QPalette::Window, label_.backColor());
    }
    Label& label_;
};

class FrameAdaptor : public ControlAdaptor {
public:
    FrameAdaptor(Frame& frame, QWidget* parent) : ControlAdaptor(frame, new FrameWidget(parent)), frame_(frame) {}

private:
    void apply() override { static_cast<FrameWidget*>(widget())->setTitle(qt::toQt(frame_.caption())); }
    Frame& frame_;
};

class OptionAdaptor : public ControlAdaptor {
public:
    OptionAdaptor(OptionButton& option, QWidget* parent)
        : ControlAdaptor(option, new QRadioButton(parent)), option_(option)
    {
        auto* widget = static_cast<QRadioButton*>(this->widget());
        // The model keeps each group's choice, and gives the focus on a
        // click once the button is selected: pressing the mouse must not
        // put it on a button the model's rule keeps it from.
        widget->setAutoExclusive(false);
        widget->setFocusPolicy(Qt::TabFocus);
        QObject::connect(widget, &QRadioButton::clicked, [this] {
            QtBackend::user([this] { option_.form().click(option_); });
            refresh();
        });
    }

private:
    void apply() override
    {
        auto* widget = static_cast<QRadioButton*>(this->widget());
        widget->setText(qt::toQt(option_.caption()));
        widget->setShortcut({});
        widget->setChecked(option_.value());
    }
    OptionButton& option_;
};

class PictureBoxAdaptor : public ControlAdaptor {
public:
    PictureBoxAdaptor(PictureBox& box, QWidget* parent)
        : ControlAdaptor(box, new PictureWidget(parent, false)), box_(box)
    {
        widget()->setFocusPolicy(Qt::StrongFocus);
    }

private:
    void apply() override
    {
        auto* widget = static_cast<PictureWidget*>(this->widget());
        widget->setBorder(box_.border());
        widget->setPicture(QtBackend::pixmap(box_.picture()));
    }
    PictureBox& box_;
};

class ImageAdaptor : public ControlAdaptor {
public:
    ImageAdaptor(Image& image, QWidget* parent) : ControlAdaptor(image, new PictureWidget(parent, image.stretch())), image_(image) {}

private:
    void apply() override
    {
        auto* widget = static_cast<PictureWidget*>(this->widget());
        widget->setBorder(image_.border());
        widget->setPicture(QtBackend::pixmap(image_.picture()));
    }
    Image& image_;
};

} // namespace

void holdOneLine(QLineEdit& edit)
{
    edit.setValidator(new OneLineValidator(&edit));
}

ControlAdaptor::ControlAdaptor(Control& control, QWidget* widget) : control_(control), widget_(widget)
{
    widget_->setObjectName(qt::toQt(control.name()));
    control_.attachView(this);
}

ControlAdaptor::~ControlAdaptor()
{
    control_.attachView(nullptr);
}

void ControlAdaptor::refresh()
{
    const QSignalBlocker blocker(widget_);
    widget_->setGeometry(toPixels(control_.left()), toPixels(control_.top()), toPixels(control_.width()),
                         toPixels(control_.height()));
    widget_->setFont(toQFont(control_.font()));
    widget_->setEnabled(control_.enabled());
    apply();
    widget_->setVisible(control_.visible());
}

std::unique_ptr<ControlAdaptor> makeAdaptor(Control& control, QWidget* parent)
{
    switch (control.kind()) {
    case ControlKind::CommandButton:
        return std::make_unique<ButtonAdaptor>(static_cast<CommandButton&>(control), parent);
    case ControlKind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        if (box.multiLine())
            return std::make_unique<TextBoxAdaptor<PlainTextEditor>>(box, parent);
        return std::make_unique<TextBoxAdaptor<LineEditor>>(box, parent);
    }
    case ControlKind::Label:
        return std::make_unique<LabelAdaptor>(static_cast<Label&>(control), parent);
    case ControlKind::Frame:
        return std::make_unique<FrameAdaptor>(static_cast<Frame&>(control), parent);
    case ControlKind::OptionButton:
        return std::make_unique<OptionAdaptor>(static_cast<OptionButton&>(control), parent);
    case ControlKind::PictureBox:
        return std::make_unique<PictureBoxAdaptor>(static_cast<PictureBox&>(control), parent);
    case ControlKind::Image:
        return std::make_unique<ImageAdaptor>(static_cast<Image&>(control), parent);
    case ControlKind::MenuItem:
        break;
    }
    return nullptr;
}

PictureWidget::PictureWidget(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch) {}

void PictureWidget::setPicture(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void PictureWidget::setBorder(bool border)
{
    border_ = border;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int frame = border_ ? 1 : 0;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    painter.fillRect(rect(), palette().window());
    if (!pixmap_.isNull()) {
        painter.setClipRect(inner);
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(inner, pixmap_);
        } else {
            painter.drawPixmap(inner.topLeft(), pixmap_);
        }
        painter.setClipping(false);
    }
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

int FrameWidget::topLine() const
{
    return fontMetrics().height() / 2;
}

QRect FrameWidget::captionRect() const
{
    if (title().isEmpty())
        return {};
    // A blank's room each side of the text breaks the line round it.
    constexpr int kIndent = 6;
    const int gap = fontMetrics().horizontalAdvance(u' ') / 2;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    return {kIndent, 0, text.width() + 2 * gap, fontMetrics().height()};
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect border = rect().adjusted(0, topLine(), -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    if (const QRect caption = captionRect(); !caption.isEmpty()) {
        painter.fillRect(caption, palette().window());
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              title(), QPalette::WindowText);
    }
}

MenuAdaptor::MenuAdaptor(MenuItem& item, QMenu* menu, QAction* action) : item_(item), menu_(menu), action_(action)
{
    item_.attachView(this);
    if (!menu_)
        QObject::connect(action_, &QAction::triggered, [&item] {
            QtBackend::user([&item] { item.form().clickMenu(item); });
        });
}

MenuAdaptor::~MenuAdaptor()
{
    item_.attachView(nullptr);
}

void MenuAdaptor::refresh()
{
    action_->setText(qt::toQt(item_.caption()));
    action_->setEnabled(item_.enabled());
    action_->setVisible(item_.visible());
}

} // namespace tk::qt
