/*
 * Turns text into Base64 cipher text and back with AES-CBC. Both directions first build the key
 * and IV from their arguments in MakeKey, which rejects bad parameters before any cipher work, so
 * both must be given the same parameters for a text to come back. The overloads that take
 * LocalCipherSettings fill in those arguments and forward to the full versions. No state is kept
 * between calls.
 */
#include "core/save/AuthUtil.h"

#include <cctype>
#include <optional>

#include "core/errors/StandardErrors.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/PasswordKey.h"
#include "engine/text/Utf8.h"

namespace Orvex {

namespace {

using engine::crypto::AsBytes;
using engine::crypto::Bytes;

// Ignores case by raising name alone to capitals, so expected must already be in capitals: "sha-1"
// matches "SHA-1".
bool NameIs(std::string_view name, std::string_view expected) {
    if (name.size() != expected.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // toupper is undefined for negative values other than EOF, which a plain char above 0x7F
        // can be, hence the cast.
        if (std::toupper(static_cast<unsigned char>(name[i])) != expected[i]) return false;
    }
    return true;
}

engine::crypto::HashAlgorithm ParseHashAlgorithm(std::string_view name) {
    if (NameIs(name, "SHA1") || NameIs(name, "SHA-1")) return engine::crypto::HashAlgorithm::Sha1;
    if (NameIs(name, "SHA256") || NameIs(name, "SHA-256")) return engine::crypto::HashAlgorithm::Sha256;
    throw ArgumentException("unknown hash algorithm \"" + std::string(name) + "\"; known: SHA1, SHA256",
                            "HashAlgorithm");
}

// Key and IV of one call, after checking the parameters.
struct CipherKey {
    Bytes key;
    Bytes iv;
};

CipherKey MakeKey(std::string_view password, std::string_view salt, std::string_view hashAlgorithm,
                  int passwordIterations, std::string_view initialVector, int keySize) {
    // Parsed first, so an unknown hash name is reported ahead of any other bad parameter.
    engine::crypto::HashAlgorithm algorithm = ParseHashAlgorithm(hashAlgorithm);
    if (passwordIterations < 1) {
        throw ArgumentOutOfRangeException("PasswordIterations", "at least one iteration is needed");
    }
    if (keySize != 128 && keySize != 192 && keySize != 256) {
        throw ArgumentOutOfRangeException("KeySize", "the key size must be 128, 192 or 256 bits");
    }
    if (initialVector.size() != engine::crypto::kAesBlockSize) {
        throw ArgumentException("the initial vector must be 16 bytes", "InitialVector");
    }
    CipherKey result;
    // The derivation takes its length in bytes: a keySize of 256 gives 32, which selects AES-256.
    result.key = engine::crypto::DerivePasswordKey(algorithm, AsBytes(password), AsBytes(salt),
                                                   passwordIterations, static_cast<std::size_t>(keySize / 8));
    result.iv = engine::crypto::ToBytes(initialVector);
    return result;
}

}  // namespace

std::string AuthUtil::Encrypt(std::string_view PlainText, std::string_view Password, std::string_view Salt,
                              std::string_view HashAlgorithm, int PasswordIterations,
                              std::string_view InitialVector, int KeySize) {
    // Returns before MakeKey, so bad parameters go unreported for an empty text. Without this
    // line, padding alone would fill a block and the result would not be empty.
    if (PlainText.empty()) return {};
    CipherKey key = MakeKey(Password, Salt, HashAlgorithm, PasswordIterations, InitialVector, KeySize);
    // PKCS#7 adds at least one byte, so the cipher text is longer than the text: 16 bytes become
    // 32, and 44 characters in Base64.
    return engine::crypto::Base64Encode(engine::crypto::AesCbcEncrypt(key.key, key.iv, AsBytes(PlainText)));
}

std::string AuthUtil::Decrypt(std::string_view CipherText, std::string_view Password, std::string_view Salt,
                              std::string_view HashAlgorithm, int PasswordIterations,
                              std::string_view InitialVector, int KeySize) {
    if (CipherText.empty()) return {};
    // Stays outside the try block below, so parameter faults reach the caller as they are and are
    // not reported as damaged cipher text.
    CipherKey key = MakeKey(Password, Salt, HashAlgorithm, PasswordIterations, InitialVector, KeySize);
    std::optional<Bytes> cipher = engine::crypto::TryBase64Decode(CipherText);
    if (!cipher) throw CipherException("cipher text is not valid Base64");
    std::string plain;
    try {
        plain = engine::crypto::ToText(engine::crypto::AesCbcDecrypt(key.key, key.iv, *cipher));
    } catch (const engine::crypto::CryptoError& error) {
        // Replaces the crypto layer's own error type, so callers can catch CipherException alone
        // for a text that does not decipher.
        throw CipherException(std::string("cipher text does not decrypt: ") + error.what());
    }
    // CBC has no integrity check: a changed cipher text deciphers to other bytes, which are rarely
    // UTF-8 text. Those at least are refused.
    if (!engine::text::IsValidUtf8(plain))
        throw CipherException("cipher text deciphers to bytes that are not text");
    return plain;
}

std::string AuthUtil::Encrypt(std::string_view PlainText, const LocalCipherSettings& settings) {
    return Encrypt(PlainText, settings.password, settings.salt, LocalCipherSettings::kHashAlgorithm,
                   LocalCipherSettings::kPasswordIterations, settings.initialVector,
                   LocalCipherSettings::kKeySize);
}

std::string AuthUtil::Decrypt(std::string_view CipherText, const LocalCipherSettings& settings) {
    return Decrypt(CipherText, settings.password, settings.salt, LocalCipherSettings::kHashAlgorithm,
                   LocalCipherSettings::kPasswordIterations, settings.initialVector,
                   LocalCipherSettings::kKeySize);
}

}  // namespace Orvex
