#include "engine/crypto/Digest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace engine::crypto;

// Expected digests computed with Python's hashlib.
struct DigestCase {
    const char* text;
    const char* sha1;
    const char* sha256;
};

const DigestCase kDigestCases[] = {
    {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"\xE3\x82\xBB\xE3\x83\xBC\xE3\x83\x96", "05c0686726867f44f4c56baac443fa9d113fe3e9",
     "250717a1ada55d57020bd278785d09f9f399c9329c4caf6b82f69ea07fec64e8"},
};

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(Digest, HexDigestsMatchKnownAnswersInBothCases) {
    for (const DigestCase& c : kDigestCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Sha256HexLower(c.text), c.sha256);
        EXPECT_EQ(Sha256HexUpper(c.text), Upper(c.sha256));
        EXPECT_EQ(Sha1HexLower(c.text), c.sha1);
        EXPECT_EQ(Sha1HexUpper(c.text), Upper(c.sha1));
    }
}

TEST(Digest, ByteDigestsHaveTheAlgorithmsLengthAndAgreeWithTheHexForms) {
    EXPECT_EQ(DigestSize(HashAlgorithm::Sha1), 20u);
    EXPECT_EQ(DigestSize(HashAlgorithm::Sha256), 32u);
    Bytes sha1 = Hash(HashAlgorithm::Sha1, AsBytes("abc"));
    Bytes sha256 = Sha256(AsBytes("abc"));
    ASSERT_EQ(sha1.size(), 20u);
    ASSERT_EQ(sha256.size(), 32u);
    EXPECT_EQ(ToHexLower(sha1), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1, Sha1(AsBytes("abc")));
    EXPECT_EQ(ToHexUpper(sha256), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Digest, AnIncrementalHashOfPiecesIsTheHashOfTheWholeAndStartsAgainAfterFinal) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    for (HashAlgorithm algorithm : {HashAlgorithm::Sha1, HashAlgorithm::Sha256}) {
        IncrementalHash hash(algorithm);
        for (std::size_t at = 0; at < text.size(); at += 7)
            hash.Update(AsBytes(std::string_view(text).substr(at, 7)));
        EXPECT_EQ(hash.Final(), Hash(algorithm, AsBytes(text)));
        EXPECT_EQ(hash.Final(), Hash(algorithm, AsBytes("")));
        IncrementalHash moved = std::move(hash);
        moved.Update(AsBytes("abc"));
        EXPECT_EQ(moved.Final(), Hash(algorithm, AsBytes("abc")));
    }
}

TEST(Digest, HexWritesTwoDigitsPerByteWithoutSeparators) {
    const Bytes bytes = {0x00, 0x0F, 0xA0, 0xFF};
    EXPECT_EQ(ToHexUpper(bytes), "000FA0FF");
    EXPECT_EQ(ToHexLower(bytes), "000fa0ff");
    EXPECT_EQ(ToHexUpper(Bytes{}), "");
}

}  // namespace
