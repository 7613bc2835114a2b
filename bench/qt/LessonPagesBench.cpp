// The lesson pages on real widgets (Qt's offscreen platform): each showing
// reads its file, builds a fresh window from its layout, lays out and paints
// its text and picture, and is unloaded again.
#include "app/Module.h"
#include "lessons/AlphabetChart.h"
#include "lessons/LessonPages.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using tk::qt::QtBackend;

// A text of exactly `length` bytes: paragraphs of about 400 characters
// between blank lines, as the lesson texts are written, or a single
// paragraph, the most a box has to wrap at once.
std::string LessonText(std::size_t length, bool oneParagraph)
{
    const std::string words = "Greek letters came from the Phoenician signs and gave some to the vowels. ";
    std::string text;
    while (text.size() < length) {
        for (int i = 0; i < 5; ++i)
            text += words;
        if (!oneParagraph)
            text += "\r\n\r\n";
    }
    text.resize(length - 2);
    return text + "\r\n";
}

// A folder of its own for the page files, current while the benchmarks run.
class BenchFolder {
public:
    BenchFolder() : saved_(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvallo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~BenchFolder()
    {
        std::filesystem::current_path(saved_);
        std::filesystem::remove_all(path_);
    }
    static void write(const std::string& name, const std::string& text)
    {
        std::ofstream(name, std::ios::binary) << text;
    }

private:
    std::filesystem::path saved_, path_;
};

// Once the page is up: painted whole (its text laid out as it wraps), then
// left by the click of its default button, as Enter would.
void PaintAndLeave(QtBackend& backend)
{
    QtBackend::user([&backend] {
        tk::Form& page = *tk::desktop().shownForms().back();
        backend.window(page)->repaint();
        page.click(*page.defaultButton());
    });
}

// Shows one page per iteration through `show`; g_Result is left as the
// page's Next or Close left it.
template <class Show>
void ShowPages(benchmark::State& state, Show show)
{
    ResetModule();
    tk::desktop().reset();
    QtBackend backend;
    for (auto _ : state) {
        QTimer::singleShot(0, [&backend] { PaintAndLeave(backend); });
        QtBackend::user(show);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (tk::desktop().ending() || !tk::desktop().shownForms().empty())
        state.SkipWithError("the page was not shown and left");
    tk::desktop().reset();
}

void BM_TextPage(benchmark::State& state)
{
    BenchFolder folder;
    folder.write("page.txt", LessonText(32767, state.range(0) == 1));
    ShowPages(state, [] { ShowLessonPage("An Introduction to the Greek Language", "page.txt", kBackEnabled); });
    if (g_Result != kResultNext)
        state.SkipWithError("the page was not left by Next");
    state.SetLabel(state.range(0) == 1 ? "32,767 bytes, one paragraph" : "32,767 bytes, paragraphs");
}
BENCHMARK(BM_TextPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PicturePage(benchmark::State& state)
{
    BenchFolder folder;
    folder.write("page.txt", LessonText(32767, state.range(0) == 1));
    ShowPages(state, [] {
        ShowCharSetPage("An Introduction to the Greek Language", "page.txt", 157, kBackEnabled);
    });
    if (g_Result != kResultNext)
        state.SkipWithError("the page was not left by Next");
    state.SetLabel(state.range(0) == 1 ? "32,767 bytes, one paragraph" : "32,767 bytes, paragraphs");
}
BENCHMARK(BM_PicturePage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AlphabetChart(benchmark::State& state)
{
    BenchFolder folder;
    folder.write("alphab01.txt", LessonText(40000, state.range(0) == 1));
    ShowPages(state, ShowAlphabetChart);
    state.SetLabel(state.range(0) == 1 ? "40,000 bytes, one paragraph" : "40,000 bytes, paragraphs");
}
BENCHMARK(BM_AlphabetChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
