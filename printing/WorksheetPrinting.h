#pragma once

#include <cstdint>
#include <string_view>

// The number of worksheet copies a text asks for: its leading number by the
// program's number rule, 1 when that is not 1 to 99.
std::int16_t WorksheetCopies(std::string_view text);

// Prints the writing worksheet on the default printer, landscape and centred
// across the printable width, one page a copy, all in one job.
void PrintWorksheet(std::string_view copiesText);
