#pragma once

// The reader of data.txt: the LetterTable's 34 rows of eight fields and the
// three code-name tables. No window is needed; data.txt is read from the
// current directory.

#include <cstdint>
#include <string>
#include <string_view>

// Reads data.txt whole into g_DataText and starts the parse at position 1.
// Overflow when the file is 32,768 bytes or longer: its length must fit a
// signed 16-bit count.
void ReadDataFile();

// The next field of g_DataText, trimmed of spaces; moves g_ParsePos past the
// field and its end mark (a comma, or a carriage return and the character
// after it). InvalidArgument when no carriage return is left at or after the
// position; Overflow when the position would pass 32,767.
std::string NextField();

// Fills the 34 letter rows from g_DataText, field by field in file order.
void ReadLetterRows();

// ReadDataFile, the 34 rows, then the three code-name tables.
void ParseLetterTable();
