/*
 * Builds RSA public keys from PEM text or from raw numbers and encrypts short messages with them
 * through OpenSSL's EVP interface. When OpenSSL yields no key, both factories pass a null pointer
 * to RequireRsa, which either throws or takes ownership in a shared pointer. Temporary OpenSSL
 * objects are held in Owned, so that a throw on the way releases them.
 */
#include "engine/crypto/RsaPublicKey.h"

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <string>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

namespace {

// Carries the release function in the type, so a unique_ptr with it needs no stored function
// pointer.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

std::shared_ptr<evp_pkey_st> Share(EVP_PKEY* key) {
    return std::shared_ptr<evp_pkey_st>(key, &EVP_PKEY_free);
}

// Takes over the key and returns it shared. A null key means the caller's OpenSSL step failed; the
// thread's error queue is then cleared so that later OpenSSL calls do not see stale errors.
std::shared_ptr<evp_pkey_st> RequireRsa(EVP_PKEY* key, const char* what) {
    if (key == nullptr) {
        ERR_clear_error();
        throw CryptoError(what);
    }
    // Owned before the type check, so that the throw below frees the key.
    std::shared_ptr<evp_pkey_st> shared = Share(key);
    if (EVP_PKEY_is_a(key, "RSA") != 1) throw CryptoError("the key is not an RSA key");
    return shared;
}

}  // namespace

RsaPublicKey RsaPublicKey::FromPem(std::string_view pem) {
    EVP_PKEY* key = nullptr;
    Owned<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    if (!decoder) throw CryptoError("cannot set up the PEM decoder");
    // The decoder moves the pointer and lowers the length as it reads, so it gets local copies.
    const auto* data = reinterpret_cast<const unsigned char*>(pem.data());
    std::size_t length = pem.size();
    if (OSSL_DECODER_from_data(decoder.get(), &data, &length) != 1) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return RsaPublicKey(RequireRsa(key, "text holds no PEM RSA public key"));
}

RsaPublicKey RsaPublicKey::FromModulusExponent(ByteView modulus, ByteView exponent) {
    if (modulus.empty() || exponent.empty()) throw CryptoError("RSA modulus and exponent must not be empty");
    Owned<BIGNUM, BN_free> n(BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr));
    Owned<BIGNUM, BN_free> e(BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr));
    Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    if (!n || !e || !builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
        throw CryptoError("cannot build the RSA key parameters");
    }
    // The builder only refers to n and e until this call, so both must still be alive here.
    Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(builder.get()));
    Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return RsaPublicKey(RequireRsa(key, "modulus and exponent make no RSA public key"));
}

std::size_t RsaPublicKey::SizeInBytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()));
}

Bytes RsaPublicKey::EncryptPkcs1v15(ByteView message) const {
    // The padding takes at least 11 bytes: a 2048-bit key has 256, which leaves 245 for the
    // message. Adding on the left avoids an unsigned wrap for a key size below 11 bytes.
    if (message.size() + 11 > SizeInBytes()) {
        throw CryptoError("message of " + std::to_string(message.size()) + " bytes is too long for a " +
                          std::to_string(SizeInBytes() * 8) + "-bit RSA key");
    }
    Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
    std::size_t length = 0;
    // With a null output buffer the encrypt call only reports the size needed.
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(context.get(), nullptr, &length, message.data(), message.size()) != 1) {
        ERR_clear_error();
        throw CryptoError("RSA encryption set-up failed");
    }
    Bytes cipher(length);
    if (EVP_PKEY_encrypt(context.get(), cipher.data(), &length, message.data(), message.size()) != 1) {
        ERR_clear_error();
        throw CryptoError("RSA encryption failed");
    }
    cipher.resize(length);
    return cipher;
}

}  // namespace engine::crypto
