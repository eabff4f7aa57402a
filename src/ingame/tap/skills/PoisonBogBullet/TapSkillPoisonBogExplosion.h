#pragma once
// The poison bog (lent under the catalogue kind TapSkillPoisonBog): it damages what stands in it
// for its row's LifeTime frames after its "boot", then plays "end" and disappears
// PoisonBogDissappearDeley seconds later.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

namespace engine {
class SpriteAnimator;
}

class TapSkillPoisonBogExplosion final : public AttackSkillCommonBase {
  public:
    static constexpr float PoisonBogDissappearDeley = 2.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue);
    void Play() override;

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> animator;

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken cancel);
};
