#include "toolkit/qt/QtPrinter.h"

#include "toolkit/Error.h"
#include "toolkit/qt/Latin1.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tk::qt {
namespace {

[[noreturn]] void fail(const QPrinter& printer, const char* what)
{
    throw Error(ErrorCode::DeviceUnavailable, "printer " + fromQt(printer.printerName()) + ": " + what);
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
    QPrinter& device = printer();
    const bool sent = !painter_ || painter_->end();
    const bool failed = !sent || device.printerState() == QPrinter::Error ||
                        device.printerState() == QPrinter::Aborted;
    const std::string name = fromQt(device.printerName());
    close();
    if (failed)
        throw Error(ErrorCode::DeviceUnavailable, "printer " + name + ": the document was not sent");
}

void QtPrinter::close()
{
    painter_.reset();
    printer_.reset();
    images_.clear();
}

} // namespace tk::qt
