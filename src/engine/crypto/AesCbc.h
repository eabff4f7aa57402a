#pragma once
// AES in CBC mode with PKCS#7 padding. The key length picks the variant: 16, 24 or 32 bytes for
// AES-128, AES-192 or AES-256; the IV is one 16-byte block. Any other length, a cipher text that is
// not a whole number of blocks, or a padding that does not check out raises CryptoError.
#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

}  // namespace engine::crypto
