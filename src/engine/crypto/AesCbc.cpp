/*
 * Encrypts and decrypts whole buffers with OpenSSL's EVP cipher interface. Both directions go
 * through Run, which checks the key and IV lengths before setting up the cipher, then feeds the
 * input in one Update and settles the padding in Final. Nothing is kept between calls, and
 * failures surface as CryptoError.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

namespace {

const EVP_CIPHER* CipherForKey(ByteView key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    }
}

Bytes Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    if (iv.size() != kAesBlockSize) {
        throw CryptoError("AES-CBC IV must be 16 bytes, not " + std::to_string(iv.size()));
    }
    // PKCS#7 adds at least one byte even to an empty text, so valid cipher text has one block or
    // more; plain text needs no such check.
    if (!encrypt && (input.empty() || input.size() % kAesBlockSize != 0)) {
        throw CryptoError("AES-CBC cipher text must be a non-zero multiple of 16 bytes, not " +
                          std::to_string(input.size()));
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES-CBC set-up failed");
    }
    // One spare block holds the padding: 16 bytes of plain text become 32, while 5 become 16.
    Bytes output(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        throw CryptoError(encrypt ? "AES-CBC encryption failed" : "AES-CBC decryption failed");
    }
    int last = 0;
    // Final writes after what Update wrote: the padded last block when encrypting, or, when
    // decrypting, the held-back last block without its padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        // The only way decryption of whole blocks fails here is a padding that does not check out.
        throw CryptoError(encrypt ? "AES-CBC encryption failed" : "AES-CBC decryption failed: bad padding");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return Run(true, key, iv, plain);
}

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace engine::crypto
