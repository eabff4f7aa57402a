// Fuzz target: an enemy event another device sent, as the enemy manager checks it before it
// replays it. The first byte picks the record (its value modulo 7: a hit, a shield hit, a heal, a
// burst, an attack-process event, an appearance, a boss cut-in); the rest are int32 values for its
// fields in order (a hit: map, spawner, enemy, damage, relationship, flags, angle bits, damage
// type, knockback type, buff; a shield hit: map, spawner, enemy, damage, broken; a heal: map,
// spawner, enemy, the heal's low and high halves; a burst: map, spawner, enemy, player, angle bits;
// an appearance: map, uid, the position's bits; a cut-in: map, spawner, enemy, kind). A record is
// refused exactly when one of its fields holds a value the enemy cannot replay. The well-formed
// hits then pass through a damage ring: a drain lists at most 256 records whose damages sum to
// those of the hits it took, never past the top of the type.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "core/utility/EnumExtensions.h"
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

void Heal(const std::array<std::int32_t, kFields>& v) {
    const std::int64_t heal =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(v[4])) << 32) |
                                  static_cast<std::uint32_t>(v[3]));
    const EnemyHealInfo info{v[0], v[1], static_cast<std::uint16_t>(v[2]), heal};
    if ((MalformedField(info) == nullptr) != (heal >= 0)) std::abort();
}

void Burst(const std::array<std::int32_t, kFields>& v) {
    const EnemyBurstDamageInfo info{v[0], v[1], static_cast<std::uint16_t>(v[2]), v[3],
                                    std::bit_cast<float>(v[4])};
    if ((MalformedField(info) == nullptr) != std::isfinite(info.damageAngle)) std::abort();
}

void AttackProcess(const std::array<std::int32_t, kFields>& v) {
    const EnemyAttackProcessInfo info{
        v[0], v[1], static_cast<std::uint16_t>(v[2]), static_cast<std::uint16_t>(v[3]), v[4], v[5], v[6]};
    if (MalformedField(info) != nullptr) std::abort();
}

void Appearance(const std::array<std::int32_t, kFields>& v) {
    const EnemyAppearInfo info{
        v[0], v[1], {std::bit_cast<float>(v[2]), std::bit_cast<float>(v[3]), std::bit_cast<float>(v[4])}};
    const bool finite =
        std::isfinite(info.position.x) && std::isfinite(info.position.y) && std::isfinite(info.position.z);
    if ((MalformedField(info) == nullptr) != finite) std::abort();
}

void CutIn(const std::array<std::int32_t, kFields>& v) {
    const EnemyBossCutInInfo info{v[0], v[1], static_cast<std::uint16_t>(v[2]),
                                  static_cast<EnemyDefs::Kind>(v[3])};
    const bool known = !EnumExtensions::GetName(info.targetEnemyKind).empty();
    if ((MalformedField(info) == nullptr) != known) std::abort();
}

// The input's bytes, four values a hit, as hits of one map; the well-formed ones through a ring.
void Ring(const std::uint8_t* data, std::size_t size) {
    EnemyDamageRing ring;
    std::int64_t registered = 0;
    for (std::size_t at = 0; at + sizeof(std::int32_t) * 4 <= size; at += sizeof(std::int32_t) * 4) {
        std::array<std::int32_t, 4> v{};
        std::memcpy(v.data(), data + at, sizeof(v));
        EnemyDamageInfo info{1, v[0] & 3, static_cast<std::uint16_t>(v[1] & 3), v[2] & 0x7fffffff};
        info.damageType = static_cast<DamageDefs::Enemy>(v[3] & 7);
        info.inGameBuffId = static_cast<InGameBuffDefs::Kind>((v[3] >> 3) & 3);
        info.knockbackType = static_cast<EnemyObjectDefs::KnockbackType>((v[3] >> 5) & 3);
        if (MalformedField(info) || !ring.Register(info)) continue;
        registered += info.damage;
    }
    std::int64_t listed = 0;
    while (ring.Pending() > 0) {
        const int before = ring.Pending();
        const std::vector<EnemyDamageInfo> records = ring.PullOut();
        if (records.empty() || records.size() > EnemyDamageRing::MaxRPCDamageCount) std::abort();
        if (before - ring.Pending() != std::min(before, EnemyDamageRing::MaxRPCDamageCount)) std::abort();
        for (const EnemyDamageInfo& record : records) {
            if (record.damage < 0) std::abort();
            listed += record.damage;
        }
    }
    if (listed != registered) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) return 0;
    std::array<std::int32_t, kFields> values{};
    std::memcpy(values.data(), data + 1, std::min(size - 1, sizeof(values)));
    switch (data[0] % 7) {
        case 0:
            Hit(values);
            break;
        case 1:
            ShieldHit(values);
            break;
        case 2:
            Heal(values);
            break;
        case 3:
            Burst(values);
            break;
        case 4:
            AttackProcess(values);
            break;
        case 5:
            Appearance(values);
            break;
        default:
            CutIn(values);
            break;
    }
    Ring(data + 1, size - 1);
    return 0;
}
