#pragma once

#include "toolkit/Printer.h"

#include <optional>
#include <string>
#include <vector>

// The scripted default printer: keeps every call the program makes on it.
class RecordingPrinter : public tk::PrinterDevice {
public:
    struct Call {
        enum Kind { Orientation, Width, Draw, NewPage, EndDocument } kind;
        tk::Orientation orientation = tk::Orientation::Portrait; // Orientation
        std::string picture = {};                                 // Draw: the picture's key
        tk::PointRect box = {};                                   // Draw
        friend bool operator==(const Call&, const Call&) = default;
    };

    // The printable width it reports, in points, whatever the orientation.
    double width = 756;
    // False: the system has no default printer.
    bool present = true;
    // The operation that fails, with DeviceUnavailable, after it is recorded.
    std::optional<Call::Kind> failing;

    const std::vector<Call>& calls() const { return calls_; }
    // The pages of each document ended so far, each page the boxes drawn on it.
    std::vector<std::vector<std::vector<tk::PointRect>>> documents() const;

    void setOrientation(tk::Orientation orientation) override;
    double printableWidth() override;
    void drawPicture(const tk::Picture& picture, const tk::PointRect& box) override;
    void newPage() override;
    void endDocument() override;

private:
    void record(Call call);

    std::vector<Call> calls_;
};
