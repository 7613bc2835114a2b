/*
 * Keeps a window's layout, focus and keyboard rules apart from its drawing. Keys and clicks are
 * turned into focus moves and handler calls here, and the view, which may be absent, is told when
 * the caption, state or focus changes. Tab order is filtered down to tab stops, and those decide
 * the first focus, the Tab key and where focus goes when its control becomes unusable. applyLayout
 * ties the layout rows to controls the form already has; it creates none.
 */
#include "toolkit/Form.h"

#include "toolkit/Desktop.h"
#include "toolkit/Error.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tk {
namespace {

// Option buttons form one group per container.
bool sameGroup(const Control* a, const Control* b)
{
    return a->kind() == ControlKind::OptionButton && b->kind() == ControlKind::OptionButton &&
           a->container() == b->container();
}

} // namespace

int TwipsPerUnit(ScaleMode scale)
{
    switch (scale) {
    case ScaleMode::Pixels: return kTwipsPerPixel;
    case ScaleMode::Points: return kTwipsPerPoint;
    case ScaleMode::Twips: break;
    }
    // A twip is the base unit, so its factor is 1.
    return 1;
}

Form::Form(const FormSpec& spec)
    : spec_(spec), name_(spec.name), caption_(spec.caption), state_(spec.state),
      innerWidth_(spec.width), innerHeight_(spec.height)
{
}

// Only a shown window has anything to let go of on the desktop.
Form::~Form()
{
    if (shown_)
        desktop().release(*this);
}

void Form::applyLayout(std::span<const ControlRow> rows, std::span<const MenuRow> menu)
{
    std::vector<const Control*> applied;
    for (const ControlRow& row : rows) {
        Control* control = find(row.name);
        if (!control || control->kind() != row.kind)
            throw Error(ErrorCode::Internal, name_ + " has no control " + std::string(row.name) + " of its kind");
        // A frame comes before what it holds, so that every backend builds
        // the holder first; this also rules out a frame holding itself.
        if (const Control* holder = find(row.props.Container);
            holder && std::find(applied.begin(), applied.end(), holder) == applied.end())
            throw Error(ErrorCode::Internal, name_ + ": frame " + holder->name() + " comes after " +
                                                 std::string(row.name) + ", which it holds, in the layout");
        control->applyDesign(row);
        applied.push_back(control);
    }
    for (const MenuRow& row : menu) {
        auto* item = dynamic_cast<MenuItem*>(find(row.name));
        auto* parent = dynamic_cast<MenuItem*>(find(row.parent));
        if (!item || (!row.parent.empty() && !parent))
            throw Error(ErrorCode::Internal, name_ + " has no menu item " + std::string(row.name));
        item->caption_ = row.caption;
        // A row without a parent goes on the menu bar. Items keep the order of their rows, both
        // there and inside a menu.
        item->parent_ = parent;
        (parent ? parent->items_ : menuBar_).push_back(item);
    }
    // Each row has matched a control by now, so more controls than rows means that at least one
    // was left without a design.
    const auto designed = rows.size() + menu.size();
    if (designed != controls_.size())
        throw Error(ErrorCode::Internal, name_ + "'s layout and controls differ");
}

void Form::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (view_)
        view_->refresh();
}

void Form::setWindowState(WindowState state)
{
    state_ = state;
    if (view_)
        view_->refresh();
}

int Form::toTwips(double scaled) const
{
    // Rounds to the nearest twip, halves away from zero: on a form scaled in twips 2.5 gives 3 and
    // -2.5 gives -3.
    return static_cast<int>(std::lround(scaled * TwipsPerUnit(spec_.scale)));
}

double Form::fromTwips(int twips) const
{
    return static_cast<double>(twips) / TwipsPerUnit(spec_.scale);
}

void Form::setInnerSizeFromView(int widthTwips, int heightTwips)
{
    // Only records the size. Desktop::resized calls this before Form_Resize, so the handler
    // already finds the new values.
    innerWidth_ = widthTwips;
    innerHeight_ = heightTwips;
}

Control* Form::find(std::string_view name) const
{
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [name](const Control* c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> order;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(order),
                 [](const Control* c) { return c->tabIndex() >= 0 && c->canTakeFocus(); });
    // Controls with equal tab indexes keep their order in controls_; those with a negative index
    // were left out above.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

CommandButton* Form::defaultButton() const
{
    // The first button marked as default is returned even when it is disabled. keyPress then finds
    // it unusable and looks for no other.
    for (Control* c : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(c); button && button->isDefault())
            return button;
    return nullptr;
}

CommandButton* Form::cancelButton() const
{
    for (Control* c : controls_)
        if (auto* button = dynamic_cast<CommandButton*>(c); button && button->isCancel())
            return button;
    return nullptr;
}

void Form::moveFocus(Control* control)
{
    // Does not check that the control can take focus; that is left to the callers.
    focused_ = control;
    if (view_)
        view_->focusChanged();
}

void Form::initialFocus()
{
    const auto stops = tabStops();
    // Set without telling the view, because Desktop::open calls this before the backend creates
    // the window.
    focused_ = stops.empty() ? nullptr : stops.front();
}

std::vector<Control*> Form::tabStops() const
{
    std::vector<Control*> stops;
    // A group of option buttons gets one stop, its first member in tab order. With a text box at
    // 0, two options of one frame at 1 and 2 and a button at 3, all focusable, the stops are 0, 1
    // and 3.
    for (Control* c : tabOrder())
        if (std::none_of(stops.begin(), stops.end(), [c](const Control* stop) { return sameGroup(stop, c); }))
            stops.push_back(c);
    return stops;
}

void Form::focusMovesOn()
{
    if (!focused_ || focused_->usable())
        return;
    const auto stops = tabStops();
    const int from = focused_->tabIndex();
    // The next stop by tab index, or the first when none follows. With stops 0, 2 and 5, focus
    // leaving 2 goes to 5 and focus leaving 5 goes to 0; with no stops at all it becomes null.
    const auto next =
        std::find_if(stops.begin(), stops.end(), [from](const Control* c) { return c->tabIndex() > from; });
    moveFocus(next != stops.end() ? *next : stops.empty() ? nullptr : stops.front());
}

void Form::setFocusFromView(Control* control)
{
    if (control == focused_)
        return;
    if (control && !control->canTakeFocus()) {
        // The request is refused and focused_ stays as it was, so the view is told to fall back in
        // line with it.
        if (view_)
            view_->focusChanged();
        return;
    }
    focused_ = control;
}

void Form::press(CommandButton& button)
{
    if (button.usable() && button.Click)
        button.Click();
}

std::int16_t Form::keyPress(std::int16_t keyAscii)
{
    // Buttons come before the text box: Return presses the focused button, or else the default
    // one, and Escape the cancel button. A result of 0 means the key was used up, so a text box
    // never sees a Return that pressed a button.
    auto* focusedButton = dynamic_cast<CommandButton*>(focused_);
    if (keyAscii == kKeyReturn) {
        if (focusedButton && focusedButton->usable()) {
            press(*focusedButton);
            return 0;
        }
        if (CommandButton* button = defaultButton(); button && button->usable()) {
            press(*button);
            return 0;
        }
    }
    if (keyAscii == kKeyEscape) {
        if (CommandButton* button = cancelButton(); button && button->usable()) {
            press(*button);
            return 0;
        }
    }
    if (auto* box = dynamic_cast<TextBox*>(focused_); box && box->KeyPress)
        box->KeyPress(keyAscii);
    return keyAscii;
}

bool Form::accessKey(char letter)
{
    // The cast to unsigned char matters, since toupper is undefined for negative values other than
    // EOF, which a char above 127 can become.
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (Control* c : controls_) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (button && button->usable() && button->accessKey() == key) {
            // Focus moves first, so the Click handler runs with its own button focused.
            moveFocus(button);
            press(*button);
            return true;
        }
    }
    return false;
}

bool Form::tabKey(bool backwards)
{
    const auto stops = tabStops();
    if (stops.empty())
        return false;
    // An option button stands at its group's stop.
    const auto here = std::find_if(stops.begin(), stops.end(), [this](const Control* stop) {
        return stop == focused_ || (focused_ && sameGroup(stop, focused_));
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = 0;
    // Adding count - 1 steps back without going negative: with three stops, going back from 0
    // gives (0 + 2) % 3 = 2. When focus is at no stop, Tab starts at the first and backwards at
    // the last.
    if (here != stops.end())
        next = ((here - stops.begin()) + (backwards ? count - 1 : 1)) % count;
    else if (backwards)
        next = count - 1;
    moveFocus(stops[static_cast<std::size_t>(next)]);
    return true;
}

// As the platform's option buttons do, the selection wraps round at either
// end of the group; the group runs in tab order.
bool Form::arrowKey(ArrowKey key)
{
    auto* current = dynamic_cast<OptionButton*>(focused_);
    if (!current || !current->usable())
        return false;
    std::vector<OptionButton*> group;
    // Collected from all controls, because tabStops keeps only one member of a group. The current
    // button is usable and so is in the list itself.
    for (Control* c : controls_)
        if (c->usable() && sameGroup(c, current))
            group.push_back(static_cast<OptionButton*>(c));
    std::stable_sort(group.begin(), group.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const auto here = std::find(group.begin(), group.end(), current) - group.begin();
    const bool back = key == ArrowKey::Left || key == ArrowKey::Up;
    // In a group of three, Right from the last gives (2 + 1) % 3 = 0; a group of one selects
    // itself again.
    OptionButton* next = group[static_cast<std::size_t>((here + (back ? count - 1 : 1)) % count)];
    moveFocus(next);
    next->setValue(true);
    return true;
}

void Form::click(Control& control)
{
    if (!control.usable())
        return;
    if (auto* option = dynamic_cast<OptionButton*>(&control))
        option->setValue(true);
    if (control.canTakeFocus())
        moveFocus(&control);
    // Pressed last, after focus has moved, because the handler may unload this form.
    if (auto* button = dynamic_cast<CommandButton*>(&control))
        press(*button);
}

void Form::clickMenu(MenuItem& item)
{
    if (item.usable() && item.Click)
        item.Click();
}

void Form::closeBox()
{
    // Takes the same path as the program's own Unload, so Form_Unload can cancel it. For the main
    // window it throws ProgramEnding, so the call belongs inside a dispatch.
    desktop().unload(*this);
}

} // namespace tk
