#pragma once
// The parameters of the local text cipher: the one set with which the save store, the project
// configuration resource and the stored device id are enciphered. Password, salt and IV are
// configuration (set at start-up by the configuration layer; the defaults below otherwise) and are
// secrets: nothing may log or show them. The hash, iteration count and key size are fixed.
#include <string>

namespace Orvex {

struct LocalCipherSettings {
    static constexpr const char* kHashAlgorithm = "SHA1";
    static constexpr int kPasswordIterations = 2;
    static constexpr int kKeySize = 256;  // bits

    // A lowercase GUID: 8-4-4-4-12 hexadecimal digits with hyphens, 36 characters.
    std::string password = "5d2e8f1a-7c3b-4e96-a0d4-8b61f2c93e07";
    // Six ASCII letters.
    std::string salt = "Mivrat";
    // Sixteen printable ASCII characters (the AES block).
    std::string initialVector = "q3Lx!8vR#z0Tp@2k";

    // Raises ArgumentException naming the first field out of form; the message never holds a value.
    void Validate() const;

    // The settings in force; the defaults until SetCurrent.
    static LocalCipherSettings Current();
    // Validates, then puts the settings in force. Invalid settings leave the current ones as they are.
    static void SetCurrent(const LocalCipherSettings& settings);
};

}  // namespace Orvex
