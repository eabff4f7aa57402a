#pragma once
// The enemy a player strikes back at after a body contact (Player::CounterAttack); EnemyObject
// implements it, a target dummy stands in for it in the tests and the developer scene.
#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/DamageDefs.h"

class ICounterAttackTarget {
  public:
    virtual ~ICounterAttackTarget() = default;
    // The enemy is dead (no counter attack then).
    virtual bool IsDead() = 0;
    // A hit of a player's skill on the enemy: the enemy applies its own rates, shield and re-hit
    // history. overriddenDamageType None means the skill's own damage type.
    virtual void Damage(const Skill::LevelParams& levelParams, int damage, int shieldDamage,
                        float damageAngle, int attackInstanceUid, std::uint8_t attackUid,
                        bool requireKnockback, std::optional<engine::Vector3> damageCauserPosition,
                        DamageDefs::Enemy overriddenDamageType) = 0;
};
