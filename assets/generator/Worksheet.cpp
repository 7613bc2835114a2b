// The writing worksheet: four bands of letters drawn as dashed outlines to
// trace, lower case first, each on three guide lines with its name under it.

#include "Alphabet.h"
#include "Drawing.h"

#include "shared/Capitalize.h"

#include <array>
#include <cmath>

namespace {

// Each heavy rule fills its row and the four rows below it, so the last one
// ends on the picture's last row.
constexpr std::array<int, 5> kRuleRows{77, 239, 399, 562, 724};
constexpr int kRuleThickness = 5;
constexpr int kLettersPerBand = 14;
constexpr qreal kGuideSpacing = 48;
// Capitals stand exactly one guide spacing high.
constexpr qreal kLetterPixelSize = 66;
constexpr qreal kFirstGuide = 32; // below the band's top
constexpr qreal kNameAboveLastGuide = 6;

// Capitalised, as the program capitalises names, in the upper-case bands.
QString worksheetName(const Letter& letter, bool upperCase)
{
    std::string name(letter.worksheetName);
    return QString::fromStdString(upperCase ? Capitalize(name) : name);
}

void paintAsterisk(QPainter& painter, QPointF centre)
{
    constexpr qreal kArm = 4.5;
    painter.setPen(QPen(Qt::black, 1.5));
    for (const qreal degrees : {90.0, 30.0, -30.0}) {
        const qreal radians = qDegreesToRadians(degrees);
        const QPointF arm(kArm * std::cos(radians), -kArm * std::sin(radians));
        painter.drawLine(centre - arm, centre + arm);
    }
}

void paintDashedGuide(QPainter& painter, QSize size, qreal y)
{
    QPen pen(Qt::black, 1);
    pen.setDashPattern({4, 4});
    painter.setPen(pen);
    painter.drawLine(QPointF(12, y + 0.5), QPointF(size.width() - 12, y + 0.5));
}

struct Band {
    int top;            // first row under its rule
    bool upperCase;
    int firstLetter;    // order of its first letter
};

void paintBand(QPainter& painter, QSize size, const Band& band, const QFont& nameFont)
{
    const qreal firstGuide = band.top + kFirstGuide;
    const qreal baseline = firstGuide + kGuideSpacing;
    const qreal lastGuide = baseline + kGuideSpacing;
    for (const qreal y : {firstGuide, baseline, lastGuide})
        paintDashedGuide(painter, size, y);

    const qreal slot = qreal(size.width()) / kLettersPerBand;
    QPen outline(Qt::black, 1.6);
    outline.setDashPattern({2.5, 1.5});
    for (int i = 0; i < kLettersPerBand; ++i) {
        const Letter& letter = Alphabet()[band.firstLetter + i];
        const qreal middle = (i + 0.5) * slot;
        const Face face = band.upperCase ? Face::Serif : CursiveFace(letter);
        QPainterPath glyph = TextPath(painter, face, kLetterPixelSize, band.upperCase ? Upper(letter) : Lower(letter));
        glyph.translate(middle - glyph.boundingRect().center().x(), baseline);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glyph);
        if (!band.upperCase) {
            // The asterisk sits just outside the outline, away from the form's middle.
            const QRectF ink = glyph.boundingRect();
            const QPointF start = ink.topLeft() + QPointF(letter.penStart.x() * ink.width(), letter.penStart.y() * ink.height());
            const QPointF away = start - ink.center();
            paintAsterisk(painter, start + away * (7 / std::hypot(away.x(), away.y())));
        }
        DrawText(painter, nameFont, {middle, lastGuide - kNameAboveLastGuide}, Align::Centre,
                 worksheetName(letter, band.upperCase));
    }
}

void paintWorksheet(QPainter& painter, QSize size)
{
    DrawText(painter, FontFor(painter, Face::SerifBold, 30), {size.width() / 2.0, 50}, Align::Centre,
             QStringLiteral("Greek Writing Worksheet"));
    for (const int row : kRuleRows)
        painter.fillRect(QRect(0, row, size.width(), kRuleThickness), Qt::black);

    // A long name may spread under its neighbours' slots as long as it keeps
    // clear of their names: any two side by side fit in two slots.
    std::vector<QString> neighbours;
    const auto letters = Alphabet();
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        for (const bool upperCase : {false, true})
            neighbours.push_back(worksheetName(letters[i], upperCase) + worksheetName(letters[i + 1], upperCase));
    }
    const QFont nameFont =
        FittedFont(painter, Face::Serif, 12, neighbours, 2 * qreal(size.width()) / kLettersPerBand - 10);

    const std::array<Band, 4> bands{{
        {kRuleRows[0] + kRuleThickness, false, 0},
        {kRuleRows[1] + kRuleThickness, false, kLettersPerBand},
        {kRuleRows[2] + kRuleThickness, true, 0},
        {kRuleRows[3] + kRuleThickness, true, kLettersPerBand},
    }};
    for (const Band& band : bands)
        paintBand(painter, size, band, nameFont);
}

} // namespace

Drawing WorksheetDrawing()
{
    return {"worksheet", paintWorksheet};
}
