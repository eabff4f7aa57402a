#include "ingame/enemies/core/EnemyPeerRecords.h"

#include <cmath>

namespace {

bool IsKnownDamageType(DamageDefs::Enemy type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= static_cast<int>(DamageDefs::Enemy::Attraction) && value != 15;
}

bool IsKnownKnockbackType(EnemyObjectDefs::KnockbackType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= static_cast<int>(EnemyObjectDefs::KnockbackType::KnockbackByBomb);
}

// The buff kinds skip 31 to 35.
bool IsKnownBuff(InGameBuffDefs::Kind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 &&
           value <= static_cast<int>(InGameBuffDefs::Kind::PowerUpDrink_OverwriteBulletDamageDown) &&
           (value < 31 || value > 35);
}

bool IsKnownRelationship(Element::Relationship relationship) {
    const int value = static_cast<int>(relationship);
    return value >= static_cast<int>(Element::Relationship::Advantageous) &&
           value <= static_cast<int>(Element::Relationship::Even);
}

}  // namespace

const char* MalformedField(const EnemyDamageInfo& info) {
    if (info.damage < 0) return "damage";
    if (!std::isfinite(info.damageAngle)) return "damage angle";
    if (!IsKnownDamageType(info.damageType)) return "damage type";
    if (!IsKnownKnockbackType(info.knockbackType)) return "knockback type";
    if (!IsKnownBuff(info.inGameBuffId)) return "in-game buff";
    if (!IsKnownRelationship(info.relationship)) return "relationship";
    return nullptr;
}

const char* MalformedField(const EnemyShieldDamageInfo& info) {
    return info.damage < 0 ? "damage" : nullptr;
}
