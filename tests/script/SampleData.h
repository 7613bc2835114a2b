#pragma once

// The sample data folder's data.txt read into the letter table, the current
// directory left as it was.
void ParseSampleLetterTable();
