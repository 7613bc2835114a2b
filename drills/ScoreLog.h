#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The score log: one record per saved quiz, appended to a single-byte text
// file in the data folder.

inline constexpr const char* kScoreLogName = "ascores.txt";

// The percent of a score, in single precision: the quotient and the product
// are each rounded to single precision before the product is rounded down,
// so 26.5 of 50 gives 52.
float ScorePercent(float score, std::int16_t possibleScore);

// One record of the log, from the report's three texts as shown and the
// date and time texts; it ends with CR, CR, LF.
std::string ScoreLine(std::string_view userName, std::string_view scoreText, std::string_view possibleText,
                      std::string_view percentText, std::string_view date, std::string_view time);
