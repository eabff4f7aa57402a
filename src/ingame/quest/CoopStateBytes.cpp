/*
 * Appends each value to one growing byte vector and hashes that vector in a single pass, so the
 * order of the writers' calls is part of the result.
 */
#include "ingame/quest/CoopStateBytes.h"

void CoopStateBytes::Section(char name) {
    bytes_.push_back(static_cast<std::uint8_t>(name));
}

void CoopStateBytes::Number(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Shifting takes the lowest byte first whatever the device's own byte order: 258 becomes 2, 1
    // and six zeros.
    for (int shift = 0; shift < 64; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void CoopStateBytes::Text(std::string_view text) {
    Number(static_cast<std::int64_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void CoopStateBytes::Raw(const std::vector<std::uint8_t>& bytes) {
    Number(static_cast<std::int64_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::uint64_t CoopStateBytes::Fnv1a64(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = kFnvOffsetBasis;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= kFnvPrime;
    }
    return hash;
}
