#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::crypto;

TEST(SecureRandom, DeliversTheCountAskedForAndFreshBytesEachCall) {
    for (std::size_t count : {0u, 1u, 16u, 1000u})
        EXPECT_EQ(SecureRandomBytes(count).size(), count);
    // Two equal 32-byte draws would happen once in 2^256.
    EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
    // 4096 bytes cannot all be zero from a working generator.
    Bytes many = SecureRandomBytes(4096);
    EXPECT_NE(many, Bytes(4096, 0));
}

}  // namespace
