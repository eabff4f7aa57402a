#pragma once
// The effects an enemy lends for its status: the stun mark over a stunned enemy, the heal sparkle
// and the resurrection burst of a heal from 0 HP, and the flames of a burning enemy.
// Partial: the stun mark, the heal sparkle and the resurrection burst have their set-up and pool
// kinds only; their looks come later.
#include <cstdint>
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemyActionObject.h"
#include "ingame/player/skills/Skill.h"

class EnemyObject;

// No state of its own; a stunned enemy lends it and gives it back.
class EnemyStunEffect : public EnemyActionObject {};

class EnemyHealEffect : public ActionObject {
  public:
    void Setup(int mapId, int spawnerId, std::uint16_t enemyId, float scale);
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
};

class EnemyResurrectEffect : public ActionObject {
  public:
    // Scaled by the enemy's original scale.
    void Play(const EnemyObject& enemy);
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
