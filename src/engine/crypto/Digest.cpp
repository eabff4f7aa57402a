/*
 * Computes SHA-1 and SHA-256 through OpenSSL's EVP digests. The one-shot functions run through
 * Hash, which drives an IncrementalHash: construct, Update, Final. That object is the sole owner
 * of its OpenSSL context, hands it over on a move and starts afresh after Final; the hexadecimal
 * functions format the finished bytes.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <utility>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

namespace {

const EVP_MD* Md(HashAlgorithm algorithm) {
    switch (algorithm) {
        case HashAlgorithm::Sha1:
            return EVP_sha1();
        case HashAlgorithm::Sha256:
            return EVP_sha256();
    }
    throw CryptoError("unknown hash algorithm");
}

std::string ToHex(ByteView bytes, const char* digits) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High digit first: byte 0xAF gives 'A' then 'F' with the upper-case digits.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

std::size_t DigestSize(HashAlgorithm algorithm) {
    return static_cast<std::size_t>(EVP_MD_get_size(Md(algorithm)));
}

IncrementalHash::IncrementalHash(HashAlgorithm algorithm)
    : algorithm_(algorithm), context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_, Md(algorithm_), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is released here;
        // freeing null does nothing.
        EVP_MD_CTX_free(context_);
        throw CryptoError("digest failed");
    }
}

IncrementalHash::~IncrementalHash() {
    EVP_MD_CTX_free(context_);
}

// The source is left with a null context: it can be destroyed or assigned to, but Update and Final
// on it throw.
IncrementalHash::IncrementalHash(IncrementalHash&& other) noexcept
    : algorithm_(other.algorithm_), context_(std::exchange(other.context_, nullptr)) {}

IncrementalHash& IncrementalHash::operator=(IncrementalHash&& other) noexcept {
    if (this != &other) {
        EVP_MD_CTX_free(context_);
        algorithm_ = other.algorithm_;
        context_ = std::exchange(other.context_, nullptr);
    }
    return *this;
}

void IncrementalHash::Update(ByteView data) {
    if (!context_ || EVP_DigestUpdate(context_, data.data(), data.size()) != 1)
        throw CryptoError("digest failed");
}

Bytes IncrementalHash::Final() {
    // The buffer fits the longest digest OpenSSL knows and is cut to the real length below, 20 or
    // 32 bytes.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // Finalising closes the context, so it is initialised again at once; without that the object
    // could not take new data.
    if (!context_ || EVP_DigestFinal_ex(context_, digest.data(), &length) != 1 ||
        EVP_DigestInit_ex(context_, Md(algorithm_), nullptr) != 1)
        throw CryptoError("digest failed");
    digest.resize(length);
    return digest;
}

Bytes Hash(HashAlgorithm algorithm, ByteView data) {
    IncrementalHash hash(algorithm);
    hash.Update(data);
    return hash.Final();
}

Bytes Sha1(ByteView data) {
    return Hash(HashAlgorithm::Sha1, data);
}
Bytes Sha256(ByteView data) {
    return Hash(HashAlgorithm::Sha256, data);
}

std::string Sha1HexUpper(std::string_view text) {
    return ToHexUpper(Sha1(AsBytes(text)));
}
std::string Sha1HexLower(std::string_view text) {
    return ToHexLower(Sha1(AsBytes(text)));
}
std::string Sha256HexUpper(std::string_view text) {
    return ToHexUpper(Sha256(AsBytes(text)));
}
std::string Sha256HexLower(std::string_view text) {
    return ToHexLower(Sha256(AsBytes(text)));
}

std::string ToHexUpper(ByteView bytes) {
    return ToHex(bytes, "0123456789ABCDEF");
}
std::string ToHexLower(ByteView bytes) {
    return ToHex(bytes, "0123456789abcdef");
}

}  // namespace engine::crypto
