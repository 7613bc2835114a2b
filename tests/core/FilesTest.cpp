#include "script/ExpectError.h"
#include "script/TempFolder.h"
#include "toolkit/Error.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tk;

namespace {

TEST(Files, AppendReadDeleteRelativeToTheCurrentDirectory)
{
    TempFolder folder;
    EXPECT_FALSE(FileExists("log.txt"));
    AppendToFile("log.txt", "one\r\n");
    AppendToFile("log.txt", std::string("t\0o\r\n", 5));
    EXPECT_TRUE(FileExists("log.txt"));
    EXPECT_EQ(ReadWholeFile("log.txt"), std::string("one\r\nt\0o\r\n", 10));
    DeleteFile("log.txt");
    EXPECT_FALSE(FileExists("log.txt"));
}

TEST(Files, TrailingBlanksOfANameDoNotCount)
{
    TempFolder folder;
    folder.write("intro1.txt", "text");
    EXPECT_TRUE(FileExists("intro1.txt   "));
    EXPECT_EQ(ReadWholeFile("intro1.txt  "), "text");
    EXPECT_FALSE(FileExists(" intro1.txt"));
}

// Every byte comes back unchanged, CR, LF and NUL included.
std::string Bytes(std::size_t length)
{
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>("ab\r\n\0\xE9"[i % 6]);
    return text;
}

TEST(Files, WholeFileThroughA16BitCountStopsAt32768Bytes)
{
    TempFolder folder;
    folder.write("empty.txt", "");
    folder.write("longest.txt", Bytes(32767));
    folder.write("too long.txt", Bytes(32768));
    EXPECT_EQ(ReadWholeFile16("empty.txt"), "");
    EXPECT_EQ(ReadWholeFile16("longest.txt"), Bytes(32767));
    ExpectError(ErrorCode::Overflow, [] { ReadWholeFile16("too long.txt"); }, "Overflow: too long.txt");
}

TEST(Files, WholeFileThroughA32BitCountHasNo16BitLimit)
{
    TempFolder folder;
    folder.write("ascores.txt", Bytes(40000));
    EXPECT_EQ(ReadWholeFile("ascores.txt"), Bytes(40000));
}

TEST(Files, MissingFileOrFolderIsNamedInTheError)
{
    TempFolder folder;
    for (const auto& action :
         {+[] { ReadWholeFile("gone.txt"); }, +[] { ReadWholeFile16("gone.txt"); }, +[] { DeleteFile("gone.txt"); }})
        ExpectError(ErrorCode::FileNotFound, action, "File not found: gone.txt");
    try {
        ChangeDirectory("no such folder");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Path not found: no such folder");
    }
    EXPECT_EQ(CurrentDirectory(), folder.path().string());
}

// A read or delete the system refuses names its reason, as an append does;
// these are refusals that hold for root too. A folder is never deleted.
TEST(Files, ARefusedReadOrDeleteNamesTheSystemsReason)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> prepare;
        std::function<void()> action;
        ErrorCode code;
        std::string message;
    };
    const auto folderNamed = [](const char* name) {
        return [name](const TempFolder& f) { fs::create_directories(f.path() / name / "inside"); };
    };
    const auto fileForAFolder = [](const TempFolder& f) { f.write("data", "x"); };
    const Case cases[] = {
        {"reading a folder", folderNamed("intro1.txt"), [] { ReadWholeFile16("intro1.txt"); },
         ErrorCode::DeviceUnavailable, "Device unavailable: intro1.txt: Is a directory"},
        {"reading a folder through a 32-bit count", folderNamed("ascores.txt"), [] { ReadWholeFile("ascores.txt"); },
         ErrorCode::DeviceUnavailable, "Device unavailable: ascores.txt: Is a directory"},
        {"reading a link to itself",
         [](const TempFolder& f) { fs::create_symlink("loop.txt", f.path() / "loop.txt"); },
         [] { ReadWholeFile("loop.txt"); }, ErrorCode::DeviceUnavailable,
         "Device unavailable: loop.txt: Too many levels of symbolic links"},
        {"reading below a file", fileForAFolder, [] { ReadWholeFile16("data/intro1.txt"); },
         ErrorCode::PathNotFound, "Path not found: data/intro1.txt: Not a directory"},
        {"deleting a folder", folderNamed("ascores.txt"), [] { DeleteFile("ascores.txt"); },
         ErrorCode::DeviceUnavailable, "Device unavailable: ascores.txt: Is a directory"},
        {"deleting below a file", fileForAFolder, [] { DeleteFile("data/ascores.txt"); },
         ErrorCode::PathNotFound, "Path not found: data/ascores.txt: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.prepare(folder);
        ExpectError(c.code, c.action, c.message);
    }
    {
        TempFolder folder;
        fs::create_directory("ascores.txt");
        ExpectError(ErrorCode::DeviceUnavailable, [] { DeleteFile("ascores.txt"); },
                    "Device unavailable: ascores.txt: Is a directory");
        EXPECT_TRUE(fs::is_directory("ascores.txt")) << "an empty folder is no file to delete either";
    }
}

// Writes stop at `bytes` from the start of a file, as on a disk that fills up
// part way through a write: the write is cut short, or fails when nothing fits.
// The kernel's signal for it is ignored, or goes to `onSignal`, which runs in
// the middle of the write that met the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, void (*onSignal)(int) = SIG_IGN)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, onSignal);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(Files, AnAppendKeepsEveryByteTheFileHadAndAddsAtItsEnd)
{
    TempFolder folder;
    folder.write("log.txt", std::string("old\r\r\n\0\xE9", 7));
    AppendToFile("log.txt", "first\r\r\n");
    AppendToFile("log.txt", "second\r\r\n");
    EXPECT_EQ(ReadWholeFile("log.txt"), std::string("old\r\r\n\0\xE9", 7) + "first\r\r\nsecond\r\r\n");
}

// Every way an append can fail leaves the log exactly as it was (or absent,
// if it was absent) and raises an error: a failure never passes for success.
TEST(Files, AFailedAppendLeavesTheFileAsItWasAndRaisesAnError)
{
    namespace fs = std::filesystem;
    const std::string kept = "Name: Ada     \r\r\n";
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> prepare; // makes log.txt unwritable
        std::string name;
        ErrorCode code;
        std::string message;
    };
    const Case cases[] = {
        {"the log is a folder", [](const TempFolder& f) { fs::create_directory(f.path() / "log.txt"); },
         "log.txt", ErrorCode::DeviceUnavailable, "Device unavailable: log.txt: Is a directory"},
        {"its folder is a file", [](const TempFolder& f) { f.write("data", "x"); },
         "data/log.txt", ErrorCode::PathNotFound, "Path not found: data/log.txt: Not a directory"},
        {"its folder is missing", [](const TempFolder&) {},
         "gone/log.txt", ErrorCode::PathNotFound, "Path not found: gone/log.txt: No such file or directory"},
        {"a full disk", [](const TempFolder& f) { fs::create_symlink("/dev/full", f.path() / "log.txt"); },
         "log.txt", ErrorCode::DeviceUnavailable, "Device unavailable: log.txt: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.prepare(folder);
        const auto before = fs::symlink_status(c.name).type();
        ExpectError(c.code, [&c] { AppendToFile(c.name, "Name: Bo      \r\r\n"); }, c.message);
        EXPECT_EQ(fs::symlink_status(c.name).type(), before);
    }

    // The disk fills up part way through the record: what went in comes out.
    {
        TempFolder folder;
        folder.write("log.txt", kept);
        {
            const FileSizeLimit limit(kept.size() + 5);
            ExpectError(ErrorCode::DeviceUnavailable, [] { AppendToFile("log.txt", "Name: Bo      \r\r\n"); });
        }
        EXPECT_EQ(ReadWholeFile("log.txt"), kept);
        AppendToFile("log.txt", "Name: Bo      \r\r\n");
        EXPECT_EQ(ReadWholeFile("log.txt"), kept + "Name: Bo      \r\r\n");
    }
    // Nothing fits at all: a log the append would have created is not left behind.
    {
        TempFolder folder;
        {
            const FileSizeLimit limit(0);
            try {
                AppendToFile("log.txt", kept);
                ADD_FAILURE() << "no error";
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), "Device unavailable: log.txt: File too large");
            }
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status("log.txt")));
    }
}

// Whether another descriptor could take the log's lock while the append's
// write was failing: -1 before the signal came, then 1 for no, 0 for yes.
volatile std::sig_atomic_t g_lockTakenByAnother = -1;

void TryTheLogsLock(int)
{
    const int saved = errno;
    const int fd = ::open("log.txt", O_RDONLY | O_CLOEXEC);
    g_lockTakenByAnother = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    errno = saved;
}

bool CanLock(const char* name)
{
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

// A failing append holds the log's lock from its write through its undo, and
// gives it up when it is done.
TEST(Files, AnAppendHoldsTheLogsLockThroughItsUndo)
{
    TempFolder folder;
    const std::string kept = "Name: Ada     \r\r\n";
    folder.write("log.txt", kept);
    {
        const FileSizeLimit limit(kept.size(), TryTheLogsLock);
        ExpectError(ErrorCode::DeviceUnavailable, [] { AppendToFile("log.txt", "Name: Bo      \r\r\n"); },
                    "Device unavailable: log.txt: File too large");
    }
    EXPECT_EQ(g_lockTakenByAnother, 1);
    EXPECT_EQ(ReadWholeFile("log.txt"), kept);
    EXPECT_TRUE(CanLock("log.txt"));
}

// Whether some process waits for a lock on the file with inode `inode`.
bool SomeoneWaitsToLock(ino_t inode)
{
    // A waiter's line: "1: -> FLOCK  ADVISORY  WRITE pid major:minor:inode 0 EOF".
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, mode, pid, file;
        fields >> number >> arrow >> kind >> advisory >> mode >> pid >> file;
        if (arrow == "->" && file.ends_with(':' + std::to_string(inode)))
            return true;
    }
    return false;
}

// Another append created the log and, failing, removes it again while this
// one waits for its lock: this record goes into a new log, not into the file
// that was removed.
TEST(Files, AnAppendThatWaitedWhileAnUndoRemovedTheLogWritesANewOne)
{
    ASSERT_TRUE(std::ifstream("/proc/locks")) << "the test watches the waiting append in /proc/locks";
    TempFolder folder;
    const int other = ::open("log.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    struct stat created {};
    ::fstat(other, &created);

    const std::string record = "Name: Bo      \r\r\n";
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread append([&] {
        try {
            AppendToFile("log.txt", record);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    while (!done && !SomeoneWaitsToLock(created.st_ino))
        std::this_thread::yield();
    EXPECT_FALSE(done) << "the append did not wait for the lock";
    ::unlink("log.txt");
    ::close(other);
    append.join();

    if (failure)
        std::rethrow_exception(failure);
    EXPECT_EQ(ReadWholeFile("log.txt"), record);
}

} // namespace
