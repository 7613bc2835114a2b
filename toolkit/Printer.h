#pragma once

#include "toolkit/Control.h"
#include "toolkit/Picture.h"

namespace tk {

enum class Orientation { Portrait, Landscape };

// A box on the page in points, from the top-left corner of the printable area.
struct PointRect {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PointRect&, const PointRect&) = default;
};

// What a backend supplies for the system's default printer: one document at
// a time, everything in points. A failing operation throws Error.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    // Takes effect from the next page started.
    virtual void setOrientation(Orientation orientation) = 0;
    // The printable area's width for the orientation set.
    virtual double printableWidth() = 0;
    // The first drawing or new page starts the document.
    virtual void drawPicture(const Picture& picture, const PointRect& box) = 0;
    virtual void newPage() = 0;
    // Sends the document with all its pages as one job; the next drawing
    // starts another.
    virtual void endDocument() = 0;
};

// The program's printer: the system's default printer in the program's own
// units. Every operation needs that printer, so without one the first
// operation fails with DeviceUnavailable, before anything is drawn.
class Printer {
public:
    ScaleMode scaleMode() const { return scale_; }
    void setScaleMode(ScaleMode scale);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);
    // The printable area's width in the scale unit, fractional.
    double scaleWidth() const;
    // Draws the picture at its own size with its top-left corner at the
    // position, in the scale unit.
    void paintPicture(const Picture& picture, double left, double top);
    void newPage();
    // Ends the document, which sends the job.
    void endDoc();

    // The printer as the program finds it at its start.
    void reset();

private:
    double toPoints(double scaled) const;
    double fromPoints(double points) const;

    ScaleMode scale_ = ScaleMode::Twips;
    Orientation orientation_ = Orientation::Portrait;
};

// The default printer of the running program.
Printer& DefaultPrinter();

} // namespace tk
