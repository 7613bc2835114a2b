// The publisher's logo (the main window's background and the unused picture
// 159) and the program's icon: three discs on black.

#include "Drawing.h"

#include <QRgb>

#include <array>
#include <cmath>

namespace {

struct Disc {
    QPointF centre;
    qreal radius;
    QColor colour;
};

const QColor kMagenta(255, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kLightGrey(192, 192, 192);

// The discs as laid out on the 640 x 430 background: magenta at the upper
// left, cyan at the upper right, grey in front at the lower centre.
const std::array<Disc, 3> kDiscs{{
    {{250, 160}, 130, kMagenta},
    {{390, 160}, 130, kCyan},
    {{320, 270}, 140, kLightGrey},
}};
const QRectF kDiscsBox(120, 30, 400, 380);

struct LogoLine {
    QString text;
    Face face;
    qreal pixelSize;
};

// Draws the discs scaled about the middle of the picture and letters the
// lines, centred, on the grey disc, each shrunk if needed to stay inside it.
void paintLogo(QPainter& painter, QSize size, qreal scale, const std::vector<LogoLine>& lines)
{
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::black);
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const auto place = [&](QPointF p) { return middle + (p - kDiscsBox.center()) * scale; };
    painter.setPen(Qt::NoPen);
    for (const Disc& disc : kDiscs) {
        painter.setBrush(disc.colour);
        painter.drawEllipse(place(disc.centre), disc.radius * scale, disc.radius * scale);
    }
    const Disc& grey = kDiscs[2];
    const QPointF centre = place(grey.centre);
    const qreal radius = grey.radius * scale;
    std::vector<QFont> fonts;
    qreal height = 0;
    for (const LogoLine& line : lines) {
        fonts.push_back(FontFor(painter, line.face, line.pixelSize));
        height += QFontMetricsF(fonts.back()).height();
    }
    qreal top = centre.y() - height / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QFontMetricsF metrics(fonts[i]);
        const qreal baseline = top + metrics.ascent();
        const qreal offset = std::max(std::abs(top - centre.y()), std::abs(top + metrics.height() - centre.y()));
        const qreal chord = 2 * std::sqrt(radius * radius - offset * offset) - 0.15 * radius;
        const QFont font = FittedFont(painter, lines[i].face, lines[i].pixelSize, {lines[i].text}, chord);
        DrawText(painter, font, {centre.x(), baseline}, Align::Centre, lines[i].text);
        top += metrics.height();
    }
}

} // namespace

// Black, the three disc colours, and the shades their edges and the
// lettering's smoothing fall on.
std::span<const QRgb> LogoPalette()
{
    static const std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(192, 192, 192),
        qRgb(64, 0, 64),     qRgb(128, 0, 128),   qRgb(191, 0, 191),   qRgb(0, 64, 64),
        qRgb(0, 128, 128),   qRgb(0, 191, 191),   qRgb(48, 48, 48),    qRgb(96, 96, 96),
        qRgb(144, 144, 144), qRgb(224, 96, 224),  qRgb(96, 224, 224),  qRgb(128, 128, 255),
    };
    return palette;
}

std::vector<Drawing> LogoDrawings()
{
    const QString name = QStringLiteral("Halvetti");
    return {
        {"main-logo",
         [name](QPainter& painter, QSize size) {
             paintLogo(painter, size, 1.0,
                       {{name, Face::SerifBold, 50},
                        {QStringLiteral("Greek Programs,"), Face::Serif, 19},
                        {QStringLiteral("Tapes, and Materials"), Face::Serif, 19}});
         }},
        {"159",
         [name](QPainter& painter, QSize size) {
             paintLogo(painter, size, 1.1,
                       {{name, Face::SerifBold, 56},
                        {QStringLiteral("Greek Programs, Tapes, and Materials"), Face::Serif, 17}});
         }},
        {"icon", [](QPainter& painter, QSize size) { paintLogo(painter, size, 30.0 / 400, {}); }},
    };
}
