#include "WindowBench.h"

#include "shared/Module.h"
#include "drills/frm_PHQUIZ.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QAbstractButton>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using tk::qt::QtBackend;

// One press of Next as the learner makes it: the button's click through the
// dispatch point, the row's pictures and texts into the widgets, and the
// window painted again. Round and round all 34 rows, in either order.
void BM_PhoneticsReviewNext(benchmark::State& state)
{
    BenchProgram program;
    ParseSampleLetterTable();
    std::optional<frm_PHQUIZ> review;
    QtBackend::user([&] {
        review.emplace();
        tk::Show(*review);
    });
    tk::qt::FormWindow* window = program.backend().window(*review);
    auto* next = qobject_cast<QAbstractButton*>(window->widgetOf(review->cmd_NEXT));
    if (state.range(0) == 1)
        QtBackend::user([&] { review->click(review->rdi_RANDOM); });
    QApplication::processEvents();
    for (auto _ : state) {
        next->click();
        window->repaint();
    }
    // The presses must have reached the review.
    if (state.range(0) == 0 && g_ChrIndex != static_cast<std::int16_t>(state.iterations() % kLetterRows))
        state.SkipWithError("Next did not move the review");
    state.SetLabel(state.range(0) == 1 ? "Random" : "Sequential");
}
BENCHMARK(BM_PhoneticsReviewNext)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
