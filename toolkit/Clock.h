#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace tk {

// The current date and time in the system's short formats, as Latin-1 text;
// where a short form holds a character Latin-1 lacks, the numeric form
// YYYY-MM-DD or HH:MM:SS instead.
std::string CurrentDate();
std::string CurrentTime();

// From now on the clock stands still at `at` (local time), so that a test can
// compare what it writes byte for byte; nullopt lets the real clock run again.
void FixClock(std::optional<std::time_t> at);

} // namespace tk
