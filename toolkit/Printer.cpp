#include "toolkit/Printer.h"

#include "toolkit/Desktop.h"
#include "toolkit/Form.h"

namespace tk {
namespace {

PrinterDevice& device()
{
    return desktop().printerDevice();
}

} // namespace

// A pixel is the screen's, as everywhere in the program, so that a picture's
// own size is the same on paper as on the screen.
double Printer::toPoints(double scaled) const
{
    return scaled * TwipsPerUnit(scale_) / kTwipsPerPoint;
}

double Printer::fromPoints(double points) const
{
    return points * kTwipsPerPoint / TwipsPerUnit(scale_);
}

void Printer::setScaleMode(ScaleMode scale)
{
    // The unit is the default printer's too: without one, this fails.
    device();
    scale_ = scale;
}

void Printer::setOrientation(Orientation orientation)
{
    device().setOrientation(orientation);
    orientation_ = orientation;
}

double Printer::scaleWidth() const
{
    return fromPoints(device().printableWidth());
}

void Printer::paintPicture(const Picture& picture, double left, double top)
{
    constexpr double kPointsPerPixel = static_cast<double>(kTwipsPerPixel) / kTwipsPerPoint;
    device().drawPicture(picture, {toPoints(left), toPoints(top), picture.width * kPointsPerPixel,
                                   picture.height * kPointsPerPixel});
}

void Printer::newPage()
{
    device().newPage();
}

void Printer::endDoc()
{
    device().endDocument();
}

void Printer::reset()
{
    scale_ = ScaleMode::Twips;
    orientation_ = Orientation::Portrait;
}

Printer& DefaultPrinter()
{
    return desktop().printer();
}

} // namespace tk
