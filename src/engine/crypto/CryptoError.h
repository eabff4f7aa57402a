#pragma once
// The error every engine::crypto operation raises: bad input (wrong length, bad padding, text
// that is not Base64, an unreadable key) or a failure inside OpenSSL. The message never carries
// key material or plain text.
#include <stdexcept>
#include <string>

namespace engine::crypto {

class CryptoError : public std::runtime_error {
  public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::crypto
