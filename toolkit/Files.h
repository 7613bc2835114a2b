#pragma once

#include <cstdint>
#include <string>

// Text files and folders, relative to the current directory. Texts are
// single-byte: a file's bytes are its characters, unchanged.
namespace tk {

bool FileExists(const std::string& name);
// The whole file, its length passing through a signed 16-bit count:
// Overflow for a file of 32,768 bytes or more.
std::string ReadWholeFile16(const std::string& name);
// The whole file, its length passing through a signed 32-bit count.
std::string ReadWholeFile(const std::string& name);
void AppendToFile(const std::string& name, const std::string& text);
void DeleteFile(const std::string& name);

// This platform has no drive letters: the drive change accepts any text.
void ChangeDrive(const std::string& drive);
// PathNotFound when the folder cannot be made current.
void ChangeDirectory(const std::string& folder);
std::string CurrentDirectory();

} // namespace tk
