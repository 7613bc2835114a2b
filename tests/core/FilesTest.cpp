#include "script/TempFolder.h"
#include "toolkit/Error.h"
#include "toolkit/Files.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

TEST(Files, AppendReadDeleteRelativeToTheCurrentDirectory)
{
    TempFolder folder;
    EXPECT_FALSE(FileExists("log.txt"));
    AppendToFile("log.txt", "one\r\n");
    AppendToFile("log.txt", std::string("t\0o\r\n", 5));
    EXPECT_TRUE(FileExists("log.txt"));
    EXPECT_EQ(FileLength("log.txt"), 10);
    EXPECT_EQ(ReadWholeFile("log.txt"), std::string("one\r\nt\0o\r\n", 10));
    EXPECT_EQ(ReadFile("log.txt", 3), "one");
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
    try {
        ReadWholeFile16("too long.txt");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
        EXPECT_STREQ(error.what(), "Overflow: too long.txt");
    }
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
    for (const auto& action : {+[] { ReadWholeFile("gone.txt"); }, +[] { ReadWholeFile16("gone.txt"); },
                               +[] { FileLength("gone.txt"); }, +[] { DeleteFile("gone.txt"); }}) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
            EXPECT_STREQ(error.what(), "File not found: gone.txt");
        }
    }
    try {
        ChangeDirectory("no such folder");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Path not found: no such folder");
    }
    EXPECT_EQ(CurrentDirectory(), folder.path().string());
}

} // namespace
