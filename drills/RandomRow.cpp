#include "drills/RandomRow.h"

#include "toolkit/Random.h"

// Single precision throughout: the largest draw below 1 still gives the last row.
std::int16_t RowOfDraw(float r, std::int16_t rows)
{
    return static_cast<std::int16_t>(static_cast<float>(rows) * r);
}

std::int16_t OtherRandomRow(std::int16_t row, std::int16_t rows)
{
    std::int16_t drawn = row;
    while (drawn == row)
        drawn = RowOfDraw(tk::Rnd(), rows);
    return drawn;
}
