#pragma once

namespace tk {

// The program's one sequence of random numbers, from 0 up to but not
// including 1. It is never seeded, so every run draws the same sequence.
float Rnd();

// Back to the start of the sequence, for tests.
void ResetRnd();

} // namespace tk
