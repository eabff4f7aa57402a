/*
 * Derives a key by hashing password and salt into a base, then joining digests made from that base
 * until the requested length is reached and cutting off the excess.
 */
#include "engine/crypto/PasswordKey.h"

#include <string>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

Bytes DerivePasswordKey(HashAlgorithm algorithm, ByteView password, ByteView salt, int iterations,
                        std::size_t length) {
    if (iterations < 1) throw CryptoError("key derivation needs at least one iteration");

    Bytes base(password.begin(), password.end());
    base.insert(base.end(), salt.begin(), salt.end());
    base = Hash(algorithm, base);
    // Starts at 2 because the hash above and the one in block 0 count too: 100 iterations make 1 +
    // 98 + 1.
    for (int i = 2; i < iterations; ++i)
        base = Hash(algorithm, base);

    Bytes key;
    key.reserve(length + DigestSize(algorithm));
    for (std::size_t block = 0; key.size() < length; ++block) {
        Bytes digest;
        if (block == 0) {
            digest = Hash(algorithm, base);
        } else {
            Bytes input = ToBytes(std::to_string(block));
            input.insert(input.end(), base.begin(), base.end());
            digest = Hash(algorithm, input);
        }
        key.insert(key.end(), digest.begin(), digest.end());
    }
    key.resize(length);
    return key;
}

}  // namespace engine::crypto
