/*
 * Logs each printer call in order and rebuilds the documents from that log on request. The log is
 * never cleared, so documents() replays it from the first call each time.
 */
#include "script/RecordingPrinter.h"

std::vector<std::vector<std::vector<tk::PointRect>>> RecordingPrinter::documents() const
{
    std::vector<std::vector<std::vector<tk::PointRect>>> documents;
    std::vector<std::vector<tk::PointRect>> pages;
    for (const Call& call : calls_) {
        switch (call.kind) {
        case Call::Draw:
            // The first draw opens page one: Draw, NewPage, Draw, EndDocument gives one document
            // of two pages with one box each.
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
            documents.push_back(std::move(pages));
            // A moved-from vector has no promised contents, so it is emptied for the next
            // document. Pages with no EndDocument after them are not returned.
            pages.clear();
            break;
        case Call::Orientation:
        case Call::Width:
            break;
        }
    }
    return documents;
}

void RecordingPrinter::setOrientation(tk::Orientation orientation)
{
    calls_.push_back({.kind = Call::Orientation, .orientation = orientation});
}

double RecordingPrinter::printableWidth()
{
    calls_.push_back({.kind = Call::Width});
    return width;
}

void RecordingPrinter::drawPicture(const tk::Picture& picture, const tk::PointRect& box)
{
    calls_.push_back({.kind = Call::Draw, .picture = picture.key, .box = box});
}

void RecordingPrinter::newPage()
{
    calls_.push_back({.kind = Call::NewPage});
}

void RecordingPrinter::endDocument()
{
    calls_.push_back({.kind = Call::EndDocument});
}
