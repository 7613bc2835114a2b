/*
 * Measures and letters text for the picture drawings, with fonts that come from FontFor. Widths
 * are taken against the painter's own device, so that measuring and drawing agree. Each function
 * that draws or outlines text first checks its glyphs, and a missing character throws before
 * anything is painted.
 */
#include "Drawing.h"

#include "toolkit/Error.h"

#include <QFontMetricsF>

#include <algorithm>

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QPainterPath TextPath(const QPainter& painter, Face face, qreal pixelSize, const QString& text)
{
    const QFont font = FontFor(painter, face, pixelSize);
    RequireGlyphs(font, text);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

qreal TextWidth(const QPainter& painter, const QFont& font, const QString& text)
{
    return QFontMetricsF(font, painter.device()).horizontalAdvance(text);
}

void DrawText(QPainter& painter, const QFont& font, QPointF anchor, Align align, const QString& text)
{
    RequireGlyphs(font, text);
    const qreal width = TextWidth(painter, font, text);
    // The part of the width lying left of the anchor: none, half or all of it.
    const qreal shift = align == Align::Left ? 0 : align == Align::Centre ? width / 2 : width;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(anchor.x() - shift, anchor.y()), text);
}

void DrawGlyph(QPainter& painter, const QFont& font, QPointF baselineCentre, const QString& form)
{
    RequireGlyphs(font, form);
    // Centres the visible ink rather than the advance width, whose side bearings would push
    // slanted or uneven forms off the middle.
    const QRectF ink = QFontMetricsF(font, painter.device()).tightBoundingRect(form);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(baselineCentre.x() - ink.center().x(), baselineCentre.y()), form);
}

QFont FittedFont(const QPainter& painter, Face face, qreal pixelSize, const std::vector<QString>& texts,
                 qreal maxWidth)
{
    constexpr qreal kSmallest = 6;
    // Steps down a pixel at a time, so the first size that fits is the largest. A starting size
    // below kSmallest goes straight to the throw.
    for (qreal size = pixelSize; size >= kSmallest; size -= 1) {
        const QFont font = FontFor(painter, face, size);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return TextWidth(painter, font, text) <= maxWidth;
        });
        if (fits)
            return font;
    }
    throw tk::Error(tk::ErrorCode::Internal, "no legible size fits " + texts.front().toStdString());
}
