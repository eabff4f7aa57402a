/*
 * Fills a fresh buffer from OpenSSL's RAND_bytes, which takes its length as an int, so a count
 * above INT_MAX is refused first; zero gives an empty result.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

Bytes SecureRandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX)) throw CryptoError("too many random bytes asked for");
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw CryptoError("the secure random generator failed");
    }
    return bytes;
}

}  // namespace engine::crypto
