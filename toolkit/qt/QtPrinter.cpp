#include "toolkit/qt/QtPrinter.h"

#include "toolkit/Desktop.h"
#include "toolkit/Error.h"
#include "toolkit/SystemText.h"
#include "toolkit/qt/CupsLibrary.h"
#include "toolkit/qt/Latin1.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

#include <optional>

namespace tk::qt {
namespace {

[[noreturn]] void fail(const QPrinter& printer, const std::string& what)
{
    throw Error(ErrorCode::DeviceUnavailable, "printer " + fromQt(printer.printerName()) + ": " + what);
}

// CUPS's own words for why its last request from this thread failed. CUPS
// writes them in UTF-8, in the user's language; where Latin-1 cannot write
// that, the status's English name stands in.
std::string cupsReason(const CupsLibrary& cups)
{
    const char* reason = cups.lastErrorString();
    if (reason && *reason)
        if (std::optional<std::string> latin1 = SystemToLatin1(reason, "UTF-8"))
            return std::move(*latin1);
    return cups.statusName(cups.lastError());
}

// A list of CUPS options, freed with it.
class Options {
public:
    explicit Options(const CupsLibrary& cups) : cups_(cups) {}
    ~Options() { cups_.freeOptions(count_, options_); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    void set(const char* name, const char* value) { count_ = cups_.addOption(name, value, count_, &options_); }
    void remove(const char* name) { count_ = cups_.removeOption(name, count_, &options_); }
    bool has(const char* name) const { return cups_.getOption(name, count_, options_) != nullptr; }
    int count() const { return count_; }
    cups_option_t* list() const { return options_; }

private:
    const CupsLibrary& cups_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// The printer as CUPS names it, "queue" or "queue/instance": an instance is
// a set of the user's own options for the queue, and the scheduler knows only
// the queue.
struct Destination {
    explicit Destination(const QPrinter& printer)
        : queue(printer.printerName().section('/', 0, 0).toLocal8Bit()),
          instance(printer.printerName().section('/', 1).toLocal8Bit())
    {
    }
    QByteArray queue;
    QByteArray instance;
};

// The job's options as lp gives them: the destination's, which are the
// queue's defaults with the user's own for the queue or the instance
// (lpoptions) over them. The document's paper and orientation go on top, and
// one copy: the document holds every copy. Without a choice of sides, the
// job is one-sided, one page a copy.
void addJobOptions(const CupsLibrary& cups, const QPrinter& printer, const Destination& destination,
                   Options& options)
{
    const char* instance = destination.instance.isEmpty() ? nullptr : destination.instance.constData();
    cups_dest_t* found = cups.getNamedDest(CUPS_HTTP_DEFAULT, destination.queue.constData(), instance);
    if (!found)
        fail(printer, cupsReason(cups));
    for (int i = 0; i < found->num_options; ++i)
        options.set(found->options[i].name, found->options[i].value);
    cups.freeDests(1, found);

    options.set("media", printer.pageLayout().pageSize().key().toLocal8Bit().constData());
    options.remove("orientation-requested");
    options.remove("landscape");
    // An empty value would go to CUPS as false.
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        options.set("landscape", "true");
    options.set("copies", "1");
    if (!options.has("sides"))
        options.set("sides", "one-sided");
}

// Hands the document to the printer's queue as one job named `title` and
// checks CUPS's answer to every step. A job that fails once created is
// cancelled, so that nothing half sent prints.
void submit(const CupsLibrary& cups, const QPrinter& printer, const QByteArray& document, const QByteArray& title)
{
    const Destination destination(printer);
    const char* queue = destination.queue.constData();
    const int job = [&] {
        Options options(cups);
        addJobOptions(cups, printer, destination, options);
        return cups.createJob(CUPS_HTTP_DEFAULT, queue, title.constData(), options.count(), options.list());
    }();
    if (job == 0)
        fail(printer, cupsReason(cups));
    const bool sent =
        cups.startDocument(CUPS_HTTP_DEFAULT, queue, job, title.constData(), CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cups.writeRequestData(CUPS_HTTP_DEFAULT, document.constData(), static_cast<size_t>(document.size())) ==
            HTTP_STATUS_CONTINUE &&
        cups.finishDocument(CUPS_HTTP_DEFAULT, queue) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (!sent) {
        const std::string reason = cupsReason(cups);
        cups.cancelJob(CUPS_HTTP_DEFAULT, queue, job, 0);
        fail(printer, reason);
    }
}

// libcups, loaded from `file`; a failure is the printer's.
CupsLibrary loadCups(const QPrinter& printer, const std::string& file)
{
    try {
        return CupsLibrary(file);
    } catch (const Error& error) {
        fail(printer, error.detail());
    }
}

} // namespace

QtPrinter::QtPrinter() : cupsLibrary_(kCupsLibrary) {}

// The painter goes first, then its writer and the buffer: nothing is sent.
QtPrinter::~QtPrinter() = default;

void QtPrinter::open()
{
    if (printer_)
        return;
    // QPrinter itself falls back to writing a PDF file when the system has
    // no printer; the program must say so instead.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw Error(ErrorCode::DeviceUnavailable, "no default printer");
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (printer_->outputFormat() != QPrinter::NativeFormat || !printer_->isValid()) {
        printer_.reset();
        throw Error(ErrorCode::DeviceUnavailable, "the default printer " + fromQt(info.printerName()) +
                                                      " cannot be used");
    }
    // Qt would take the locale's paper; the printer's own default is the
    // one its user chose.
    if (const QPageSize paper = info.defaultPageSize(); paper.isValid())
        printer_->setPageSize(paper);
    printer_->setPageOrientation(orientation_);
}

QPrinter& QtPrinter::printer()
{
    open();
    return *printer_;
}

void QtPrinter::setOrientation(Orientation orientation)
{
    orientation_ = orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!printer().setPageOrientation(orientation_) || (writer_ && !writer_->setPageOrientation(orientation_)))
        fail(*printer_, "the orientation cannot be set");
}

double QtPrinter::printableWidth()
{
    return printer().pageRect(QPrinter::Point).width();
}

QImage QtPrinter::printImage(const Picture& picture)
{
    const QString base = ":/pictures/" + toQt(picture.key);
    const QString sharp = base + "@print.png";
    QImage image(QFile::exists(sharp) ? sharp : base + ".png");
    if (image.isNull())
        throw Error(ErrorCode::PictureNotFound, picture.key);
    if (image.depth() != 1)
        return image;
    // Qt's PDF engine keeps a black-and-white image lossless only in this
    // form, black first; any other it may compress as a JPEG, which blurs the
    // dashed lines.
    return image.convertToFormat(QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, Qt::ThresholdDither);
}

QPainter& QtPrinter::page()
{
    QPrinter& device = printer();
    if (!painter_) {
        document_ = std::make_unique<QBuffer>();
        document_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(document_.get());
        writer_->setResolution(device.resolution());
        painter_ = std::make_unique<QPainter>();
        if (!writer_->setPageLayout(device.pageLayout()) || !painter_->begin(writer_.get())) {
            painter_.reset();
            fail(device, "the document cannot be started");
        }
    }
    return *painter_;
}

void QtPrinter::drawPicture(const Picture& picture, const PointRect& box)
{
    auto it = images_.find(picture.key);
    if (it == images_.end())
        it = images_.emplace(picture.key, printImage(picture)).first;
    QPainter& painter = page();
    // The painter counts dots from the printable area's corner.
    const qreal dots = writer_->resolution() / 72.0;
    painter.drawImage(QRectF(box.left * dots, box.top * dots, box.width * dots, box.height * dots), it->second);
}

void QtPrinter::newPage()
{
    page();
    if (!writer_->newPage())
        fail(*printer_, "no new page can be started");
}

void QtPrinter::endDocument()
{
    open();
    // Sent or not, the document is over.
    const auto closed = qScopeGuard([this] { close(); });
    send();
}

void QtPrinter::send()
{
    // Nothing drawn: no document, no job.
    if (!painter_)
        return;
    if (!painter_->end())
        fail(*printer_, "the document was not sent");
    const CupsLibrary cups = loadCups(*printer_, cupsLibrary_);
    submit(cups, *printer_, document_->data(), toQt(desktop().appTitle()).toUtf8());
}

void QtPrinter::close()
{
    painter_.reset();
    writer_.reset();
    document_.reset();
    printer_.reset();
    images_.clear();
}

} // namespace tk::qt
