/*
 * Swaps both global locales on construction and puts them back on destruction.
 */
#include "script/ScopedLocale.h"

#include <clocale>
#include <stdexcept>

// The name is copied, as later setlocale calls may overwrite it; savedCpp_ default-constructs to
// the current global locale.
ScopedLocale::ScopedLocale(const char* name) : savedC_(std::setlocale(LC_ALL, nullptr))
{
    if (!std::setlocale(LC_ALL, name))
        throw std::runtime_error(std::string("the locale ") + name +
                                 " is missing on this system: generate it (scripts/setup.sh does)");
    std::locale::global(std::locale(name));
}

ScopedLocale::~ScopedLocale()
{
    // Setting a named C++ locale also sets the C one, so the C locale is restored last.
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
}
