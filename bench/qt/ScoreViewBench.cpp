// The score viewer on real widgets (Qt's offscreen platform), over a log of
// 1 MiB: opening it, and moving through it with the keys.
#include "WindowBench.h"

#include "drills/ScoreLog.h"
#include "drills/frm_SCORE_VIEW.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// A folder holding a score log of at least `bytes` and `records`, current
// while it lives.
class LogFolder {
public:
    LogFolder(std::size_t bytes, int records)
    {
        const char* const names[] = {"Ada", "Jo ann smith", "Victoria", "Q", "Eleanor"};
        std::string log;
        for (int i = 0; log.size() < bytes || records_ < records; ++i) {
            const std::string score = std::to_string(i % 57);
            const std::string percent = std::to_string(i % 100);
            const std::string minute = std::to_string(10 + i % 50);
            log += ScoreLine(names[i % 5], " " + score + ".5", " 56", " " + percent, "03/05/24", "14:" + minute);
            ++records_;
        }
        tk::AppendToFile(kScoreLogName, log);
    }
    int records() const { return records_; }

private:
    TempFolder folder_;
    int records_ = 0;
};

// Opens the viewer as Scores > Alphabet Quiz does, runs `act` on it inside
// its modal loop, then closes it.
void RunViewer(BenchProgram& program, const std::function<void(FormWindow&, QPlainTextEdit&)>& act)
{
    const auto show = [] {
        frm_SCORE_VIEW view;
        tk::ShowModal(view);
    };
    WhileShown(program, show, [&act](tk::Form& form, FormWindow& window) {
        act(window, *window.findChild<QPlainTextEdit*>("txt_Text"));
        QtBackend::user([&form] { tk::Unload(form); });
    });
}

// From the menu's command to the first frame drawn: the window from its
// layout, the log read whole into the box, laid out and painted, then closed.
void BM_OpenScoreViewer(benchmark::State& state)
{
    BenchProgram program;
    const LogFolder folder(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        RunViewer(program, [](FormWindow& window, QPlainTextEdit&) { window.repaint(); });
    state.counters["records"] = folder.records();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(kScoreLogName));
}
// 1 MiB of records, and 20,000 records.
BENCHMARK(BM_OpenScoreViewer)->Args({1 << 20, 0})->Args({0, 20000})->Unit(benchmark::kMillisecond);

// One key in the open viewer over 1 MiB, each drawn at once: Page Down
// (from the top again, untimed, once the end is reached), or Ctrl+End to the
// last record and Ctrl+Home back (two keys an iteration).
void BM_ScrollScoreViewer1MiB(benchmark::State& state)
{
    BenchProgram program;
    const LogFolder folder(1 << 20, 0);
    const bool toTheEnd = state.range(0) == 1;
    RunViewer(program, [&](FormWindow&, QPlainTextEdit& box) {
        for (auto _ : state) {
            if (toTheEnd) {
                QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
                box.viewport()->repaint();
                QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
            } else {
                QTest::keyClick(&box, Qt::Key_PageDown);
                if (box.textCursor().atEnd()) {
                    state.PauseTiming();
                    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
                    state.ResumeTiming();
                }
            }
            box.viewport()->repaint();
        }
    });
    state.SetLabel(toTheEnd ? "Ctrl+End then Ctrl+Home" : "Page Down");
}
BENCHMARK(BM_ScrollScoreViewer1MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
