#pragma once
// SHA-1 and SHA-256 digests, as bytes or as hexadecimal text (two digits per byte, no separators).
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

struct evp_md_ctx_st;

namespace engine::crypto {

enum class HashAlgorithm { Sha1, Sha256 };

// Digest length in bytes: 20 for SHA-1, 32 for SHA-256.
std::size_t DigestSize(HashAlgorithm algorithm);

// A digest computed piece by piece, for data that is never held whole (a download, a large file).
class IncrementalHash {
  public:
    explicit IncrementalHash(HashAlgorithm algorithm);
    ~IncrementalHash();
    IncrementalHash(IncrementalHash&& other) noexcept;
    IncrementalHash& operator=(IncrementalHash&& other) noexcept;
    IncrementalHash(const IncrementalHash&) = delete;
    IncrementalHash& operator=(const IncrementalHash&) = delete;

    void Update(ByteView data);
    // The digest of everything given so far; the object then starts again, empty.
    Bytes Final();

  private:
    HashAlgorithm algorithm_;
    evp_md_ctx_st* context_;
};

Bytes Hash(HashAlgorithm algorithm, ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

// Digest of the bytes of a text, in hexadecimal.
std::string Sha1HexUpper(std::string_view text);
std::string Sha1HexLower(std::string_view text);
std::string Sha256HexUpper(std::string_view text);
std::string Sha256HexLower(std::string_view text);

// Hexadecimal text of bytes.
std::string ToHexUpper(ByteView bytes);
std::string ToHexLower(ByteView bytes);

}  // namespace engine::crypto
