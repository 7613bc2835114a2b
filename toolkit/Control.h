#pragma once

#include "toolkit/Picture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class Form;

enum class ControlKind { CommandButton, TextBox, Label, Frame, OptionButton, PictureBox, Image, MenuItem };
enum class Alignment { Left, Right, Center };
enum class ScrollBars { None, Horizontal, Vertical, Both };
enum class ScaleMode { Twips, Points, Pixels };
enum class ArrowKey { Left, Up, Right, Down };

struct Font {
    std::string_view name; // empty: the window's standard font
    double size = 0;       // points
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A 24-bit colour, 0xRRGGBB.
using Colour = std::uint32_t;

// Design values of one control, as a layout table gives them. Only the
// properties that matter to a control's kind are read for it.
struct ControlProps {
    bool Default = false; // Enter presses it
    bool Cancel = false;  // Esc presses it
    bool Visible = true;
    bool Enabled = true;
    Alignment Align = Alignment::Left;
    tk::Font Font = {};
    bool MultiLine = false;
    ScrollBars Scroll = ScrollBars::None;
    bool Locked = false;
    int MaxLength = 0; // 0: no limit
    std::optional<Colour> BackColor = {};
    bool Value = false;   // option button: selected
    bool Border = false;  // single-line border
    bool AutoSize = false;
    bool Stretch = false;
    std::string_view Picture = {};   // a window picture's key
    ScaleMode Scale = ScaleMode::Twips; // a picture box's own scale unit
    std::string_view Container = {}; // the frame that holds the control
};

// One row of a window's layout table. Positions and sizes are in twips,
// relative to the window's inner area or to the holding frame.
struct ControlRow {
    ControlKind kind;
    std::string_view name;
    std::string_view caption; // caption, or a text box's design text
    int left, top, width, height;
    int tabIndex = -1; // -1: takes no place in the tab order
    ControlProps props = {};
};

// One row of a window's menu table; `parent` is empty for a menu-bar heading.
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view parent = {};
};

// The backend's view of one control: told whenever the model changes.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void refresh() = 0;
};

// A control of a window. The model is the truth: a backend renders it and
// reports the user's edits back through the *FromView setters, which do not
// echo to the view.
class Control {
public:
    Control(Form& form, std::string_view name, ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int twips);
    void setHeight(int twips);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const Font& font() const { return font_; }
    int tabIndex() const { return tabIndex_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // The letter after "&" in the caption, 0 when there is none.
    char accessKey() const;

    // Whether the control, and every frame holding it, is visible and enabled.
    bool usable() const;
    virtual bool canTakeFocus() const { return false; }
    // Moves the focus here; InvalidArgument when the control cannot take it.
    void setFocus();
    bool hasFocus() const;

    void attachView(ControlView* view) { view_ = view; }

protected:
    void changed();
    friend class Form;
    // Takes the design values of the control's layout row.
    virtual void applyDesign(const ControlRow& row);

private:
    Form& form_;
    std::string name_;
    ControlKind kind_;
    Control* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Font font_;
    int tabIndex_ = -1;
    std::string caption_;
    ControlView* view_ = nullptr;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string_view name) : Control(form, name, ControlKind::CommandButton) {}
    bool isDefault() const { return default_; }
    bool isCancel() const { return cancel_; }
    // A window has at most one default and one cancel button: setting one
    // takes the role from the button that had it.
    void setDefault(bool isDefault);
    void setCancel(bool isCancel);
    bool canTakeFocus() const override { return usable(); }

    std::function<void()> Click;

private:
    void applyDesign(const ControlRow& row) override;
    void setRole(bool CommandButton::*role, bool on);
    bool default_ = false;
    bool cancel_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string_view name) : Control(form, name, ControlKind::TextBox) {}
    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setTextFromView(std::string text);
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    bool multiLine() const { return multiLine_; }
    ScrollBars scrollBars() const { return scroll_; }
    int maxLength() const { return maxLength_; }
    Alignment alignment() const { return align_; }
    std::optional<Colour> backColor() const { return backColor_; }
    bool canTakeFocus() const override { return usable(); }

    // The key typed, by reference: setting it to 0 swallows it.
    std::function<void(std::int16_t& keyAscii)> KeyPress;

private:
    void applyDesign(const ControlRow& row) override;
    // The text as the box holds it: a single-line box, one line.
    std::string held(std::string text) const;
    std::string text_;
    bool locked_ = false;
    bool multiLine_ = false;
    ScrollBars scroll_ = ScrollBars::None;
    int maxLength_ = 0;
    Alignment align_ = Alignment::Left;
    std::optional<Colour> backColor_;
};

// What a single-line box keeps of a text: up to its first line break (CR or
// LF), every other control character, C1 ones included, made a blank.
std::string OneLineText(std::string_view text);

class Label : public Control {
public:
    Label(Form& form, std::string_view name) : Control(form, name, ControlKind::Label) {}
    Alignment alignment() const { return align_; }
    bool border() const { return border_; }
    std::optional<Colour> backColor() const { return backColor_; }

private:
    void applyDesign(const ControlRow& row) override;
    Alignment align_ = Alignment::Left;
    bool border_ = false;
    std::optional<Colour> backColor_;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string_view name) : Control(form, name, ControlKind::Frame) {}
};

// Option buttons form one group per container: setting one clears the others.
class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string_view name) : Control(form, name, ControlKind::OptionButton) {}
    bool value() const { return value_; }
    // Setting it clears the group's others and raises Click; clearing it
    // leaves the group with none selected.
    void setValue(bool value);
    // Of a group, only the selected button takes the focus (any, when none is).
    bool canTakeFocus() const override;

    std::function<void()> Click;

private:
    void applyDesign(const ControlRow& row) override;
    bool value_ = false;
};

// Shows its picture at the picture's own size from the top-left, clipped.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string_view name) : Control(form, name, ControlKind::PictureBox) {}
    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    bool border() const { return border_; }
    bool canTakeFocus() const override { return usable(); }

    ScaleMode scaleMode() const { return scale_; }
    void setScaleMode(ScaleMode scale) { scale_ = scale; }
    // The inner area (inside the border) in the box's own unit, fractional.
    double scaleWidth() const;
    double scaleHeight() const;

private:
    void applyDesign(const ControlRow& row) override;
    void fitToPicture();
    ScaleMode scale_ = ScaleMode::Twips;
    Picture picture_;
    bool border_ = false;
    bool autoSize_ = false;
};

// An image control; with Stretch its picture is scaled to its whole size.
class Image : public Control {
public:
    Image(Form& form, std::string_view name) : Control(form, name, ControlKind::Image) {}
    const Picture& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }

private:
    void applyDesign(const ControlRow& row) override;
    Picture picture_;
    bool stretch_ = false;
    bool border_ = false;
};

class MenuItem : public Control {
public:
    MenuItem(Form& form, std::string_view name) : Control(form, name, ControlKind::MenuItem) {}
    MenuItem* parentMenu() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }

    std::function<void()> Click;

private:
    friend class Form;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
};

// Loads numbered picture `number` into `box`: PictureNotFound when it has none.
void LoadPicture(PictureBox& box, std::int16_t number);

} // namespace tk
