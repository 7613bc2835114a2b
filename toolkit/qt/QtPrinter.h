#pragma once

#include "toolkit/Printer.h"

#include <QImage>
#include <QPageLayout>

#include <map>
#include <memory>
#include <string>
#include <utility>

class QBuffer;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace tk::qt {

// The system's default printer through Qt Print Support and CUPS. The
// printer is looked up afresh for every document; a system without a default
// printer gets DeviceUnavailable, never a print to a file. Qt lays the
// document out for that printer and writes it as a PDF in memory; the device
// hands it to CUPS itself, whole, as one job named after the program with the
// destination's options, so that a queue's refusal fails like any other
// printer operation.
class QtPrinter : public PrinterDevice {
public:
    QtPrinter();
    // A document that was never ended is discarded, not sent.
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // Finds the default printer unless a document is under way.
    void open();
    // The file libcups is loaded from, kCupsLibrary unless a test names
    // another.
    void setCupsLibrary(std::string file) { cupsLibrary_ = std::move(file); }

    void setOrientation(Orientation orientation) override;
    double printableWidth() override;
    void drawPicture(const Picture& picture, const PointRect& box) override;
    void newPage() override;
    void endDocument() override;

    // The picture as it is printed: its print-resolution version when the
    // assets hold one, else its own bitmap.
    static QImage printImage(const Picture& picture);

private:
    QPrinter& printer();
    // The painter on the current page; the first call starts the document.
    QPainter& page();
    // Ends the document and hands it to the printer's queue.
    void send();
    void close();

    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    std::string cupsLibrary_;
    // The printer gives the layout; the document is written to memory, so
    // that no write to a full disk or past a file size limit can cut it short
    // unnoticed: Qt's PDF writer does not report one.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QBuffer> document_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    // One image per picture for the document, so that every copy of a page
    // shares it.
    std::map<std::string, QImage> images_;
};

} // namespace tk::qt
