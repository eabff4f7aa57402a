// The hash-named cache on real files in a temporary folder: a stored file counts once its content
// has its hash, the check is remembered in the index file across starts until the file changes,
// and a damaged index loses no file.
#include "engine/assets/HashNamedCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDirectory.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/FileUtil.h"

namespace {

using engine::FileUtil;
using engine::HashNamedCache;
using engine::HashNamedCacheIndex;
using engine::StoredFileIdentity;

struct Content {
    std::string bytes;
    std::string sha256;
};
Content ContentOf(std::string bytes) {
    std::string sha256 = engine::crypto::Sha256HexLower(bytes);
    return {std::move(bytes), std::move(sha256)};
}

class HashNamedCacheTest : public testing::Test {
  protected:
    std::string PathOf(const Content& file) const {
        return HashNamedCache(folder_.Path()).PathOf(file.sha256);
    }
    // Writes the bytes where the cache keeps the file of the content's hash.
    void Store(const Content& file, const std::string& bytes) {
        ASSERT_TRUE(FileUtil::WriteFileAtomically(PathOf(file), bytes));
    }
    static bool Holds(HashNamedCache& cache, const Content& file) {
        return cache.Contains(file.sha256, file.bytes.size());
    }
    std::string IndexPath() const { return folder_ / HashNamedCache::kIndexFile; }
    // The index file of a cache that checked a and b.
    std::string CheckedIndexOfBoth() {
        Store(a_, a_.bytes);
        Store(b_, b_.bytes);
        HashNamedCache cache(folder_.Path());
        EXPECT_TRUE(Holds(cache, a_));
        EXPECT_TRUE(Holds(cache, b_));
        return FileUtil::ReadAllBytes(IndexPath()).value_or("");
    }

    testsupport::TempDirectory folder_;
    const Content a_ = ContentOf(std::string(3000, 'a'));
    const Content b_ = ContentOf("bbbb");
};

TEST_F(HashNamedCacheTest, AStoredFileIsReadForItsCheckOnceAcrossStartsAndAgainWhenItChanges) {
    Store(a_, a_.bytes);
    {
        HashNamedCache cache(folder_.Path());
        EXPECT_TRUE(Holds(cache, a_));
        EXPECT_TRUE(Holds(cache, a_));
        EXPECT_EQ(cache.checkCount(), 1);
    }
    // The next start reads the index, not the file.
    HashNamedCache cache(folder_.Path());
    EXPECT_TRUE(Holds(cache, a_));
    EXPECT_EQ(cache.checkCount(), 0);
    // Written again: checked again, once.
    Store(a_, a_.bytes);
    EXPECT_TRUE(Holds(cache, a_));
    EXPECT_TRUE(Holds(cache, a_));
    EXPECT_EQ(cache.checkCount(), 1);
    // Damaged after its check: found at the next question.
    std::string damaged = a_.bytes;
    damaged[1500] = 'x';
    Store(a_, damaged);
    EXPECT_FALSE(Holds(cache, a_));
    EXPECT_EQ(cache.checkCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(PathOf(a_)));
    EXPECT_TRUE(cache.WasDamaged(a_.sha256));
}

// A stored file without the catalogue's size or hash is removed and counts as damaged until the
// file is stored again; a missing file is only missing.
TEST_F(HashNamedCacheTest, AFileThatIsNotWholeIsRemovedAndCountsAsDamagedUntilStoredAgain) {
    struct Case {
        const char* name;
        std::string bytes;
        int checks;
    };
    std::string otherHash = a_.bytes;
    otherHash.back() = 'b';
    const Case cases[] = {
        {"another hash, the same size", otherHash, 1},
        {"shorter", a_.bytes.substr(1), 0},
        {"longer", a_.bytes + "a", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(a_, c.bytes);
        HashNamedCache cache(folder_.Path());
        EXPECT_FALSE(Holds(cache, a_));
        EXPECT_EQ(cache.checkCount(), c.checks);
        EXPECT_FALSE(std::filesystem::exists(PathOf(a_)));
        EXPECT_TRUE(cache.WasDamaged(a_.sha256));
        EXPECT_FALSE(Holds(cache, a_));
        EXPECT_TRUE(cache.WasDamaged(a_.sha256)) << "missing since: still the damaged file's place";

        Store(a_, a_.bytes);
        cache.MarkStored(a_.sha256);
        EXPECT_FALSE(cache.WasDamaged(a_.sha256));
        EXPECT_TRUE(Holds(cache, a_));
        EXPECT_EQ(cache.checkCount(), c.checks) << "a file stored with its check is not read again";
    }
    HashNamedCache fresh(folder_.Path());
    EXPECT_FALSE(Holds(fresh, b_));
    EXPECT_FALSE(fresh.WasDamaged(b_.sha256));
    HashNamedCache nowhere(folder_ / "no-such-folder");
    EXPECT_FALSE(Holds(nowhere, b_));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "no-such-folder"));
}

// Whatever the index file holds, every whole file still counts and the damaged part of the index
// costs checks only, whose results are recorded in it again; the temporary of a cut write of the
// index is removed.
TEST_F(HashNamedCacheTest, ADamagedIndexLosesNoFileAndIsWrittenAnew) {
    const std::string checked = CheckedIndexOfBoth();
    ASSERT_EQ(HashNamedCacheIndex::Parse(checked).entries().size(), 2u);
    const std::string version(HashNamedCacheIndex::kVersionLine);
    const std::string lines = checked.substr(version.size());
    const StoredFileIdentity stale{a_.bytes.size(), 1, 1};
    std::string crlf;
    for (char c : checked)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const char* name;
        std::string text;
        int checks;
    };
    const Case cases[] = {
        {"empty", "", 2},
        {"no index file", "<remove>", 2},
        {"binary", std::string("\0\xff\x80korvo\n\n", 10), 2},
        {"another version", "korvo-hash-cache-index 2\n" + lines, 2},
        {"no version line", lines, 2},
        {"the last line cut", checked.substr(0, checked.size() - 5), 1},
        {"line ends with carriage returns", crlf, 2},
        {"a line of bad fields before the good ones",
         version + std::string(64, 'z') + " 1 2 3\n" + "x y\n" + a_.sha256 + " 1 2\n" + a_.sha256 +
             " 1 2 3 4\n" + a_.sha256 + " 99999999999999999999999 1 1\n" + lines,
         0},
        {"the identity of another file", version + HashNamedCacheIndex::Line(a_.sha256, stale), 2},
        {"a later line of the same file", checked + HashNamedCacheIndex::Line(a_.sha256, stale), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.text == "<remove>" ? FileUtil::DeleteFile(IndexPath())
                                         : FileUtil::WriteFileAtomically(IndexPath(), c.text));
        testsupport::WriteRaw(IndexPath() + ".tmp-a1B2c3", checked.substr(0, 30));
        {
            HashNamedCache cache(folder_.Path());
            EXPECT_TRUE(Holds(cache, a_));
            EXPECT_TRUE(Holds(cache, b_));
            EXPECT_FALSE(std::filesystem::exists(IndexPath() + ".tmp-a1B2c3"));
            EXPECT_EQ(cache.checkCount(), c.checks);
            EXPECT_EQ(FileUtil::ReadAllBytes(PathOf(a_)), a_.bytes);
            EXPECT_EQ(FileUtil::ReadAllBytes(PathOf(b_)), b_.bytes);
        }
        EXPECT_EQ(HashNamedCacheIndex::Parse(FileUtil::ReadAllBytes(IndexPath()).value_or("")).entries(),
                  HashNamedCacheIndex::Parse(checked).entries());
        HashNamedCache next(folder_.Path());
        EXPECT_TRUE(Holds(next, a_));
        EXPECT_TRUE(Holds(next, b_));
        EXPECT_EQ(next.checkCount(), 0);
    }
}

TEST_F(HashNamedCacheTest, TheIndexTextReadsBackAndALaterLineOfAHashReplacesAnEarlierOne) {
    HashNamedCacheIndex index;
    index.Set(b_.sha256, {4, -5, 6});
    index.Set(a_.sha256, {3000, 1'700'000'000'123'456'789, 18'446'744'073'709'551'615u});
    const std::string text = index.ToText();
    EXPECT_EQ(HashNamedCacheIndex::Parse(text).entries(), index.entries());
    EXPECT_EQ(HashNamedCacheIndex::Parse(text + HashNamedCacheIndex::Line(b_.sha256, {7, 8, 9}))
                  .Find(b_.sha256)
                  ->modifiedNs,
              8);
    EXPECT_THROW(index.Set("not a hash", {}), std::invalid_argument);
    EXPECT_TRUE(index.Erase(a_.sha256));
    EXPECT_FALSE(index.Erase(a_.sha256));
    EXPECT_EQ(index.Find(a_.sha256), nullptr);
}

TEST_F(HashNamedCacheTest, RemovedFilesLeaveTheIndex) {
    CheckedIndexOfBoth();
    HashNamedCache cache(folder_.Path());
    EXPECT_EQ(cache.RemoveAllBut({b_.sha256}), 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf(a_)));
    const HashNamedCacheIndex written =
        HashNamedCacheIndex::Parse(FileUtil::ReadAllBytes(IndexPath()).value_or(""));
    EXPECT_EQ(written.Find(a_.sha256), nullptr);
    EXPECT_NE(written.Find(b_.sha256), nullptr);
    cache.Remove(b_.sha256);
    EXPECT_FALSE(Holds(cache, b_));
    EXPECT_FALSE(cache.WasDamaged(b_.sha256)) << "removed on purpose, not damaged";
    EXPECT_EQ(cache.checkCount(), 0);
}

}  // namespace
