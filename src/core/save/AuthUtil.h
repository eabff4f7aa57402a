#pragma once
// The text cipher: text <-> Base64 of AES-CBC (PKCS#7) cipher text, under a key derived from a
// password and salt with the PBKDF1-style derivation of engine/crypto/PasswordKey.h; the IV is the
// ASCII bytes of InitialVector. An empty text maps to an empty text both ways.
//
// Argument faults (unknown hash name: "SHA1" and "SHA256" are known; an IV that is not 16 bytes;
// a key size other than 128, 192 or 256 bits; fewer than one iteration) raise ArgumentException.
// Decrypt raises CipherException for cipher text that is not Base64, does not decrypt, or
// deciphers to bytes that are not UTF-8 text.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvex {

struct LocalCipherSettings;

// Cipher text that cannot be deciphered: not Base64, not whole blocks, a padding that does not
// check out, or a result that is not UTF-8 (damaged, or written under other parameters). The
// message holds no secret and no data.
class CipherException : public std::runtime_error {
  public:
    explicit CipherException(const std::string& message) : std::runtime_error(message) {}
};

class AuthUtil {
  public:
    static std::string Encrypt(std::string_view PlainText, std::string_view Password, std::string_view Salt,
                               std::string_view HashAlgorithm, int PasswordIterations,
                               std::string_view InitialVector, int KeySize);
    static std::string Decrypt(std::string_view CipherText, std::string_view Password, std::string_view Salt,
                               std::string_view HashAlgorithm, int PasswordIterations,
                               std::string_view InitialVector, int KeySize);

    // With the local cipher's parameters.
    static std::string Encrypt(std::string_view PlainText, const LocalCipherSettings& settings);
    static std::string Decrypt(std::string_view CipherText, const LocalCipherSettings& settings);
};

}  // namespace Orvex
