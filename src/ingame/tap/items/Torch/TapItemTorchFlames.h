#pragma once
// The torch item's patch of flames: a pooled attack object that burns the enemies standing in it
// (on entry and every physics step while they stay) for its row's life, then goes back to its
// pool. Its animator gets "boot" as it plays and "end" FinishAnimationSec before its life ends (at
// once for a life of 120 frames or less). A tornado item that touches it makes it disappear.

#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

namespace engine {
class SpriteAnimator;
}

class TapItemTorchFlames final : public AttackSkillCommonBase {
  public:
    static constexpr float FinishAnimationSec = 2.0f;

    // param: a row the skill manager keeps (the torch row's sub-effect 0).
    void Setup(int playerId, const ::Skill::LevelParams& param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue);
    void Play() override;
    void Reset() override;

    // Whether "end" has fired in this use.
    bool IsEnding() const { return isEnding; }

    // Template field.
    engine::ObjectRef<engine::SpriteAnimator> animator;

  private:
    engine::Task<void> BurnAsync(engine::CancellationToken cancel);

    bool isEnding = false;
};
