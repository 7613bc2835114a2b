#include "toolkit/qt/QtPrinter.h"

#include "toolkit/Desktop.h"
#include "toolkit/Error.h"
#include "toolkit/qt/Latin1.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace tk::qt {
namespace {

[[noreturn]] void fail(const QPrinter& printer, const std::string& what)
{
    throw Error(ErrorCode::DeviceUnavailable, "printer " + fromQt(printer.printerName()) + ": " + what);
}

// CUPS's own words for why its last request from this thread failed.
std::string cupsReason()
{
    const char* reason = cupsLastErrorString();
    return fromQt(QString::fromUtf8(reason && *reason ? reason : ippErrorString(cupsLastError())));
}

// Hands the document to the printer's queue as one job named `title`, with
// the paper and orientation it was laid out for, and checks CUPS's answer to
// every step. A job that fails once created is cancelled, so that nothing
// half sent prints.
void submit(const QPrinter& printer, const QByteArray& document, const QByteArray& title)
{
    // An instance ("queue/instance") is a set of the user's own options; the
    // scheduler knows only its queue.
    const QByteArray queue = printer.printerName().section('/', 0, 0).toLocal8Bit();
    const QByteArray media = printer.pageLayout().pageSize().key().toLocal8Bit();
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", media.constData(), 0, &options);
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        count = cupsAddOption("landscape", "", count, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        fail(printer, cupsReason());
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_AUTO, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData(), static_cast<size_t>(document.size())) ==
            HTTP_STATUS_CONTINUE &&
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (!sent) {
        const std::string reason = cupsReason();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        fail(printer, reason);
    }
}

} // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter()
{
    if (painter_ && painter_->isActive())
        printer_->abort();
}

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
    if (!printer().setPageOrientation(orientation_))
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
    // Qt's print engine keeps a black-and-white image lossless only in this
    // form, black first; any other it may compress as a JPEG, which blurs the
    // dashed lines.
    return image.convertToFormat(QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, Qt::ThresholdDither);
}

QPainter& QtPrinter::page()
{
    QPrinter& device = printer();
    if (!painter_) {
        // Qt writes the document here instead of sending it; a name without
        // the suffix .pdf keeps the printer's own format and page layout.
        spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/morvallo-XXXXXX.job");
        if (!spool_->open())
            fail(device, "the document cannot be started");
        device.setOutputFileName(spool_->fileName());
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&device)) {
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
    // The painter counts printer dots from the printable area's corner.
    const qreal dots = printer_->resolution() / 72.0;
    painter.drawImage(QRectF(box.left * dots, box.top * dots, box.width * dots, box.height * dots), it->second);
}

void QtPrinter::newPage()
{
    page();
    if (!printer_->newPage())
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
    if (!painter_->end() || printer_->printerState() == QPrinter::Error ||
        printer_->printerState() == QPrinter::Aborted)
        fail(*printer_, "the document was not sent");
    const QByteArray document = spool_->readAll();
    if (document.isEmpty())
        fail(*printer_, "the document was not sent");
    submit(*printer_, document, toQt(desktop().appTitle()).toUtf8());
}

void QtPrinter::close()
{
    painter_.reset();
    printer_.reset();
    spool_.reset();
    images_.clear();
}

} // namespace tk::qt
