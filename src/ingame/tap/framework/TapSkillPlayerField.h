#pragma once
// The base of the tap skills' fields that touch players only (the regenerate rain, the healing
// follow barrier): unlimited player contacts, each player on a re-hit history of its own for the
// row's RepeatHitFrame, enemies never. At the end of its life (less the kind's lateness) its
// trigger closes, its animator plays "end" and it is gone EndFrame frames later. It outlives its
// owner's deactivation (healable).
//
// Hooks: Touch acts on a player its history lets through; AcceptsPlayer may refuse one first;
// EndFrame and LifeAdjustFrame are the kind's.
#include <array>

#include "engine/object/ObjectRef.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

namespace engine {
class Collider2D;
class SpriteAnimator;
}  // namespace engine

class TapSkillPlayerField : public AttackSkillFriendlyFireBulletBase {
  public:
    TapSkillPlayerField();

    void Reset() override;
    bool IsHealable() const override { return true; }
    void OnUpdate(float dt) override;
    void OnHitPlayer(::Player& hitPlayer) final;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    float FixedHealValue() const { return fixedHealValue; }

    // Template fields: the field's trigger and animator (each kind names them its way).
    engine::ObjectRef<engine::Collider2D> fieldCollider;
    engine::ObjectRef<engine::SpriteAnimator> fieldAnimator;

  protected:
    // The friendly-fire set-up of a field at the position, with the heal's fixed part; without
    // staying hits a player is touched only as it enters.
    void SetupField(int ownerPlayerId, float playerAttackPower, engine::Vector3 initialPosition,
                    const ::Skill::LevelParams* levelParams, float fixedHealValue, bool useStayingHit = true);
    // The heal of the player on the owner's tap-skill heal rate: its maximum HP x EffectiveRate +
    // the fixed heal.
    void HealFromMaxHp(::Player& targetPlayer);
    // The frames a copy of the cast stamped then starts late (network play only; 0 otherwise).
    static float LatenessFrame(int startTimeStamp);
    virtual void Touch(::Player& hitPlayer) = 0;
    virtual bool AcceptsPlayer(const ::Player& /*hitPlayer*/) const { return true; }
    virtual float EndFrame() const = 0;
    virtual float LifeAdjustFrame() const { return 0.0f; }
    void SetFieldColliderEnabled(bool enabled);

    float fixedHealValue = 0.0f;

  private:
    const int endHash;
    std::array<PlayerDamageHistory, PlayerSlots> playerHealHistoryList;
};
