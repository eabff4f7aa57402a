#pragma once
// The enemy events another device of the room replays: a hit (its final damage and what it
// caused), a shield hit, a host's heal, a guest's burst on a boss, a boss's attack-process event,
// a host's ordered appearance and a big boss's cut-in. The enemy manager queues them in network
// play only: hits in a ring of 1 024 drained at most 256 at a time with hits on one enemy merged,
// shield hits summed per enemy of each map, the others in plain lists.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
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

// A big boss's special-attack start cut-in, for the other devices.
struct EnemyBossCutInInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    EnemyDefs::Kind targetEnemyKind = EnemyDefs::Kind::None;
};

// An event of a boss's attack process (kind 1: a player was caught by the binding area; 2: the
// host names the caught player), stamped with the room's server time on the deciding device.
struct EnemyAttackProcessInfo {
    int mapId = 0;
    int spawnerId = 0;
    std::uint16_t enemyId = 0;
    std::uint16_t sequenceId = 0;
    std::int32_t timestamp = 0;
    std::int32_t kind = 0;
    // The player id for kinds 1 and 2.
    std::int32_t versatileId = 0;
};

// A spawn the host ordered: the spawner of that quest-area uid, at the map offset.
struct EnemyAppearInfo {
    int mapId = 0;
    int spawnerUid = 0;
    engine::Vector3 position;
};

// The field a received record gets wrong, or null when it is well formed: a damage or heal that is
// negative; an angle or a position that is not finite; a damage type, knockback type, buff, element
// relationship or enemy kind of no known value.
const char* MalformedField(const EnemyDamageInfo& info);
const char* MalformedField(const EnemyShieldDamageInfo& info);
const char* MalformedField(const EnemyHealInfo& info);
const char* MalformedField(const EnemyBurstDamageInfo& info);
const char* MalformedField(const EnemyAttackProcessInfo& info);
const char* MalformedField(const EnemyAppearInfo& info);
const char* MalformedField(const EnemyBossCutInInfo& info);

// The hits this device decided, waiting for the next batch: a ring of kCapacity records allocated
// with its owner and never grown, the pending ones oldest first.
class EnemyDamageRing {
  public:
    static constexpr int kCapacity = 1024;
    // The most records one drain takes off the ring.
    static constexpr int MaxRPCDamageCount = 256;

    // A free slot is left.
    bool CanTakeDamage() const { return count_ < kCapacity; }
    // Written at the head; false (nothing written) when the ring is full.
    bool Register(const EnemyDamageInfo& info);
    int Pending() const { return count_; }
    // The oldest MaxRPCDamageCount pending records (all, when fewer) as the records to send: a hit
    // of a gatherable type (None, Direct, Shot) is merged into the first listed gatherable record
    // of the same map, spawner and enemy whose buff is None or its own, while the sum stays below
    // 2 147 483 647 (the damage summed, dead when either is, the angle and knockback of the newer
    // when it has a knockback, its buff when it has one); any other is listed apart. Empty when
    // nothing is pending; the records beyond the drained ones wait for the next drain.
    std::vector<EnemyDamageInfo> PullOut();
    void Clear() { head_ = count_ = 0; }

  private:
    std::array<EnemyDamageInfo, kCapacity> ring_{};
    // The next slot to write.
    int head_ = 0;
    int count_ = 0;
};

// Shield hits this device decided, summed per enemy of each map until the next batch.
class EnemyShieldDamageTable {
  public:
    // Adds the damage to the enemy's entry (made on its first hit); broken stays once broken.
    void Add(const EnemyShieldDamageInfo& info);
    // The entries of that map in spawner and enemy order; empty when it has none.
    std::vector<EnemyShieldDamageInfo> ForMap(int mapId) const;
    // Every map's entries go.
    void Clear() { maps_.clear(); }
    bool Empty() const { return maps_.empty(); }

  private:
    std::map<int, std::map<std::pair<int, std::uint16_t>, EnemyShieldDamageInfo>> maps_;
};

// The plain queues, appended in call order.
struct EnemyPeerQueues {
    std::vector<EnemyBurstDamageInfo> burstDamages;
    std::vector<EnemyAttackProcessInfo> attackProcesses;
    std::vector<EnemyAppearInfo> appearances;
    std::vector<EnemyHealInfo> heals;
    std::vector<EnemyBossCutInInfo> bossCutIns;
};
