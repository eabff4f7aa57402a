#pragma once
// The duck effect of a mixer group: while the level of its sidechain (the loudest of some other
// groups' outputs) is above the threshold, the group is lowered by (level - threshold) x
// (1 - 1 / ratio) dB. The reduction follows its target with the attack time when it grows and
// the release time when it shrinks (one-pole, exact for the block length). Audio thread.
namespace engine {

class DuckVolume {
  public:
    // Levels below this count as silence.
    static constexpr float kSilenceDb = -200.0f;

    DuckVolume(float ratio, float attackSeconds, float releaseSeconds);

    void SetThresholdDb(float threshold) { thresholdDb_ = threshold; }
    float thresholdDb() const { return thresholdDb_; }

    // The reduction the rule asks for at this sidechain level (no smoothing), in dB (>= 0).
    float TargetReductionDb(float sidechainDb) const;
    // Moves the reduction towards the target over `seconds`; returns the new reduction in dB.
    float Advance(float sidechainDb, double seconds);
    float reductionDb() const { return reductionDb_; }

  private:
    float ratio_;
    float attackSeconds_;
    float releaseSeconds_;
    float thresholdDb_ = 0.0f;
    float reductionDb_ = 0.0f;
};

}  // namespace engine
