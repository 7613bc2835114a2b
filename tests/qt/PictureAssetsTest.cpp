// The pictures as the program carries them: read back from the compiled-in
// resources, measured on their pixels.

#include "toolkit/Error.h"
#include "toolkit/Picture.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

QString resourceOf(const std::string& key, int scale)
{
    return QString::fromStdString(":/pictures/" + key + (scale == 2 ? "@2x" : "") + ".png");
}

// The conversion leaves one byte per pixel, which the callers rely on when they index a scan line
// by column or compare its bytes with 0 and 255.
QImage greyPicture(const std::string& key, int scale = 1)
{
    return QImage(resourceOf(key, scale)).convertToFormat(QImage::Format_Grayscale8);
}

// How the PNG stores its pixels, read from its header.
struct PngLayout {
    int bitDepth;
    int colourType; // 0 grey, 2 RGB, 3 palette
    // Lets EXPECT_EQ compare two layouts as a whole.
    friend bool operator==(const PngLayout&, const PngLayout&) = default;
};

PngLayout layoutOf(const QString& resource)
{
    QFile file(resource);
    // A resource that cannot be opened gives a layout that layoutFor never returns, so the
    // comparison fails instead of reading past an empty header.
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    // The signature, the chunk's length and type, and the width and height take the first 24
    // bytes; the bit depth and the colour type are the next two.
    const QByteArray head = file.read(26);
    return {static_cast<unsigned char>(head.at(24)), static_cast<unsigned char>(head.at(25))};
}

// Turns a picture's depth into the way its PNG must be stored: 1 and 8 bits as grey, 4 bits as a
// palette.
PngLayout layoutFor(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return {1, 0};
    case 4: return {4, 3};
    case 8: return {8, 0};
    // PNG counts bits per channel, so 24 bits per pixel are stored as 8 bits in each of three RGB
    // channels.
    default: return {8, 2};
    }
}

// The bounding box of everything that is not pure white, in inclusive pixel
// rows and columns; empty (right < left) for a white picture.
struct InkBox {
    // The starting values lie beyond every pixel, so the first inked pixel replaces all four;
    // without one, right stays below left.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
};

InkBox inkOf(const QImage& grey)
{
    InkBox box;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] != 255) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

struct Expected {
    // Both ends belong to the range, and a single picture has the same number twice.
    int first;
    int last;
    int width;
    int height;
    int bitsPerPixel;
};

// The numbered pictures as the program promises them.
constexpr Expected kNumbered[] = {
    {101, 147, 100, 100, 8}, {148, 148, 100, 100, 1}, {149, 153, 100, 100, 8}, {154, 156, 412, 233, 24},
    {157, 157, 412, 233, 8}, {158, 158, 412, 233, 24}, {159, 159, 640, 480, 4}, {160, 160, 620, 300, 8},
    {181, 186, 100, 100, 8}, {190, 190, 100, 101, 8}, {191, 192, 100, 100, 8}, {201, 202, 570, 332, 1},
};

struct ExpectedWindowPicture {
    const char* key;
    int width;
    int height;
    int bitsPerPixel;
};

constexpr ExpectedWindowPicture kWindowPictures[] = {
    {"main-logo", 640, 430, 4},
    {"vowel-triangle", 425, 330, 24},
    {"worksheet", 1022, 729, 1},
    {"icon", 32, 32, 4},
};

// Checks the size the model reports, then both stored files. The model's size is that of the plain
// file; the @2x file has twice the width and height at the same depth, so 100 by 101 becomes 200
// by 202.
void expectCarried(const tk::Picture& picture, int width, int height, int bitsPerPixel)
{
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    for (const int scale : {1, 2}) {
        const QString resource = resourceOf(picture.key, scale);
        SCOPED_TRACE(resource.toStdString());
        EXPECT_EQ(QImage(resource).size(), QSize(width, height) * scale);
        EXPECT_EQ(layoutOf(resource), layoutFor(bitsPerPixel));
    }
}

TEST(PictureAssets, EveryNumberedPictureIsCarriedAtItsSizeAndDepth)
{
    for (const Expected& range : kNumbered) {
        for (int number = range.first; number <= range.last; ++number) {
            SCOPED_TRACE(number);
            const tk::Picture picture = tk::NumberedPicture(static_cast<std::int16_t>(number));
            // The key is the bare number as text, which is what resourceOf needs to find the
            // files.
            EXPECT_EQ(picture.key, std::to_string(number));
            expectCarried(picture, range.width, range.height, range.bitsPerPixel);
        }
    }
}

TEST(PictureAssets, WindowPicturesAndTheIconAreCarriedAtTheirSizeAndDepth)
{
    for (const ExpectedWindowPicture& expected : kWindowPictures) {
        SCOPED_TRACE(expected.key);
        expectCarried(tk::WindowPicture(expected.key), expected.width, expected.height, expected.bitsPerPixel);
    }
}

TEST(PictureAssets, EveryOtherNumberHasNoPicture)
{
    const auto catalogued = [](int number) {
        return std::any_of(std::begin(kNumbered), std::end(kNumbered),
                           [number](const Expected& range) { return number >= range.first && number <= range.last; });
    };
    std::vector<int> wronglyLoaded;
    // The counter is an int on purpose of range: a 16-bit one could not pass INT16_MAX, and the
    // loop would not end.
    for (int number = INT16_MIN; number <= INT16_MAX; ++number) {
        if (catalogued(number))
            continue;
        try {
            tk::NumberedPicture(static_cast<std::int16_t>(number));
            wronglyLoaded.push_back(number);
        } catch (const tk::Error& error) {
            // An error of another kind counts as a failure too, just like a picture that loads.
            if (error.code() != tk::ErrorCode::PictureNotFound)
                wronglyLoaded.push_back(number);
        }
    }
    // Comparing with an empty list reports the offending numbers together in one message.
    EXPECT_EQ(wronglyLoaded, std::vector<int>{});
}

// Forms that reach below the baseline: the lower-case descenders and the
// upper-case koppa, whose stem runs down from its circle.
bool descends(int number)
{
    static constexpr int kDescenders[] = {110, 129, 132, 133, 136, 138, 142, 144, 145, 146, 148, 152, 153, 191, 192};
    return std::find(std::begin(kDescenders), std::end(kDescenders), number) != std::end(kDescenders);
}

TEST(PictureAssets, LettersKeepTheirMarginsAndStandOnTheBaseline)
{
    std::vector<int> letters;
    for (int number = 101; number <= 153; ++number)
        letters.push_back(number);
    letters.insert(letters.end(), {190, 191, 192});

    for (const int number : letters) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(std::to_string(number) + (scale == 2 ? "@2x" : ""));
            const QImage grey = greyPicture(std::to_string(number), scale);
            const InkBox ink = inkOf(grey);
            // The limits grow with the scale. At scale 1 the ink must lie in columns 9 to 82 and
            // rows 15 to 95; at scale 2 in columns 18 to 165 and rows 30 to 191.
            EXPECT_GE(ink.left, 9 * scale);
            EXPECT_LT(ink.right, (100 - 17) * scale);
            EXPECT_GE(ink.top, 15 * scale);
            EXPECT_LT(ink.bottom, 96 * scale);
            // Centred on the frame's middle, to within a pixel.
            EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 50.0 * scale, scale);
            // A descender must reach row 80 or lower at scale 1, while the other letters must end
            // in row 74 or 75, or between rows 148 and 151 at scale 2.
            if (descends(number))
                EXPECT_GE(ink.bottom, 80 * scale);
            else {
                EXPECT_GE(ink.bottom, 74 * scale); // the baseline is row 74...
                EXPECT_LT(ink.bottom, 76 * scale); // ...and round forms dip into row 75 at most
            }
            // Searches the buffer as one run of pixels. That holds for widths of 100 and 200,
            // multiples of four; other widths would bring the padding at the row ends into the
            // search.
            const uchar* darkest = std::min_element(grey.constBits(), grey.constBits() + grey.sizeInBytes());
            EXPECT_EQ(*darkest, 0) << "the form is drawn in black";
        }
    }
}

TEST(PictureAssets, MarksLieInTheUpperLeftAtTheirSize)
{
    for (int number = 181; number <= 186; ++number) {
        SCOPED_TRACE(number);
        const InkBox ink = inkOf(greyPicture(std::to_string(number)));
        EXPECT_GE(ink.left, 9);
        EXPECT_LE(ink.right, 55);
        EXPECT_GE(ink.top, 15);
        EXPECT_LE(ink.bottom, 38);
        // The box is inclusive, so ink from column 9 to column 21 is 13 wide, the least allowed.
        const int width = ink.right - ink.left + 1;
        const int height = ink.bottom - ink.top + 1;
        EXPECT_GE(width, 13);
        EXPECT_LE(width, 41);
        EXPECT_GE(height, 16);
        EXPECT_LE(height, 24);
    }
}

TEST(PictureAssets, UncialBetaIsOneRowTallerWithAWhiteLastRow)
{
    const QImage grey = greyPicture("190");
    ASSERT_EQ(grey.height(), 101);
    // Row 100 is the extra one, as the other letters have rows 0 to 99.
    const uchar* last = grey.constScanLine(100);
    EXPECT_TRUE(std::all_of(last, last + grey.width(), [](uchar v) { return v == 255; }));
}

TEST(PictureAssets, WorksheetHeavyRulesFillFiveRowsFromEachRuleRow)
{
    // Each rule starts at its row and fills the four below it; the last one
    // ends on the picture's last row. No other row is black from edge to edge.
    std::vector<int> expected;
    // Row 77 stands for rows 77 to 81, and row 724 for rows 724 to 728 of a picture 729 high.
    for (const int row : {77, 239, 399, 562, 724}) {
        for (int i = 0; i < 5; ++i)
            expected.push_back(row + i);
    }
    const QImage grey = greyPicture("worksheet");
    std::vector<int> solidRows;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        // One pixel that is not black rules the row out, so broken lines are not collected.
        if (std::all_of(row, row + grey.width(), [](uchar v) { return v == 0; }))
            solidRows.push_back(y);
    }
    EXPECT_EQ(solidRows, expected);
}

TEST(PictureAssets, VowelTriangleStaysInsideItsDrawingArea)
{
    const InkBox ink = inkOf(greyPicture("vowel-triangle"));
    // In a picture of 425 by 330 these limits leave at least 17 white columns at the left, 31 at
    // the right, 6 white rows above and 10 below.
    EXPECT_GE(ink.left, 17);
    EXPECT_LE(ink.right, 393);
    EXPECT_GE(ink.top, 6);
    EXPECT_LE(ink.bottom, 319);
}

} // namespace
