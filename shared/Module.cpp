/*
 * Defines the shared variables with their start values; ResetModule assigns the same values again,
 * so a variable added here needs a line there too.
 */
#include "shared/Module.h"

PageResult g_Result = 0;
std::string g_UserName;
std::string g_DataText;
// 0 lies before the first position: NextField throws InvalidArgument until ReadDataFile has set
// this to 1.
std::int16_t g_ParsePos = 0;
std::int16_t g_RandomOrder = 0;
float g_EnglishScore = 0;
float g_GuideScore = 0;
std::int16_t g_PossibleScore = 0;
std::int16_t g_Attempt = 0;
std::int16_t g_CardIndex = 0;
bool g_EnglishScored = false;
std::int16_t g_ChrIndex = 0;

LetterTableType LetterTable;
std::array<std::string, 32> MannerNames;
std::array<std::string, 35> PlacementNames;
std::array<std::string, 47> KindNames;

void ResetModule()
{
    g_Result = 0;
    g_UserName.clear();
    g_DataText.clear();
    g_ParsePos = 0;
    g_RandomOrder = 0;
    g_EnglishScore = 0;
    g_GuideScore = 0;
    g_PossibleScore = 0;
    g_Attempt = 0;
    g_CardIndex = 0;
    g_EnglishScored = false;
    g_ChrIndex = 0;
    LetterTable = {};
    MannerNames = {};
    PlacementNames = {};
    KindNames = {};
}
