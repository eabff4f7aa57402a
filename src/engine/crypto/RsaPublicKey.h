#pragma once
// An RSA public key for encryption under RSAES-PKCS1-v1_5. Copies share the same key.
#include <memory>
#include <string_view>

#include "engine/crypto/Bytes.h"

struct evp_pkey_st;

namespace engine::crypto {

class RsaPublicKey {
  public:
    // A PEM public key: "BEGIN PUBLIC KEY" (SubjectPublicKeyInfo) or "BEGIN RSA PUBLIC KEY"
    // (PKCS#1). Raises CryptoError for text that holds no RSA public key.
    static RsaPublicKey FromPem(std::string_view pem);
    // A key from its modulus and public exponent, both unsigned big-endian.
    static RsaPublicKey FromModulusExponent(ByteView modulus, ByteView exponent);

    // Modulus size in bytes; a message may be at most SizeInBytes() - 11 bytes long.
    std::size_t SizeInBytes() const;

    // Encrypts with PKCS#1 v1.5 padding (random, so two calls give different results). Raises
    // CryptoError for a message too long for the key.
    Bytes EncryptPkcs1v15(ByteView message) const;

  private:
    explicit RsaPublicKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace engine::crypto
