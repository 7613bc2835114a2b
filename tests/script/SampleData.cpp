/*
 * ParseLetterTable takes no path, so the current directory is switched to the sample folder around
 * it.
 */
#include "script/SampleData.h"

#include "shared/LetterTable.h"

#include <filesystem>

void ParseSampleLetterTable()
{
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(MORVALLO_SAMPLE_DATA);
    ParseLetterTable();
    std::filesystem::current_path(saved);
}
