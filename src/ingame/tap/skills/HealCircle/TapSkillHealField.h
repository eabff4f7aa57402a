#pragma once
// The heal circle's field: every RepeatTime frames (one tick a fixed step at most, catching up a
// late copy) it heals each player this device runs whose centre lies strictly within ScaleRate of
// it, maxHealCount = LifeTime / RepeatTime times, then plays its end and disappears 2 frames
// later. It deals no damage and registers with the players' heal-field tracker while it plays.
#include "engine/object/ObjectRef.h"
#include "ingame/player/PlayerHealFieldObjectTracker.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

namespace engine {
class SpriteAnimator;
}

class TapSkillHealField final : public TapSkillAttackObject, public IPlayerHealFieldObject {
  public:
    // Frames between the end of the healing and the disappearance.
    static constexpr float endEffectDuration = 2.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float fixedHealValue, float angle, int startTimeStamp);
    void Reset() override;
    void Play() override;
    void Release() override;
    bool IsHealable() const override { return true; }

    engine::Vector3 GetCurrentPosition() const override;
    float GetFieldScale() const override;
    bool IsActive() const override;

    int HealCount() const { return healCount; }
    int MaxHealCount() const { return maxHealCount; }
    bool IsActiveHeal() const { return isActiveHeal; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> animator;

    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerStay2D(engine::Collider2D&) override {}

  protected:
    void FixedUpdate() override;

  private:
    void HealPlayers();

    float radius = 0.0f;
    float repeatTime = 0.0f;
    int maxHealCount = 0;
    float timer = 0.0f;
    int healCount = 0;
    bool isActiveHeal = false;
    float fixedHealValue = 0.0f;
    bool registered_ = false;
};
