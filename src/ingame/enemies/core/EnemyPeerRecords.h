#pragma once
// The enemy events another device of the room replays: a hit (its final damage and what it
// caused), a shield hit and a host's heal. The enemy manager queues them in network play only.
#include <cstdint>
#include <vector>

#include "ingame/core/Element.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"

struct EnemyDamageInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::int32_t damage = 0;
    Element::Relationship relationship = Element::Relationship::Even;
    bool isCritical = false;
    bool isDead = false;
    // Degrees.
    float damageAngle = 0.0f;
    DamageDefs::Enemy damageType = DamageDefs::Enemy::None;
    EnemyObjectDefs::KnockbackType knockbackType = EnemyObjectDefs::KnockbackType::None;
    // None when the hit applied no buff.
    InGameBuffDefs::Kind inGameBuffId = InGameBuffDefs::Kind::None;
};

struct EnemyShieldDamageInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::int32_t damage = 0;
    bool isBroken = false;
};

struct EnemyHealInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::int64_t healHp = 0;
};

// A guest's burst hit on a boss, for the host.
struct EnemyBurstDamageInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    int playerId = 0;
    float damageAngle = 0.0f;
};

// The field a received record gets wrong, or null when it is well formed. A damage record: a
// negative damage, an angle that is not finite, a damage type, knockback type, buff or element
// relationship of no known value. A shield record: a negative damage.
const char* MalformedField(const EnemyDamageInfo& info);
const char* MalformedField(const EnemyShieldDamageInfo& info);

// A big boss's special-attack start cut-in, for the other devices.
struct EnemyBossCutInInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    EnemyDefs::Kind targetEnemyKind = EnemyDefs::Kind::None;
};

struct EnemyPeerQueues {
    std::vector<EnemyBurstDamageInfo> burstDamages;
    std::vector<EnemyBossCutInInfo> bossCutIns;
    std::vector<EnemyDamageInfo> damages;
    std::vector<EnemyShieldDamageInfo> shieldDamages;
    std::vector<EnemyHealInfo> heals;
};
