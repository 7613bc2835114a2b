/*
 * Every printer operation passes through record(), which logs the call and may then fail on
 * request. documents() later replays that log into boxes by page and document, so nothing about
 * pages is tracked while printing.
 */
#include "script/RecordingPrinter.h"

#include "toolkit/Error.h"

std::vector<std::vector<std::vector<tk::PointRect>>> RecordingPrinter::documents() const
{
    std::vector<std::vector<std::vector<tk::PointRect>>> documents;
    std::vector<std::vector<tk::PointRect>> pages;
    // Draw, NewPage, Draw, EndDocument gives one document of two pages with a box each. Pages not
    // yet closed by an EndDocument are left out of the result.
    for (const Call& call : calls_) {
        switch (call.kind) {
        case Call::Draw:
            if (pages.empty())
                pages.emplace_back();
            pages.back().push_back(call.box);
            break;
        case Call::NewPage:
            // A new page before anything is drawn leaves a blank first page.
            if (pages.empty())
                pages.emplace_back();
            pages.emplace_back();
            break;
        case Call::EndDocument:
            // The move leaves `pages` in an unspecified state; clear() makes it surely empty for
            // the next document.
            documents.push_back(std::move(pages));
            pages.clear();
            break;
        case Call::Orientation:
        case Call::Width:
            break;
        }
    }
    return documents;
}

void RecordingPrinter::record(Call call)
{
    // Logged before the throw, so a failed call still shows in calls(). An empty `failing` equals
    // no kind, so then nothing throws.
    calls_.push_back(std::move(call));
    if (calls_.back().kind == failing)
        throw tk::Error(tk::ErrorCode::DeviceUnavailable, "the scripted printer failed");
}

void RecordingPrinter::setOrientation(tk::Orientation orientation)
{
    record({.kind = Call::Orientation, .orientation = orientation});
}

double RecordingPrinter::printableWidth()
{
    record({.kind = Call::Width});
    return width;
}

void RecordingPrinter::drawPicture(const tk::Picture& picture, const tk::PointRect& box)
{
    record({.kind = Call::Draw, .picture = picture.key, .box = box});
}

void RecordingPrinter::newPage()
{
    record({.kind = Call::NewPage});
}

void RecordingPrinter::endDocument()
{
    record({.kind = Call::EndDocument});
}
