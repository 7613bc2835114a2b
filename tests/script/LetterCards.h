#pragma once

#include "drills/frm_REVIEW.h"
#include "script/SampleRun.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The row a card shows, told by its two pictures; -1 for none.
std::int16_t RowOf(const frm_REVIEW& card);

// The `count` rows that Random order shows after `row` in a fresh run,
// worked out apart from the program: each draw from the start of the random
// numbers is 28 times r rounded down, and a draw of the row just shown is
// thrown away. Leaves the random numbers at their start.
std::vector<std::int16_t> RandomRowsAfter(std::int16_t row, std::size_t count);

// The letter cards of the alphabet review and quiz, over the sample table.
class LetterCardTest : public SampleRunTest {
protected:
    // The next card, played by `act`.
    void card(std::function<void(frm_REVIEW&)> act) { script->window<frm_REVIEW>(std::move(act)); }
};
