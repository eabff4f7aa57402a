#pragma once
// The rock: stands where it rises and hits in two phases. The first phase hits with the skill's
// own damage; after Until2ndAttackStartDelayFrame the second phase takes a new attack uid (so
// enemies already hit are hit again), its own damage rate and type and the landed-damage rate;
// at the end of its life both colliders go off, it sinks for FadeoutFrame frames and disappears.
// Walls never end it.
#include "engine/anim/SpriteAnimator.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"

class AttackSkillRock final : public AttackSkillCommonBase {
  public:
    static constexpr float FadeoutFrame = 60.0f;
    static constexpr const char* HashBootTrigger = "boot_02";
    static constexpr const char* HashEndTrigger = "end";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, const PlayerSkillProcessRock::ExtraParam& extraParam);
    void Reset() override;
    void Play() override;
    void OnHitTrigger(engine::Collider2D& collider) { OnTriggerCommon(collider, *this); }
    const PlayerSkillProcessRock::ExtraParam& GetExtraParam() const { return extraParam_; }

    // Template fields: the animator stand-in (triggers "boot_02" and "end") and the second-hit
    // collider; the first-hit collider is the inherited damageCollider.
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<CommonAdditionalCollider> secondHitCollider;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    void EnableColliders(bool first, bool second);

    PlayerSkillProcessRock::ExtraParam extraParam_;
};
