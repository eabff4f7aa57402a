#pragma once
// The canonical byte form of a device's shared battle state and its 64-bit FNV-1a hash. Numbers
// go in as 8 little-endian bytes, texts and byte strings with their length first, so two states
// give the same bytes exactly when the writers wrote the same sequence.
#include <cstdint>
#include <string_view>
#include <vector>

class CoopStateBytes {
  public:
    static constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ULL;
    static constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

    // A section's letter, so that an empty section still counts.
    void Section(char name);
    void Number(std::int64_t value);
    void Text(std::string_view text);
    void Raw(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::uint64_t Hash() const { return Fnv1a64(bytes_); }

    static std::uint64_t Fnv1a64(const std::vector<std::uint8_t>& bytes);

  private:
    std::vector<std::uint8_t> bytes_;
};
