#pragma once
// Password-based key derivation in the PBKDF1 style, extended to outputs longer than one digest:
//
//   B       = H(password || salt), hashed again (iterations - 2) more times (none for 1 or 2)
//   block 0 = H(B)
//   block k = H(decimal digits of k || B)  for k = 1, 2, ...
//   key     = the first `length` bytes of block 0, block 1, ... in order
//
// So SHA-1 with 32 bytes gives the 20 bytes of H(B) then the first 12 of H("1" || B).
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"

namespace engine::crypto {

// Raises CryptoError when iterations is below 1.
Bytes DerivePasswordKey(HashAlgorithm algorithm, ByteView password, ByteView salt, int iterations,
                        std::size_t length);

}  // namespace engine::crypto
