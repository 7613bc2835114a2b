#pragma once

#include "drills/frm_REVIEW.h"
#include "script/SampleRun.h"

#include <cstdint>
#include <functional>

// The row a card shows, told by its two pictures; -1 for none.
std::int16_t RowOf(const frm_REVIEW& card);

// The letter cards of the alphabet review and quiz, over the sample table.
class LetterCardTest : public SampleRunTest {
protected:
    // The next card, played by `act`.
    void card(std::function<void(frm_REVIEW&)> act) { script->window<frm_REVIEW>(std::move(act)); }
};
