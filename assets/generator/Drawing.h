#pragma once

// What every picture drawing shares: the drawing's signature and the
// lettering helpers. Coordinates are pixels of the picture at its own size;
// the double-resolution version is the same drawing on a finer grid.

#include "Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Painting = std::function<void(QPainter&, QSize)>;

struct Drawing {
    std::string key;
    Painting paint;
};

// A UTF-8 text of the tables as a QString.
QString Text(std::string_view utf8);

// The outline of a text with its baseline's left end at the origin.
QPainterPath TextPath(const QPainter& painter, Face face, qreal pixelSize, const QString& text);

enum class Align { Left, Centre, Right };

// Letters one line; `anchor` is the point on the baseline the text is aligned at.
void DrawText(QPainter& painter, const QFont& font, QPointF anchor, Align align, const QString& text);
// Letters a single form with its ink centred on `baselineCentre`'s x.
void DrawGlyph(QPainter& painter, const QFont& font, QPointF baselineCentre, const QString& form);
qreal TextWidth(const QPainter& painter, const QFont& font, const QString& text);

// The face at the given size, or smaller when the widest of the texts would
// not fit in maxWidth.
QFont FittedFont(const QPainter& painter, Face face, qreal pixelSize, const std::vector<QString>& texts,
                 qreal maxWidth);

// Draws one of the six marks (181 to 186) in the coordinates of its own
// 100 x 100 picture.
void PaintMark(QPainter& painter, int picture);

std::vector<Drawing> LetterDrawings();
std::vector<Drawing> ChartDrawings();
std::vector<Drawing> LogoDrawings();
// The 16 colours of the logos and the icon.
std::span<const QRgb> LogoPalette();
Drawing TriangleDrawing();
Drawing WorksheetDrawing();
