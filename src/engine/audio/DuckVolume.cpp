/*
 * Computes how far a group is lowered and smooths that amount over time, keeping the current
 * reduction between calls.
 */
#include "engine/audio/DuckVolume.h"

#include <algorithm>
#include <cmath>

namespace engine {

DuckVolume::DuckVolume(float ratio, float attackSeconds, float releaseSeconds)
    : ratio_(std::max(ratio, 1.0f)),
      attackSeconds_(std::max(attackSeconds, 0.0f)),
      releaseSeconds_(std::max(releaseSeconds, 0.0f)) {}

float DuckVolume::TargetReductionDb(float sidechainDb) const {
    const float level = std::max(sidechainDb, kSilenceDb);
    if (level <= thresholdDb_) return 0.0f;
    // At threshold -30, level -10 and ratio 4 this is 20 x 0.75 = 15 dB.
    return (level - thresholdDb_) * (1.0f - 1.0f / ratio_);
}

float DuckVolume::Advance(float sidechainDb, double seconds) {
    const float target = TargetReductionDb(sidechainDb);
    const float time = target > reductionDb_ ? attackSeconds_ : releaseSeconds_;
    // A time of zero jumps straight to the target and avoids dividing by it.
    const double keep = time > 0.0f ? std::exp(-seconds / time) : 0.0;
    reductionDb_ = static_cast<float>(target + (reductionDb_ - target) * keep);
    return reductionDb_;
}

}  // namespace engine
