#pragma once

#include "script/Script.h"

#include <string>

// Script steps that many start-up scenarios share.

// The log-on dialog: the name typed, then Enter.
void LogOn(Script& script, std::string name);

// A turn of the main loop that chooses File > Exit, noting the title first.
void ExitFromMenu(Script& script, std::string* title = nullptr);
