#pragma once
// What a regular monster asks of the registered tornadoes (the tap items implement it and
// install it for the battle): a tornado by id, its position, end, pull power and damage.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "ingame/player/skills/Skill.h"

class EnemyObject;

class IEnemyTatsumakiInfo {
  public:
    virtual ~IEnemyTatsumakiInfo() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual bool IsFinished() const = 0;
    virtual float GetInhalePower(const EnemyObject& enemy) const = 0;
    virtual float Radius() const = 0;
    virtual float BlowUpStartTime() const = 0;
    virtual int ZakoEnemyInhaleLimitCount() const = 0;
    virtual std::uint8_t AttackUID() const = 0;
    virtual int FixedDamage() const = 0;
    // The level parameters of the hits while lifted and of the landing hit; none when absent.
    virtual const Skill::LevelParams* RepeatDamageLevelParams() const = 0;
    virtual const Skill::LevelParams* LandedDamageLevelParams() const = 0;
};

class IEnemyTatsumakiRegistry {
  public:
    virtual ~IEnemyTatsumakiRegistry() = default;
    // The registered tornado of that id, or none.
    virtual const IEnemyTatsumakiInfo* GetTatsumakiInfo(int tatsumakiId) const = 0;
};
