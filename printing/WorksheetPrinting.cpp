/*
 * Turns the copies text into a count and sends the worksheet picture to the printer that many
 * times as one job.
 */
#include "printing/WorksheetPrinting.h"

#include "printing/frm_PRINT_WKSHT.h"
#include "toolkit/Desktop.h"
#include "toolkit/Numbers.h"
#include "toolkit/Printer.h"

using namespace tk;

namespace {

constexpr double kTopPoints = 18;

} // namespace

std::int16_t WorksheetCopies(std::string_view text)
{
    const std::int16_t copies = NumberRule(text);
    // "0" and "100" both give 1, while "99" stays 99.
    return copies < 1 || copies > 99 ? 1 : copies;
}

void PrintWorksheet(std::string_view copiesText)
{
    Printer& printer = DefaultPrinter();
    printer.setScaleMode(ScaleMode::Points);
    printer.setOrientation(Orientation::Landscape);
    // Read after the scale mode and orientation are set, since both change it.
    const double printableWidth = printer.scaleWidth();
    const PictureBox& worksheet = HiddenForm<frm_PRINT_WKSHT>().pic_MAIN;
    // A printable width of 770 and a worksheet of 700 give a left edge of 35.
    const std::int16_t left = RoundToInt16((printableWidth - worksheet.scaleWidth()) / 2);
    const std::int16_t copies = WorksheetCopies(copiesText);
    for (int copy = 1; copy <= copies; ++copy) {
        // Three copies need two page breaks, so none follows the last.
        if (copy > 1)
            printer.newPage();
        printer.paintPicture(worksheet.picture(), left, kTopPoints);
    }
    printer.endDoc();
}
