/*
 * Tells a card's row from its two pictures, and works out the rows a random run will show.
 */
#include "script/LetterCards.h"

#include "shared/Module.h"
#include "drills/AlphabetReview.h"
#include "toolkit/Picture.h"
#include "toolkit/Random.h"

std::int16_t RowOf(const frm_REVIEW& card)
{
    for (std::int16_t row = 0; row < kAlphabetRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (card.pic_UPPER.picture() == tk::NumberedPicture(LetterTable.Upper[r]) &&
            card.pic_LOWER.picture() == tk::NumberedPicture(LetterTable.Lower[r]))
            return row;
    }
    return -1;
}

std::vector<std::int16_t> RandomRowsAfter(std::int16_t row, std::size_t count)
{
    tk::ResetRnd();
    std::vector<std::int16_t> rows;
    // After row 3, draws of 3, 7, 7, 3 keep 7 and 3: `row` moves on with each kept draw, so only a
    // repeat in succession is dropped.
    while (rows.size() < count) {
        const auto drawn = static_cast<std::int16_t>(28.0f * tk::Rnd());
        if (drawn != row)
            rows.push_back(row = drawn);
    }
    tk::ResetRnd();
    return rows;
}
