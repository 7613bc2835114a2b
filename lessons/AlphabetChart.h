#pragma once

// The alphabet and pronunciation study chart with its lesson text, read
// whole whatever its length; run from Lesson > Alphabet > Chart. It leaves
// g_Result alone.
void ShowAlphabetChart();
