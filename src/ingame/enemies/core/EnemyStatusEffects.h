#pragma once
// The effects an enemy lends for its status: the stun mark over a stunned enemy, the heal sparkle
// and the resurrection burst of a heal from 0 HP, and the flames of a burning enemy.
// Partial: set-up and their pool kinds; their looks and the flames' spreading come later.
#include <cstdint>

#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemyActionObject.h"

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

// Follows the burning enemy for lifeTime frames of the action clock, then destroys itself.
class EnemyBurnFlames : public ActionObject {
  public:
    void Setup(int playerId, int mapId, int spawnerId, std::uint16_t enemyId, float lifeTime);
    int playerId = 0;
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    float lifeTime = 0.0f;

  protected:
    void Start() override;
};
