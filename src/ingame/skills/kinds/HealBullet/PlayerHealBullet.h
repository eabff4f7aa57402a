#pragma once
// The heal bullet of the diffusion-heal tap skill (TapSkillDiffusionHealBullet): flies straight at
// SpeedRate along its angle through walls and enemies and heals each party member it crosses by
// EffectiveRate of that member's maximum HP (the owner's tap-skill heal rate applied) plus the flat
// heal, at most once per RepeatHitFrame frames (255 at most) per member; only the device that runs
// the member changes its HP, every device plays the hit sound. PenetrationCount player contacts end
// it (0: none), else its LifeTime. It outlives its owner's deactivation (healable).
#include <array>

#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

class PlayerHealBullet final : public AttackSkillFriendlyFireBulletBase {
  public:
    void Setup(int ownerPlayerId, float playerAttackPower, float fixedHealValue,
               engine::Vector3 initialPosition, float initialAngle, const ::Skill::LevelParams* levelParams,
               bool isTapSkill);
    void Reset() override;
    bool IsHealable() const override { return true; }
    void OnUpdate(float dt) override;
    void MoveProgress(float dt) override;
    void OnHitPlayer(::Player& hitPlayer) override;

    float FixedHealValue() const { return fixedHealValue; }

    // The class's line of the attack-object table.
    static AttackObjectTable::Entry TableEntry();

  private:
    std::array<PlayerDamageHistory, PlayerSlots> playerHealHistoryList;
    float fixedHealValue = 0.0f;
};
