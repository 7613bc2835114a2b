#pragma once

#include <string>
#include <string_view>

// Rewrites `text` in place, all letters in lower case but the first
// character, which goes to upper case, and returns a copy of the result.
// An empty text stays empty. Texts are Latin-1 bytes.
std::string Capitalize(std::string& text);

// The text with every Latin-1 letter in upper case, for comparing names
// without regard to case.
std::string UpperCase(std::string_view text);
