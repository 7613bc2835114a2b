#pragma once

#include <cstdint>
#include <string>

// Text files and folders, relative to the current directory. Texts are
// single-byte: a file's bytes are its characters, unchanged. Names are the
// program's Latin-1 text, which the file system gets in the locale's
// character set (as they are, where that set cannot hold them); errors name
// them as the program wrote them.
namespace tk {

bool FileExists(const std::string& name);
// The whole file, its length passing through a signed 16-bit count:
// Overflow for a file of 32,768 bytes or more.
std::string ReadWholeFile16(const std::string& name);
// The whole file, its length passing through a signed 32-bit count.
std::string ReadWholeFile(const std::string& name);
// Appends and deletes wait for the file's exclusive lock, which another copy
// of the program saving or deleting holds meanwhile.
void AppendToFile(const std::string& name, const std::string& text);
void DeleteFile(const std::string& name);

// This platform has no drive letters: the drive change accepts any text.
void ChangeDrive(const std::string& drive);
// PathNotFound when the folder cannot be made current.
void ChangeDirectory(const std::string& folder);
std::string CurrentDirectory();

// For the tests of the lock: the call that takes it, flock(2) until another
// (one that fails as a file system without locks does, say) takes its place.
void SetLockCall(int (*lock)(int fd, int operation));
// For the tests of the lock: a call made between an append's failed write
// and its undo; nullptr for none, as in the program.
void SetBeforeUndo(void (*call)());

} // namespace tk
