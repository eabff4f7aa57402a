/*
 * Checks that a target file is replaced as a whole or not at all. Appended chunks collect in a
 * temporary beside the target, and the target changes only when Commit succeeds. A table of cases
 * takes one route through open, append and finish, then compares the target's bytes and the
 * folder's listing. Single tests cover missing folders, failing opens and commits, moved and
 * reopened writers, and a process that dies during a write.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "TempDirectory.h"
#include "engine/platform/FileUtil.h"

namespace {

using engine::AtomicFileWriter;
using engine::FileUtil;
using testsupport::ListNames;
using testsupport::TempDirectory;
using testsupport::WriteRaw;
namespace fs = std::filesystem;

// Destroy calls neither Commit nor Abort, so the writer's destructor has to do the cleaning up.
enum class Finish { Commit, Abort, Destroy };

struct WriterCase {
    const char* name;
    std::optional<std::string> oldContent;  // target before the write; nullopt: no target
    std::vector<std::string> chunks;
    Finish finish;
    // Handed to Commit, which must refuse when the appended bytes add up to another size; nullopt
    // asks for no such check.
    std::optional<std::uint64_t> expectedSize;
    // Read only for Finish::Commit, where it also says whether Error() must be empty afterwards.
    bool committed;                           // what Commit returns
    std::optional<std::string> finalContent;  // target afterwards; nullopt: no target
};

void PrintTo(const WriterCase& c, std::ostream* out) {
    *out << c.name;
}

// The parentheses matter: braces would select the initializer-list constructor and treat n as a
// character.
std::string Repeated(char c, std::size_t n) {
    return std::string(n, c);
}

class AtomicFileWriterCaseTest : public testing::TestWithParam<WriterCase> {
  protected:
    TempDirectory temp_;
};

// Every case runs the same steps: prepare the old target, append the chunks, check that nothing
// shows yet, finish, then compare what is left in the folder.
TEST_P(AtomicFileWriterCaseTest, LeavesTheTargetAsTheFinishDecides) {
    const WriterCase& c = GetParam();
    const std::string target = temp_ / "target.bin";
    if (c.oldContent) {
        ASSERT_NO_FATAL_FAILURE(WriteRaw(target, *c.oldContent));
    }
    {
        // The inner scope ends the writer's life before the final checks, which the Destroy cases
        // depend on.
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.IsOpen()) << writer.Error();
        for (const auto& chunk : c.chunks)
            ASSERT_TRUE(writer.Append(chunk));

        // Until the end, readers see the old target and the bytes sit in a temporary beside it.
        EXPECT_EQ(FileUtil::ReadAllBytes(target), c.oldContent);
        // A rename is atomic only within one filesystem, so the temporary has to sit in the
        // target's own folder and not in a system-wide one.
        EXPECT_EQ(fs::path(writer.TemporaryPath()).parent_path(), fs::path(temp_.Path()));
        EXPECT_TRUE(FileUtil::IsFile(writer.TemporaryPath()));

        if (c.finish == Finish::Commit) {
            // For example, "new" is 3 bytes, so an expected size of 4 or 2 must return false and
            // set an error, while nullopt accepts it.
            EXPECT_EQ(writer.Commit(c.expectedSize), c.committed) << writer.Error();
            EXPECT_EQ(writer.Error().empty(), c.committed);
        } else if (c.finish == Finish::Abort) {
            writer.Abort();
        }
        // A Commit that fails must close the writer as well. Destroy is left out because its
        // writer is still open here.
        if (c.finish != Finish::Destroy) {
            EXPECT_FALSE(writer.IsOpen());
        }
    }

    // A missing target reads as nullopt, which is how the cases without a final target are
    // compared; an empty target reads as "".
    EXPECT_EQ(FileUtil::ReadAllBytes(target), c.finalContent);
    const std::vector<std::string> expectedNames =
        c.finalContent ? std::vector<std::string>{"target.bin"} : std::vector<std::string>{};
    EXPECT_EQ(ListNames(temp_.Path()), expectedNames) << "no temporary file may be left";
}

// Each chunk has its own letter, so a lost or swapped chunk changes the result. Together they make
// 262144 + 262144 + 1000 = 525288 bytes. kBig is built from this vector and must stay below it,
// since globals in one source file are initialised in order of definition.
const std::vector<std::string> kBigChunks = {Repeated('a', 262144), Repeated('b', 262144),
                                             Repeated('c', 1000)};
const std::string kBig = kBigChunks[0] + kBigChunks[1] + kBigChunks[2];

// Too few bytes, too many bytes and an expected size of 0 are separate cases. The 0 shows that
// zero is compared like any other size and is not taken as "no size given".
INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileWriterCaseTest,
    testing::Values(
        WriterCase{"CommitCreatesTheTarget",
                   std::nullopt,
                   {"hello ", "world"},
                   Finish::Commit,
                   std::nullopt,
                   true,
                   "hello world"},
        WriterCase{"CommitReplacesTheTarget", "old", {"new"}, Finish::Commit, std::nullopt, true, "new"},
        WriterCase{"CommitOfNothingEmptiesTheTarget", "old", {}, Finish::Commit, std::nullopt, true, ""},
        WriterCase{"CommitWithTheExpectedSize", "old", kBigChunks, Finish::Commit, kBig.size(), true, kBig},
        WriterCase{"CommitWithTooFewBytesKeepsTheTarget", "old", {"new"}, Finish::Commit, 4, false, "old"},
        WriterCase{"CommitWithTooManyBytesKeepsTheTarget", "old", {"new"}, Finish::Commit, 2, false, "old"},
        WriterCase{"CommitWithWrongSizeCreatesNoTarget",
                   std::nullopt,
                   {"new"},
                   Finish::Commit,
                   0,
                   false,
                   std::nullopt},
        WriterCase{"AbortKeepsTheTarget", "old", {"new"}, Finish::Abort, std::nullopt, false, "old"},
        WriterCase{
            "AbortCreatesNoTarget", std::nullopt, {"new"}, Finish::Abort, std::nullopt, false, std::nullopt},
        WriterCase{"DestroyWithoutCommitKeepsTheTarget",
                   "old",
                   {"new"},
                   Finish::Destroy,
                   std::nullopt,
                   false,
                   "old"}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

class AtomicFileWriterTest : public testing::Test {
  protected:
    TempDirectory temp_;
};

TEST_F(AtomicFileWriterTest, OpenCreatesMissingFoldersOfTheTarget) {
    // Neither "a" nor "a/b" exists yet, so opening has to create both levels.
    const std::string target = temp_ / "a/b/target";
    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.IsOpen()) << writer.Error();
    ASSERT_TRUE(writer.Append("x"));
    ASSERT_TRUE(writer.Commit(1));
    EXPECT_EQ(FileUtil::ReadAllBytes(target), "x");
}

TEST_F(AtomicFileWriterTest, OpenBelowAFileFailsAndEveryLaterStepFails) {
    ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "file", "x"));
    // A regular file stands where the target's folder would have to be, so the open must fail and
    // the error must name the path.
    AtomicFileWriter writer(temp_ / "file/target");

    EXPECT_FALSE(writer.IsOpen());
    EXPECT_NE(writer.Error().find("file/target"), std::string::npos) << writer.Error();
    // Append and Commit on a writer that failed to open must return false, so a caller that checks
    // only Commit still learns of the failure.
    EXPECT_FALSE(writer.Append("data"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "file"), "x");
}

TEST_F(AtomicFileWriterTest, CommitOverAFolderFailsAndLeavesNoTemporary) {
    fs::create_directory(temp_ / "target");
    // The file inside shows that the failed Commit left the folder's contents alone.
    ASSERT_NO_FATAL_FAILURE(WriteRaw(temp_ / "target/inside", "kept"));
    AtomicFileWriter writer(temp_ / "target");
    ASSERT_TRUE(writer.Append("data"));

    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(writer.Error().empty());
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "target/inside"), "kept");
    EXPECT_EQ(ListNames(temp_.Path()), std::vector<std::string>{"target"});
}

TEST_F(AtomicFileWriterTest, MovedWriterKeepsTheWriteGoing) {
    const std::string target = temp_ / "target";
    AtomicFileWriter first(target);
    ASSERT_TRUE(first.Append("ab"));
    // The open write passes first through the move constructor and then through move assignment,
    // so both must carry the temporary and the byte count along: 2 bytes from "ab" and 2 from "cd"
    // make 4.
    AtomicFileWriter second(std::move(first));
    ASSERT_TRUE(second.Append("cd"));
    AtomicFileWriter third;
    third = std::move(second);

    EXPECT_EQ(third.BytesWritten(), 4u);
    ASSERT_TRUE(third.Commit(4)) << third.Error();
    EXPECT_EQ(FileUtil::ReadAllBytes(target), "abcd");
}

TEST_F(AtomicFileWriterTest, ReopeningAbandonsTheFirstWrite) {
    AtomicFileWriter writer(temp_ / "first");
    ASSERT_TRUE(writer.Append("one"));
    // Opening again without Commit or Abort must drop the first write completely: neither "first"
    // nor its temporary may be in the listing.
    ASSERT_TRUE(writer.Open(temp_ / "second"));
    ASSERT_TRUE(writer.Append("two"));
    ASSERT_TRUE(writer.Commit());

    EXPECT_EQ(ListNames(temp_.Path()), std::vector<std::string>{"second"});
    EXPECT_EQ(FileUtil::ReadAllBytes(temp_ / "second"), "two");
}

// A process that dies in the middle of a write leaves only a temporary behind.
TEST(AtomicFileWriterDeathTest, ProcessDyingMidWriteLeavesTheTargetWhole) {
    TempDirectory temp;
    const std::string target = temp / "target";
    ASSERT_NO_FATAL_FAILURE(WriteRaw(target, "old content"));

    // EXPECT_EXIT runs the block in a child process, and _Exit ends it without running
    // destructors, so the writer gets no chance to remove its temporary. Exit code 3 shows that
    // the child got as far as that call.
    EXPECT_EXIT(
        {
            AtomicFileWriter writer(target);
            writer.Append("half of the new cont");
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");

    EXPECT_EQ(FileUtil::ReadAllBytes(target), "old content");
    ASSERT_EQ(ListNames(temp.Path()).size(), 2u)
        << "the dead writer's temporary is expected beside the target";
    // Exactly one leftover is removed, and the target itself must not be counted or deleted.
    EXPECT_EQ(FileUtil::RemoveStaleTemporaries(target), 1);
    EXPECT_EQ(ListNames(temp.Path()), std::vector<std::string>{"target"});
}

}  // namespace
