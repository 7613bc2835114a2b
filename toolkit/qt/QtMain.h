#pragma once

// The program's way onto Qt, for a main() that includes no Qt itself.

#include <functional>

namespace tk::qt {

// Makes the Qt application and the backend, then runs `program` and returns
// its exit status.
int RunOnQt(int argc, char** argv, const std::function<int()>& program);

} // namespace tk::qt
