#include "toolkit/Files.h"

#include "toolkit/Error.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {
namespace {

// Trailing blanks of a file name don't count when the file is opened.
std::string openName(const std::string& name)
{
    const auto end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

std::ifstream openForReading(const std::string& name)
{
    std::ifstream in(openName(name), std::ios::binary);
    if (!in || std::filesystem::is_directory(openName(name)))
        throw Error(ErrorCode::FileNotFound, name);
    return in;
}

// The whole file, opened once: its length is taken and must fit `Count`, as
// the count the file is read with, before a byte is read.
template <class Count>
std::string readWithCount(const std::string& name)
{
    auto in = openForReading(name);
    in.seekg(0, std::ios::end);
    const std::int64_t length = in.tellg();
    if (length < 0) // a file that cannot be measured cannot be read
        throw Error(ErrorCode::FileNotFound, name);
    if (length > std::numeric_limits<Count>::max())
        throw Error(ErrorCode::Overflow, name);
    in.seekg(0);
    std::string text(static_cast<std::size_t>(length), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// Puts the log back as it was before a failed append: a file the append
// created goes, an older one is cut back to its old length.
void undoAppend(const std::string& path, bool created, off_t oldLength)
{
    std::error_code ignored; // the append's own failure is the one reported
    if (created)
        std::filesystem::remove(path, ignored);
    else
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(oldLength), ignored);
}

std::string reason(int error)
{
    return std::generic_category().message(error);
}

} // namespace

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(openName(name), ec);
}

std::string ReadWholeFile16(const std::string& name)
{
    return readWithCount<std::int16_t>(name);
}

std::string ReadWholeFile(const std::string& name)
{
    return readWithCount<std::int32_t>(name);
}

// The whole text goes in one write, so a record is never split by another
// writer; anything short of all of it written and on the disk is undone and
// fails, so a failure is never taken for success.
void AppendToFile(const std::string& name, const std::string& text)
{
    const std::string path = openName(name);
    bool created = true;
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) {
        const int error = errno;
        const bool noPath = error == ENOENT || error == ENOTDIR;
        throw Error(noPath ? ErrorCode::PathNotFound : ErrorCode::DeviceUnavailable, name + ": " + reason(error));
    }

    struct stat before {};
    int error = 0;
    bool wrote = false;
    if (::fstat(fd, &before) != 0) {
        error = errno;
    } else {
        wrote = true;
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0)
            error = errno;
        else if (static_cast<std::size_t>(written) != text.size())
            error = ENOSPC;
        // A device that cannot be synchronised has nothing to lose.
        else if (::fsync(fd) != 0 && errno != EINVAL)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        if (created || wrote)
            undoAppend(path, created, before.st_size);
        throw Error(ErrorCode::DeviceUnavailable, name + ": " + reason(error));
    }
}

void DeleteFile(const std::string& name)
{
    std::error_code ec;
    if (!std::filesystem::remove(openName(name), ec))
        throw Error(ErrorCode::FileNotFound, name);
}

void ChangeDrive(const std::string&) {}

void ChangeDirectory(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    if (ec)
        throw Error(ErrorCode::PathNotFound, folder);
}

std::string CurrentDirectory()
{
    return std::filesystem::current_path().string();
}

} // namespace tk
