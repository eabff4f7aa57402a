#pragma once
// The thunder strikes.
// - AttackSkillThunder (AttackSkillThunder, AttackSkillThunderStorm): stands on its target, shows
//   at ScaleRate squared, plays its hit sound for this device's player, hits only in its damage
//   window (a normal strike from frame 12 to 12 + LifeTime - 1 after the set-up, an evolved one
//   from frame 9) and leaves at the window's end + 1; an evolved strike plays its "end" animation
//   60 frames before it leaves.
// - AttackAssistSkillEvolvedThunder (the assist thunder's mega and mini strikes): its collider is
//   off for 0.25 s, on for LifeTime frames, then off for a 1 s fade before it leaves.
#include "engine/anim/SpriteAnimator.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillThunder final : public AttackSkillCommonBase {
  public:
    static constexpr float AttackStartDelay = 12.0f;
    static constexpr float EvolvedAttackStartDelay = 9.0f;
    static constexpr float EndEffectDuration = 60.0f;
    static constexpr const char* HashBootTrigger = "boot";
    static constexpr const char* HashEndTrigger = "end";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    bool IsEnableDamage() const { return isEnableDamage; }

    // Template field: the strike's animation (triggers "boot" and "end"), may be absent.
    engine::ObjectRef<engine::SpriteAnimator> animator;

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken cancel);
    engine::Task<void> DisableDamageAsync(engine::CancellationToken cancel);
    engine::Task<void> FinishAttackDelayAsync(engine::CancellationToken cancel);

    bool isEnableDamage = false;
};

class AttackAssistSkillEvolvedThunder final : public AttackSkillCommonBase {
  public:
    static constexpr float AttackStartDelaySecond = 0.25f;
    static constexpr float FadeOutDuration = 1.0f;
    static constexpr const char* HashEndTrigger = "end";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Reset() override;
    void Play() override;

    bool IsAttackColliderEnabled() const;

    // Template fields: the effect's animation (trigger "end") and the collider that hits.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Collider2D> attackCollider;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    void EnableAttackCollider(bool enabled);
};
