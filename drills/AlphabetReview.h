#pragma once

// The alphabet review: the letter cards of the 28 letters, read-only, in
// sequential or random order; and the choice of the next card's row, which
// the alphabet quiz shares.

#include "shared/Module.h"

#include <cstdint>
#include <string>

// Rows 0 to 27 of the letter table are the letters of the cards.
inline constexpr std::int16_t kAlphabetRows = 28;

// BackMode: how a review card's Back button is enabled (a lesson page's Back
// flag is another thing).
inline constexpr std::int16_t kBackModeDisabled = 0;
inline constexpr std::int16_t kBackModeEnabled = 1;
inline constexpr std::int16_t kBackModeUnlessFirstRow = 2;

// Fills a fresh letter card with `row`, read-only, shows it modally and
// returns the result its buttons left in g_Result. Capitalises the row's
// English cell in the letter table.
PageResult ShowReviewCard(const std::string& caption, std::int16_t row, std::int16_t backMode);

// Steps through the cards from row 0 until one leaves Quit.
void RunAlphabetReview();

// The row after a card of `row` that was left with Next: with Random chosen,
// a random row other than `row`; else the next row, after the last row 0.
std::int16_t NextCardRow(std::int16_t row);
