/*
 * Plays a queue of steps in place of a user and a screen. message(), input() and add() append
 * steps; once the object is installed on the desktop, runModal, exec, messageBox and inputBox each
 * take the front step through next(), and a step of the wrong kind or an empty queue throws
 * ScriptFailure. A step's action drives its window with the free functions at the end, which go
 * through the desktop's dispatch, and whatever it opens meanwhile takes the steps that follow.
 */
#include "script/Script.h"

#include "shared/Module.h"
#include "shared/PictureTable.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

#include <cxxabi.h>
#include <memory>

Script::Script()
{
    ResetModule();
    tk::ResetRnd();
    tk::FixClock(std::nullopt);
    RegisterPictures();
    tk::desktop().reset();
    tk::desktop().setAppTitle("Morvallo");
    tk::desktop().install(this);
}

Script::~Script()
{
    // Uninstalled first, so that the desktop's reset no longer works with a Script that is being
    // destroyed.
    tk::desktop().install(nullptr);
    tk::desktop().reset();
    tk::FixClock(std::nullopt);
}

std::string Script::demangle(const char* name)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. When it fails the
    // name is returned as it came.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 ? plain.get() : name;
}

Script& Script::add(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::message(std::int16_t answer)
{
    return add({.kind = Step::Message, .answer = answer});
}

Script& Script::message(std::int16_t answer, std::function<void()> look)
{
    return add({.kind = Step::Message, .answer = answer, .look = std::move(look)});
}

Script& Script::input(std::string answer)
{
    return add({.kind = Step::Input, .text = std::move(answer)});
}

Script::Step Script::next(Step::Kind kind, const std::string& what)
{
    // Indexed by Step::Kind, so the order here must follow the enumerators.
    static const char* const kKinds[] = {"a window", "a turn of the main loop", "a message box", "an input box"};
    if (steps_.empty())
        throw ScriptFailure(what + " came after the end of the script");
    // The step leaves the queue before its action runs, so a box opened inside that action meets
    // the following step, not this one again.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.kind != kind)
        throw ScriptFailure(what + " came where the script expected " + kKinds[step.kind] +
                            (step.form.empty() ? "" : " " + step.form));
    return step;
}

namespace {

// The scripted screen's window manager: a window's inner area in each state.
void resize(tk::Form& form, tk::WindowState state)
{
    switch (state) {
    case tk::WindowState::Maximized:
        tk::desktop().resized(form, Script::kScreenWidth, Script::kScreenHeight);
        break;
    case tk::WindowState::Minimized:
        tk::desktop().resized(form, 0, 0);
        break;
    case tk::WindowState::Normal:
        tk::desktop().resized(form, form.spec().width, form.spec().height);
        break;
    }
}

} // namespace

void Script::open(tk::Form& form, bool)
{
    opened_.push_back(form.name());
    // A window gets its size as it opens, by the state it is in at that moment.
    resize(form, form.windowState());
}

void Script::runModal(tk::Form& form)
{
    Step step = next(Step::Window, "window " + form.name());
    if (!step.matches(form))
        throw ScriptFailure("window " + form.name() + " opened where the script expected " + step.form);
    step.act(form);
    // The action has to unload the window, as a modal call returns only once its window is gone; a
    // program that is ending is excused.
    if (form.isLoaded() && !tk::desktop().ending())
        throw ScriptFailure("window " + form.name() + " is still open at the end of its step");
}

void Script::close(tk::Form&) {}

int Script::exec()
{
    // Each turn plays one step on the first window shown. The loop leaves only when the desktop is
    // ending, so some step must bring that about or next() runs out of steps and throws.
    while (!tk::desktop().ending()) {
        const auto& shown = tk::desktop().shownForms();
        if (shown.empty())
            throw ScriptFailure("the main loop runs with no window shown");
        tk::Form& main = *shown.front();
        Step step = next(Step::Main, "the main loop");
        if (!step.matches(main))
            throw ScriptFailure("the main window is " + main.name() + ", not " + step.form);
        step.act(main);
    }
    return tk::desktop().exitStatus();
}

std::int16_t Script::messageBox(const std::string& text, tk::MsgButtons buttons, tk::MsgIcon icon,
                                const std::string& title)
{
    Step step = next(Step::Message, "message box \"" + text + "\"");
    // Recorded before `look` runs, so `look` can already find this box among those shown.
    boxes_.push_back({Box::Message, text, title, buttons, icon});
    if (step.look)
        step.look();
    return step.answer;
}

std::string Script::inputBox(const std::string& prompt, const std::string& title)
{
    Step step = next(Step::Input, "input box \"" + prompt + "\"");
    boxes_.push_back({Box::Input, prompt, title});
    return step.text;
}

tk::PrinterDevice& Script::defaultPrinter()
{
    // Checked at each request, so a test can take the printer away or bring it back between two
    // calls.
    if (!printer_.present)
        throw tk::Error(tk::ErrorCode::DeviceUnavailable, "no default printer");
    return printer_;
}

namespace {

void user(const std::function<void()>& action)
{
    tk::desktop().dispatch(action);
}

void typeKey(tk::Form& form, std::int16_t key)
{
    // The form sees the key first and may change it or swallow it by returning 0. The focus is
    // read only afterwards, so a key handler that moves it sends the character to the newly
    // focused box.
    const std::int16_t typed = form.keyPress(key);
    auto* box = dynamic_cast<tk::TextBox*>(form.focused());
    if (typed == 0 || !box || box->locked())
        return;
    std::string text = box->text();
    if (typed == tk::kKeyBack) {
        if (!text.empty())
            text.pop_back();
    } else if (typed == tk::kKeyReturn) {
        if (!box->multiLine())
            return;
        text += "\r\n";
    } else if (typed == tk::kKeyEscape) {
        return;
    } else if (box->maxLength() == 0 || static_cast<int>(text.size()) < box->maxLength()) {
        // A maxLength of 0 means no limit. With a limit of 5, "abcde" takes no further letter,
        // while Backspace, handled above, still works. Text is only added or removed at the end,
        // as no caret is modelled.
        text += static_cast<char>(typed);
    }
    box->setTextFromView(text);
}

} // namespace

void Type(tk::Form& form, std::string_view text)
{
    // Each character is an action of its own, so focus and handlers take effect between keys. The
    // cast keeps Latin-1 letters positive: \xE9 arrives as 233, where a signed char would give
    // -23.
    for (const char c : text)
        user([&] { typeKey(form, static_cast<unsigned char>(c)); });
}

void Press(tk::Form& form, std::int16_t key)
{
    user([&] { typeKey(form, key); });
}

void Tab(tk::Form& form, bool backwards)
{
    user([&] { form.tabKey(backwards); });
}

void Arrow(tk::Form& form, tk::ArrowKey key)
{
    user([&] { form.arrowKey(key); });
}

void Alt(tk::Form& form, char letter)
{
    user([&] { form.accessKey(letter); });
}

void Click(tk::Control& control)
{
    user([&] { control.form().click(control); });
}

void CloseBox(tk::Form& form)
{
    user([&] { form.closeBox(); });
}

void ChooseMenu(tk::MenuItem& item)
{
    user([&] { item.form().clickMenu(item); });
}

void SetWindowState(tk::Form& form, tk::WindowState state)
{
    user([&] {
        // The form has its new state before the new size is reported, and resize() is given that
        // same state, so the two agree.
        form.setWindowStateFromView(state);
        resize(form, state);
    });
}
