#pragma once
// A swing of the wood battle axe (ESWoodBattleAxeAttack, ESEWoodBattleAxeAttack): turned to the
// owner's last move angle - 45 degrees, its graphics child mirrored for a left-facing owner, it
// stands ForwardPositionOffset ahead of the owner's centre along that angle at every unpaused
// fixed step and hits each enemy once per entry for LifeTime frames, through walls. The normal
// axe's swing also shoots the SkillNum shockwaves of its sub-effect row RepeatTime apart at the
// owner's target (along its own angle without one).
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillWoodBattleAxeAttack final : public AttackSkillObject,
                                                public engine::ITriggerEnter2DHandler {
  public:
    using HorizontalDirection = ::Player::HorizontalDirection;

    void Setup(int playerId, PlayerSkillProcesser* skillProcesser, const ::Skill::LevelParams* param,
               float angle, HorizontalDirection dir, const ::Skill::LevelParams* subEffectParam,
               bool isEvolved);
    void Play() override;
    void Reset() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    HorizontalDirection PlayerHorizontalDir() const { return playerHorizontalDir; }
    bool IsEvolved() const { return isEvolved; }

    // Template field: the child carrying the axe graphics.
    engine::ObjectRef<engine::Transform> offsetTransform;

  private:
    void ApplyAngle();
    void ExecuteAttack();
    void PlaceAhead();
    engine::Task<void> FollowPlayerLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GeneraterShockwaveAsync(engine::CancellationToken cancel);
    void ShootShockwave(float angle);

    HorizontalDirection playerHorizontalDir = HorizontalDirection::Left;
    engine::ObjectRef<PlayerSkillProcesser> skillProcesser;
    bool isEvolved = false;
    const ::Skill::LevelParams* subEffectParam = nullptr;
};
