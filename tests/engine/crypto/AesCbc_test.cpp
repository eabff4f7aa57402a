#include "engine/crypto/AesCbc.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Digest.h"

namespace {

using namespace engine::crypto;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

const Bytes kKey256 = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const Bytes kIv = FromHex("0f0e0d0c0b0a09080706050403020100");

struct AesCase {
    Bytes key;
    Bytes iv;
    std::string plain;
    const char* cipherHex;
};

// Expected cipher texts produced with `openssl enc -aes-<bits>-cbc -K <key> -iv <iv> -nosalt`.
const AesCase kAesCases[] = {
    {kKey256, kIv, "abc", "3ce3476ca6ea4806918efe5318e22d7f"},
    {kKey256, kIv, "", "daf015b15d25544a9510b84fb6d94efd"},  // a whole block of padding
    {kKey256, kIv, "exactly 16 bytes", "1a0ae61a8951ba9de8a7263da0d18c9a87cda2fdb5208cde161ba852082c2e1a"},
    {FromHex("2b7e151628aed2a6abf7158809cf4f3c"), FromHex("000102030405060708090a0b0c0d0e0f"), "",
     "c84af0b613435d5d9182801a9bd9320b"},
    {FromHex("000102030405060708090a0b0c0d0e0f1011121314151617"), kIv, "abc",
     "3a8c5cf1c923b9908630f1b3aba8e458"},
};

TEST(AesCbc, EncryptsAndDecryptsTheKnownAnswersForEachKeySize) {
    for (const AesCase& c : kAesCases) {
        SCOPED_TRACE(c.cipherHex);
        Bytes cipher = AesCbcEncrypt(c.key, c.iv, AsBytes(c.plain));
        EXPECT_EQ(ToHexLower(cipher), c.cipherHex);
        EXPECT_EQ(ToText(AesCbcDecrypt(c.key, c.iv, FromHex(c.cipherHex))), c.plain);
    }
}

TEST(AesCbc, DecryptionWithBadPaddingIsAnError) {
    Bytes cipher = FromHex("3ce3476ca6ea4806918efe5318e22d7f");  // "abc" + 13 bytes of 0x0D
    // Changing the IV changes the plain block: its last byte becomes 0x0D ^ 0x1C = 0x11, no padding.
    Bytes iv = kIv;
    iv[15] ^= 0x1C;
    EXPECT_THROW(AesCbcDecrypt(kKey256, iv, cipher), CryptoError);
    // The last byte says 13 bytes of padding but one of them no longer matches.
    iv = kIv;
    iv[5] ^= 0x01;
    try {
        AesCbcDecrypt(kKey256, iv, cipher);
        FAIL() << "no error";
    } catch (const CryptoError& error) {
        EXPECT_NE(std::string(error.what()).find("padding"), std::string::npos) << error.what();
    }
}

TEST(AesCbc, WrongLengthsAreErrors) {
    Bytes block(16, 0x41);
    struct LengthCase {
        std::size_t key;
        std::size_t iv;
        std::size_t cipher;
    };
    const LengthCase kCases[] = {
        {31, 16, 16},                // key of no AES variant
        {0, 16, 16},  {32, 15, 16},  // IV shorter than a block
        {32, 17, 16}, {32, 16, 0},   // no cipher text
        {32, 16, 15},                // not whole blocks
        {32, 16, 33},
    };
    for (const LengthCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.key) + "/" + std::to_string(c.iv) + "/" + std::to_string(c.cipher));
        EXPECT_THROW(AesCbcDecrypt(Bytes(c.key, 1), Bytes(c.iv, 2), Bytes(c.cipher, 3)), CryptoError);
    }
    EXPECT_THROW(AesCbcEncrypt(Bytes(20, 1), kIv, block), CryptoError);
    EXPECT_THROW(AesCbcEncrypt(kKey256, Bytes(8, 1), block), CryptoError);
}

}  // namespace
