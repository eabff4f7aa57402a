/*
 * Expands one 32-bit seed into four state words and steps them one word per draw. The integer
 * range reduces a single draw by a modulo, and the float range works through it in thousandths.
 */
#include "ingame/core/MyRandom.h"

#include "engine/math/Random.h"

#include <climits>

namespace {
constexpr std::uint32_t kSeedMultiplier = 0xC2B2AE3Du;

// Truncation toward zero, saturated at the int range (NaN gives 0): a bound out of range must not
// be undefined behaviour.
int TruncateToInt(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}
}  // namespace

MyRandom::MyRandom() : MyRandom(static_cast<std::uint32_t>(engine::Random::Range(INT_MIN, INT_MAX))) {}

MyRandom::MyRandom(std::uint32_t seed) {
    SetSeed(seed);
}

void MyRandom::SetSeed(std::uint32_t seed) {
    x = seed;
    // The added 1 keeps the four words from all being zero, a state xorshift can never leave: seed
    // 0 gives y = 1.
    y = x * kSeedMultiplier + 1u;
    z = y * kSeedMultiplier + 1u;
    w = z * kSeedMultiplier + 1u;
}

std::uint32_t MyRandom::GetNext() {
    std::uint32_t t = x ^ (x << 11);
    t ^= t >> 8;
    x = y;
    y = z;
    z = w;
    w = t ^ w ^ (w >> 19);
    return w;
}

int MyRandom::Range(int min, int max) {
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    // A span of 2^31 or more reads as negative here, so it returns min and uses up no draw.
    if (static_cast<std::int32_t>(span) < 2) {
        return min;
    }
    const auto r = static_cast<std::int32_t>(GetNext());
    // |r| as a magnitude: INT_MIN gives 2^31.
    const std::uint32_t magnitude =
        r < 0 ? 0u - static_cast<std::uint32_t>(r) : static_cast<std::uint32_t>(r);
    return static_cast<int>(static_cast<std::uint32_t>(min) + magnitude % span);
}

float MyRandom::Rangef1000(float min, float max) {
    const float a = min * 1000.0f;
    const float b = max * 1000.0f;
    const int ia = TruncateToInt(a);
    // Range excludes its upper bound, so 1 is added: 0.5 to 1.5 becomes Range(500, 1501). The
    // unsigned addition keeps INT_MAX + 1 defined.
    const int ib = static_cast<int>(static_cast<std::uint32_t>(TruncateToInt(b)) + 1u);
    return static_cast<float>(Range(ia, ib)) / 1000.0f;
}
