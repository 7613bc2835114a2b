// Opening a letter card on real widgets (Qt's offscreen platform): a fresh
// window from its layout, filled, shown and painted, then unloaded.
#include "app/LetterTable.h"
#include "app/Module.h"
#include "app/PictureTable.h"
#include "drills/AlphabetQuiz.h"
#include "drills/AlphabetReview.h"
#include "drills/frm_REVIEW.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Set by main before any benchmark runs; it points at a local of main, so it is valid only until
// main returns.
tk::qt::QtBackend* g_backend = nullptr;

// Once the card is up: paints it whole, then leaves it by Quit.
void PaintAndQuit()
{
    // The last shown form is taken to be the card; the reference cast throws std::bad_cast if it
    // is any other kind of form.
    tk::qt::QtBackend::user([] {
        auto& card = dynamic_cast<frm_REVIEW&>(*tk::desktop().shownForms().back());
        g_backend->window(card)->repaint();
        card.click(card.cmd_QUIT);
    });
}

void BM_OpenReviewCard(benchmark::State& state)
{
    std::int16_t row = 0;
    for (auto _ : state) {
        // Queued before the card is opened, because the show call below holds control until the
        // card is left; the timer fires in the event loop running meanwhile.
        QTimer::singleShot(0, PaintAndQuit);
        tk::qt::QtBackend::user([row] { ShowReviewCard("Phonetics Review", row, kBackUnlessFirstRow); });
        // Carries out pending deleteLater calls inside the timed iteration, so that old windows do
        // not pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        row = static_cast<std::int16_t>((row + 1) % kAlphabetRows);
    }
}
BENCHMARK(BM_OpenReviewCard)->Unit(benchmark::kMillisecond);

void BM_OpenQuizCard(benchmark::State& state)
{
    std::int16_t row = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, PaintAndQuit);
        tk::qt::QtBackend::user([row] { ShowQuizCard("Phonetics Quiz, Question 1", row); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Takes each row in turn, going from kAlphabetRows - 1 back to 0.
        row = static_cast<std::int16_t>((row + 1) % kAlphabetRows);
    }
}
BENCHMARK(BM_OpenQuizCard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::qt::QtBackend backend;
    g_backend = &backend;
    RegisterPictures();
    tk::desktop().setAppTitle("Morvallo");
    std::filesystem::current_path(MORVALLO_SAMPLE_DATA);
    ParseLetterTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
