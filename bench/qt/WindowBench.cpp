/*
 * Measures a window while it is modal by queuing the work before the call that blocks. The queued
 * timer fires inside the modal loop and acts on the form shown last, and the loop ends once that
 * action leaves the form.
 */
#include "WindowBench.h"

#include "shared/Module.h"
#include "toolkit/Desktop.h"

#include <QCoreApplication>
#include <QTimer>


using tk::qt::QtBackend;

BenchProgram::BenchProgram()
{
    ResetModule();
    tk::desktop().reset();
    tk::desktop().setAppTitle("Morvallo");
}

BenchProgram::~BenchProgram()
{
    tk::desktop().reset();
}

void WhileShown(BenchProgram& program, const std::function<void()>& show,
                const std::function<void(tk::Form&, tk::qt::FormWindow&)>& whileUp)
{
    QTimer::singleShot(0, [&program, whileUp] {
        // A window that failed to open leaves nothing to act on.
        if (tk::desktop().shownForms().empty())
            return;
        tk::Form& form = *tk::desktop().shownForms().back();
        whileUp(form, *program.backend().window(form));
    });
    QtBackend::user(show);
}

void PaintAndLeave(BenchProgram& program, const std::function<void()>& show,
                   const std::function<void(tk::Form&)>& leave)
{
    WhileShown(program, show, [&leave](tk::Form& form, tk::qt::FormWindow& window) {
        QtBackend::user([&] {
            window.repaint();
            leave(form);
        });
    });
    // No event loop runs between benchmark iterations, so deferred deletions are flushed here;
    // otherwise closed widgets would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
