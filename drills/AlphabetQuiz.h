#pragma once

// The alphabet quiz: the letter cards with the English name and the guide
// word left for the learner to type, scored a point for each right answer
// less half a point for each wrong try, and the score report at the end.

#include "shared/Module.h"

#include <cstdint>
#include <string>

// Fills a fresh letter card as a quiz card for `row`, shows it modally and
// returns the result the card left in g_Result.
PageResult ShowQuizCard(const std::string& caption, const std::int16_t& row);

// One whole quiz, from row 0 until a card leaves Quit; then the score report
// when at least one card was counted.
void RunAlphabetQuiz();
