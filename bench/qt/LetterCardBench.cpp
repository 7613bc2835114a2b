// Opening a letter card on real widgets (Qt's offscreen platform): a fresh
// window from its layout, filled, shown and painted, then unloaded.
#include "WindowBench.h"

#include "drills/AlphabetQuiz.h"
#include "drills/AlphabetReview.h"
#include "drills/frm_REVIEW.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Shows one card per iteration through `show`, each row in turn: painted
// once it is up, then left by Quit.
void ShowCards(benchmark::State& state, const std::function<void(std::int16_t row)>& show)
{
    BenchProgram program;
    ParseSampleLetterTable();
    std::int16_t row = 0;
    for (auto _ : state) {
        PaintAndLeave(program, [&] { show(row); },
                      [](tk::Form& card) { card.click(dynamic_cast<frm_REVIEW&>(card).cmd_QUIT); });
        row = static_cast<std::int16_t>((row + 1) % kAlphabetRows);
    }
}

void BM_OpenReviewCard(benchmark::State& state)
{
    ShowCards(state, [](std::int16_t row) { ShowReviewCard("Phonetics Review", row, kBackModeUnlessFirstRow); });
}
BENCHMARK(BM_OpenReviewCard)->Unit(benchmark::kMillisecond);

void BM_OpenQuizCard(benchmark::State& state)
{
    ShowCards(state, [](std::int16_t row) { ShowQuizCard("Phonetics Quiz, Question 1", row); });
}
BENCHMARK(BM_OpenQuizCard)->Unit(benchmark::kMillisecond);

} // namespace
