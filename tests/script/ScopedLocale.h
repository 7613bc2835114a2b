#pragma once

#include <locale>
#include <string>

// The C library's and the C++ global locale set to `name` for the life of
// the object, as a user's environment would set them; the previous ones come
// back at its end. A locale the system lacks throws, so that a test meant
// for it fails instead of passing under another.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string savedC_;
    std::locale savedCpp_;
};

// The locales the number and clock tests run under: the plain one and one
// that writes a decimal comma and day-first dates.
inline constexpr const char* kTestLocales[] = {"C", "de_DE.UTF-8"};
