#include "engine/crypto/PasswordKey.h"

#include <gtest/gtest.h>

#include "engine/crypto/CryptoError.h"

namespace {

using namespace engine::crypto;

constexpr const char* kPassword = "0b8f6c2e-91d4-4a7b-b3e5-6f20c8d1a947";
constexpr const char* kSalt = "Tevuka";

struct KeyCase {
    HashAlgorithm algorithm;
    int iterations;
    std::size_t length;
    const char* keyHex;
};

// Expected keys computed with a separate Python (hashlib) implementation of the derivation.
const KeyCase kKeyCases[] = {
    // SHA-1, 32 bytes: the whole first block (20) and 12 bytes of the second.
    {HashAlgorithm::Sha1, 2, 32, "0E3FFA78023C38CBBBBE2F002219C1DA88163B27EB802E60016046B691C7ACE9"},
    // One iteration hashes password and salt once, like two.
    {HashAlgorithm::Sha1, 1, 32, "0E3FFA78023C38CBBBBE2F002219C1DA88163B27EB802E60016046B691C7ACE9"},
    {HashAlgorithm::Sha1, 3, 32, "76AFB94018690C093A5F1B756E61070C366573312CE68FCBEE11B75B750DD318"},
    // Three blocks: 20 + 20 + 8.
    {HashAlgorithm::Sha1, 5, 48,
     "20F9E6F1A854A6D8589FE7F3664545513E18D49504E53CF993DF5EE08AD8B4A13745E2255D34130BCC15DAC55940C15F"},
    {HashAlgorithm::Sha1, 2, 20, "0E3FFA78023C38CBBBBE2F002219C1DA88163B27"},
    {HashAlgorithm::Sha256, 2, 32, "2848AEB1BA1ED56CD9C66FDAE419140787B315698F2AF15A78AECB02147E4A62"},
    {HashAlgorithm::Sha256, 2, 16, "2848AEB1BA1ED56CD9C66FDAE4191407"},
};

TEST(PasswordKey, DerivesTheKnownKeys) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.keyHex);
        Bytes key =
            DerivePasswordKey(c.algorithm, AsBytes(kPassword), AsBytes(kSalt), c.iterations, c.length);
        EXPECT_EQ(key.size(), c.length);
        EXPECT_EQ(ToHexUpper(key), c.keyHex);
    }
}

TEST(PasswordKey, RejectsFewerThanOneIteration) {
    for (int iterations : {0, -1}) {
        EXPECT_THROW(
            DerivePasswordKey(HashAlgorithm::Sha1, AsBytes(kPassword), AsBytes(kSalt), iterations, 32),
            CryptoError);
    }
}

}  // namespace
