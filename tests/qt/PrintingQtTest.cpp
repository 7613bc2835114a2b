// Printing on a real CUPS queue: the test starts its own scheduler with a PDF
// printer that writes each job's document to a file, and reads the pages
// back with poppler's tools.

#include "CupsServer.h"
#include "QtFixture.h"

#include "shared/Module.h"
#include "printing/frm_PRINT.h"
#include "script/ExpectError.h"
#include "script/FileSizeLimit.h"
#include "script/ScopedLocale.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/qt/QtPrinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>


using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

constexpr double kDpi = 200; // the pages are read back at this resolution
constexpr double kWorksheetWidth = 766.5; // points

double dots(double points)
{
    return points * kDpi / 72;
}

// The rows of a page read as a landscape page, dark where the ink is.
struct Page {
    QImage image;
    bool dark(int x, int y) const { return image.constScanLine(y)[x] < 128; }
    // The longest run of dark pixels in a row: its start and length.
    std::pair<int, int> longestRun(int y) const
    {
        std::pair<int, int> best{0, 0};
        for (int x = 0, start = 0; x <= image.width(); ++x) {
            if (x < image.width() && dark(x, y))
                continue;
            if (x - start > best.second)
                best = {start, x - start};
            start = x + 1;
        }
        return best;
    }
    // How many dashes of a dashed line a row holds between x0 and x1: dark
    // runs of about `dash` pixels, each starting `period` pixels after the
    // one before it.
    int dashes(int y, int x0, int x1, double dash, double period) const
    {
        int count = 0;
        int previousStart = -1;
        for (int x = x0, length = 0; x <= x1; ++x) {
            if (x < x1 && dark(x, y)) {
                ++length;
                continue;
            }
            if (length > 0) {
                const int start = x - length;
                if (std::abs(length - dash) <= dash / 3 && std::abs(start - previousStart - period) <= 2)
                    ++count;
                previousStart = start;
            }
            length = 0;
        }
        return count;
    }
};

// Groups of neighbouring rows for which `test` holds: their first rows.
std::vector<int> rowGroups(const Page& page, const std::function<bool(int)>& test)
{
    std::vector<int> firsts;
    int last = -10;
    for (int y = 0; y < page.image.height(); ++y) {
        if (!test(y))
            continue;
        if (y > last + 1)
            firsts.push_back(y);
        last = y;
    }
    return firsts;
}

// The five heavy rules across the worksheet's full width: their first rows.
std::vector<int> heavyRules(const Page& page)
{
    const int ruleLength = int(dots(kWorksheetWidth) * 0.98);
    return rowGroups(page, [&](int y) { return page.longestRun(y).second >= ruleLength; });
}

class PrintingQtTest : public QtTest {
protected:
    // libcups stays with the first server it reaches for the rest of the
    // process, so every test here shares one scheduler, which goes when the
    // process ends.
    static CupsServer* sharedServer()
    {
        static const std::unique_ptr<CupsServer> shared = std::make_unique<CupsServer>();
        return shared.get();
    }

    void SetUp() override
    {
        server = sharedServer();
        QtTest::SetUp();
        // The user's options first: they hold the instances.
        server->clearUserOptions();
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            server->removePrinter(info.printerName());
        QFile::remove(server->document());
        jobsBefore = server->completedJobs().size();
    }
    void TearDown() override
    {
        // A test that ended the program leaves Qt leaving every event loop;
        // one turn of the main loop clears that for the tests after it.
        if (desktop().ending()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        QtTest::TearDown();
    }

    // Shows the print dialog modally; `act` runs on its window.
    void showPrintDialog(std::function<void(FormWindow&)> act)
    {
        QTimer::singleShot(0, [this, act] {
            const auto& shown = desktop().shownForms();
            ASSERT_FALSE(shown.empty());
            FormWindow* window = backend.window(*shown.back());
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            act(*window);
        });
        QTimer::singleShot(20000, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QtBackend::user([] {
            frm_PRINT print;
            ShowModal(print);
        });
    }

    // Presses Print in the dialog and answers each message box that follows
    // with OK; their texts.
    QStringList printAndAnswerBoxes()
    {
        showPrintDialog([this](FormWindow& window) {
            QTimer::singleShot(0, &timers, [this] { answerBox(); });
            QTest::mouseClick(window.findChild<QPushButton*>("cmd_PRINT"), Qt::LeftButton);
        });
        return boxTexts;
    }
    // The box now up, and then the next one if another follows it.
    void answerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxTexts.push_back(box->text());
        QTimer::singleShot(0, &timers, [this] { answerBox(); });
        box->button(QMessageBox::Ok)->click();
    }

    // Prints the worksheet in `copies` copies from the print dialog.
    void printCopies(const char* copies)
    {
        showPrintDialog([copies](FormWindow& window) {
            enterCopies(window, copies);
            QTest::mouseClick(window.findChild<QPushButton*>("cmd_PRINT"), Qt::LeftButton);
        });
    }

    // The error ended the program with status 1, and nothing was printed.
    void expectEndedWithNothingPrinted() const
    {
        EXPECT_TRUE(desktop().ending());
        EXPECT_EQ(desktop().exitStatus(), 1);
        ASSERT_TRUE(server->waitUntilIdle());
        EXPECT_EQ(server->completedJobs().size(), jobsBefore);
        EXPECT_FALSE(QFile::exists(server->document()));
    }

    static void enterCopies(FormWindow& window, const char* copies)
    {
        auto* box = window.findChild<QLineEdit*>("txt_COPIES");
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, copies);
    }

    // How many pages the printed document has, as pdfinfo reads it.
    int printedPageCount() const
    {
        const QRegularExpression line("^Pages: +(\\d+)$", QRegularExpression::MultilineOption);
        const QRegularExpressionMatch pages = line.match(server->run("pdfinfo", {server->document()}));
        return pages.hasMatch() ? pages.captured(1).toInt() : -1;
    }

    // The printed document's pages, read at kDpi and turned to landscape.
    std::vector<Page> printedPages() const
    {
        QTemporaryDir folder;
        server->run("pdftoppm", {"-r", QString::number(kDpi), "-gray", server->document(),
                                 folder.filePath("page")});
        std::vector<Page> pages;
        for (const QString& name : QDir(folder.path()).entryList({"page-*.pgm"}, QDir::Files, QDir::Name)) {
            const QImage portrait(folder.filePath(name));
            // Landscape pages reach the printer as portrait sheets with their
            // top along the sheet's left edge.
            pages.push_back({portrait.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_Grayscale8)});
        }
        return pages;
    }

    CupsServer* server = nullptr;
    qsizetype jobsBefore = 0;
    QStringList boxTexts;
    // A test's timers end with it.
    QObject timers;
};

TEST_F(PrintingQtTest, ThreeCopiesAreOneJobOfThreeLandscapePagesShowingTheWorksheet)
{
    server->addDefaultPrinter("Morvallo_Test");
    printCopies("3");
    EXPECT_FALSE(desktop().ending());
    EXPECT_TRUE(desktop().shownForms().empty());
    ASSERT_TRUE(server->waitUntilIdle());
    const QStringList jobs = server->completedJobs();
    EXPECT_EQ(jobs.size(), jobsBefore + 1);
    // The queue shows the job under the program's name.
    EXPECT_EQ(jobs.back(), "Morvallo");
    EXPECT_EQ(printedPageCount(), 3);

    // Where the worksheet must stand: centred across the printable width,
    // 18 points from its top, at its own size in points.
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    QPrinter printer(queue);
    printer.setPageSize(queue.defaultPageSize());
    printer.setPageOrientation(QPageLayout::Landscape);
    const QRectF printable = printer.pageRect(QPrinter::Point);
    // On this queue's Letter paper the picture overhangs both sides: -5.25
    // becomes -5.
    EXPECT_DOUBLE_EQ(printable.width(), 756);
    const double left = printable.left() - 5;
    const double top = printable.top() + 18;

    // One copy of the print-resolution worksheet, lossless, shared by the
    // three pages: 4088 x 2916 pixels at 384 to the inch.
    const QStringList images = server->run("pdfimages", {"-list", server->document()}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(images.size(), 5); // two heading lines
    for (int page = 1; page <= 3; ++page) {
        const QStringList fields = images[page + 1].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 14);
        EXPECT_EQ(fields.mid(3, 7), (QStringList{"4088", "2916", "gray", "1", "1", "image", "no"})) << images[page + 1].toStdString();
        EXPECT_EQ(fields[10], images[2].split(' ', Qt::SkipEmptyParts)[10]) << "an image object of its own on page " << page;
        EXPECT_EQ(fields.mid(12, 2), (QStringList{"384", "384"}));
    }

    const std::vector<Page> pages = printedPages();
    ASSERT_EQ(pages.size(), 3u);
    for (const Page& page : pages) {
        ASSERT_GT(page.image.width(), page.image.height());
        // The five heavy rules, the first one 77 of the worksheet's 96-dpi
        // pixels below its top.
        const std::vector<int> rules = heavyRules(page);
        ASSERT_EQ(rules.size(), 5u);
        EXPECT_NEAR(rules[0], dots(top + 77 * 0.75), 2);
        EXPECT_NEAR(rules[4], dots(top + 724 * 0.75), 2);
        const auto [ruleStart, ruleWidth] = page.longestRun(rules[0] + 2);
        EXPECT_NEAR(ruleStart, dots(left), 2);
        EXPECT_NEAR(ruleWidth, dots(kWorksheetWidth), 3);

        // Three dashed guide lines in each of the four bands: dashes of 3
        // points every 6, along the worksheet's width.
        const int x0 = ruleStart, x1 = ruleStart + ruleWidth;
        const auto dashes = [&](int y) { return page.dashes(y, x0, x1, dots(3), dots(6)); };
        const std::vector<int> guides = rowGroups(page, [&](int y) { return dashes(y) > 30; });
        EXPECT_EQ(guides.size(), 12u);
    }
}

TEST_F(PrintingQtTest, WithoutADefaultPrinterTheErrorIsShownAndNothingIsPrinted)
{
    ExpectError(ErrorCode::DeviceUnavailable, [] { qt::QtPrinter().open(); });

    EXPECT_EQ(printAndAnswerBoxes(), QStringList{"Device unavailable: no default printer"});
    expectEndedWithNothingPrinted();
}

// The document is written in memory: a file size limit, which Qt's PDF
// writer would not report, cannot cut it short.
TEST_F(PrintingQtTest, AFileSizeLimitDoesNotCutTheDocumentShort)
{
    server->addDefaultPrinter("Morvallo_Test");
    {
        // A limit far below the document's size; a write past it fails, as
        // on a full disk, instead of ending the process.
        const FileSizeLimit limit(16 * 1024);
        printCopies("3");
    }
    EXPECT_FALSE(desktop().ending());
    ASSERT_TRUE(server->waitUntilIdle());
    EXPECT_EQ(server->completedJobs().size(), jobsBefore + 1);
    EXPECT_EQ(printedPageCount(), 3);
    const std::vector<Page> pages = printedPages();
    ASSERT_EQ(pages.size(), 3u);
    for (const Page& page : pages)
        EXPECT_EQ(heavyRules(page).size(), 5u);
}

// libcups is loaded only to hand the document over; where it cannot be, the
// error names it, the program ends, and nothing is printed.
TEST_F(PrintingQtTest, WithoutLibcupsTheErrorNamesItAndNothingIsPrinted)
{
    server->addDefaultPrinter("worksheet-test");
    dynamic_cast<qt::QtPrinter&>(desktop().printerDevice()).setCupsLibrary("libmorvallo-absent.so.2");
    const QStringList boxes = printAndAnswerBoxes();
    ASSERT_EQ(boxes.size(), 1);
    // The loader's own reason may follow, in the locale's words.
    const QString expected = "Device unavailable: printer worksheet-test: libmorvallo-absent.so.2 cannot be loaded";
    EXPECT_TRUE(boxes[0] == expected || boxes[0].startsWith(expected + ": ")) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains('?')) << boxes[0].toStdString();
    expectEndedWithNothingPrinted();
}

// CUPS refuses the job while it is handed over: the error names the printer
// and CUPS's reason in the locale the program runs under, the program ends,
// and the queue holds no job.
struct Refusal {
    const char* locale;
    const char* reason; // Latin-1
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.locale;
}

class PrintingQtRefusalTest : public PrintingQtTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PrintingQtRefusalTest, AJobTheQueueRefusesIsAnErrorWithCupsReasonAndNothingIsPrinted)
{
    server->addDefaultPrinter("worksheet-test");
    server->rejectJobs("worksheet-test");
    const QStringList boxes = [this] {
        const ScopedLocale locale(GetParam().locale);
        return printAndAnswerBoxes();
    }();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QString::fromLatin1("Device unavailable: printer worksheet-test: ") +
                            QString::fromLatin1(GetParam().reason))
        << boxes[0].toStdString();
    expectEndedWithNothingPrinted();
}

INSTANTIATE_TEST_SUITE_P(
    , PrintingQtRefusalTest,
    ::testing::Values(Refusal{"C.UTF-8", "Destination \"worksheet-test\" is not accepting jobs."},
                      // CUPS's low and high quotes take their plain close
                      // form; the a umlaut is one Latin-1 byte.
                      Refusal{"de_DE.UTF-8", "Ziel \"worksheet-test\" akzeptiert keine Druckauftr\xE4ge."},
                      // Latin-1 cannot write CUPS's Japanese: the status's
                      // English name stands in.
                      Refusal{"ja_JP.UTF-8", "server-error-not-accepting-jobs"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        const std::string locale = info.param.locale;
        return locale.substr(0, locale.find('.'));
    });

// The job carries the destination's options as lp sends them, the user's
// saved ones among them; the program's orientation and copy count go on top.
struct SavedOptions {
    const char* name;
    std::vector<QStringList> lpoptions; // each one run of lpoptions
    const char* sides;
};

void PrintTo(const SavedOptions& saved, std::ostream* out)
{
    *out << saved.name;
}

class PrintingQtOptionsTest : public PrintingQtTest, public ::testing::WithParamInterface<SavedOptions> {};

TEST_P(PrintingQtOptionsTest, TheJobCarriesTheUsersSavedOptionsUnderTheProgramsOwn)
{
    server->addDefaultPrinter("worksheet-test");
    for (const QStringList& arguments : GetParam().lpoptions)
        server->setUserOptions(arguments);
    const QStringList boxes = printAndAnswerBoxes();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_FALSE(desktop().ending());
    ASSERT_TRUE(server->waitUntilIdle());
    ASSERT_EQ(server->completedJobs().size(), jobsBefore + 1);
    EXPECT_EQ(server->lastJobAttribute("sides"), GetParam().sides);
    EXPECT_EQ(server->lastJobAttribute("landscape"), "true");
    EXPECT_EQ(server->lastJobAttribute("orientation-requested"), "");
    EXPECT_EQ(server->lastJobAttribute("copies"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    , PrintingQtOptionsTest,
    ::testing::Values(
        // Without a choice, one page a copy.
        SavedOptions{"NoChoice", {}, "one-sided"},
        SavedOptions{"ForTheQueue", {{"-p", "worksheet-test", "-o", "sides=two-sided-long-edge"}},
                     "two-sided-long-edge"},
        // The default instance's options, which the queue's own lack.
        SavedOptions{"ForTheDefaultInstance",
                     {{"-p", "worksheet-test/duplex", "-o", "sides=two-sided-short-edge"},
                      {"-d", "worksheet-test/duplex"}},
                     "two-sided-short-edge"},
        SavedOptions{"UnderTheProgramsOwn",
                     {{"-p", "worksheet-test", "-o", "sides=two-sided-long-edge", "-o", "orientation-requested=3",
                       "-o", "copies=2"}},
                     "two-sided-long-edge"}),
    [](const ::testing::TestParamInfo<SavedOptions>& info) { return std::string(info.param.name); });

} // namespace
