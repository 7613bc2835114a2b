// Draws every picture of the program's picture table and writes it twice
// into the output folder: <key>.png at its own size and <key>@2x.png, the
// same drawing at twice the resolution for high-DPI screens. A picture the
// program prints comes a third time, as <key>@print.png at print resolution.
// The build finds the font files and names them on the command line.

#include "Drawing.h"
#include "Fonts.h"
#include "Png.h"

#include "shared/PictureTable.h"
#include "toolkit/Error.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Four times a picture's own 96 dots to the inch: 384, fine enough for a
// learner to trace the printed worksheet's dashed lines.
constexpr int kPrintScale = 4;
constexpr std::string_view kPrintedPictures[] = {"worksheet"};

std::map<std::string, Painting> allPaintings()
{
    std::vector<Drawing> drawings = LetterDrawings();
    for (std::vector<Drawing> more : {ChartDrawings(), LogoDrawings()})
        drawings.insert(drawings.end(), more.begin(), more.end());
    drawings.push_back(TriangleDrawing());
    drawings.push_back(WorksheetDrawing());

    std::map<std::string, Painting> paintings;
    for (Drawing& drawing : drawings) {
        if (!paintings.emplace(drawing.key, std::move(drawing.paint)).second)
            throw tk::Error(tk::ErrorCode::Internal, "picture " + drawing.key + " is drawn twice");
    }
    return paintings;
}

// Black and white pictures are drawn without smoothing, so that their edges
// and lettering stay crisp instead of being thresholded from grey.
QImage render(const tk::PictureEntry& entry, const Painting& paint, int scale)
{
    QImage image(entry.width * scale, entry.height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    const bool smooth = entry.bitsPerPixel != 1;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    paint(painter, QSize(entry.width, entry.height));
    return image;
}

void writePicture(const QDir& folder, const tk::PictureEntry& entry, const Painting& paint, int scale,
                  const QString& suffix)
{
    // The only 16-colour pictures are the logos and the icon.
    const std::span<const QRgb> palette = entry.bitsPerPixel == 4 ? LogoPalette() : std::span<const QRgb>();
    const QByteArray png = EncodePng(render(entry, paint, scale), entry.bitsPerPixel, palette);
    if (QImage::fromData(png).size() != QSize(entry.width * scale, entry.height * scale))
        throw tk::Error(tk::ErrorCode::Internal, "picture " + std::string(entry.key) + " does not read back");

    const QString name = QString::fromUtf8(entry.key.data(), entry.key.size()) + suffix + ".png";
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        throw tk::Error(tk::ErrorCode::PathNotFound, file.fileName().toStdString());
}

void generate(const QString& outputFolder, std::span<const std::string> faceFiles)
{
    LoadFonts(faceFiles);
    std::map<std::string, Painting> paintings = allPaintings();
    const QDir folder(outputFolder);
    if (!folder.mkpath("."))
        throw tk::Error(tk::ErrorCode::PathNotFound, outputFolder.toStdString());

    for (const auto table : {NumberedPictureTable(), WindowPictureTable()}) {
        for (const tk::PictureEntry& entry : table) {
            const auto it = paintings.find(std::string(entry.key));
            if (it == paintings.end())
                throw tk::Error(tk::ErrorCode::Internal, "no drawing for picture " + std::string(entry.key));
            writePicture(folder, entry, it->second, 1, "");
            writePicture(folder, entry, it->second, 2, "@2x");
            if (std::ranges::find(kPrintedPictures, entry.key) != std::end(kPrintedPictures))
                writePicture(folder, entry, it->second, kPrintScale, "@print");
            paintings.erase(it);
        }
    }
    if (!paintings.empty())
        throw tk::Error(tk::ErrorCode::Internal, "picture " + paintings.begin()->first + " is not in the table");
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing into images needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER FACE=FONT-FILE...\n", argv[0]);
        return 2;
    }
    try {
        generate(QString::fromLocal8Bit(argv[1]), std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
