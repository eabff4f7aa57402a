// Fuzz target: an enemy event another device sent, as the enemy manager checks it before it
// replays it. The first byte picks the record (even: a hit, odd: a shield hit); the rest are int32
// values for its fields in order (a hit: map, spawner, enemy, damage, relationship, flags, angle
// bits, damage type, knockback type, buff; a shield hit: map, spawner, enemy, damage, broken).
// A record is refused exactly when one of its fields holds a value the enemy cannot replay.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzInput.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"

namespace {

constexpr std::size_t kFields = 10;

template <class Enum>
bool Among(Enum value, std::initializer_list<int> known) {
    for (int k : known)
        if (static_cast<int>(value) == k) return true;
    return false;
}

bool IsKnownBuff(InGameBuffDefs::Kind kind) {
    const int value = static_cast<int>(kind);
    return (value >= 0 && value <= 30) || (value >= 36 && value <= 49);
}

void Hit(const std::array<std::int32_t, kFields>& v) {
    EnemyDamageInfo info;
    info.mapId = v[0];
    info.spawnerId = v[1];
    info.enemyId = static_cast<std::uint16_t>(v[2]);
    info.damage = v[3];
    info.relationship = static_cast<Element::Relationship>(v[4]);
    info.isCritical = (v[5] & 1) != 0;
    info.isDead = (v[5] & 2) != 0;
    info.damageAngle = std::bit_cast<float>(v[6]);
    info.damageType = static_cast<DamageDefs::Enemy>(v[7]);
    info.knockbackType = static_cast<EnemyObjectDefs::KnockbackType>(v[8]);
    info.inGameBuffId = static_cast<InGameBuffDefs::Kind>(v[9]);
    const bool wellFormed =
        info.damage >= 0 && std::isfinite(info.damageAngle) &&
        Among(info.damageType, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}) &&
        Among(info.knockbackType, {0, 1, 2, 3, 4}) && IsKnownBuff(info.inGameBuffId) &&
        Among(info.relationship, {1, 2, 3});
    const char* field = MalformedField(info);
    if ((field == nullptr) != wellFormed) std::abort();
    if (field && std::strlen(field) == 0) std::abort();
}

void ShieldHit(const std::array<std::int32_t, kFields>& v) {
    const EnemyShieldDamageInfo info{v[0], v[1], static_cast<std::uint16_t>(v[2]), v[3], v[4] != 0};
    if ((MalformedField(info) == nullptr) != (info.damage >= 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) return 0;
    std::array<std::int32_t, kFields> values{};
    std::memcpy(values.data(), data + 1, std::min(size - 1, sizeof(values)));
    if (data[0] % 2 == 0)
        Hit(values);
    else
        ShieldHit(values);
    return 0;
}
