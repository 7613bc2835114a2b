#pragma once

#include "toolkit/Error.h"
#include "toolkit/Form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tk {

enum class MsgButtons { Ok, OkCancel };
enum class MsgIcon { None, Question, Critical };
inline constexpr std::int16_t kMsgOk = 1;
inline constexpr std::int16_t kMsgCancel = 2;

// Thrown by End to stop the running code; only the dispatch point catches it.
struct ProgramEnding {};

// What a windowing backend supplies: windows, nested modal loops and the
// standard boxes. The Desktop keeps every rule; a backend only renders.
class Backend {
public:
    virtual ~Backend() = default;
    // Creates the form's window and shows it.
    virtual void open(Form& form, bool modal) = 0;
    // Returns once the form has been unloaded or the program is ending.
    virtual void runModal(Form& form) = 0;
    // Destroys the form's window, ending its modal loop; runs no handler.
    virtual void close(Form& form) = 0;
    // The main event loop, until the program ends; returns the exit status.
    virtual int exec() = 0;
    // Leaves every event loop.
    virtual void quit(int status) = 0;
    virtual std::int16_t messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                    const std::string& title) = 0;
    // The typed answer; Cancel gives the empty text.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
};

// The program's windows at run time: which are shown, the modal order, the
// Activate rule, the dispatch point for handlers and the end of the program.
class Desktop {
public:
    void install(Backend* backend);
    void setAppTitle(std::string title) { appTitle_ = std::move(title); }
    const std::string& appTitle() const { return appTitle_; }

    // Every handler the user's actions raise runs through here: an Error
    // is shown in a message box and ends the program with status 1.
    void dispatch(const std::function<void()>& handler);
    void fail(const Error& error);
    bool ending() const { return ending_; }
    int exitStatus() const { return status_; }

    // Runs the program: the start-up window's Initialize event, then the
    // window itself, shown maximised or as its layout says, until the end.
    template <class MainForm>
    int run()
    {
        dispatch([] { MainForm::Form_Initialize(); });
        std::optional<MainForm> main;
        dispatch([&] {
            main.emplace();
            show(*main);
        });
        const int status = ending_ ? status_ : backend_->exec();
        hidden_.clear();
        return status;
    }

    // The one hidden instance of window F, loaded on first use (and again
    // after the program has unloaded it) and kept for the run. It is never
    // shown, so it never keeps the program running; it goes when the
    // program's main loop has ended, and on reset(). Never shown, it has
    // nothing to tell the desktop when it goes, so even the desktop's own
    // end may take it.
    template <class F>
    F& hidden()
    {
        for (auto& form : hidden_)
            if (auto* found = dynamic_cast<F*>(form.get())) {
                if (!found->isLoaded()) {
                    form.reset();
                    form = std::make_unique<F>();
                }
                return static_cast<F&>(*form);
            }
        hidden_.push_back(std::make_unique<F>());
        return static_cast<F&>(*hidden_.back());
    }

    void show(Form& form);
    void showModal(Form& form);
    void unload(Form& form);
    [[noreturn]] void end(int status);

    std::int16_t messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                            const std::string& title);
    std::string inputBox(const std::string& prompt, const std::string& title);

    // Reported by the backend, inside a dispatch: raises the Resize event.
    void resized(Form& form, int widthTwips, int heightTwips);
    // A form object that dies while loaded takes its window with it.
    void release(Form& form);

    // Back to the state at program start, for tests.
    void reset();

    const std::vector<Form*>& shownForms() const { return shown_; }

private:
    void open(Form& form, bool modal);
    void activate(Form& form);
    void throwIfEnding() const;

    Backend* backend_ = nullptr;
    std::string appTitle_;
    std::vector<Form*> shown_; // the last is the active window
    Form* main_ = nullptr;
    std::vector<std::unique_ptr<Form>> hidden_;
    bool ending_ = false;
    int status_ = 0;
};

Desktop& desktop();

// The program's calls on its windows and boxes.
inline void Show(Form& form) { desktop().show(form); }
inline void ShowModal(Form& form) { desktop().showModal(form); }
inline void Unload(Form& form) { desktop().unload(form); }
template <class F>
F& HiddenForm()
{
    return desktop().hidden<F>();
}
// Ends the program at once: no handler runs, nothing is asked.
[[noreturn]] inline void End(int status = 0) { desktop().end(status); }
// Returns kMsgOk or kMsgCancel; the title defaults to the program's title.
std::int16_t MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                    MsgIcon icon = MsgIcon::None, const std::string& title = {});
std::string InputBox(const std::string& prompt, const std::string& title);

} // namespace tk
