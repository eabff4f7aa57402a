/*
 * Tests the encryption of local save text and the settings that supply its password, salt and
 * initial vector. Fixed answers made with other tools prove both directions, so the format stays
 * readable outside this program and already saved data stays readable inside it. Failures fall
 * into two groups: bad parameters raise ArgumentException naming the parameter, and text that
 * cannot be deciphered raises CipherException. The current settings are shared by the whole
 * process, so the test that changes them puts the old ones back.
 */
#include "core/save/AuthUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors/StandardErrors.h"
#include "core/save/LocalCipherSettings.h"

namespace {

using Orvex::AuthUtil;
using Orvex::CipherException;
using Orvex::LocalCipherSettings;

// Test values in the form the settings demand: a lower-case hyphenated hexadecimal password, a
// salt of six letters and an initial vector of 16 characters, one AES block.
constexpr const char* kPassword = "0b8f6c2e-91d4-4a7b-b3e5-6f20c8d1a947";
constexpr const char* kSalt = "Tevuka";
constexpr const char* kIv = "Gq7#mZ2v!Lp9@xR4";

// One row of parameters with the plain text and its Base64 cipher text. Padding is always added:
// 13 bytes become one block of 16, but a text of exactly 16 bytes becomes 32. In the row with
// accents, c and d are written as \x63 and \x64, because a hex escape swallows any hex digit that
// follows it.
struct KnownAnswer {
    std::string plain;
    const char* hash;
    int iterations;
    // In bits: 128, 192 or 256.
    int keySize;
    const char* cipher;
};

// Expected cipher texts: key derived with Python's hashlib, encrypted with `openssl enc -aes-<n>-cbc`.
const KnownAnswer kKnownAnswers[] = {
    {"Hello, Korvo!", "SHA1", 2, 256, "P7Q/X+ORqCqpZ1vyguHzCr=="},
    {"korvo-master-data.client.sqlite", "SHA1", 2, 256, "fgWM3YayrCY+Q7emmdf9DzwjwX6U5A05VBX8Zg3htUY="},
    {"exactly 16 bytes", "SHA1", 2, 256, "CCQG/vsK81Jvfzb2ECqSBVX4tmDiY/eAdM84La2HE/4="},
    {"\xE3\x82\xBB\xE3\x83\xBC\xE3\x83\x96\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF \xE2\x9C\x93 "
     "\xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xF0\x9F\x8E\xAE",  // "セーブデータ ✓ Ünïcødé 🎮"
     "SHA1", 2, 256, "buLhaCoRmvTvb9qsTcIW9HhCFp9EACrdohPFmZcQ3GTzYvw9F37u2U2wH00y33kY"},
    {"Hello, Korvo!", "sha1", 2, 256, "P7Q/X+ORqCqpZ1vyguHzCr=="},  // names in any case
    {"Hello, Korvo!", "SHA256", 2, 256, "p7U4uUHkagJFDsY5FjSo/A=="},
    {"Hello, Korvo!", "SHA256", 2, 128, "obmjcsYi+sBd8UjXfK2Mpw=="},
    {"Hello, Korvo!", "SHA1", 3, 192, "RTEAX0YATAB+NNBKPo/fQQ=="},
    {"", "SHA1", 2, 256, ""},  // empty stays empty
};

TEST(AuthUtil, EncryptAndDecryptMatchTheKnownAnswers) {
    for (const KnownAnswer& c : kKnownAnswers) {
        SCOPED_TRACE(c.cipher);
        // The same input has to give the same output each time, which holds because salt and
        // initial vector are fixed parameters and not random.
        EXPECT_EQ(AuthUtil::Encrypt(c.plain, kPassword, kSalt, c.hash, c.iterations, kIv, c.keySize),
                  c.cipher);
        EXPECT_EQ(AuthUtil::Decrypt(c.cipher, kPassword, kSalt, c.hash, c.iterations, kIv, c.keySize),
                  c.plain);
    }
}

TEST(AuthUtil, DecryptOfTextThatDoesNotDecipherRaisesCipherException) {
    // A single block, which the "other IV" case depends on: a changed initial vector alters only
    // the first block, so in a longer text the padding at the end would still be valid and no
    // error would be raised.
    const std::string good = "P7Q/X+ORqCqpZ1vyguHzCr==";  // "Hello, Korvo!" under the parameters above
    struct FailureCase {
        const char* what;
        std::string cipher;
        std::string password;
        std::string salt;
        std::string iv;
    };
    // The first three rows fail before any deciphering: a character outside Base64, then 3 and 9
    // bytes where multiples of 16 are needed. The others fail on the padding. For the IV row, 13
    // bytes of text leave three padding bytes of value 3; changing the last IV character from 4 to
    // 5 flips one bit and turns the final 3 into a 2, which no longer matches the byte before it.
    const FailureCase kCases[] = {
        {"not Base64", "P7F/Q+HL!FumC8binfZdIw==", kPassword, kSalt, kIv},
        {"not whole blocks", "QUJD", kPassword, kSalt, kIv},
        {"cut short", good.substr(0, 12), kPassword, kSalt, kIv},
        {"other password", good, "0b8f6c2e-91d4-4a7b-b3e5-6f20c8d1a948", kSalt, kIv},
        {"other salt", good, kPassword, "Tevukb", kIv},
        {"other IV", good, kPassword, kSalt, "Gq7#mZ2v!Lp9@xR5"},
    };
    for (const FailureCase& c : kCases) {
        SCOPED_TRACE(c.what);
        try {
            AuthUtil::Decrypt(c.cipher, c.password, c.salt, "SHA1", 2, c.iv, 256);
            FAIL() << "no error";
        } catch (const CipherException& error) {
            std::string message = error.what();
            // Messages may end up in logs, so neither the password nor the cipher text may appear
            // in them.
            EXPECT_EQ(message.find(c.password), std::string::npos);
            EXPECT_EQ(message.find(c.cipher), std::string::npos);
        }
    }
}

TEST(AuthUtil, BadParametersAreArgumentErrors) {
    struct ParameterCase {
        const char* hash;
        int iterations;
        const char* iv;
        int keySize;
        const char* paramName;
    };
    // Each row breaks one parameter, so the name reported is unambiguous. The initial vectors have
    // 8 and 17 characters, on both sides of the required 16.
    const ParameterCase kCases[] = {
        {"MD5", 2, kIv, 256, "HashAlgorithm"},
        {"", 2, kIv, 256, "HashAlgorithm"},
        {"SHA1", 0, kIv, 256, "PasswordIterations"},
        {"SHA1", 2, "short iv", 256, "InitialVector"},
        {"SHA1", 2, "Gq7#mZ2v!Lp9@xR4!", 256, "InitialVector"},
        {"SHA1", 2, kIv, 512, "KeySize"},
        {"SHA1", 2, kIv, 0, "KeySize"},
    };
    for (const ParameterCase& c : kCases) {
        SCOPED_TRACE(c.paramName);
        try {
            AuthUtil::Encrypt("text", kPassword, kSalt, c.hash, c.iterations, c.iv, c.keySize);
            FAIL() << "no error from Encrypt";
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), c.paramName);
        }
        // Uses a valid cipher text, so the parameter is the only thing that can fail, and it must
        // not surface as a CipherException.
        EXPECT_THROW(AuthUtil::Decrypt("P7Q/X+ORqCqpZ1vyguHzCr==", kPassword, kSalt, c.hash, c.iterations,
                                       c.iv, c.keySize),
                     ArgumentException);
    }
}

// Compares with the first known answer, so a change to the overload's fixed parameters, which
// would make existing saves unreadable, shows up here.
TEST(AuthUtil, LocalSettingsOverloadUsesSha1TwoIterationsAnd256Bits) {
    LocalCipherSettings settings;
    settings.password = kPassword;
    settings.salt = kSalt;
    settings.initialVector = kIv;
    EXPECT_EQ(AuthUtil::Encrypt("Hello, Korvo!", settings), "P7Q/X+ORqCqpZ1vyguHzCr==");
    EXPECT_EQ(AuthUtil::Decrypt("P7Q/X+ORqCqpZ1vyguHzCr==", settings), "Hello, Korvo!");
}

TEST(LocalCipherSettings, DefaultsHaveTheRequiredFormAndRoundTrip) {
    LocalCipherSettings defaults;
    EXPECT_NO_THROW(defaults.Validate());
    EXPECT_EQ(defaults.password.size(), 36u);
    EXPECT_EQ(defaults.salt.size(), 6u);
    EXPECT_EQ(defaults.initialVector.size(), 16u);
    std::string cipher = AuthUtil::Encrypt("value", defaults);
    // The round trip alone would also pass if both functions returned their input unchanged.
    EXPECT_NE(cipher, "value");
    EXPECT_EQ(AuthUtil::Decrypt(cipher, defaults), "value");
}

TEST(LocalCipherSettings, SetCurrentRefusesSettingsOutOfFormAndKeepsTheCurrentOnes) {
    // A copy, not a reference, so it still holds the old values after SetCurrent replaces them.
    const LocalCipherSettings before = LocalCipherSettings::Current();
    struct FormCase {
        const char* field;
        std::string password;
        std::string salt;
        std::string iv;
    };
    // One field is wrong per row. The salts have five letters, then six characters with a digit;
    // the initial vectors have 15 characters, then the right 16 with a tab among them, so length
    // alone is not enough.
    const FormCase kCases[] = {
        {"password", "0B8F6C2E-91D4-4A7B-B3E5-6F20C8D1A947", kSalt, kIv},  // upper case
        {"password", "0b011f5ae38883b3e0fb2c3db0e83d50", kSalt, kIv},      // no hyphens
        {"password", "0b8f6c2e-91d4-4a7b-b3e5-6f20c8d1a94g", kSalt, kIv},  // not hexadecimal
        {"password", "", kSalt, kIv},
        {"salt", kPassword, "Tevuk", kIv},
        {"salt", kPassword, "Tevuk1", kIv},
        {"initialVector", kPassword, kSalt, "Gq7#mZ2v!Lp9@xR"},
        {"initialVector", kPassword, kSalt, "Gq7#mZ2v!Lp9@x\t4"},
    };
    for (const FormCase& c : kCases) {
        SCOPED_TRACE(c.password + "/" + c.salt + "/" + c.iv);
        LocalCipherSettings settings;
        settings.password = c.password;
        settings.salt = c.salt;
        settings.initialVector = c.iv;
        try {
            LocalCipherSettings::SetCurrent(settings);
            FAIL() << "accepted";
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), c.field);
            std::string message = error.what();
            for (const std::string* value : {&c.password, &c.salt, &c.iv}) {
                // An empty string is found in any text, so the row with the empty password would
                // fail without this check.
                if (!value->empty()) {
                    EXPECT_EQ(message.find(*value), std::string::npos) << message;
                }
            }
        }
        // A refused call must leave the current settings in place, so validation has to come
        // before the assignment.
        EXPECT_EQ(LocalCipherSettings::Current().password, before.password);
    }

    LocalCipherSettings valid;
    valid.password = kPassword;
    valid.salt = kSalt;
    valid.initialVector = kIv;
    LocalCipherSettings::SetCurrent(valid);
    EXPECT_EQ(LocalCipherSettings::Current().salt, kSalt);
    EXPECT_EQ(LocalCipherSettings::Current().initialVector, kIv);
    // Puts the earlier settings back for tests that run later in the same process.
    LocalCipherSettings::SetCurrent(before);
}

}  // namespace
