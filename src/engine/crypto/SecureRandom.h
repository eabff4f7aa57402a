#pragma once
// Bytes from the operating system's cryptographically secure generator (through OpenSSL).
#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Raises CryptoError when the generator cannot deliver.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace engine::crypto
