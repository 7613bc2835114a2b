#pragma once

// The typefaces every picture is lettered in, loaded from their font files so
// that the pictures do not depend on the system's font configuration.

#include <QFont>
#include <QString>

#include <span>
#include <string>

class QPainter;

enum class Face {
    Serif,       // letter forms and most lettering
    SerifItalic, // lower-case forms of the character charts, bau's italic F
    SerifBold,   // the publisher's name
    Mono,        // the charts in plain fixed-width lettering
};

// Registers the font files, one "FACE=FILE" for each face (serif,
// serif-italic, serif-bold, mono), as the build found them; throws when a face
// is missing or named twice, or its file is unreadable.
void LoadFonts(std::span<const std::string> faceFiles);

// A face at a size in pixels, rendered the way the painter draws: smooth
// (grey edges) or, when the painter draws without anti-aliasing, hinted to
// crisp black and white. Never substitutes another font for a missing glyph.
QFont FontFor(const QPainter& painter, Face face, qreal pixelSize);

// Throws unless the font holds a glyph for every character of the text.
void RequireGlyphs(const QFont& font, const QString& text);
