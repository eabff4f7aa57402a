#pragma once
// The charging horse: from one fixed step after its set-up it runs along its rush angle at
// SpeedRate (world units a second) on the pausable action clock, through walls, with its trigger on
// and staying hits; each enemy it damages is taunted once toward the owner (the owner's device
// only). After its life less the copy's lateness its trigger goes off and it plays "end", still
// running, and is gone FadeOutDuration later. The object is never turned; its drawing faces left
// or right. It vanishes with its owner's death.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/framework/TapSkillHatedEnemies.h"

namespace engine {
class Collider2D;
class SpriteAnimator;
class Transform;
}  // namespace engine

class TapSkillChargingHorse final : public TapSkillAttackObject {
  public:
    static constexpr float FadeOutDuration = 2.0f;

    TapSkillChargingHorse();

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float rushAngle, int fixedDamageValue,
               float forceHateEffectFrame, bool isLeft, int startTimeStamp);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;
    // The drawing turned half about the vertical when it faces left.
    void FlipDirection();

    float ForceHateEffectFrame() const { return hatedEnemies.forceHateEffectFrame; }
    float DelayedFrame() const { return delayedFrameByTimeStamp; }
    bool IsLeft() const { return isLeft; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Collider2D> detectCollider;
    engine::ObjectRef<engine::Transform> offsetTransform;

  private:
    engine::Task<void> ChargeAsync(engine::CancellationToken cancel);
    void SetDetectColliderEnabled(bool enabled);

    const int endHash;
    float delayedFrameByTimeStamp = 0.0f;
    bool isLeft = false;
    TapSkillHatedEnemies hatedEnemies;
};
