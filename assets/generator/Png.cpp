/*
 * Encodes an image as a PNG file in memory at 1, 4, 8 or 24 bits a pixel. The image is first
 * turned into one-byte samples, which libpng then packs and compresses, handing the result to a
 * callback that collects it. libpng's errors travel by longjmp out of its C code to writeImage,
 * which reports failure by its return value; only then does EncodePng turn them into an exception.
 */
#include "Png.h"

#include "toolkit/Error.h"

#include <png.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// `samplesPerPixel` gives the length of a row in the sample buffer, which is one byte a sample
// whatever the bit depth.
struct Layout {
    int bitDepth;
    int colourType;
    int samplesPerPixel;
};

Layout layoutFor(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return {1, PNG_COLOR_TYPE_GRAY, 1};
    case 4: return {4, PNG_COLOR_TYPE_PALETTE, 1};
    case 8: return {8, PNG_COLOR_TYPE_GRAY, 1};
    case 24: return {8, PNG_COLOR_TYPE_RGB, 3};
    }
    throw tk::Error(tk::ErrorCode::Internal, "no PNG layout for " + std::to_string(bitsPerPixel) + " bits a pixel");
}

// Compares squared distances in RGB, which order colours just as the true distances would. The
// largest possible, 3 * 255 * 255 = 195075, fits an int easily. On a tie the lower index wins.
int nearestPaletteIndex(QRgb colour, std::span<const QRgb> palette)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The picture's samples, one byte each, row after row; libpng packs the
// 1- and 4-bit ones.
std::vector<png_byte> samplesOf(const QImage& rgb, int bitsPerPixel, std::span<const QRgb> palette)
{
    std::vector<png_byte> samples;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x];
            switch (bitsPerPixel) {
            // In a 1-bit grey PNG 1 is white, so greys from 128 up turn white and darker ones
            // black.
            case 1: samples.push_back(qGray(colour) >= 128 ? 1 : 0); break;
            case 4: samples.push_back(static_cast<png_byte>(nearestPaletteIndex(colour, palette))); break;
            case 8: samples.push_back(static_cast<png_byte>(qGray(colour))); break;
            case 24: samples.insert(samples.end(), {static_cast<png_byte>(qRed(colour)),
                                                    static_cast<png_byte>(qGreen(colour)),
                                                    static_cast<png_byte>(qBlue(colour))}); break;
            }
        }
    }
    return samples;
}

// Shared by the callbacks: libpng carries a pointer to it both as the write target and as the
// error context, so it must outlive the write struct.
struct Output {
    QByteArray bytes;
    std::string error;
};

void onWrite(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<Output*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data),
                                                            static_cast<qsizetype>(length));
}

// Nothing to do, as the bytes go straight into memory.
void onFlush(png_structp) {}

// libpng requires that its error handler does not return. The message is copied before the jump,
// which lands in the setjmp of writeImage.
void onError(png_structp png, png_const_charp message)
{
    static_cast<Output*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// libpng leaves on an error by longjmp back into this frame, which holds no
// object with a destructor to skip.
bool writeImage(png_structp png, png_infop info, int width, int height, const Layout& layout,
                const png_color* palette, int paletteSize, const png_byte* samples)
{
    // Returns 0 when first called, and nonzero when onError jumps back here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), layout.bitDepth,
                 layout.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (paletteSize > 0)
        png_set_PLTE(png, info, palette, paletteSize);
    png_set_compression_level(png, 9);
    // Flat drawings compress smaller unfiltered than with adaptive filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Lets the rows be handed over with one byte a sample at the lower bit depths too; it has to
    // be set before the first row is written.
    png_set_packing(png);
    // In bytes: a 24-bit picture 100 pixels wide has rows of 300, a 1-bit one of the same width
    // still has rows of 100.
    const std::size_t rowLength = static_cast<std::size_t>(width) * static_cast<std::size_t>(layout.samplesPerPixel);
    for (int y = 0; y < height; ++y)
        png_write_row(png, samples + static_cast<std::size_t>(y) * rowLength);
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray EncodePng(const QImage& image, int bitsPerPixel, std::span<const QRgb> palette)
{
    const Layout layout = layoutFor(bitsPerPixel);
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE && palette.size() != 16)
        throw tk::Error(tk::ErrorCode::Internal, "a 4-bit picture needs a palette of 16 colours");

    // This format stores each pixel as a QRgb, which is what lets samplesOf read the scan lines
    // through a QRgb pointer.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::vector<png_byte> samples = samplesOf(rgb, bitsPerPixel, palette);
    std::vector<png_color> entries;
    // For the other layouts the list stays empty, and writeImage then writes no palette.
    for (const QRgb colour : layout.colourType == PNG_COLOR_TYPE_PALETTE ? palette : std::span<const QRgb>())
        entries.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                           static_cast<png_byte>(qBlue(colour))});

    Output out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw tk::Error(tk::ErrorCode::Internal, "libpng cannot start a PNG file");
    }
    png_set_write_fn(png, &out, onWrite, onFlush);
    // The vectors are owned by this frame, above the one the error jump returns to, so they are
    // destroyed normally after a failure too.
    const bool written = writeImage(png, info, rgb.width(), rgb.height(), layout, entries.data(),
                                    static_cast<int>(entries.size()), samples.data());
    // Comes before the check so that the libpng structs are released on failure as well as on
    // success.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw tk::Error(tk::ErrorCode::Internal, "libpng: " + out.error);
    return out.bytes;
}
