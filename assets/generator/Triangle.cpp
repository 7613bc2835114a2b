// The vowel-triangle diagram: the vowels by how open the mouth is, alpha at
// the open apex, iota and upsilon at the close corners of the base.

#include "Drawing.h"

namespace {

const QPointF kApex(212, 52);
const QPointF kBaseLeft(88, 240);
const QPointF kBaseRight(336, 240);

// The point of a side at a given height.
QPointF along(QPointF from, QPointF to, qreal y)
{
    return from + (to - from) * ((y - from.y()) / (to.y() - from.y()));
}

void paintTriangle(QPainter& painter, QSize)
{
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({kApex, kBaseLeft, kBaseRight}));

    const QFont label = FontFor(painter, Face::Serif, 12);
    const QFont region = FontFor(painter, Face::Serif, 11);
    const QFont letter = FontFor(painter, Face::Serif, 17);
    const auto say = [&](const QFont& font, QPointF at, Align align, const char* text) {
        DrawText(painter, font, at, align, QString::fromUtf8(text));
    };
    const qreal middle = kApex.x();

    // The apex: the open vowel.
    say(label, {middle, 24}, Align::Centre, "ALPHA 'drAmA'");
    say(region, {middle, 42}, Align::Centre, "OPEN VOWELS");
    say(letter, {middle, 96}, Align::Centre, "'A'");

    // The sides: the medial vowels, front on the left, back on the right.
    // Each line keeps the same gap to its sloping side, measured halfway up the line.
    const auto outside = [&](QPointF cornerBelow, qreal baseline, qreal gap, const char* text) {
        const qreal side = along(kApex, cornerBelow, baseline - 4).x();
        say(label, {side + gap, baseline}, gap < 0 ? Align::Right : Align::Left, text);
    };
    const auto outsideLeft = [&](qreal baseline, const char* text) { outside(kBaseLeft, baseline, -8, text); };
    const auto outsideRight = [&](qreal baseline, const char* text) { outside(kBaseRight, baseline, 8, text); };
    outsideLeft(142, "EPSILON 'bEd'");
    outsideLeft(162, "ETA 'hEY'");
    say(letter, along(kApex, kBaseLeft, 146) + QPointF(28, 0), Align::Centre, "'E'");
    outsideRight(142, "OMICRON 'glOAt'");
    outsideRight(162, "OMEGA 'glOW'");
    say(letter, along(kApex, kBaseRight, 146) + QPointF(-28, 0), Align::Centre, "'O'");
    say(region, {middle, 182}, Align::Centre, "MEDIAL VOWELS");

    // The base: the close vowels at its corners.
    say(letter, kBaseLeft + QPointF(34, -10), Align::Centre, "'I'");
    say(letter, kBaseRight + QPointF(-34, -10), Align::Centre, "'U'");
    say(letter, kBaseLeft + QPointF(0, 22), Align::Centre, "'Y'");
    say(letter, kBaseRight + QPointF(0, 22), Align::Centre, "'W'");
    say(region, {middle, kBaseLeft.y() + 18}, Align::Centre, "CLOSE VOWELS");
    say(label, kBaseLeft + QPointF(0, 44), Align::Centre, "IOTA 'IntrIgue'");
    say(label, kBaseRight + QPointF(0, 44), Align::Centre, "UPSILON 'pUt'");
    say(label, kBaseRight + QPointF(0, 61), Align::Centre, "'vacUUm'");
}

} // namespace

Drawing TriangleDrawing()
{
    return {"vowel-triangle", paintTriangle};
}
