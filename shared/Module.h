#pragma once

// The code module: the program's shared variables and tables. Windows keep
// nothing after they are unloaded; whatever must outlast one lives here.

#include <array>
#include <cstdint>
#include <string>

// The navigation code a page or card window leaves behind.
using PageResult = std::int16_t;
inline constexpr PageResult kResultQuit = 0;
inline constexpr PageResult kResultBack = 1;
inline constexpr PageResult kResultNext = 2;

inline constexpr int kLetterRows = 34;

// Eight parallel tables of 34 cells, all indexed by the letter row.
struct LetterTableType {
    std::array<std::string, kLetterRows> English;
    std::array<std::string, kLetterRows> Guide;
    std::array<std::string, kLetterRows> Value;
    std::array<std::int16_t, kLetterRows> Manner{};
    std::array<std::int16_t, kLetterRows> Placement{};
    std::array<std::int16_t, kLetterRows> Kind{};
    std::array<std::int16_t, kLetterRows> Upper{};
    std::array<std::int16_t, kLetterRows> Lower{};
};

extern PageResult g_Result;
extern std::string g_UserName;
extern std::string g_DataText;
extern std::int16_t g_ParsePos;
// The letter row the phonetics review shows, 0 to 33 once its window has loaded.
extern std::int16_t g_ChrIndex;

// The letter cards' Order choice, as the card unloaded last left it:
// -1 Random, 0 Sequential. It lasts for the whole run.
extern std::int16_t g_RandomOrder;

// The alphabet quiz: the two scores of the card on screen, the possible score
// so far, which wrong-try message comes next (1: the plain retry), the row
// the answers are checked against, and whether this question's English name
// has been scored: a card shown again for the row checks the name as usual
// but gives a right one no second point.
extern float g_EnglishScore;
extern float g_GuideScore;
extern std::int16_t g_PossibleScore;
extern std::int16_t g_Attempt;
extern std::int16_t g_CardIndex;
extern bool g_EnglishScored;

extern LetterTableType LetterTable;
extern std::array<std::string, 32> MannerNames;    // codes 0 to 31
extern std::array<std::string, 35> PlacementNames; // codes 0 to 34
extern std::array<std::string, 47> KindNames;      // codes 0 to 46

// Puts every shared variable back to its state at program start.
void ResetModule();
