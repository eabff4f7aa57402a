#include "engine/math/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr std::uint32_t kValueSteps = (1u << 24) - 1;

// xoshiro128**: four words of state, never all zero.
struct State {
    std::uint32_t s[4];

    explicit State(std::uint32_t seed) { Seed(seed); }

    // Spreads a 32-bit seed over the four words (splitmix32 steps), so that near seeds differ.
    void Seed(std::uint32_t seed) {
        for (std::uint32_t& word : s) {
            seed += 0x9E3779B9u;
            std::uint32_t z = seed;
            z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
            z = (z ^ (z >> 13)) * 0xC2B2AE35u;
            word = z ^ (z >> 16);
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t Next() {
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

State& Generator() {
    static State state(std::random_device{}());
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    Generator().Seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::Next() {
    return Generator().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the few low products that would favour some values.
    std::uint64_t product = std::uint64_t{Next()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{Next()} * span;
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float Random::value() {
    return static_cast<float>(Next() >> 8) / static_cast<float>(kValueSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // Exact at both ends (t = 0 and t = 1); the clamp keeps rounding inside the bounds.
    const float drawn = (1 - t) * minInclusive + t * maxInclusive;
    return std::clamp(drawn, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace engine
