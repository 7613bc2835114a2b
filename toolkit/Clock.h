#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace tk {

// The current date and time, in the system's short formats.
std::string CurrentDate();
std::string CurrentTime();

// From now on the clock stands still at `at` (local time), so that a test can
// compare what it writes byte for byte; nullopt lets the real clock run again.
void FixClock(std::optional<std::time_t> at);

} // namespace tk
