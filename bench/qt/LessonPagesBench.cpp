// The lesson pages on real widgets (Qt's offscreen platform): each showing
// reads its file, builds a fresh window from its layout, lays out and paints
// its text and picture, and is unloaded again.
#include "WindowBench.h"

#include "shared/Module.h"
#include "lessons/AlphabetChart.h"
#include "lessons/LessonPages.h"
#include "toolkit/Desktop.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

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

// Shows one page per iteration through `show`: painted whole (its text laid
// out as it wraps), then left by the click of its default button, as Enter
// would. g_Result is left as the page's Next or Close left it.
void ShowPages(benchmark::State& state, const std::function<void()>& show)
{
    BenchProgram program;
    for (auto _ : state)
        PaintAndLeave(program, show, [](tk::Form& page) { page.click(*page.defaultButton()); });
    if (tk::desktop().ending() || !tk::desktop().shownForms().empty())
        state.SkipWithError("the page was not shown and left");
}

// A page file `file` of `size` bytes (named so in `bytes`), in paragraphs or,
// with the argument 1, in one, shown through `show` per iteration; a lesson
// page must have been left by Next.
void BenchPage(benchmark::State& state, const char* file, std::size_t size, const char* bytes,
               const std::function<void()>& show, bool leftByNext)
{
    const bool oneParagraph = state.range(0) == 1;
    TempFolder folder;
    folder.write(file, LessonText(size, oneParagraph));
    ShowPages(state, show);
    if (leftByNext && g_Result != kResultNext)
        state.SkipWithError("the page was not left by Next");
    state.SetLabel(std::string(bytes) + (oneParagraph ? ", one paragraph" : ", paragraphs"));
}

void BM_TextPage(benchmark::State& state)
{
    BenchPage(state, "page.txt", 32767, "32,767 bytes", [] {
        ShowLessonPage("An Introduction to the Greek Language", "page.txt", kBackEnabled);
    }, true);
}
BENCHMARK(BM_TextPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PicturePage(benchmark::State& state)
{
    BenchPage(state, "page.txt", 32767, "32,767 bytes", [] {
        ShowCharSetPage("An Introduction to the Greek Language", "page.txt", 157, kBackEnabled);
    }, true);
}
BENCHMARK(BM_PicturePage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The chart window has no Next: it is closed.
void BM_AlphabetChart(benchmark::State& state)
{
    BenchPage(state, "alphab01.txt", 40000, "40,000 bytes", ShowAlphabetChart, false);
}
BENCHMARK(BM_AlphabetChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
