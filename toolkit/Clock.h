#pragma once

#include <string>

namespace tk {

// The current date and time, in the system's short formats.
std::string CurrentDate();
std::string CurrentTime();

} // namespace tk
