#pragma once
// The laser's beam: an x scale of 1 is BeamVisualLength long from the beam's start. Once it plays
// it keeps the cast angle and its width (ScaleRate), follows its tracker every fixed step and, at
// once and then once a frame, takes the length to the first wall (MaxBeamLength at most; a start
// inside a wall keeps the last length).
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/Laser/TapSkillLaserProcess.h"

class TapSkillLaser final : public TapSkillAttackObject {
  public:
    static constexpr float BeamVisualLength = 22.5f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               TapSkillLaserProcess::ExtraParam extraParam, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    // The beam's length over BeamVisualLength: to the first wall along the angle, maxBeamLength at
    // most (0 from inside a wall).
    static float CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle, float maxBeamLength);
    void UpdateLaserLength();

  private:
    engine::Task<void> ObserveWallHitCheckAsync(engine::CancellationToken cancel);

    TapSkillLaserProcess::ExtraParam extraParam;
};
