#include "script/ExpectError.h"
#include "script/FileSizeLimit.h"
#include "script/ScopedLocale.h"
#include "script/TempFolder.h"
#include "toolkit/Error.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tk;

namespace {

TEST(Files, AppendReadDeleteRelativeToTheCurrentDirectory)
{
    TempFolder folder;
    EXPECT_FALSE(FileExists("log.txt"));
    AppendToFile("log.txt", "one\r\n");
    // The length is given because the text contains a NUL; without it the string would end after
    // the t.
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
    // Only blanks at the end are dropped; a leading one is part of the name, so no such file is
    // found.
    EXPECT_FALSE(FileExists(" intro1.txt"));
}

// Every byte comes back unchanged, CR, LF and NUL included.
std::string Bytes(std::size_t length)
{
    std::string text(length, '\0');
    // The six-byte pattern repeats, so Bytes(8) is one whole pattern followed by "ab". The
    // remainder stays below 6 and never reaches the literal's own closing NUL.
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>("ab\r\n\0\xE9"[i % 6]);
    return text;
}

// 32767 is the largest signed 16-bit count, so a file of that size is still read whole, and one
// byte more raises Overflow. An empty file gives an empty text and no error.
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
    // Each lambda has a type of its own; the plus turns them into plain function pointers, so that
    // one list can hold all three.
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
        // The exclusive create finds the link and the open does not get through it, every time.
        {"a link to nothing", [](const TempFolder& f) { fs::create_symlink("gone.txt", f.path() / "log.txt"); },
         "log.txt", ErrorCode::PathNotFound, "Path not found: log.txt: No such file or directory"},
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

// A file error's reason is the locale's, in Latin-1 like every text of the
// program: German keeps its umlauts and its sharp s as single bytes, and
// Japanese, which Latin-1 cannot write, gives way to English.
TEST(Files, AFileErrorsReasonIsInLatin1InEveryLocale)
{
    namespace fs = std::filesystem;
    const auto appendToAFullDisk = [] {
        fs::create_symlink("/dev/full", "log.txt");
        AppendToFile("log.txt", "Name: Bo      \r\r\n");
    };
    const auto appendOverTheSizeLimit = [] {
        const FileSizeLimit limit(0);
        AppendToFile("log.txt", "Name: Bo      \r\r\n");
    };
    const auto readAFolder = [] {
        fs::create_directory("intro1.txt");
        ReadWholeFile16("intro1.txt");
    };
    struct Case {
        const char* locale;
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", appendToAFullDisk,
         "Device unavailable: log.txt: Auf dem Ger\xE4t ist kein Speicherplatz mehr verf\xFCgbar"},
        {"de_DE.UTF-8", appendOverTheSizeLimit, "Device unavailable: log.txt: Die Datei ist zu gro\xDF"},
        {"de_DE.UTF-8", readAFolder, "Device unavailable: intro1.txt: Ist ein Verzeichnis"},
        {"ja_JP.UTF-8", appendToAFullDisk, "Device unavailable: log.txt: No space left on device"},
        {"ja_JP.UTF-8", appendOverTheSizeLimit, "Device unavailable: log.txt: File too large"},
        {"ja_JP.UTF-8", readAFolder, "Device unavailable: intro1.txt: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        TempFolder folder;
        const ScopedLocale locale(c.locale);
        ExpectError(ErrorCode::DeviceUnavailable, c.action, c.message);
    }
}

// A name outside ASCII reaches the file system in the locale's character
// set, in every call that takes a name; the C locale's ASCII cannot hold it,
// and there it goes as its Latin-1 bytes. Errors name it as the program
// wrote it.
TEST(Files, NamesReachTheFileSystemInTheLocalesCharacterSet)
{
    namespace fs = std::filesystem;
    const std::string folderName = "Gr\xFC\xDF" "e";
    const std::string fileName = folderName + "/\xDC" "bung.txt";
    struct Case {
        const char* locale;
        const char* folderOnDisk;
        const char* fileOnDisk;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Gr\xC3\xBC\xC3\x9F" "e", "\xC3\x9C" "bung.txt"},
        {"ja_JP.UTF-8", "Gr\xC3\xBC\xC3\x9F" "e", "\xC3\x9C" "bung.txt"},
        {"C", "Gr\xFC\xDF" "e", "\xDC" "bung.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        TempFolder folder;
        const fs::path onDisk = fs::path(c.folderOnDisk) / c.fileOnDisk;
        folder.write(onDisk, "Name: Ada     \r\r\n");
        const ScopedLocale locale(c.locale);

        EXPECT_TRUE(FileExists(fileName));
        EXPECT_EQ(ReadWholeFile16(fileName), "Name: Ada     \r\r\n");
        AppendToFile(fileName, "Name: Bo      \r\r\n");
        EXPECT_EQ(ReadWholeFile(fileName), "Name: Ada     \r\r\nName: Bo      \r\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(c.folderOnDisk), fs::directory_iterator()), 1);
        DeleteFile(fileName);
        EXPECT_TRUE(fs::is_empty(c.folderOnDisk));
        ExpectError(ErrorCode::FileNotFound, [&] { ReadWholeFile(fileName); }, "File not found: " + fileName);
        AppendToFile(fileName, "Name: Cy      \r\r\n");
        EXPECT_TRUE(fs::is_regular_file(onDisk)) << "a new log is made under the same name";
        ChangeDirectory(folderName);
        EXPECT_EQ(fs::current_path(), folder.path() / c.folderOnDisk);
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

ino_t Inode(const char* name)
{
    struct stat status {};
    ::stat(name, &status);
    return status.st_ino;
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

// The error a file call raised, as its message; empty when it raised none.
std::string Outcome(const std::function<void()>& call)
{
    try {
        call();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

// A file call of this copy's in a thread of its own, for the test to watch
// it wait for a lock that another copy holds.
class CallInAThread {
public:
    explicit CallInAThread(std::function<void()> call)
        : thread_([this, call = std::move(call)] {
              outcome_ = Outcome(call);
              done_ = true;
          })
    {
    }
    ~CallInAThread()
    {
        if (thread_.joinable())
            thread_.join();
    }
    CallInAThread(const CallInAThread&) = delete;
    CallInAThread& operator=(const CallInAThread&) = delete;

    // Whether the call comes to wait for the lock on the file `inode`, and
    // not to its end without waiting.
    bool waitsToLock(ino_t inode) const
    {
        while (!SomeoneWaitsToLock(inode))
            if (done_)
                return false;
        return true;
    }
    // Its end: the message of the error it raised, empty for none.
    std::string finish()
    {
        thread_.join();
        return outcome_;
    }

private:
    std::atomic<bool> done_ = false;
    std::string outcome_;
    std::thread thread_; // last, for it starts when the rest is made
};

// The pipes between the test and another copy of the program stopped where
// it waits for the test's word.
int g_toTheTest = -1;
int g_fromTheTest = -1;

// Says so to the test, the first time the copy gets there, and waits for its
// word to go on; later times it goes straight on.
void WaitForTheTest()
{
    const int fromTheTest = std::exchange(g_fromTheTest, -1);
    if (fromTheTest < 0)
        return;
    char word = 0;
    [[maybe_unused]] ssize_t passed = ::write(g_toTheTest, &word, 1);
    passed = ::read(fromTheTest, &word, 1);
}

// A lock that, once taken, holds its copy until the test says go on.
int LockThenWaitForTheTest(int fd, int operation)
{
    const int result = ::flock(fd, operation);
    if (result == 0)
        WaitForTheTest();
    return result;
}

// Another copy of the program, in a child process: `call` runs there up to
// where it waits for the test (its set-up makes the file layer call
// WaitForTheTest), and the object is made once it waits.
class OtherCopy {
public:
    explicit OtherCopy(const std::function<void()>& call)
    {
        int toTheTest[2];
        int fromTheTest[2];
        if (::pipe2(toTheTest, O_CLOEXEC) != 0 || ::pipe2(fromTheTest, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the other copy");
        pid_ = ::fork();
        if (pid_ == 0) {
            g_toTheTest = toTheTest[1];
            g_fromTheTest = fromTheTest[0];
            const std::string outcome = Outcome(call);
            [[maybe_unused]] const ssize_t passed = ::write(g_toTheTest, outcome.data(), outcome.size());
            ::_exit(0);
        }
        ::close(toTheTest[1]);
        ::close(fromTheTest[0]);
        fromTheCopy_ = toTheTest[0];
        toTheCopy_ = fromTheTest[1];
        char word = 'x';
        waits_ = ::read(fromTheCopy_, &word, 1) == 1 && word == 0;
    }
    ~OtherCopy()
    {
        if (pid_ > 0)
            finish();
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool waits() const { return waits_; }
    // Lets it go on to its end: the message of the error its call raised,
    // empty for none.
    std::string finish()
    {
        if (waits_)
            [[maybe_unused]] const ssize_t passed = ::write(toTheCopy_, "", 1);
        std::string outcome;
        char byte = 0;
        while (::read(fromTheCopy_, &byte, 1) == 1)
            outcome += byte;
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        ::close(fromTheCopy_);
        ::close(toTheCopy_);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? outcome : "the other copy did not end";
    }

private:
    pid_t pid_ = -1;
    int fromTheCopy_ = -1;
    int toTheCopy_ = -1;
    bool waits_ = false;
};

// Another copy created the log and, failing, removes it again while this
// one waits for its lock: this record goes into a new log, not into the file
// that was removed.
TEST(Files, AnAppendThatWaitedWhileAnUndoRemovedTheLogWritesANewOne)
{
    ASSERT_TRUE(std::ifstream("/proc/locks")) << "the test watches the waiting append in /proc/locks";
    TempFolder folder;
    const int other = ::open("log.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    const std::string record = "Name: Bo      \r\r\n";
    CallInAThread append([&] { AppendToFile("log.txt", record); });
    EXPECT_TRUE(append.waitsToLock(Inode("log.txt"))) << "the append did not wait for the lock";
    ::unlink("log.txt");
    ::close(other);

    EXPECT_EQ(append.finish(), "");
    EXPECT_EQ(ReadWholeFile("log.txt"), record);
}

// Another copy's append fails part way through its record, and its undo
// runs while this copy's append waits for the lock: the undo takes back
// only its own bytes, and the record that waited comes through whole.
TEST(Files, AnUndoKeepsTheRecordOfAnAppendThatWaitedForIt)
{
    ASSERT_TRUE(std::ifstream("/proc/locks")) << "the test watches the waiting append in /proc/locks";
    TempFolder folder;
    const std::string kept = "Name: Ada     \r\r\n";
    const std::string cut = "Name: Cy      \r\r\n";
    const std::string record = "Name: Bo      \r\r\n";
    folder.write("log.txt", kept);

    OtherCopy other([&] {
        const FileSizeLimit limit(kept.size() + 5);
        SetBeforeUndo(WaitForTheTest);
        AppendToFile("log.txt", cut);
    });
    ASSERT_TRUE(other.waits()) << "the other copy's append did not fail";
    EXPECT_EQ(ReadWholeFile("log.txt"), kept + cut.substr(0, 5));
    CallInAThread append([&] { AppendToFile("log.txt", record); });
    EXPECT_TRUE(append.waitsToLock(Inode("log.txt"))) << "the append did not wait for the undo";

    EXPECT_EQ(other.finish(), "Device unavailable: log.txt: No space left on device");
    EXPECT_EQ(append.finish(), "");
    EXPECT_EQ(ReadWholeFile("log.txt"), kept + record);
}

// An undo removes the log its append created, and not a file made in its
// place meanwhile (by a copy on a file system without locks, say).
TEST(Files, AnUndoRemovesOnlyTheLogItsAppendCreated)
{
    TempFolder folder;
    OtherCopy other([] {
        const FileSizeLimit limit(0);
        SetBeforeUndo(WaitForTheTest);
        AppendToFile("log.txt", "Name: Cy      \r\r\n");
    });
    ASSERT_TRUE(other.waits()) << "the other copy's append did not fail";
    std::filesystem::remove("log.txt");
    folder.write("log.txt", "Name: Ada     \r\r\n");

    EXPECT_EQ(other.finish(), "Device unavailable: log.txt: File too large");
    EXPECT_EQ(ReadWholeFile("log.txt"), "Name: Ada     \r\r\n");
}

// A save and a delete of the log take turns at its lock, whichever comes
// first: a delete waits for a save in progress and takes its record away
// with the log, a save that waits for a delete starts a new log. Neither
// reports success for a record that is gone.
TEST(Files, ASaveAndADeleteTakeTurnsAtTheLogsLock)
{
    ASSERT_TRUE(std::ifstream("/proc/locks")) << "the test watches the waiting call in /proc/locks";
    const std::string record = "Name: Bo      \r\r\n";
    const auto save = [&] { AppendToFile("log.txt", record); };
    const auto clear = [] { DeleteFile("log.txt"); };
    struct Case {
        const char* what;
        std::function<void()> first; // by the other copy, which holds the lock
        std::function<void()> then;  // by this one, waiting for it
        std::optional<std::string> log;
    };
    const Case cases[] = {
        {"the save first", save, clear, std::nullopt},
        {"the delete first", clear, save, record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("log.txt", "Name: Ada     \r\r\n");
        const ino_t log = Inode("log.txt");
        OtherCopy other([&c] {
            SetLockCall(LockThenWaitForTheTest);
            c.first();
        });
        ASSERT_TRUE(other.waits()) << "the other copy took no lock";
        CallInAThread then(c.then);
        EXPECT_TRUE(then.waitsToLock(log)) << "this copy did not wait for the lock";

        EXPECT_EQ(other.finish(), "");
        EXPECT_EQ(then.finish(), "");
        if (c.log)
            EXPECT_EQ(ReadWholeFile("log.txt"), *c.log);
        else
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("log.txt")));
    }
}

// The log's lock, held here as another copy would hold it.
class HeldLock {
public:
    explicit HeldLock(const char* name) : fd_(::open(name, O_RDONLY | O_CLOEXEC))
    {
        if (::flock(fd_, LOCK_EX) != 0)
            throw std::runtime_error(std::string("cannot lock ") + name);
    }
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// A delete waits for the log's lock; when another copy has meanwhile put a
// new log in the place of the one it waited for, it waits for the new one's
// lock in turn, and never removes a file it has not locked.
TEST(Files, ADeleteRemovesOnlyAFileItLocked)
{
    ASSERT_TRUE(std::ifstream("/proc/locks")) << "the test watches the waiting delete in /proc/locks";
    TempFolder folder;
    folder.write("log.txt", "Name: Ada     \r\r\n");
    std::optional<HeldLock> old(std::in_place, "log.txt");
    CallInAThread clear([] { DeleteFile("log.txt"); });
    EXPECT_TRUE(clear.waitsToLock(Inode("log.txt"))) << "the delete did not wait for the lock";

    ::unlink("log.txt");
    folder.write("log.txt", "Name: Bo      \r\r\n");
    std::optional<HeldLock> replacement(std::in_place, "log.txt");
    old.reset();
    EXPECT_TRUE(clear.waitsToLock(Inode("log.txt"))) << "the delete did not wait for the new log's lock";
    EXPECT_EQ(ReadWholeFile("log.txt"), "Name: Bo      \r\r\n");
    replacement.reset();

    EXPECT_EQ(clear.finish(), "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("log.txt")));
}

// The lock's call failing with `g_lockError`, as a file system's would.
int g_lockError = 0;

int FailingLock(int, int)
{
    errno = g_lockError;
    return -1;
}

// The lock's call replaced for the life of the object; flock comes back at its end.
class ReplacedLockCall {
public:
    explicit ReplacedLockCall(int (*lock)(int, int)) { SetLockCall(lock); }
    ~ReplacedLockCall() { SetLockCall(::flock); }
    ReplacedLockCall(const ReplacedLockCall&) = delete;
    ReplacedLockCall& operator=(const ReplacedLockCall&) = delete;
};

// A file system without locks (NFS without its lock daemon) takes the log's
// saves and its delete unlocked, rather than refusing them all.
TEST(Files, WithoutLocksTheLogIsSavedAndDeletedUnlocked)
{
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        TempFolder folder;
        g_lockError = error;
        const ReplacedLockCall replaced(FailingLock);
        AppendToFile("log.txt", "Name: Ada     \r\r\n");
        AppendToFile("log.txt", "Name: Bo      \r\r\n");
        EXPECT_EQ(ReadWholeFile("log.txt"), "Name: Ada     \r\r\nName: Bo      \r\r\n");
        DeleteFile("log.txt");
        EXPECT_FALSE(FileExists("log.txt"));
    }
}

// A lock refused for another reason refuses the save and the delete, and
// leaves the log as it was: absent, or with what it had.
TEST(Files, ARefusedLockRefusesTheSaveAndTheDelete)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    g_lockError = EINVAL;
    const ReplacedLockCall replaced(FailingLock);
    const auto save = [] { AppendToFile("log.txt", "Name: Bo      \r\r\n"); };
    ExpectError(ErrorCode::DeviceUnavailable, save, "Device unavailable: log.txt: Invalid argument");
    EXPECT_FALSE(fs::exists(fs::symlink_status("log.txt")));

    folder.write("log.txt", "Name: Ada     \r\r\n");
    ExpectError(ErrorCode::DeviceUnavailable, save, "Device unavailable: log.txt: Invalid argument");
    ExpectError(ErrorCode::DeviceUnavailable, [] { DeleteFile("log.txt"); },
                "Device unavailable: log.txt: Invalid argument");
    EXPECT_EQ(ReadWholeFile("log.txt"), "Name: Ada     \r\r\n");
}

// A lock refused once another copy has put a log of its own in the place of
// the one this append created.
int RefusedAfterAReplacement(int, int)
{
    ::unlink("log.txt");
    std::ofstream("log.txt", std::ios::binary) << "Name: Ada     \r\r\n";
    errno = EINVAL;
    return -1;
}

// A refused lock removes the log its append created, and not a file made in
// its place.
TEST(Files, ARefusedLockRemovesOnlyTheLogItsAppendCreated)
{
    TempFolder folder;
    const ReplacedLockCall replaced(RefusedAfterAReplacement);
    ExpectError(ErrorCode::DeviceUnavailable, [] { AppendToFile("log.txt", "Name: Bo      \r\r\n"); },
                "Device unavailable: log.txt: Invalid argument");
    EXPECT_EQ(ReadWholeFile("log.txt"), "Name: Ada     \r\r\n");
}

} // namespace
