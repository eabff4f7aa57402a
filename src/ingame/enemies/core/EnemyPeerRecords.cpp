/*
 * Checks, merges and sums the combat records that one device passes to another. The MalformedField
 * overloads return the name of the first bad field of a record, or null. Hits go through a ring:
 * Register writes at the head, and PullOut takes the oldest ones, using a hash table that lives
 * for that one call to fold a hit into an earlier record of the same enemy. Shield hits bypass the
 * ring and add up in a nested ordered map until it is cleared, since reading a map's entries
 * leaves them in place.
 */
#include "ingame/enemies/core/EnemyPeerRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/utility/EnumExtensions.h"
#include "ingame/core/Damage.h"

namespace {

// An enum field can hold any integer, so the test is on the number: 0 up to Attraction, with 15
// refused although it lies inside that range.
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

bool IsFinite(engine::Vector3 position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

// A spawner numbers its enemies with a counter of its own, so enemyId alone would match enemies of
// different spawners.
bool SameEnemy(const EnemyDamageInfo& a, const EnemyDamageInfo& b) {
    return a.mapId == b.mapId && a.spawnerId == b.spawnerId && a.enemyId == b.enemyId;
}

// The listed gatherable records of each enemy, in listed order: an open-addressed table of chains
// over one drain's records, so a hit finds its enemy's records without scanning the others.
class GatherableRecords {
  public:
    // Keeps a reference to the list and stores indices rather than pointers, so the list may grow
    // between calls but must outlive this object.
    explicit GatherableRecords(std::vector<EnemyDamageInfo>& listed) : listed_(listed) {}

    // The first of the enemy's records the hit merges into (its buff None or the hit's own, the
    // sum staying below the type's top), or none.
    EnemyDamageInfo* MergeTarget(const EnemyDamageInfo& hit) {
        if (!Damage::IsRPCGatherableType(hit.damageType)) return nullptr;
        // For an enemy without a chain SlotOf gives a free slot, whose head of -1 ends the loop at
        // once.
        for (int i = slots_[SlotOf(hit)].head; i >= 0; i = next_[static_cast<std::size_t>(i)]) {
            EnemyDamageInfo& record = listed_[static_cast<std::size_t>(i)];
            if (record.inGameBuffId != InGameBuffDefs::Kind::None && record.inGameBuffId != hit.inGameBuffId)
                continue;
            // Subtracting from the limit avoids the overflow that adding first could cause. With a
            // record at 2 147 483 000, a hit of 646 still merges, while one of 647 goes on to the
            // next record of the chain.
            if (hit.damage >= std::numeric_limits<std::int32_t>::max() - record.damage) continue;
            return &record;
        }
        return nullptr;
    }

    // The record just listed at that index joins its enemy's chain when it is gatherable.
    void Add(int index) {
        const EnemyDamageInfo& record = listed_[static_cast<std::size_t>(index)];
        if (!Damage::IsRPCGatherableType(record.damageType)) return;
        Slot& slot = slots_[SlotOf(record)];
        // next_ starts filled with zeros, so without this mark a walk along the chain would run on
        // into record 0.
        next_[static_cast<std::size_t>(index)] = -1;
        if (slot.head < 0)
            slot.head = index;
        else
            next_[static_cast<std::size_t>(slot.tail)] = index;
        // Appending at the tail keeps the chain in listed order, which is what makes MergeTarget
        // find the earliest fitting record.
        slot.tail = index;
    }

  private:
    // Twice the most records of one drain, so a probe always ends at a free slot.
    static constexpr std::size_t kSlots = 2 * EnemyDamageRing::MaxRPCDamageCount;
    struct Slot {
        int head = -1;
        int tail = -1;
    };

    // The enemy's slot: its chain's, or the free one where its chain would start.
    std::size_t SlotOf(const EnemyDamageInfo& info) const {
        // Negative ids turn into large unsigned values, so the remainder still falls within 0 to
        // 511.
        std::size_t slot = (static_cast<std::size_t>(info.mapId) * 73856093u ^
                            static_cast<std::size_t>(info.spawnerId) * 19349663u ^
                            static_cast<std::size_t>(info.enemyId) * 83492791u) %
                           kSlots;
        // Steps past slots taken by other enemies. Comparing the head is enough, because a chain
        // holds records of a single enemy.
        while (slots_[slot].head >= 0 &&
               !SameEnemy(listed_[static_cast<std::size_t>(slots_[slot].head)], info))
            slot = (slot + 1) % kSlots;
        return slot;
    }

    std::vector<EnemyDamageInfo>& listed_;
    std::array<Slot, kSlots> slots_{};
    std::array<int, EnemyDamageRing::MaxRPCDamageCount> next_{};
};

}  // namespace

const char* MalformedField(const EnemyDamageInfo& info) {
    // When several fields are wrong, the order of these tests decides which one is named.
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

const char* MalformedField(const EnemyHealInfo& info) {
    return info.healHp < 0 ? "heal" : nullptr;
}

const char* MalformedField(const EnemyBurstDamageInfo& info) {
    return std::isfinite(info.damageAngle) ? nullptr : "damage angle";
}

const char* MalformedField(const EnemyAttackProcessInfo&) {
    return nullptr;
}

const char* MalformedField(const EnemyAppearInfo& info) {
    return IsFinite(info.position) ? nullptr : "position";
}

const char* MalformedField(const EnemyBossCutInInfo& info) {
    return EnumExtensions::GetName(info.targetEnemyKind).empty() ? "enemy kind" : nullptr;
}

bool EnemyDamageRing::Register(const EnemyDamageInfo& info) {
    // A full ring refuses the new hit instead of overwriting the oldest pending one.
    if (!CanTakeDamage()) return false;
    ring_[static_cast<std::size_t>(head_)] = info;
    head_ = (head_ + 1) % kCapacity;
    ++count_;
    return true;
}

std::vector<EnemyDamageInfo> EnemyDamageRing::PullOut() {
    std::vector<EnemyDamageInfo> listed;
    if (count_ == 0) return listed;
    // The cap also protects the fixed arrays of GatherableRecords, which have room for the records
    // of one drain only.
    const int taken = std::min(count_, MaxRPCDamageCount);
    listed.reserve(static_cast<std::size_t>(taken));
    GatherableRecords gatherable(listed);
    for (int i = 0; i < taken; ++i) {
        // Adding kCapacity keeps the dividend from going negative. With head_ 3 and five pending,
        // the first hit is read from slot 1022 and the third from slot 0.
        const EnemyDamageInfo& hit =
            ring_[static_cast<std::size_t>((head_ - count_ + i + kCapacity) % kCapacity)];
        EnemyDamageInfo* record = gatherable.MergeTarget(hit);
        if (!record) {
            listed.push_back(hit);
            // The hit must already be in the list, because Add reads it back from there.
            gatherable.Add(static_cast<int>(listed.size()) - 1);
            continue;
        }
        // The relationship, critical flag and damage type are not touched, so they stay those of
        // the first hit merged.
        record->damage += hit.damage;
        record->isDead = record->isDead || hit.isDead;
        // A hit without knockback must not change the angle, which belongs with the knockback
        // already recorded.
        if (hit.knockbackType != EnemyObjectDefs::KnockbackType::None) {
            record->damageAngle = hit.damageAngle;
            record->knockbackType = hit.knockbackType;
        }
        if (hit.inGameBuffId != InGameBuffDefs::Kind::None) record->inGameBuffId = hit.inGameBuffId;
    }
    // Lowering the count is enough to drop the drained hits: the oldest slot is derived from head_
    // and count_, so it moves forward by itself.
    count_ -= taken;
    return listed;
}

void EnemyShieldDamageTable::Add(const EnemyShieldDamageInfo& info) {
    // The first hit on an enemy is stored whole, its broken flag included; later ones only add to
    // it.
    auto [entry, added] = maps_[info.mapId].try_emplace({info.spawnerId, info.enemyId}, info);
    if (added) return;
    // Saturated: a sum past the type's top stays at it.
    entry->second.damage = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{entry->second.damage} + info.damage, std::numeric_limits<std::int32_t>::max()));
    entry->second.isBroken = entry->second.isBroken || info.isBroken;
}

std::vector<EnemyShieldDamageInfo> EnemyShieldDamageTable::ForMap(int mapId) const {
    std::vector<EnemyShieldDamageInfo> records;
    // Looks the map up without creating an entry, so asking for an unknown map leaves Empty() as
    // it was.
    const auto map = maps_.find(mapId);
    if (map == maps_.end()) return records;
    for (const auto& [key, info] : map->second)
        records.push_back(info);
    return records;
}
