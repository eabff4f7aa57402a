#pragma once
// The falling barrel: its picture starts FallStartOffset above the object and falls, its speed
// growing by FallAccelSpeed a frame until FallAccelFrame frames after the cast (a late copy counts
// from the cast, so it accelerates for less). When the picture reaches the object the barrel
// disappears; a disappearance while the quest is in play (landing, life time or wall) bursts into
// the explosion of sub-effect 0, whose hits taunt the enemies toward the caster on the caster's
// device, all with one time stamp and duration.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeProcess.h"

namespace engine {
class Transform;
}

class TapSkillSpredSakeBarrel final : public TapSkillAttackObject {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               const TapSkillSpredSakeProcess::ExtraParam& extraParam);
    void Reset() override;
    void Play() override;

    float ElapsedFrame() const { return elapsedFrame; }
    float CurrentFallSpeed() const { return currentFallSpeed; }
    float ForceHateEffectFrame() const { return forceHateEffectFrame; }

    // Template fields.
    engine::ObjectRef<engine::Transform> barrelIamgeObject;

  protected:
    void FixedUpdate() override;

  private:
    void CreateExplosion(engine::Vector3 position);

    TapSkillSpredSakeProcess::ExtraParam extraParam;
    engine::Vector3 fallStartPosition;
    float elapsedFrame = 0.0f;
    float currentFallSpeed = 0.0f;
    float forceHateEffectFrame = 0.0f;
    int forceHateEffectTimestamp = 0;
    bool falling_ = false;
};
