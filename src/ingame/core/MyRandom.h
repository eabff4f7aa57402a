#pragma once
// The generator co-op devices agree on: xorshift128 (shifts 11, 8, 19). Two generators seeded with
// the same value give the same sequence on every device, so every draw peers must share goes
// through one, and the order of draws is part of the protocol. Main thread only.
#include <cstdint>

class MyRandom {
  public:
    // Seeded from the engine's random numbers (a local, unshared seed).
    MyRandom();
    explicit MyRandom(std::uint32_t seed);

    // Discards the state: the sequence restarts as for a new generator of this seed.
    void SetSeed(std::uint32_t seed);
    // One step; the new newest word.
    std::uint32_t GetNext();
    // A value in [min, max); min without a step when the span is below 2.
    int Range(int min, int max);
    // A value in [min, max] on a grid of 0.001; draws as Range does.
    float Rangef1000(float min, float max);

    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;
};
