#pragma once

// The scripted backend: plays the user in tests. Each window shown modally,
// each turn of the main loop and each message or input box takes the next
// step of the script; anything the script does not expect fails the test at
// once with ScriptFailure, so no test can hang.

#include "script/RecordingPrinter.h"
#include "toolkit/Desktop.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

struct ScriptFailure : std::logic_error {
    using std::logic_error::logic_error;
};

class Script : public tk::Backend {
public:
    struct Box {
        enum Kind { Message, Input } kind;
        std::string text; // the message, or the input box's prompt
        std::string title;
        tk::MsgButtons buttons = tk::MsgButtons::Ok;
        tk::MsgIcon icon = tk::MsgIcon::None;
    };

    // Starts from a clean program: shared variables, windows, random numbers.
    Script();
    ~Script() override;

    // A window of type F shown modally; `act` must unload it (or end the program).
    template <class F>
    Script& window(std::function<void(F&)> act)
    {
        return add({Step::Window, typeName<F>(), matches<F>, [act](tk::Form& f) { act(dynamic_cast<F&>(f)); }});
    }
    // One turn of the main loop, acting on the main window.
    template <class F>
    Script& mainWindow(std::function<void(F&)> act)
    {
        return add({Step::Main, typeName<F>(), matches<F>, [act](tk::Form& f) { act(dynamic_cast<F&>(f)); }});
    }
    Script& message(std::int16_t answer = tk::kMsgOk);
    // A message box answered after `look` has seen the program while the box is up.
    Script& message(std::int16_t answer, std::function<void()> look);
    Script& input(std::string answer);

    template <class F>
    int run()
    {
        return tk::desktop().run<F>();
    }

    // Every box shown, in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    // The names of the windows opened, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    bool finished() const { return steps_.empty(); }
    // The default printer; `present` false gives a system without one.
    RecordingPrinter& printer() { return printer_; }

    // The inner area of a maximised window on the scripted screen, in twips.
    static constexpr int kScreenWidth = 1280 * tk::kTwipsPerPixel;
    static constexpr int kScreenHeight = 984 * tk::kTwipsPerPixel;

    // Backend
    void open(tk::Form& form, bool modal) override;
    void runModal(tk::Form& form) override;
    void close(tk::Form& form) override;
    int exec() override;
    void quit(int) override {}
    std::int16_t messageBox(const std::string& text, tk::MsgButtons buttons, tk::MsgIcon icon,
                            const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    tk::PrinterDevice& defaultPrinter() override;

private:
    struct Step {
        enum Kind { Window, Main, Message, Input } kind;
        std::string form = {};
        bool (*matches)(const tk::Form&) = nullptr;
        std::function<void(tk::Form&)> act = {};
        std::int16_t answer = tk::kMsgOk;
        std::string text = {};
        std::function<void()> look = {};
    };

    template <class F>
    static bool matches(const tk::Form& form)
    {
        return dynamic_cast<const F*>(&form) != nullptr;
    }
    template <class F>
    static std::string typeName()
    {
        return demangle(typeid(F).name());
    }
    static std::string demangle(const char* name);
    Script& add(Step step);
    Step next(Step::Kind kind, const std::string& what);

    std::deque<Step> steps_;
    std::vector<Box> boxes_;
    std::vector<std::string> opened_;
    RecordingPrinter printer_;
};

// The user's actions, through the key rules and the dispatch point.
void Type(tk::Form& form, std::string_view text); // into the focused control
void Press(tk::Form& form, std::int16_t key);
void Tab(tk::Form& form, bool backwards = false);
void Arrow(tk::Form& form, tk::ArrowKey key);
// Alt with a letter: the access key.
void Alt(tk::Form& form, char letter);
void Click(tk::Control& control);
void CloseBox(tk::Form& form);
void ChooseMenu(tk::MenuItem& item);
// The user minimises, restores or maximises the window.
void SetWindowState(tk::Form& form, tk::WindowState state);
