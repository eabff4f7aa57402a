#pragma once
// The effects an enemy lends for its status: the stun mark over a stunned enemy, the heal sparkle
// and the resurrection bursts (of a heal from 0 HP, and over a fake-dead boss waiting to rise), and
// the flames of a burning enemy. Their particle systems are set in the templates; without one an
// effect ends on its first frame.
#include <cstdint>
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/CancellationToken.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemyActionObject.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class ParticleSystem;
}
class EnemyObject;

// No state of its own; a stunned enemy lends it and gives it back.
class EnemyStunEffect : public EnemyActionObject {};

// Plays its particle and, from the frame after Setup, follows the enemy's centre (before the late
// update) until the particle has stopped or the enemy is gone from its map; then back to its pool.
class EnemyHealEffect : public ActionObject {
  public:
    void Setup(int mapId, int spawnerId, std::uint16_t enemyId, float scale);
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    // Template field.
    engine::ParticleSystem* particle = nullptr;

  private:
    engine::Task<void> LifeAsync();
};

// The resurrection bursts: scaled by the enemy's original scale, back to their pool once their
// particle has stopped, or when the enemy is released or destroyed, or by ReturnToPool (a second
// call does nothing).
class EnemyResurrectEffectBase : public ActionObject {
  public:
    EnemyResurrectEffectBase();
    ~EnemyResurrectEffectBase() override;
    void Play(const EnemyObject& enemy);
    void ReturnToPool();
    // Between Play and its return.
    bool IsPlaying() const { return cancellationByRetrun != nullptr; }
    // Template field.
    engine::ParticleSystem* particle = nullptr;

  protected:
    virtual IngameManagerDefs::LoadedObjects PoolKind() const = 0;
    // The waiting effect follows the enemy as its child.
    virtual bool FollowsEnemy() const = 0;

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> cancellationByRetrun;
    std::unique_ptr<engine::CancellationTokenSource> linkedCancellation;
};

// Of a heal from 0 HP, placed by the caller at the enemy's position.
class EnemyResurrectEffect final : public EnemyResurrectEffectBase {
  protected:
    IngameManagerDefs::LoadedObjects PoolKind() const override {
        return IngameManagerDefs::LoadedObjects::EnemyResurrectEffect;
    }
    bool FollowsEnemy() const override { return false; }
};

// Over a fake-dead boss that will rise, at its centre and following it.
class EnemyWaitResurrectEffect final : public EnemyResurrectEffectBase {
  protected:
    IngameManagerDefs::LoadedObjects PoolKind() const override {
        return IngameManagerDefs::LoadedObjects::EnemyWaitResurrectEffect;
    }
    bool FollowsEnemy() const override { return true; }
};

// The flames of a burning enemy: they follow it (at the end of each unpaused frame) for lifeTime
// frames of the action clock and spread the fire. From 3.25 frames after their start every other
// enemy in their circle trigger that is not burning and accepts their attack uid takes a
// zero-damage hit of the burning skill (BurningEnemy, level 1, of the player who set the fire),
// which sets it on fire when its row lets torches burn it. The flames of a peer's replayed burn
// (player 0) have no trigger and only show. When the enemy dies the flame hides and the flames stay
// where it died until their life ends; when it is not on the current map they go at once.
class EnemyBurnFlames : public ActionObject, public engine::ITriggerStay2DHandler {
  public:
    static constexpr float DamageDelayFrame = 3.25f;

    EnemyBurnFlames();
    ~EnemyBurnFlames() override;

    void Setup(int playerId, int mapId, int spawnerId, std::uint16_t enemyId, float lifeTime);
    bool IsEnableDamage() const { return isEnableDamage; }
    std::uint8_t AttackUid() const { return attackUid; }
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // The visible flame, a child of the template.
    engine::ObjectRef<engine::GameObject> flameSpriteObject;
    int playerId = 0;
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    float lifeTime = 0.0f;

  protected:
    void Start() override;

  private:
    engine::Task<void> DamageDelayAsync();
    engine::Task<void> DeathWatchAsync();
    engine::Task<void> FollowAsync();

    std::uint8_t attackUid = 0;
    bool isEnableDamage = false;
    std::unique_ptr<Skill::LevelParams> levelParams;
    engine::ObjectRef<EnemyObject> enemyObject;
};
