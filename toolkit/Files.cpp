#include "toolkit/Files.h"

#include "toolkit/Error.h"
#include "toolkit/SystemText.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {
namespace {

int (*g_lockCall)(int, int) = ::flock;
void (*g_beforeUndo)() = nullptr;

// A name of the program's as the file system's: in the locale's character
// set, or as its bytes where that set cannot hold it (the C locale's ASCII).
std::string systemName(const std::string& name)
{
    return Latin1ToSystem(name, LocaleCharset()).value_or(name);
}

// Trailing blanks of a file name don't count when the file is opened.
std::string openName(const std::string& name)
{
    const auto end = name.find_last_not_of(' ');
    return systemName(end == std::string::npos ? std::string() : name.substr(0, end + 1));
}

// A failed file call, naming the file and the system's reason: a path that
// leads nowhere is not found, anything else is the device refusing.
Error systemError(const std::string& name, int error)
{
    const bool noPath = error == ENOENT || error == ENOTDIR;
    return Error(noPath ? ErrorCode::PathNotFound : ErrorCode::DeviceUnavailable, name + ": " + ErrorReason(error));
}

// A failed open of an existing file, or delete: a file that is not there is
// not found; any other failure names the system's reason.
Error missingOrSystemError(const std::string& name, int error)
{
    return error == ENOENT ? Error(ErrorCode::FileNotFound, name) : systemError(name, error);
}

// A descriptor closed when it goes, unless it was closed before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    // 0, or the reason the close failed.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The whole file, opened once: its length is taken and must fit `Count`, as
// the count the file is read with, before a byte is read.
template <class Count>
std::string readWithCount(const std::string& name)
{
    const Descriptor file(::open(openName(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw missingOrSystemError(name, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw systemError(name, errno);
    if (S_ISDIR(status.st_mode)) // a folder opens, but holds no text
        throw systemError(name, EISDIR);
    if (status.st_size > std::numeric_limits<Count>::max())
        throw Error(ErrorCode::Overflow, name);

    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(file.get(), text.data() + length, text.size() - length);
        if (got < 0 && errno != EINTR)
            throw systemError(name, errno);
        if (got == 0) // the file got shorter since it was measured
            break;
        if (got > 0)
            length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
}

// A log open for appending under the lock that every append and delete
// takes, so that neither comes between this append's measure and its undo.
struct LockedLog {
    Descriptor file;
    bool created;  // by this append
    off_t length;  // when the lock was taken
};

// Waits for the file's exclusive lock: 0 once it is held, or the reason it
// cannot be. A file system without locks (NFS without its lock daemon) is
// used unlocked rather than not at all.
int lockExclusive(int fd)
{
    while (g_lockCall(fd, LOCK_EX) != 0) {
        if (errno == ENOLCK || errno == EOPNOTSUPP)
            return 0;
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Whether `path` names the file whose status is `open`. Another copy may
// have removed that file and made a new one of the name, which this one has
// not locked and must neither write to nor remove.
bool names(const std::string& path, const struct stat& open)
{
    struct stat named {};
    return ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Whether `path` still names the file open as `fd`.
bool stillNamed(int fd, const std::string& path)
{
    struct stat open {};
    return ::fstat(fd, &open) == 0 && names(path, open);
}

// Removes the log this append created, and nothing in its place. The
// append's own failure is the one reported; the removal's is not.
void removeCreated(int fd, const std::string& path)
{
    if (stillNamed(fd, path))
        ::unlink(path.c_str());
}

// A link to a missing file: the exclusive create finds it, the plain open
// does not get through it.
bool isLink(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Opens the log, creating a missing one, and locks it. A log that another
// copy's undo or delete removed, between the two opens or while this one
// waited for the lock, is opened again by its name, so that the record goes
// into the log and not after it.
LockedLog openLocked(const std::string& name, const std::string& path)
{
    for (;;) {
        LockedLog log{Descriptor(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666)),
                      true, 0};
        if (log.file.get() < 0 && errno == EEXIST)
            log = {Descriptor(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)), false, 0};
        if (log.file.get() < 0) {
            const int error = errno;
            if (!log.created && error == ENOENT && !isLink(path)) // gone between the opens
                continue;
            throw systemError(name, error);
        }

        struct stat status {};
        int error = lockExclusive(log.file.get());
        if (error == 0 && ::fstat(log.file.get(), &status) != 0)
            error = errno;
        if (error != 0) {
            if (log.created) // nothing was written to it
                removeCreated(log.file.get(), path);
            throw systemError(name, error);
        }
        if (names(path, status)) {
            log.length = status.st_size;
            return log;
        }
    }
}

// The whole text in one write, then on the disk: 0, or the reason it is not.
int writeThrough(int fd, const std::string& text)
{
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0)
        return errno;
    if (static_cast<std::size_t>(written) != text.size())
        return ENOSPC;
    // A device that cannot be synchronised has nothing to lose.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

// Closes the log for the system's last word on the write, while a duplicate
// takes the descriptor's place and keeps the lock for an undo.
int closeKeepingTheLock(Descriptor& file)
{
    Descriptor kept(::dup(file.get()));
    if (kept.get() < 0)
        return errno;
    const int error = file.close();
    file = std::move(kept);
    return error;
}

// Puts the log back as it was before a failed append, through its own
// descriptor and under its lock, so that only this append's bytes go: cut
// back to its old length, and removed if this append created it.
void undoAppend(const LockedLog& log, const std::string& path)
{
    // The append's own failure is the one reported; the undo's is not.
    [[maybe_unused]] const int cut = ::ftruncate(log.file.get(), log.length);
    if (log.created && log.length == 0)
        removeCreated(log.file.get(), path);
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
    LockedLog log = openLocked(name, path);
    int error = writeThrough(log.file.get(), text);
    if (error == 0)
        error = closeKeepingTheLock(log.file);
    if (error != 0) {
        if (g_beforeUndo)
            g_beforeUndo();
        undoAppend(log, path);
        throw systemError(name, error);
    }
}

// A file only: a folder of the name is refused, never removed. The delete
// takes the lock an append takes, so that a save in progress is not lost
// with the log, and removes the name only while it names the file locked: a
// new log another copy made in its place meanwhile is locked in its turn.
void DeleteFile(const std::string& name)
{
    const std::string path = openName(name);
    for (;;) {
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0)
            throw missingOrSystemError(name, errno);
        if (const int error = lockExclusive(file.get()); error != 0)
            throw systemError(name, error);
        if (!stillNamed(file.get(), path))
            continue;
        if (::unlink(path.c_str()) != 0)
            throw missingOrSystemError(name, errno);
        return;
    }
}

void ChangeDrive(const std::string&) {}

void ChangeDirectory(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::current_path(systemName(folder), ec);
    if (ec)
        throw Error(ErrorCode::PathNotFound, folder);
}

std::string CurrentDirectory()
{
    return std::filesystem::current_path().string();
}

void SetLockCall(int (*lock)(int fd, int operation))
{
    g_lockCall = lock;
}

void SetBeforeUndo(void (*call)())
{
    g_beforeUndo = call;
}

} // namespace tk
