/*
 * Runs the file helpers against a real throwaway folder. Before each test the fixture builds the
 * same small tree: a seven-byte file, a folder holding a nested file, and a symbolic link to a
 * path that does not exist. The tests call a helper on those names and then look at the disk,
 * often through another helper, to see what changed and what was left alone. Many refused calls
 * must also leave a message in the optional error string.
 */
#include "engine/platform/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Fifo.h"
#include "TempDirectory.h"

namespace {

using engine::FileUtil;
using testsupport::ListNames;
using testsupport::TempDirectory;
using testsupport::WriteRaw;
namespace fs = std::filesystem;

class FileUtilTest : public testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT inside WriteRaw only leaves WriteRaw itself, so the wrapping macro is
        // what stops the setup before a test runs on half a tree.
        ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "file", "content"));
        fs::create_directories(temp_ / "dir/sub");
        ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "dir/sub/deep", "deep"));
        fs::create_symlink(temp_ / "missing", temp_ / "dangling");
    }
    TempDirectory temp_;
};

TEST_F(FileUtilTest, KindQueriesTellFilesFoldersAndMissingPathsApart) {
    struct Case {
        const char* name;
        bool exists, isFile, isDirectory;
    };
    // The dangling link counts as existing although its target does not, so Exists has to look at
    // the link itself. It is neither a file nor a folder.
    for (const Case& c : {Case{"file", true, true, false}, Case{"dir", true, false, true},
                          Case{"missing", false, false, false}, Case{"dangling", true, false, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtil::Exists(temp_ / c.name), c.exists);
        EXPECT_EQ(FileUtil::IsFile(temp_ / c.name), c.isFile);
        EXPECT_EQ(FileUtil::IsDirectory(temp_ / c.name), c.isDirectory);
    }
    EXPECT_EQ(FileUtil::FileSize(temp_ / "file"), 7u);
    EXPECT_EQ(FileUtil::FileSize(temp_ / "missing"), std::nullopt);
}

TEST_F(FileUtilTest, CreateDirectoriesMakesEveryMissingParent) {
    EXPECT_TRUE(FileUtil::CreateDirectories(temp_ / "a/b/c"));
    EXPECT_TRUE(FileUtil::IsDirectory(temp_ / "a/b/c"));
    EXPECT_TRUE(FileUtil::CreateDirectories(temp_ / "a/b/c")) << "an existing folder is fine";

    std::string error;
    // A regular file blocks the path both as a parent and as the last component, because an
    // existing name is accepted only when it is a folder.
    EXPECT_FALSE(FileUtil::CreateDirectories(temp_ / "file/x", &error));
    EXPECT_FALSE(FileUtil::CreateDirectories(temp_ / "file", &error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

TEST_F(FileUtilTest, DeleteFileRemovesFilesOnlyAndAcceptsMissingOnes) {
    struct Case {
        const char* name;
        bool result;
        bool existsAfter;
    };
    // Success means that the name is gone afterwards, so a missing file succeeds too. The dangling
    // link is deleted as a link, and a folder is refused with its contents kept.
    for (const Case& c : {Case{"file", true, false}, Case{"missing", true, false},
                          Case{"dangling", true, false}, Case{"dir", false, true}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(FileUtil::DeleteFile(temp_ / c.name, &error), c.result);
        EXPECT_EQ(error.empty(), c.result) << error;
        EXPECT_EQ(FileUtil::Exists(temp_ / c.name), c.existsAfter);
    }
    EXPECT_TRUE(FileUtil::IsFile(temp_ / "dir/sub/deep"));
}

TEST_F(FileUtilTest, DeleteDirectoryRemovesTheTreeButNotWhatLinksPointTo) {
    TempDirectory outside;
    ASSERT_NO_FATAL_FAILURE(WriteRaw(outside / "precious", "keep me"));
    // A recursive delete that followed this link would empty the outside folder, so only the link
    // itself may go.
    fs::create_directory_symlink(outside.Path(), temp_ / "dir/sub/link");

    EXPECT_TRUE(FileUtil::DeleteDirectory(temp_ / "dir"));
    EXPECT_FALSE(FileUtil::Exists(temp_ / "dir"));
    EXPECT_EQ(FileUtil::ReadAllBytes(outside / "precious"), "keep me");
    EXPECT_TRUE(FileUtil::DeleteDirectory(temp_ / "missing"));
}

TEST_F(FileUtilTest, ReadAllBytesReturnsTheExactBytesOrNothing) {
    // The explicit length of 7 keeps the zero bytes; built from the bare literal, the string would
    // end after the first letter.
    const std::string binary("a\0b\xff\n\r\0", 7);
    ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "binary", binary));
    ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "empty", ""));

    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "binary"), binary);
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "empty"), "");
    for (const char* unreadable : {"missing", "dir", "dangling"}) {
        SCOPED_TRACE(unreadable);
        std::string error;
        EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / unreadable, &error), std::nullopt);
        EXPECT_NE(error.find(unreadable), std::string::npos) << error;
    }
}

TEST_F(FileUtilTest, ReadAllBytesRefusesAFifoOrADeviceWithoutWaiting) {
    const testsupport::Fifo fifo(temp_ / "fifo");
    std::string error;
    // Opening a pipe for reading normally blocks until another side opens it for writing, so the
    // read has to notice the file type before it can wait.
    EXPECT_TRUE(fifo.ReturnsWithoutAWriter(
        [&] { EXPECT_EQ(FileUtil::ReadAllBytes(fifo.Path(), &error), std::nullopt); }));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // This device never reaches an end of file, so reading up to the end would not finish.
    EXPECT_EQ(FileUtil::ReadAllBytes("/dev/zero", &error), std::nullopt);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(FileUtilTest, WriteFileAtomicallyReplacesContentAndCreatesFolders) {
    EXPECT_TRUE(FileUtil::WriteFileAtomically(temp_ / "file", "new"));
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "file"), "new");
    EXPECT_TRUE(FileUtil::WriteFileAtomically(temp_ / "new/folder/file", std::string("\0x", 2)));
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "new/folder/file"), std::string("\0x", 2));

    std::string error;
    EXPECT_FALSE(FileUtil::WriteFileAtomically(temp_ / "dir", "over a folder", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(FileUtil::IsFile(temp_ / "dir/sub/deep"));
    // The exact listing also shows that neither the successful writes nor the refused one left a
    // temporary beside the targets.
    EXPECT_EQ(ListNames(temp_.Path()), (std::vector<std::string>{"dangling", "dir", "file", "new"}));
}

TEST_F(FileUtilTest, AppendToFileAddsToAnExistingFileAndCreatesNone) {
    EXPECT_TRUE(FileUtil::AppendToFile(temp_ / "file", " and more"));
    EXPECT_TRUE(FileUtil::AppendToFile(temp_ / "file", std::string("\0", 1)));
    // 7 bytes of content, 9 appended and one zero byte make 17.
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "file"), std::string("content and more\0", 17));
    for (const char* refused : {"missing", "dir", "dangling"}) {
        SCOPED_TRACE(refused);
        std::string error;
        EXPECT_FALSE(FileUtil::AppendToFile(temp_ / refused, "x", &error));
        EXPECT_NE(error.find(refused), std::string::npos) << error;
    }
    EXPECT_EQ(ListNames(temp_.Path()), (std::vector<std::string>{"dangling", "dir", "file"}));
    std::string error;
    EXPECT_FALSE(FileUtil::AppendToFile("/dev/null", "x", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(FileUtilTest, RemoveStaleTemporariesRemovesOnlyTheTargetsLeftovers) {
    TempDirectory folder;
    for (const char* name :
         {"prefs.json", "prefs.json.tmp-a1B2c3", "prefs.json.tmp-zzzzzz", "prefs.json.tmp-abc",
          "prefs.json.tmp-abcdefg", "prefs.json.corrupt", "other.json.tmp-a1B2c3", "xprefs.json.tmp-a1B2c3"})
        ASSERT_NO_FATAL_FAILURE(WriteRaw(folder / name, "x"));
    fs::create_directory(folder / "prefs.json.tmp-folder");

    // Two names fit: the target's full name, then .tmp- and exactly six characters. The suffixes
    // abc and abcdefg have three and seven, xprefs.json only ends like the target, and the
    // folder's suffix has six characters but is not a file.
    EXPECT_EQ(FileUtil::RemoveStaleTemporaries(folder / "prefs.json"), 2);

    EXPECT_EQ(ListNames(folder.Path()),
              (std::vector<std::string>{"other.json.tmp-a1B2c3", "prefs.json", "prefs.json.corrupt",
                                        "prefs.json.tmp-abc", "prefs.json.tmp-abcdefg",
                                        "prefs.json.tmp-folder", "xprefs.json.tmp-a1B2c3"}));
    EXPECT_EQ(FileUtil::RemoveStaleTemporaries(folder / "missing/prefs.json"), 0);
}

}  // namespace
