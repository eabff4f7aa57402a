#pragma once
// A visual-only attack object: it never hits (no trigger handlers), lives its own life time in
// action frames and may follow its owner.
#include <memory>

#include "engine/math/Quaternion.h"
#include "ingame/skills/framework/AttackPlayerTrackables.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillCommonEffect final : public AttackSkillObject {
  public:
    using IPlayerPositionTrackable = AttackPlayerPositionTrackable;
    using IPlayerRotationTrackable = AttackPlayerRotationTrackable;

    // Attack power and shield rate 0; lifeTime (action frames) replaces the parameters' value.
    void Setup(int playerId, const ::Skill::LevelParams* param, float scaleRate, float lifeTime,
               bool canSelfDestroy, bool canSelfDisappearByPlayerDie);
    void Reset() override;
    void Play() override;
    engine::Task<void> TrackPlayerPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> TrackPlayerRotationAsync(engine::CancellationToken cancel);

    float ScaleRate() const { return scaleRate_; }
    bool CanSelfDestroy() const { return canSelfDestroy_; }

    std::shared_ptr<IPlayerPositionTrackable> positionTrackable;
    std::shared_ptr<IPlayerRotationTrackable> rotationTrackable;

  private:
    float scaleRate_ = 1.0f;
    bool canSelfDestroy_ = true;
};
