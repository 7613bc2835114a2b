#include "toolkit/Control.h"

#include "toolkit/Desktop.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"

#include <algorithm>
#include <cctype>

namespace tk {

Control::Control(Form& form, std::string_view name, ControlKind kind)
    : form_(form), name_(name), kind_(kind)
{
    // Only the base part exists at this point, so add() must not downcast the control or count on
    // a derived class's overrides.
    form.add(*this);
}

// The controls die before their form does: the first to go takes the
// form's window with it, while every control is still there to let go of.
Control::~Control()
{
    if (form_.isShown())
        desktop().release(form_);
}

void Control::applyDesign(const ControlRow& row)
{
    left_ = row.left;
    top_ = row.top;
    width_ = row.width;
    height_ = row.height;
    tabIndex_ = row.tabIndex;
    caption_ = row.caption;
    visible_ = row.props.Visible;
    enabled_ = row.props.Enabled;
    font_ = row.props.Font;
    if (!row.props.Container.empty()) {
        // The lookup is by name, so the form must already know the frame when this row is applied.
        container_ = form_.find(row.props.Container);
        if (!container_ || container_->kind() != ControlKind::Frame)
            throw Error(ErrorCode::Internal, name_ + " is held by no frame named " + std::string(row.props.Container));
    }
}

void Control::changed()
{
    // A control without a view just keeps its model up to date.
    if (view_)
        view_->refresh();
}

void Control::setWidth(int twips)
{
    width_ = twips;
    changed();
}

void Control::setHeight(int twips)
{
    height_ = twips;
    changed();
}

// The focus moves on before the view hides or disables the widget, so that
// the toolkit underneath never picks a place of its own for it.
void Control::setVisible(bool visible)
{
    visible_ = visible;
    form_.focusMovesOn();
    changed();
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    form_.focusMovesOn();
    changed();
}

void Control::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    changed();
}

// "Save && &Exit" gives 'E': the doubled ampersand is skipped as a pair, then "&E" matches. The
// loop stops one short of the end, so a trailing "&" names no key.
char Control::accessKey() const
{
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&')
            continue;
        if (caption_[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption_[i + 1])));
        ++i; // "&&" shows one ampersand
    }
    return 0;
}

bool Control::usable() const
{
    // Walks outwards through the holding frames: a button inside a hidden frame is unusable even
    // though its own flags are both true.
    for (const Control* c = this; c; c = c->container())
        if (!c->visible_ || !c->enabled_)
            return false;
    return true;
}

void Control::setFocus()
{
    // Checked before the move, so a refused call leaves the focus where it was.
    if (!canTakeFocus())
        throw Error(ErrorCode::InvalidArgument, "the focus cannot move to " + name_);
    form_.moveFocus(this);
}

bool Control::hasFocus() const
{
    return form_.focused() == this;
}

void CommandButton::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    default_ = row.props.Default;
    cancel_ = row.props.Cancel;
}

// The member pointer lets one routine serve both roles. Turning a role on first takes it from its
// holder; turning it off leaves the window with none. applyDesign() sets the flags directly, so a
// layout table must itself give each role to at most one button.
void CommandButton::setRole(bool CommandButton::*role, bool on)
{
    if (on)
        for (Control* c : form().controls())
            if (auto* other = dynamic_cast<CommandButton*>(c); other && other != this && other->*role) {
                other->*role = false;
                other->changed();
            }
    this->*role = on;
    changed();
}

void CommandButton::setDefault(bool isDefault)
{
    setRole(&CommandButton::default_, isDefault);
}

void CommandButton::setCancel(bool isCancel)
{
    setRole(&CommandButton::cancel_, isCancel);
}

namespace {

// By the byte's value, not the locale's: a UTF-8 locale knows no C1 bytes.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
}

} // namespace

std::string OneLineText(std::string_view text)
{
    std::string line(text.substr(0, text.find_first_of("\r\n")));
    std::replace_if(line.begin(), line.end(), isControl, ' ');
    return line;
}

void TextBox::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    multiLine_ = row.props.MultiLine;
    text_ = held(std::string(row.caption));
    locked_ = row.props.Locked;
    scroll_ = row.props.Scroll;
    maxLength_ = row.props.MaxLength;
    align_ = row.props.Align;
    backColor_ = row.props.BackColor;
}

void TextBox::setText(std::string text)
{
    text_ = held(std::move(text));
    changed();
}

void TextBox::setTextFromView(std::string text)
{
    text_ = held(std::move(text));
}

std::string TextBox::held(std::string text) const
{
    if (multiLine_)
        return text;
    return OneLineText(text);
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    changed();
}

void Label::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    align_ = row.props.Align;
    border_ = row.props.Border;
    backColor_ = row.props.BackColor;
}

void OptionButton::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    // Assigned directly, so a design value raises no Click and clears no other button.
    value_ = row.props.Value;
}

void OptionButton::setValue(bool value)
{
    // Remembered before the change so that Click comes only on going from off to on; selecting a
    // selected button again is silent.
    const bool wasSet = value_;
    if (value) {
        for (Control* c : form().controls()) {
            auto* other = dynamic_cast<OptionButton*>(c);
            // Buttons placed straight on the window have a null container and so form one group of
            // their own.
            if (other && other != this && other->container() == container() && other->value_) {
                other->value_ = false;
                other->changed();
            }
        }
    }
    value_ = value;
    changed();
    // Raised last, so the handler finds the group settled. The button that lost the selection gets
    // no Click.
    if (value && !wasSet && Click)
        Click();
}

// With the second of three usable buttons selected, only that one answers true; with none
// selected, all three do.
bool OptionButton::canTakeFocus() const
{
    if (!usable())
        return false;
    if (value_)
        return true;
    for (Control* c : form().controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other->container() == container() && other->value_)
            return false;
    }
    return true;
}

void PictureBox::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    border_ = row.props.Border;
    autoSize_ = row.props.AutoSize;
    scale_ = row.props.Scale;
    picture_ = row.props.Picture.empty() ? Picture{} : WindowPicture(row.props.Picture);
    // Comes after the border, AutoSize and picture are known, since it needs all three, and may
    // override the design size.
    fitToPicture();
}

void PictureBox::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    fitToPicture();
    changed();
}

double PictureBox::scaleWidth() const
{
    // The border takes one pixel on each side; the cast keeps the fraction in the division.
    const int frame = border_ ? 2 * kTwipsPerPixel : 0;
    return static_cast<double>(width() - frame) / TwipsPerUnit(scale_);
}

double PictureBox::scaleHeight() const
{
    const int frame = border_ ? 2 * kTwipsPerPixel : 0;
    return static_cast<double>(height() - frame) / TwipsPerUnit(scale_);
}

// AutoSize makes the inner area exactly the picture's size.
void PictureBox::fitToPicture()
{
    // An empty picture leaves the box at its present size.
    if (!autoSize_ || picture_.isEmpty())
        return;
    const int frame = border_ ? 2 : 0;
    // A picture 100 pixels wide makes a bordered box 102 pixels wide, stored in twips.
    Control::setWidth((picture_.width + frame) * kTwipsPerPixel);
    Control::setHeight((picture_.height + frame) * kTwipsPerPixel);
}

// The design size stays whatever the picture's size, unlike a PictureBox with AutoSize.
void Image::applyDesign(const ControlRow& row)
{
    Control::applyDesign(row);
    stretch_ = row.props.Stretch;
    border_ = row.props.Border;
    picture_ = row.props.Picture.empty() ? Picture{} : WindowPicture(row.props.Picture);
}

void LoadPicture(PictureBox& box, std::int16_t number)
{
    // If the lookup throws, setPicture() has not run and the box keeps its old picture.
    box.setPicture(NumberedPicture(number));
}

} // namespace tk
