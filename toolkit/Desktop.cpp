#include "toolkit/Desktop.h"

#include <algorithm>

namespace tk {

Desktop& desktop()
{
    static Desktop instance;
    return instance;
}

void Desktop::install(Backend* backend)
{
    backend_ = backend;
}

void Desktop::reset()
{
    hidden_.clear();
    printer_.reset();
    shown_.clear();
    main_ = nullptr;
    ending_ = false;
    status_ = 0;
}

void Desktop::dispatch(const std::function<void()>& handler)
{
    if (ending_)
        return;
    try {
        handler();
    } catch (const ProgramEnding&) {
    } catch (const Error& error) {
        fail(error);
    }
}

void Desktop::fail(const Error& error)
{
    if (ending_)
        return;
    // Set before the box goes up, so that dispatch drops events arriving while it is open.
    ending_ = true;
    status_ = 1;
    backend_->messageBox(error.what(), MsgButtons::Ok, MsgIcon::Critical, appTitle_);
    backend_->quit(status_);
}

void Desktop::throwIfEnding() const
{
    if (ending_)
        throw ProgramEnding{};
}

void Desktop::open(Form& form, bool modal)
{
    throwIfEnding();
    form.shown_ = true;
    shown_.push_back(&form);
    form.initialFocus();
    backend_->open(form, modal);
    activate(form);
}

void Desktop::activate(Form& form)
{
    form.Form_Activate();
}

void Desktop::show(Form& form)
{
    if (!main_)
        main_ = &form;
    open(form, false);
}

void Desktop::showModal(Form& form)
{
    open(form, true);
    backend_->runModal(form);
    // runModal also returns when the program is ending, and this stops the code that asked for the
    // window.
    throwIfEnding();
    // The window shown under it is active again.
    if (!shown_.empty())
        activate(*shown_.back());
}

void Desktop::unload(Form& form)
{
    throwIfEnding();
    if (!form.loaded_)
        return;
    std::int16_t cancel = 0;
    form.Form_Unload(cancel);
    if (cancel)
        return;
    form.loaded_ = false;
    release(form);
    // Unloading the main window throws, so nothing after that call runs in the handler.
    if (&form == main_)
        end(0);
}

void Desktop::release(Form& form)
{
    const auto it = std::find(shown_.begin(), shown_.end(), &form);
    if (it != shown_.end())
        shown_.erase(it);
    if (form.shown_) {
        // Cleared before close, so the form's destructor does not release it a second time.
        form.shown_ = false;
        backend_->close(form);
    }
}

void Desktop::end(int status)
{
    // The first status stands: end(0) after a failure with status 1 still leaves 1.
    if (!ending_) {
        ending_ = true;
        status_ = status;
        backend_->quit(status);
    }
    throw ProgramEnding{};
}

void Desktop::resized(Form& form, int widthTwips, int heightTwips)
{
    form.setInnerSizeFromView(widthTwips, heightTwips);
    form.Form_Resize();
}

std::int16_t Desktop::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title)
{
    throwIfEnding();
    const auto answer = backend_->messageBox(text, buttons, icon, title.empty() ? appTitle_ : title);
    // The program may have ended while the box was open, and then no answer may reach the caller.
    throwIfEnding();
    return answer;
}

std::string Desktop::inputBox(const std::string& prompt, const std::string& title)
{
    throwIfEnding();
    // The answer field is a single-line box, whichever backend shows it.
    auto answer = OneLineText(backend_->inputBox(prompt, title));
    throwIfEnding();
    return answer;
}

PrinterDevice& Desktop::printerDevice()
{
    throwIfEnding();
    return backend_->defaultPrinter();
}

std::int16_t MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    return desktop().messageBox(text, buttons, icon, title);
}

std::string InputBox(const std::string& prompt, const std::string& title)
{
    return desktop().inputBox(prompt, title);
}

} // namespace tk
