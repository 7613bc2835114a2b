#pragma once

#include "toolkit/Printer.h"

#include <QImage>
#include <QPageLayout>

#include <map>
#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QTemporaryFile;

namespace tk::qt {

// The system's default printer through Qt Print Support and CUPS. The
// printer is looked up afresh for every document; a system without a default
// printer gets DeviceUnavailable, never a print to a file. Qt lays out and
// writes the document; the device hands it to CUPS itself, as one job named
// after the program, so that a queue's refusal fails like any other printer
// operation.
class QtPrinter : public PrinterDevice {
public:
    QtPrinter();
    // A document that was never ended is discarded, not sent.
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // Finds the default printer unless a document is under way.
    void open();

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
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    // Where Qt writes the document before it goes to CUPS.
    std::unique_ptr<QTemporaryFile> spool_;
    // One image per picture for the document, so that every copy of a page
    // shares it.
    std::map<std::string, QImage> images_;
};

} // namespace tk::qt
