#include "WindowBench.h"

#include "app/LetterTable.h"
#include "app/Module.h"
#include "toolkit/Desktop.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LoadSampleTable()
{
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(MORVALLO_SAMPLE_DATA);
    ParseLetterTable();
    std::filesystem::current_path(saved);
}

BenchFolder::BenchFolder() : saved_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "morvallo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
}

BenchFolder::~BenchFolder()
{
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(path_);
}

void BenchFolder::write(const std::string& name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}
