#pragma once

// The random order of the letter drills: the alphabet cards step through
// rows 0 to 27, the phonetics review through all 34 rows, both drawing from
// the program's one sequence of random numbers.

#include <cstdint>

// The row of `rows` that a draw r (0 <= r < 1) of the random numbers stands for.
std::int16_t RowOfDraw(float r, std::int16_t rows);

// A random row of `rows` other than `row`: a draw of `row` is thrown away.
std::int16_t OtherRandomRow(std::int16_t row, std::int16_t rows);
