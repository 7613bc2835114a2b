#include "lessons/Introduction.h"

#include "lessons/LessonPages.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

enum class Window { Text, CharSet };

struct IntroPage {
    std::string_view file; // empty: the page's cell of Intro7Files
    int cell;              // that cell, -1 for a page with a file of its own
    Window window;
    std::int16_t picture;  // 0 on a text page
    std::int16_t back;
    std::string_view caption;
    bool clearsResult;     // g_Result set to 0 first, so the close box quits
};

constexpr std::string_view kFirstCaption = "An Introduction to the Greek Language (1 of 5)";
constexpr std::string_view kCaption = "An Introduction to the Greek Language";

const IntroPage IntroPages[] = {
    // file        cell window           picture back           caption        cleared
    {"intro1.txt", -1, Window::Text,    0,   kBackDisabled, kFirstCaption, false},
    {"intro2.txt", -1, Window::CharSet, 157, kBackEnabled,  kCaption,      true},
    {"intro3.txt", -1, Window::CharSet, 158, kBackEnabled,  kCaption,      true},
    {"intro4.txt", -1, Window::CharSet, 155, kBackEnabled,  kCaption,      true},
    {"intro5.txt", -1, Window::CharSet, 156, kBackEnabled,  kCaption,      true},
    {"intro6.txt", -1, Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           0,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           1,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           2,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           3,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           4,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           5,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           6,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"",           7,  Window::CharSet, 154, kBackEnabled,  kCaption,      true},
    {"intro8.txt", -1, Window::Text,    0,   kBackEnabled,  kCaption,      false},
};

constexpr int kEnd = 0;

// Where each page leads, by the result it leaves: Quit, Back, anything else.
// Page 1's Back is disabled, so a 1 there comes from its close box.
struct Turn {
    int onQuit, onBack, onOther;
};

const Turn kNavigation[] = {
    // page  0     1   other
    /*  1 */ {kEnd, 2,  2},
    /*  2 */ {kEnd, 1,  3},
    /*  3 */ {kEnd, 2,  4},
    /*  4 */ {kEnd, 3,  5},
    /*  5 */ {kEnd, 4,  6},
    /*  6 */ {kEnd, 5,  7},
    /*  7 */ {kEnd, 6,  8},
    /*  8 */ {kEnd, 7,  9},
    /*  9 */ {kEnd, 8,  10},
    /* 10 */ {kEnd, 9,  11},
    /* 11 */ {kEnd, 10, 12},
    /* 12 */ {kEnd, 11, 13},
    /* 13 */ {kEnd, 12, 14},
    /* 14 */ {kEnd, 13, 15},
    /* 15 */ {kEnd, 14, kEnd},
};

static_assert(std::size(IntroPages) == std::size(kNavigation));

// The names of pages 7 to 14 are held in cells of a fixed 50 characters,
// left-justified and filled up with blanks, and passed on whole.
constexpr std::size_t kCellLength = 50;
using Intro7Table = std::array<std::string, 8>;

Intro7Table FillIntro7Files()
{
    constexpr std::string_view kNames[] = {"intro7A.txt", "intro7B.txt", "intro7C.txt", "intro7D.txt",
                                            "intro7E.txt", "intro7F.txt", "intro7G.txt", "intro7H.txt"};
    Intro7Table cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = std::string(kNames[i].substr(0, kCellLength));
        cells[i].resize(kCellLength, ' ');
    }
    return cells;
}

PageResult ShowIntroPage(const IntroPage& page, const Intro7Table& intro7Files)
{
    const std::string caption(page.caption);
    const std::string file = page.cell < 0 ? std::string(page.file) : intro7Files[page.cell];
    if (page.window == Window::Text)
        return ShowLessonPage(caption, file, page.back);
    return ShowCharSetPage(caption, file, page.picture, page.back);
}

int NextPage(int page, PageResult result)
{
    const Turn& turn = kNavigation[page - 1];
    switch (result) {
    case kResultQuit: return turn.onQuit;
    case kResultBack: return turn.onBack;
    default: return turn.onOther;
    }
}

} // namespace

void RunIntroduction()
{
    const Intro7Table Intro7Files = FillIntro7Files();
    for (int page = 1; page != kEnd;) {
        const IntroPage& shown = IntroPages[page - 1];
        if (shown.clearsResult)
            g_Result = kResultQuit;
        g_Result = ShowIntroPage(shown, Intro7Files);
        page = NextPage(page, g_Result);
    }
}
