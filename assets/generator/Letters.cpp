// The letter pictures and the six marks.

#include "Alphabet.h"
#include "Drawing.h"

#include "toolkit/Error.h"

#include <algorithm>

namespace {

// The letter frame: glyphs stand on the lower edge of pixel row 74, centred
// on the frame's middle, and stay inside the margins (columns 9 to 82, rows
// 15 to 95), kept a hair inward so smoothing never greys a margin pixel.
constexpr qreal kLetterPixelSize = 68;
constexpr qreal kBaseline = 75;
constexpr qreal kAxis = 50;
constexpr QRectF kInkArea(9.05, 15.05, 73.9, 80.9);
constexpr qreal kMaxDip = 0.98;
constexpr qreal kDescender = 4;

// Moves an outline drawn on the origin's baseline into the frame, scaled
// down about the baseline when it would not fit.
QPainterPath placeInFrame(const QPainterPath& glyph)
{
    const QRectF ink = glyph.boundingRect();
    qreal fit = std::min(1.0, kInkArea.width() / ink.width());
    fit = std::min(fit, (kBaseline - kInkArea.top()) / -ink.top());
    if (ink.bottom() > 0)
        fit = std::min(fit, (kInkArea.bottom() - kBaseline) / ink.bottom());
    const QPainterPath scaled = QTransform::fromScale(fit, fit).map(glyph);
    const QRectF box = scaled.boundingRect();
    const qreal left = std::clamp(kAxis - box.width() / 2, kInkArea.left(), kInkArea.right() - box.width());
    // Round forms dip below the baseline; a dip of more than a pixel (but
    // far short of a descender) is lifted so that it ends within row 75.
    const qreal dip = box.bottom();
    const qreal lift = dip > kMaxDip && dip < kDescender ? dip - kMaxDip : 0;
    return QTransform::fromTranslate(left - box.left(), kBaseline - lift).map(scaled);
}

Painting letterPainting(Face face, QString form)
{
    return [face, form](QPainter& painter, QSize) {
        painter.fillPath(placeInFrame(TextPath(painter, face, kLetterPixelSize, form)), Qt::black);
    };
}

std::string key(int number)
{
    return std::to_string(number);
}

} // namespace

void PaintMark(QPainter& painter, int picture)
{
    QPainterPath shape;
    switch (picture) {
    case 181: // hard breathing: an upper left corner
        shape.setFillRule(Qt::WindingFill);
        shape.addRect(14, 16, 5, 22);
        shape.addRect(14, 16, 20, 5);
        break;
    case 182: // soft breathing: its mirror image
        shape.setFillRule(Qt::WindingFill);
        shape.addRect(14, 16, 20, 5);
        shape.addRect(29, 16, 5, 22);
        break;
    case 183: // diaeresis: two hollow squares
        for (const qreal left : {12.0, 35.0}) {
            shape.addRect(left, 17, 17, 17);
            shape.addRect(left + 3, 20, 11, 11);
        }
        break;
    case 184: // acute accent: rising to the right, thickening as it rises
        shape.addPolygon(QPolygonF({{14, 38}, {18, 38}, {34, 19}, {28, 15.5}}));
        break;
    case 185: // grave accent: falling to the right
        shape.addPolygon(QPolygonF({{14, 19}, {20, 15.5}, {34, 38}, {30, 38}}));
        break;
    case 186: { // circumflex accent: an arch open at the bottom
        QPainterPath arch;
        arch.arcMoveTo(QRectF(16, 20, 30, 30), 180);
        arch.arcTo(QRectF(16, 20, 30, 30), 180, -180);
        QPainterPathStroker stroker;
        stroker.setWidth(5);
        stroker.setCapStyle(Qt::FlatCap);
        shape = stroker.createStroke(arch);
        break;
    }
    default:
        throw tk::Error(tk::ErrorCode::Internal, "no mark numbered " + std::to_string(picture));
    }
    painter.fillPath(shape, Qt::black);
}

std::vector<Drawing> LetterDrawings()
{
    std::vector<Drawing> drawings;
    for (const Letter& letter : Alphabet()) {
        drawings.push_back({key(letter.upperPicture), letterPainting(Face::Serif, Upper(letter))});
        drawings.push_back({key(letter.lowerPicture),
                            letterPainting(CursiveFace(letter), Lower(letter))});
    }
    for (const Mark& mark : Marks())
        drawings.push_back({key(mark.picture), [picture = mark.picture](QPainter& painter, QSize) {
                                PaintMark(painter, picture);
                            }});
    return drawings;
}
