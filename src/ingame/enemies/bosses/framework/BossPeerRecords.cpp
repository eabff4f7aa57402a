/*
 * Applies boss records received from other devices to the bosses of the map this device is on.
 * Both reflect methods take the same path: LiveBoss finds the target, an unusable record goes to
 * WarnOnce and is skipped, and a usable one is handed to the boss and counted. The set of warned
 * senders is the only state kept between calls.
 */
#include "ingame/enemies/bosses/framework/BossPeerRecords.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

namespace {

std::string BossName(int spawnerId, std::uint16_t enemyId) {
    return "boss " + std::to_string(spawnerId) + "/" + std::to_string(enemyId);
}

// The live boss of the record's map, or none.
template <class T>
T* LiveBoss(IEnemySpawnerMapHost& map, int mapId, int spawnerId, std::uint16_t enemyId) {
    // The map id is compared first, since the lookup takes only spawner and enemy id and could
    // match a boss of the current map for a record of another one.
    if (mapId != map.GetMapId()) return nullptr;
    // The cast gives null for a missing object as well as for one of another class, so the test
    // below covers both.
    auto* boss = dynamic_cast<T*>(map.GetEnemyObjectById(spawnerId, enemyId));
    return boss && !boss->IsDead() ? boss : nullptr;
}

}  // namespace

void BossPeerRecords::WarnOnce(int senderActorId, const std::string& what) {
    // The set is shared by both kinds of record, so a sender warned about a burst stays silent for
    // a bad cut-in too.
    if (!warnedSenders.insert(senderActorId).second) return;
    engine::Debug::LogWarning("[BossPeerRecords] A record of actor " + std::to_string(senderActorId) +
                              " for " + what + " is ignored (further ones of this sender silently)");
}

int BossPeerRecords::ReflectBurstDamages(const std::vector<EnemyBurstDamageInfo>& infos,
                                         IEnemySpawnerMapHost& map, int senderActorId) {
    int applied = 0;
    for (const EnemyBurstDamageInfo& info : infos) {
        auto* boss = LiveBoss<EnemySpineMiddleBossObject>(map, info.mapId, info.spawnerId, info.enemyId);
        // The null test must stay first, because the map boss test dereferences the pointer. The
        // finite test keeps a NaN or infinite angle out of RegisterBurstDamage.
        if (!boss || boss->IsMapBoss() || !std::isfinite(info.damageAngle)) {
            WarnOnce(senderActorId, "a burst on " + BossName(info.spawnerId, info.enemyId) +
                                        ", which is absent, dead, a map boss or the angle not finite");
            continue;
        }
        boss->RegisterBurstDamage(info.playerId, info.damageAngle);
        ++applied;
    }
    return applied;
}

int BossPeerRecords::ReflectSpecialAttackCutIns(const std::vector<EnemyBossCutInInfo>& infos,
                                                IEnemySpawnerMapHost& map, int senderActorId) {
    int applied = 0;
    for (const EnemyBossCutInInfo& info : infos) {
        auto* boss = LiveBoss<EnemySpineBigBossBase>(map, info.mapId, info.spawnerId, info.enemyId);
        if (!boss) {
            WarnOnce(senderActorId, "the start cut-in of " + BossName(info.spawnerId, info.enemyId) +
                                        ", which is absent, dead or no big boss");
            continue;
        }
        boss->ReflectPlaySpecialAttackStartCutIn(info.targetEnemyKind);
        ++applied;
    }
    return applied;
}
