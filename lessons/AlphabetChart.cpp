/*
 * Reads the chart's text before the window is built, so a missing file ends the command with
 * nothing shown, then shows the filled window modally.
 */
#include "lessons/AlphabetChart.h"

#include "lessons/frm_PRONUNC_CHART.h"
#include "toolkit/Desktop.h"
#include "toolkit/Files.h"

using namespace tk;

namespace {

constexpr std::int16_t kStudyChart = 160;

} // namespace

void ShowAlphabetChart()
{
    std::string text = ReadWholeFile("alphab01.txt");
    frm_PRONUNC_CHART chart;
    chart.txt_PRONUNC.setText(std::move(text));
    LoadPicture(chart.pic_MAIN, kStudyChart);
    ShowModal(chart);
}
