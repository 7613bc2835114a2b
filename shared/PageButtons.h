#pragma once

// What the Next, Back and Quit buttons of the page and card windows do.

#include "shared/Module.h"

namespace tk {
class Form;
}

// A page button: its result into g_Result, then its window unloaded.
void LeavePage(tk::Form& page, PageResult result);
