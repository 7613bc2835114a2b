/*
 * Works out a quiz percent and builds one text record of the log, padding its fields to columns 14
 * characters wide.
 */
#include "drills/ScoreLog.h"

#include <cmath>

namespace {

constexpr std::size_t kZoneWidth = 14;

// Blanks up to the next print zone: 1 to 14, never none.
void NextZone(std::string& line)
{
    // "Name: " and an eight-letter name fill 14 characters, so a whole zone of 14 blanks follows;
    // a line of 20 characters gets 8.
    line.append(kZoneWidth - line.size() % kZoneWidth, ' ');
}

} // namespace

float ScorePercent(float score, std::int16_t possibleScore)
{
    // The possible score must not be 0, since it divides here.
    const float quotient = score / static_cast<float>(possibleScore);
    const float product = quotient * 100.0f;
    return std::floor(product);
}

std::string ScoreLine(std::string_view userName, std::string_view scoreText, std::string_view possibleText,
                      std::string_view percentText, std::string_view date, std::string_view time)
{
    std::string line = "Name: ";
    line += userName;
    NextZone(line);
    line += " Score:";
    line += scoreText;
    line += " out of";
    line += possibleText;
    NextZone(line);
    line += "Correct:";
    line += percentText;
    line += "%";
    NextZone(line);
    line += date;
    NextZone(line);
    line += time;
    line += "\r\r\n";
    return line;
}
