#include "toolkit/Files.h"

#include "toolkit/Error.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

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

} // namespace

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(openName(name), ec);
}

std::int64_t FileLength(const std::string& name)
{
    auto in = openForReading(name);
    in.seekg(0, std::ios::end);
    return static_cast<std::int64_t>(in.tellg());
}

std::string ReadFile(const std::string& name, std::int64_t count)
{
    auto in = openForReading(name);
    std::string text(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

namespace {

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

} // namespace

std::string ReadWholeFile16(const std::string& name)
{
    return readWithCount<std::int16_t>(name);
}

std::string ReadWholeFile(const std::string& name)
{
    return readWithCount<std::int32_t>(name);
}

void AppendToFile(const std::string& name, const std::string& text)
{
    std::ofstream out(openName(name), std::ios::binary | std::ios::app);
    if (!out)
        throw Error(ErrorCode::PathNotFound, name);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
        throw Error(ErrorCode::DeviceUnavailable, name);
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
