// The lesson charts: the five labelled character charts, the alphabet and
// pronunciation study chart and the two phonetic classification charts.

#include "Alphabet.h"
#include "Drawing.h"

#include "toolkit/Error.h"

#include <array>
#include <cmath>

namespace {

// ---- Character charts: all 56 forms, a different set of them labelled.

struct Labelled {
    // A name that LetterNamed is asked to resolve when the chart is painted, not when the table is
    // built.
    std::string_view letter;
    std::string_view label = {}; // empty: the letter's own Latin label
};

// The two lists are painted on top of whatever everyForm paints, so a chart with everyForm set
// keeps them empty; otherwise a label would be lettered twice on the same spot.
struct CharacterChart {
    int number;
    bool everyForm; // every form labelled with its transliteration
    std::vector<Labelled> upper;
    std::vector<Labelled> lower;
};

// Hands out a reference to one constant table. ChartDrawings stores references to its elements
// inside the drawings it returns, so the table must stay static and unchanged; a local or growing
// vector would leave those references dangling.
const std::vector<CharacterChart>& characterCharts()
{
    static const std::vector<CharacterChart> charts{
        {157, true, {}, {}},
        {158,
         false,
         {{"alpha"}, {"beta"}, {"epsilon"}, {"bau/digamma"}, {"zeta"}, {"eta", "'H'"}, {"iota"}, {"kappa"},
          {"mu"}, {"nu"}, {"omicron"}, {"koppa"}, {"stigma", "'C'"}, {"tau"}, {"psi", "'Y'"}},
         {{"alpha"}, {"beta"}, {"gamma"}, {"delta"}, {"epsilon"}, {"bau/digamma"}, {"zeta"}, {"iota"},
          {"kappa"}, {"omicron"}, {"sigma", "'c'"}, {"tau"}, {"upsilon"}}},
        {155,
         false,
         {{"gamma"}, {"delta"}, {"lambda"}, {"xi"}, {"pi"}, {"psi"}},
         {{"lambda"}, {"mu"}, {"nu"}, {"xi"}, {"pi"}, {"rho"}}},
        {156,
         false,
         {{"eta"}, {"theta"}, {"phi"}, {"chi"}, {"psi"}, {"omega"}, {"san/sampi"}},
         {{"eta"}, {"theta"}, {"phi"}, {"chi"}, {"psi"}, {"omega"}, {"san/sampi"}}},
        {154,
         false,
         {{"eta"}, {"rho"}, {"upsilon"}, {"chi"}},
         {{"eta"}, {"nu"}, {"rho"}, {"chi"}}},
    };
    return charts;
}

// Two rows of 14 hold the 28 letters of one case. The layout counts on OrderOf running from 0 to
// 27: an upper-case form of order 28 would land in the first lower-case row.
constexpr int kChartColumns = 14;
constexpr int kChartRows = 4;
constexpr qreal kFormBaseline = 35; // from the top of a row
constexpr qreal kLabelBaseline = 52;

// Paints the rules between the rows, then the forms, then the labels. The forms are the same on
// each chart; only the labelling depends on `chart`.
void paintCharacterChart(QPainter& painter, QSize size, const CharacterChart& chart)
{
    const qreal cellWidth = qreal(size.width()) / kChartColumns;
    const qreal rowHeight = qreal(size.height()) / kChartRows;
    // Starts at 1 and stops before kChartRows, so there are rules between rows but none along the
    // picture's edges. Rounding down puts each one on a whole pixel row.
    for (int rule = 1; rule < kChartRows; ++rule)
        painter.fillRect(QRectF(0, std::floor(rule * rowHeight), size.width(), 1), Qt::black);

    // Upper-case forms fill rows 1 and 2, lower-case forms rows 3 and 4.
    const auto cell = [&](const Letter& letter, bool upperCase, qreal baseline) {
        const int order = OrderOf(letter);
        const int row = (upperCase ? 0 : 2) + order / kChartColumns;
        return QPointF((order % kChartColumns + 0.5) * cellWidth, row * rowHeight + baseline);
    };
    // One size for all forms, small enough that the widest keeps clear of its neighbours.
    std::vector<QString> forms;
    for (const Letter& letter : Alphabet()) {
        forms.push_back(Upper(letter));
        forms.push_back(Lower(letter));
    }
    // The 5 pixels taken off the cell width are the gap kept between neighbours. The search starts
    // at 28 pixels and throws if even the smallest size is too wide.
    const QFont upright = FittedFont(painter, Face::Serif, 28, forms, cellWidth - 5);
    // Takes over the size the fit settled on, so both cases are lettered equally large.
    const QFont italic = FontFor(painter, Face::SerifItalic, upright.pixelSize());
    for (const Letter& letter : Alphabet()) {
        DrawGlyph(painter, upright, cell(letter, true, kFormBaseline), Upper(letter));
        DrawGlyph(painter, italic, cell(letter, false, kFormBaseline), Lower(letter));
    }

    const QFont labelFont = FontFor(painter, Face::Serif, 11);
    // An empty text stands for the letter's own transliteration in the case asked for, which is
    // why both the everyForm loop and table entries without a label can use this one path.
    const auto label = [&](const Letter& letter, bool upperCase, std::string_view text) {
        DrawText(painter, labelFont, cell(letter, upperCase, kLabelBaseline), Align::Centre,
                 text.empty() ? Latin(letter, upperCase) : Text(text));
    };
    if (chart.everyForm) {
        for (const Letter& letter : Alphabet()) {
            label(letter, true, {});
            label(letter, false, {});
        }
    }
    for (const Labelled& labelled : chart.upper)
        label(LetterNamed(labelled.letter), true, labelled.label);
    for (const Labelled& labelled : chart.lower)
        label(LetterNamed(labelled.letter), false, labelled.label);
}

// ---- The alphabet and pronunciation study chart.

// Draws a mark scaled down from its own picture, the middle of the area the
// marks share there landing on `centre`.
void paintMarkAt(QPainter& painter, const Mark& mark, QPointF centre, qreal scale)
{
    // A point in the mark's own picture coordinates, so it has to be scaled before it is
    // subtracted from the target. At scale 0.55 the origin moves by (18.15, 14.85) up and left of
    // `centre`.
    const QPointF markMiddle(33, 27);
    painter.save();
    // Translating before scaling keeps the shift in chart pixels; in the other order the shift
    // itself would be scaled. The save and restore around both keep later drawing unaffected.
    painter.translate(centre - markMiddle * scale);
    painter.scale(scale, scale);
    PaintMark(painter, mark.picture);
    painter.restore();
}

// Lists the letters in two columns of 14 lines above a horizontal rule and the marks in two
// columns of three below it. All text positions within a column are counted in character widths of
// the mono font.
void paintStudyChart(QPainter& painter, QSize size)
{
    const QFont mono = FontFor(painter, Face::Mono, 12);
    const qreal column = size.width() / 2.0;
    // In a fixed-width face one character's advance serves for all, so multiples of it line the
    // fields up like typewriter columns.
    const qreal advance = TextWidth(painter, mono, QStringLiteral("M"));
    constexpr int kLines = 14;
    constexpr qreal kFirstBaseline = 19;
    constexpr qreal kLinePitch = 14;
    // The last letter line has its baseline at 19 + 13 * 14 = 201, which leaves 11 pixels above
    // this rule. Changing the line count or pitch means moving it too.
    constexpr qreal kRuleRow = 212;

    for (const Letter& letter : Alphabet()) {
        const int order = OrderOf(letter);
        const qreal left = (order / kLines) * column + 14;
        const qreal baseline = kFirstBaseline + (order % kLines) * kLinePitch;
        // Right-aligned after three characters, so that the units of shorter and longer numbers
        // stand under each other.
        DrawText(painter, mono, {left + 3 * advance, baseline}, Align::Right, QString::number(letter.value));
        DrawGlyph(painter, FontFor(painter, CursiveFace(letter), 16), {left + 4 * advance + 10, baseline},
                  Lower(letter));
        DrawText(painter, mono, {left + 7 * advance, baseline}, Align::Left, Text(letter.name));
        DrawText(painter, mono, {left + 19 * advance, baseline}, Align::Left, Text(letter.guide));
    }
    painter.fillRect(QRectF(std::floor(column), 4, 1, kRuleRow - 8), Qt::black);
    painter.fillRect(QRectF(4, kRuleRow, size.width() - 8, 1), Qt::black);

    const auto marks = Marks();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Marks fill the left column first, three to a column. The fifth (i = 4) goes to the right
        // column with its top at 212 + 6 + 27 = 245.
        const qreal left = (i / 3) * column + 14;
        const qreal top = kRuleRow + 6 + (i % 3) * 27;
        paintMarkAt(painter, marks[i], {left + 14, top + 11}, 0.55);
        DrawText(painter, mono, {left + 38, top + 10}, Align::Left, Text(marks[i].name));
        DrawText(painter, mono, {left + 38, top + 23}, Align::Left, Text(marks[i].meaning));
    }
}

// ---- The phonetic classification charts.

struct PhoneticRow {
    std::string_view label;
    // The position in the array is the place of articulation, in the order of kPlaces.
    std::array<std::string_view, 3> cells; // a letter or a breathing, by name; empty for none
};

// Takes one grid row for the heading and one for each entry of `rows`, so adding an entry makes
// the chart taller.
struct PhoneticGroup {
    std::string_view heading;
    std::vector<PhoneticRow> rows;
};

const std::vector<PhoneticGroup>& phoneticGroups()
{
    static const std::vector<PhoneticGroup> groups{
        {"VOWELS OR VOCALICS",
         {{"OPEN", {"", "alpha", ""}},
          {"MEDIAL", {"epsilon", "", "omicron"}},
          {"MEDIAL", {"eta", "", "omega"}},
          {"CLOSE", {"iota", "", "upsilon"}}}},
        {"SEMI-VOWELS OR CONTINUANTS",
         {{"GLIDES", {"iota", "", "upsilon"}},
          {"LIQUIDS", {"rho", "", "lambda"}},
          {"NASALS", {"gamma", "nu", "mu"}},
          {"SPIRANTS", {"hard breather", "sigma", "bau/digamma"}},
          {"SPIRANTS", {"soft breather", "stigma", ""}}}},
        {"MUTES OR STOPS",
         {{"SIBILANTS", {"xi", "zeta", "psi"}},
          {"obsoletes", {"koppa", "san/sampi", ""}},
          {"ASPIRATES", {"chi", "theta", "phi"}},
          {"SONANTS", {"gamma", "delta", "beta"}},
          {"SURDS", {"kappa", "tau", "pi"}}}},
    };
    return groups;
}

constexpr std::array<std::string_view, 3> kPlaces{"PALATAL (UPWARD)", "DENTAL (OUTWARD)", "LABIAL (FORWARD)"};

// Which text stands beside each form; the grid and the forms are the same for both.
enum class CellText { Names, Guides };

// `origin` is the cell's left edge at the height of the text baseline, not its top corner.
void paintPhoneticCell(QPainter& painter, const QFont& font, std::string_view entry, QPointF origin,
                       CellText shown)
{
    if (entry.empty())
        return;
    const QPointF formCentre = origin + QPointF(12, 0);
    const QPointF textStart = origin + QPointF(26, 0);
    // Marks are tried first; a null result means the entry must be a letter, and only then is
    // LetterNamed asked.
    if (const Mark* mark = FindMark(entry)) {
        // Letters stand on the baseline, but a mark is placed by its middle, so it is raised 6
        // pixels to sit level with them.
        paintMarkAt(painter, *mark, formCentre - QPointF(0, 6), 0.42);
        DrawText(painter, font, textStart, Align::Left, Text(shown == CellText::Names ? mark->name : mark->meaning));
        return;
    }
    const Letter& letter = LetterNamed(entry);
    DrawGlyph(painter, FontFor(painter, CursiveFace(letter), 16), formCentre, Lower(letter));
    // The phonetic charts prefer a guide of their own and fall back to the one used in the study
    // chart.
    const std::string_view guide = letter.phoneticGuide.empty() ? letter.guide : letter.phoneticGuide;
    DrawText(painter, font, textStart, Align::Left, Text(shown == CellText::Names ? letter.name : guide));
}

void paintPhoneticChart(QPainter& painter, QSize size, CellText shown)
{
    const QFont text = FontFor(painter, Face::Mono, 11);
    const QFont heading = FontFor(painter, Face::Mono, 12);
    constexpr qreal kLabelWidth = 92;
    constexpr qreal kHeaderHeight = 22;
    constexpr qreal kRowHeight = 18;
    // The last pixel column, so that the one-pixel right border still falls inside the picture.
    const qreal right = size.width() - 1;
    const qreal columnWidth = (right - kLabelWidth) / 3;
    const auto line = [&](qreal x, qreal y, qreal width, qreal height) {
        painter.fillRect(QRectF(x, y, width, height), Qt::black);
    };
    // Each edge is computed from the start of the grid and then rounded, so the rules fall on
    // whole pixels and rounding errors do not add up across columns.
    const auto columnLeft = [&](int column) { return std::round(kLabelWidth + column * columnWidth); };

    // The column headings, each in a box of its own over its column.
    line(0, 0, size.width(), 1);
    for (int column = 0; column < 3; ++column)
        DrawText(painter, heading, {columnLeft(column) + columnWidth / 2, 15}, Align::Centre, Text(kPlaces[column]));
    // Only the outer edges: a group heading runs across all columns and must not be cut by the
    // column rules that `verticals` adds.
    const auto border = [&](qreal top, qreal height) {
        line(0, top, 1, height);
        line(right, top, 1, height);
    };
    const auto verticals = [&](qreal top, qreal height) {
        border(top, height);
        for (int column = 0; column < 3; ++column)
            line(columnLeft(column), top, 1, height);
    };
    verticals(0, kHeaderHeight);

    // The top of the next row to paint; each heading and each row moves it down by kRowHeight.
    qreal y = kHeaderHeight;
    for (const PhoneticGroup& group : phoneticGroups()) {
        // A heading across the whole grid, ruled off from its rows.
        line(0, y, size.width(), 1);
        border(y, kRowHeight);
        DrawText(painter, heading, {6, y + 14}, Align::Left, Text(group.heading));
        y += kRowHeight;
        line(0, y - 1, size.width(), 2);
        for (const PhoneticRow& row : group.rows) {
            verticals(y, kRowHeight);
            const qreal baseline = y + 13;
            DrawText(painter, text, {6, baseline}, Align::Left, Text(row.label));
            for (int column = 0; column < 3; ++column)
                paintPhoneticCell(painter, text, row.cells[column], {columnLeft(column), baseline}, shown);
            // Advances first, so the closing line lies on the top pixel row of whatever follows. A
            // following group draws its own top line on the same pixels.
            y += kRowHeight;
            line(0, y, size.width(), 1);
        }
    }
    // Here `y` is the pixel row of the last line drawn. With 3 headings and 14 rows it is 22 + 17
    // * 18 = 328, so the picture must be at least 329 pixels high.
    if (y >= size.height())
        throw tk::Error(tk::ErrorCode::Internal, "the phonetic chart overruns its picture");
}

} // namespace

std::vector<Drawing> ChartDrawings()
{
    std::vector<Drawing> drawings;
    // The captured reference leads to the static table's element, not to the loop variable, and so
    // stays valid after this function returns.
    for (const CharacterChart& chart : characterCharts())
        drawings.push_back({std::to_string(chart.number), [&chart](QPainter& painter, QSize size) {
                                paintCharacterChart(painter, size, chart);
                            }});
    drawings.push_back({"160", paintStudyChart});
    drawings.push_back({"201", [](QPainter& painter, QSize size) { paintPhoneticChart(painter, size, CellText::Names); }});
    drawings.push_back({"202", [](QPainter& painter, QSize size) { paintPhoneticChart(painter, size, CellText::Guides); }});
    return drawings;
}
