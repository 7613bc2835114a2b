/*
 * Loads one font file for each face and hands out fonts that are checked to come from those files.
 * LoadFonts fills two tables, first the file paths and then the family names, and must run before
 * FontFor, which looks the family up there. FontFor also adapts the rendering to the painter's
 * current text smoothing. Bad arguments, unreadable files and missing glyphs all end in an
 * exception.
 */
#include "Fonts.h"

#include "toolkit/Error.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>

namespace {

struct FaceStyle {
    Face face;
    const char* name; // on the command line
    bool italic;
    bool bold;
};

constexpr std::array<FaceStyle, 4> kFaces{{
    {Face::Serif, "serif", false, false},
    {Face::SerifItalic, "serif-italic", true, false},
    {Face::SerifBold, "serif-bold", false, true},
    {Face::Mono, "mono", false, false},
}};

// Both arrays run parallel to kFaces: the same index means the same face in all three.
std::array<QString, kFaces.size()> g_files;
std::array<QString, kFaces.size()> g_families;

std::size_t indexOf(Face face)
{
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        if (kFaces[i].face == face)
            return i;
    }
    throw tk::Error(tk::ErrorCode::Internal, "a face missing from the font table");
}

QFont fontOf(std::size_t index, int pixelSize)
{
    const FaceStyle& style = kFaces[index];
    QFont font(g_families[index]);
    font.setPixelSize(pixelSize);
    font.setItalic(style.italic);
    font.setBold(style.bold);
    // DejaVu's condensed faces share the family name.
    font.setStretch(QFont::Unstretched);
    font.setKerning(true);
    return font;
}

// Fonts are matched by family and style, so make sure the match is the very
// file: its advances must be the file's own.
void requireSameAsFile(std::size_t index)
{
    // Compares the summed advances of a two-letter sample at 100 pixels, once read directly from
    // the file and once through family matching. A difference above 0.01 pixel means that another
    // font was matched.
    const QString& path = g_files[index];
    const QString sample = QStringLiteral("Mg");
    const QRawFont raw(path, 100);
    qreal fileAdvance = 0;
    for (const QPointF advance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(sample)))
        fileAdvance += advance.x();
    const qreal matchedAdvance = QFontMetricsF(fontOf(index, 100)).horizontalAdvance(sample);
    if (!raw.isValid() || qAbs(fileAdvance - matchedAdvance) > 0.01)
        throw tk::Error(tk::ErrorCode::Internal, "the font matched for " + path.toStdString() + " is another file");
}

// Takes the file of each face from its "FACE=FILE" argument.
void assignFiles(std::span<const std::string> faceFiles)
{
    // Starts from empty paths, since a path that is already filled counts as a face given twice.
    g_files = {};
    for (const std::string& argument : faceFiles) {
        const std::size_t equals = argument.find('=');
        // Without an equals sign this takes the whole argument; the check below rejects that case
        // even if the text is a known face name.
        const std::string name = argument.substr(0, equals);
        const auto style = std::find_if(kFaces.begin(), kFaces.end(),
                                        [&](const FaceStyle& s) { return name == s.name; });
        if (equals == std::string::npos || style == kFaces.end())
            throw tk::Error(tk::ErrorCode::InvalidArgument, "not a FACE=FILE of a known face: " + argument);
        QString& file = g_files[static_cast<std::size_t>(style - kFaces.begin())];
        if (!file.isEmpty())
            throw tk::Error(tk::ErrorCode::InvalidArgument, "the face " + name + " is given twice");
        // Only the first equals sign separates, so a path may contain more of them. An empty path,
        // as in "mono=", is reported below as a missing file.
        file = QString::fromLocal8Bit(argument.substr(equals + 1));
    }
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        if (g_files[i].isEmpty())
            throw tk::Error(tk::ErrorCode::InvalidArgument, std::string("no font file for the face ") + kFaces[i].name);
    }
}

} // namespace

void LoadFonts(std::span<const std::string> faceFiles)
{
    assignFiles(faceFiles);
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const int id = QFontDatabase::addApplicationFont(g_files[i]);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            throw tk::Error(tk::ErrorCode::FileNotFound, g_files[i].toStdString());
        // Must be set before the check that follows, because fontOf builds its font from this
        // name.
        g_families[i] = families.first();
        requireSameAsFile(i);
    }
}

QFont FontFor(const QPainter& painter, Face face, qreal pixelSize)
{
    QFont font = fontOf(indexOf(face), qRound(pixelSize));
    // Read at the time of the call, so the painter's hint has to be set before a font is asked
    // for.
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
    // Goes by whole code points, so a character stored as a surrogate pair is looked up once and
    // not as two halves.
    for (const char32_t c : text.toUcs4()) {
        if (!metrics.inFontUcs4(c))
            throw tk::Error(tk::ErrorCode::Internal,
                            QStringLiteral("%1 has no glyph U+%2")
                                .arg(font.family())
                                .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                .toStdString());
    }
}
