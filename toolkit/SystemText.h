#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text between the program and the system. The program's texts are Latin-1;
// the system writes its own (error reasons, dates, file names) in the
// character set of a locale. Every such text crosses here, both ways.
namespace tk {

// The character set of the C library's character type: what its error
// reasons are written in and what file names are read in.
std::string LocaleCharset();

// The system's text, written in `charset`, as Latin-1: a character Latin-1
// holds stays as it is, a typographic mark it lacks takes its close form
// (curly and low quotes become plain ones, dashes a hyphen). nullopt when
// any other character is in it, or a byte `charset` cannot decode.
std::optional<std::string> SystemToLatin1(std::string_view text, const std::string& charset);

// The program's Latin-1 text in `charset`; nullopt when `charset` lacks one
// of its characters.
std::optional<std::string> Latin1ToSystem(std::string_view text, const std::string& charset);

// The system's reason for the error number, in Latin-1: the locale's words
// where Latin-1 can write them, otherwise the C library's English ones.
std::string ErrorReason(int error);

} // namespace tk
