// The lesson pages on real widgets (Qt's offscreen platform): each showing
// reads its file, builds a fresh window from its layout, lays out and paints
// its text and picture, and is unloaded again.
#include "WindowBench.h"

#include "app/Module.h"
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
