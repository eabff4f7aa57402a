#pragma once
// The firework's objects: two chains, each link lent by the one before at its own position with
// the numbers of one sub-effect of the skill's row (none once the quest has left Gaming).
// - Normal: AttackSkillFirework (the skill's row, no damage) lends its rocket whenever it
//   disappears (its LifeTime, an eviction, its owner's deactivation); AttackSkillFireworkBullet
//   (Bullet) flies once aimed at the enemy nearest to it (50 degrees without one), drawn at
//   ScaleRate squared, and bursts at its first damaged enemy, a wall or its LifeTime into
//   AttackSkillFireworkBulletHit (Bomb), hitting entering enemies for its LifeTime.
// - Evolved: AttackSkillEvolvedFirework lends AttackSkillEvolvedFireworkBullet (Bullet) after the
//   Bullet's LaunchTime (never when it leaves first); the rocket rises and bursts at its first
//   damaged enemy, a wall or its LaunchTime (it vanishes at a shorter LifeTime) into
//   AttackSkillEvolvedFireworkHit1 (FireLarge), which lends AttackSkillEvolvedFireworkHit2
//   (FireMiddle) at its LaunchTime, which lends AttackSkillEvolvedFireworkHit3 (FireSmall) at its
//   own; each burst hits entering enemies for its LifeTime.
// The sounds (set, shoot, explosion of each form) play for this device's player only.
#include <vector>

#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObject.h"

// The sub-effects of a firework's row, shared along its chain.
using FireworkSubParams = std::vector<::Skill::LevelParams>;

class AttackSkillFirework final : public AttackSkillObject {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    // Lends the rocket first.
    void Disappear() override;
    void SetBullet();

  private:
    const ::Skill::LevelParams* param = nullptr;
};

class AttackSkillEvolvedFirework final : public AttackSkillObject {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

  private:
    engine::Task<void> SetBullet(float launchTime, engine::CancellationToken cancel);

    const ::Skill::LevelParams* param = nullptr;
    const FireworkSubParams* subParams = nullptr;
};

class AttackSkillFireworkBullet final : public AttackSkillCommonBase {
  public:
    static constexpr float defaultBulletAngle = 50.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, const FireworkSubParams* rootSubParams,
               float playerAttackPower, float playerShieldDamageRate, bool canDestroyByWall);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Aims at the enemy nearest to the rocket, once.
    void ApplyVelocity();
    void SetBombAndDisapearSelf();
    float TargetPosAngle() const { return targetPosAngle; }

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> SetBombAsync(float launchTime, engine::CancellationToken cancel);

    float movePerFrame = 0.0f;
    float targetPosAngle = 0.0f;
    const FireworkSubParams* rootSubParams = nullptr;
};

class AttackSkillEvolvedFireworkBullet final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, const FireworkSubParams* subParams,
               float playerAttackPower, float playerShieldDamageRate, bool canDestroyByWall);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetBombAndDisapearSelf();

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> SetBombAsync(float launchTime, engine::CancellationToken cancel);

    const FireworkSubParams* subParams = nullptr;
    float movePerFrame = 0.0f;
};

// A burst: the common object hitting entering enemies until its LifeTime ends.
class FireworkBurst : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

  protected:
    void SetupBurst(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                    float playerShieldDamageRate, bool canDestroyByWall);
};

class AttackSkillFireworkBulletHit final : public FireworkBurst {
  public:
    // onDestroy is not kept: the burst reports its end to nobody.
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDestroy);
};

// The first and second evolved bursts: each lends the next at its LaunchTime.
class FireworkChainBurst : public FireworkBurst {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, const FireworkSubParams* subParams,
               float playerAttackPower, float playerShieldDamageRate, bool canDestroyByWall);
    void Reset() override;

  protected:
    virtual void LendNext() = 0;

    const FireworkSubParams* subParams = nullptr;

  private:
    engine::Task<void> CreateFirework(float launchTime, engine::CancellationToken cancel);
};

class AttackSkillEvolvedFireworkHit1 final : public FireworkChainBurst {
  protected:
    void LendNext() override;
};

class AttackSkillEvolvedFireworkHit2 final : public FireworkChainBurst {
  protected:
    void LendNext() override;
};

class AttackSkillEvolvedFireworkHit3 final : public FireworkBurst {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall);
};
