#include "Png.h"

#include "toolkit/Error.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto kCrcTable = makeCrcTable();

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = kCrcTable[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    appendBigEndian(out, crc32(typed));
}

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

// Packs samples of `bits` bits into a row, first sample in the high bits.
class RowPacker {
public:
    RowPacker(QByteArray& out, int bits) : out_(out), bits_(bits) {}
    void add(int sample)
    {
        if (bits_ == 8) {
            out_.append(static_cast<char>(sample));
            return;
        }
        pending_ = (pending_ << bits_) | sample;
        filled_ += bits_;
        if (filled_ == 8)
            flush();
    }
    void finish()
    {
        if (filled_ > 0) {
            pending_ <<= 8 - filled_;
            flush();
        }
    }

private:
    void flush()
    {
        out_.append(static_cast<char>(pending_));
        pending_ = 0;
        filled_ = 0;
    }
    QByteArray& out_;
    int bits_;
    int pending_ = 0;
    int filled_ = 0;
};

struct Layout {
    int bitDepth;
    int colourType; // 0 grey, 2 RGB, 3 palette
};

Layout layoutFor(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return {1, 0};
    case 4: return {4, 3};
    case 8: return {8, 0};
    case 24: return {8, 2};
    }
    throw tk::Error(tk::ErrorCode::Internal, "no PNG layout for " + std::to_string(bitsPerPixel) + " bits a pixel");
}

void appendPixel(RowPacker& row, QRgb colour, int bitsPerPixel, std::span<const QRgb> palette)
{
    switch (bitsPerPixel) {
    case 1: row.add(qGray(colour) >= 128 ? 1 : 0); break;
    case 4: row.add(nearestPaletteIndex(colour, palette)); break;
    case 8: row.add(qGray(colour)); break;
    case 24:
        row.add(qRed(colour));
        row.add(qGreen(colour));
        row.add(qBlue(colour));
        break;
    }
}

} // namespace

QByteArray EncodePng(const QImage& image, int bitsPerPixel, std::span<const QRgb> palette)
{
    const Layout layout = layoutFor(bitsPerPixel);
    if (layout.colourType == 3 && palette.size() != 16)
        throw tk::Error(tk::ErrorCode::Internal, "a 4-bit picture needs a palette of 16 colours");

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray raw;
    for (int y = 0; y < rgb.height(); ++y) {
        raw.append('\0'); // filter: none
        RowPacker row(raw, layout.bitDepth);
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            appendPixel(row, line[x], bitsPerPixel, palette);
        row.finish();
    }

    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    header.append(static_cast<char>(layout.bitDepth));
    header.append(static_cast<char>(layout.colourType));
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    if (layout.colourType == 3) {
        QByteArray entries;
        for (const QRgb colour : palette) {
            entries.append(static_cast<char>(qRed(colour)));
            entries.append(static_cast<char>(qGreen(colour)));
            entries.append(static_cast<char>(qBlue(colour)));
        }
        appendChunk(png, "PLTE", entries);
    }
    // qCompress puts the length in front of a plain zlib stream.
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
    appendChunk(png, "IEND", {});
    return png;
}
