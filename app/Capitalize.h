#pragma once

#include <string>

// Rewrites `text` in place, all letters in lower case but the first
// character, which goes to upper case, and returns a copy of the result.
// An empty text stays empty. Texts are Latin-1 bytes.
std::string Capitalize(std::string& text);
