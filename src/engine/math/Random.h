#pragma once
// The engine's random numbers: one process-wide generator for draws that devices need not agree
// on. Seeded from the system at start-up; InitState makes the sequence that follows reproducible.
// Main thread only (not thread-safe).
#include <cstdint>

namespace engine {

class Random {
  public:
    // Restarts the sequence: the same seed gives the same draws from here on.
    static void InitState(int seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    // Covers the whole int range: Range(INT_MIN, INT_MAX) gives any value but INT_MAX.
    static int Range(int minInclusive, int maxExclusive);
    // A float between the two bounds, both included (in either order).
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included, on a grid of 1 / (2^24 - 1).
    static float value();

  private:
    static std::uint32_t Next();
};

}  // namespace engine
