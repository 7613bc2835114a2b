#pragma once

#include "toolkit/Control.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

enum class BorderStyle { FixedSingle, Sizable };
enum class WindowState { Normal, Minimized, Maximized };

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;

// How many twips one unit of a scale mode is.
int TwipsPerUnit(ScaleMode scale);

// A window's own design values, as its layout gives them.
struct FormSpec {
    std::string_view name;
    std::string_view caption;
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true;
    bool maxButton = true;
    int width = 0, height = 0; // inner area, twips
    int left = 0, top = 0;     // inner area's place on the screen, twips
    ScaleMode scale = ScaleMode::Twips;
    WindowState state = WindowState::Normal;
    bool icon = true; // carries the program's icon
};

// The key codes the key rules know.
inline constexpr std::int16_t kKeyBack = 8;
inline constexpr std::int16_t kKeyReturn = 13;
inline constexpr std::int16_t kKeyEscape = 27;

// The backend's view of a window.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void refresh() = 0;      // caption or window state changed
    virtual void focusChanged() = 0; // the model moved the focus
};

// A window. A concrete window is a class named after it whose controls are
// members; its constructor applies its layout table, so creating the object is
// loading the window, and each showing uses a fresh object. A window with a
// Load handler calls it at the end of its constructor.
class Form {
public:
    explicit Form(const FormSpec& spec);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormSpec& spec() const { return spec_; }
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    WindowState windowState() const { return state_; }
    void setWindowState(WindowState state);
    // The inner area, in the window's own scale unit.
    double scaleWidth() const { return fromTwips(innerWidth_); }
    double scaleHeight() const { return fromTwips(innerHeight_); }
    // Whole twips, as control positions and sizes are kept.
    int toTwips(double scaled) const;
    double fromTwips(int twips) const;

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
    Control* find(std::string_view name) const;
    // The controls that can take the focus, in tab order.
    std::vector<Control*> tabOrder() const;

    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    Control* focused() const { return focused_; }

    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }

    // The key rules, the same for every backend. `keyPress` takes a typed
    // character or Enter, Esc or Backspace: Enter presses the focused button,
    // else a usable default button, else reaches the focused control; Esc
    // presses a usable cancel button, else reaches the focused control. It
    // returns the key as the focused control's KeyPress left it (0: swallowed,
    // or used by a button), for the backend to carry out.
    std::int16_t keyPress(std::int16_t keyAscii);
    // Alt with a letter: presses the button whose access key it is.
    bool accessKey(char letter);
    // Tab, or Shift+Tab: the focus moves to the next (previous) control in
    // tab order that can take it; an option group is one stop, entered at
    // its selected button (its first when none is). False when no control
    // can take the focus.
    bool tabKey(bool backwards = false);
    // An arrow key on an option button moves the focus and the selection to
    // its neighbour in the group, in tab order and round at either end, and
    // raises that button's Click. False when the key is not for a group:
    // elsewhere the arrows move no focus.
    bool arrowKey(ArrowKey key);
    // The user clicks a control: nothing happens unless it is usable.
    void click(Control& control);
    void clickMenu(MenuItem& item);
    // The user closes the window with its close box.
    void closeBox();

    // What the backend reports back, without echo to the view. A focus the
    // rules forbid (an option button of a group whose choice is another) is
    // refused, and the view is told to put it back.
    void setFocusFromView(Control* control);
    void setInnerSizeFromView(int widthTwips, int heightTwips);
    void setWindowStateFromView(WindowState state) { state_ = state; }
    int innerWidth() const { return innerWidth_; }
    int innerHeight() const { return innerHeight_; }

    void attachView(FormView* view) { view_ = view; }
    FormView* view() const { return view_; }

protected:
    // Builds the controls' design state from the window's layout tables.
    void applyLayout(std::span<const ControlRow> rows, std::span<const MenuRow> menu = {});

    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(std::int16_t& cancel) { (void)cancel; }

private:
    friend class Control;
    friend class Desktop;
    void add(Control& control) { controls_.push_back(&control); }
    void moveFocus(Control* control);
    void initialFocus();
    // The tab order with each option group as one stop: its selected button,
    // or its first when none is selected.
    std::vector<Control*> tabStops() const;
    // Called when a control may have become unusable: the focus does not
    // stay on it but moves on in tab order.
    void focusMovesOn();
    static void press(CommandButton& button);

    FormSpec spec_;
    std::string name_;
    std::string caption_;
    WindowState state_;
    int innerWidth_, innerHeight_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuBar_;
    Control* focused_ = nullptr;
    bool loaded_ = true;
    bool shown_ = false;
    FormView* view_ = nullptr;
};

} // namespace tk
