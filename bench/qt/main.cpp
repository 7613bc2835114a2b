#include "shared/PictureTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Windows measured on real widgets, on Qt's offscreen platform; each
// benchmark installs the Qt backend for itself.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterPictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
