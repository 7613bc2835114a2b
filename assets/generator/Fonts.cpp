#include "Fonts.h"

#include "toolkit/Error.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <array>

namespace {

struct FaceFile {
    Face face;
    const char* path;
    bool italic;
    bool bold;
};

constexpr std::array<FaceFile, 4> kFaceFiles{{
    {Face::Serif, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", false, false},
    {Face::SerifItalic, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf", true, false},
    {Face::SerifBold, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", false, true},
    {Face::Mono, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", false, false},
}};

std::array<QString, kFaceFiles.size()> g_families;

std::size_t indexOf(Face face)
{
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        if (kFaceFiles[i].face == face)
            return i;
    }
    throw tk::Error(tk::ErrorCode::Internal, "face without a font file");
}

QFont fontOf(std::size_t index, int pixelSize)
{
    const FaceFile& file = kFaceFiles[index];
    QFont font(g_families[index]);
    font.setPixelSize(pixelSize);
    font.setItalic(file.italic);
    font.setBold(file.bold);
    // DejaVu's condensed faces share the family name.
    font.setStretch(QFont::Unstretched);
    font.setKerning(true);
    return font;
}

// Fonts are matched by family and style, so make sure the match is the very
// file: its advances must be the file's own.
void requireSameAsFile(std::size_t index)
{
    const QString path = QString::fromLatin1(kFaceFiles[index].path);
    const QString sample = QStringLiteral("Mg");
    const QRawFont raw(path, 100);
    qreal fileAdvance = 0;
    for (const QPointF advance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(sample)))
        fileAdvance += advance.x();
    const qreal matchedAdvance = QFontMetricsF(fontOf(index, 100)).horizontalAdvance(sample);
    if (!raw.isValid() || qAbs(fileAdvance - matchedAdvance) > 0.01)
        throw tk::Error(tk::ErrorCode::Internal, "the font matched for " + path.toStdString() + " is another file");
}

} // namespace

void LoadFonts()
{
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        const FaceFile& file = kFaceFiles[i];
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file.path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            throw tk::Error(tk::ErrorCode::FileNotFound, file.path);
        g_families[i] = families.first();
        requireSameAsFile(i);
    }
}

QFont FontFor(const QPainter& painter, Face face, qreal pixelSize)
{
    QFont font = fontOf(indexOf(face), qRound(pixelSize));
    const bool smooth = painter.testRenderHint(QPainter::TextAntialiasing);
    font.setStyleStrategy(QFont::StyleStrategy(
        QFont::NoFontMerging | QFont::NoSubpixelAntialias
        | (smooth ? QFont::PreferAntialias : QFont::NoAntialias)));
    font.setHintingPreference(smooth ? QFont::PreferNoHinting : QFont::PreferFullHinting);
    return font;
}

void RequireGlyphs(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    for (const char32_t c : text.toUcs4()) {
        if (!metrics.inFontUcs4(c))
            throw tk::Error(tk::ErrorCode::Internal,
                            QStringLiteral("%1 has no glyph U+%2")
                                .arg(font.family())
                                .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                .toStdString());
    }
}
