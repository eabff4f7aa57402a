// EnemyManager: the queues of enemy events for the other devices, and the replay of theirs.
#include <string>

#include "engine/log/Debug.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"

namespace {

constexpr const char* kEnemyManagerPeerQueuesTag = "[EnemyManager] ";

bool IsNetworkPlay() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

}  // namespace

void EnemyManager::RegisterDamageInfo(const EnemyDamageInfo& info) {
    if (IsNetworkPlay()) peerQueues.damages.push_back(info);
}

void EnemyManager::AddShieldDamage(int mapId, int spawnerId, std::uint16_t enemyId, int damage,
                                   bool isBroken) {
    if (IsNetworkPlay()) peerQueues.shieldDamages.push_back({mapId, spawnerId, enemyId, damage, isBroken});
}

void EnemyManager::RegisterEnemyHealInfo(int mapId, int spawnerId, std::uint16_t enemyId,
                                         std::int64_t healHp) {
    if (IsNetworkPlay()) peerQueues.heals.push_back({mapId, spawnerId, enemyId, healHp});
}

void EnemyManager::RegisterRPCBurstDamage(int mapId, int spawnerId, std::uint16_t enemyId, int playerId,
                                          float damageAngle) {
    if (IsNetworkPlay())
        peerQueues.burstDamages.push_back({mapId, spawnerId, enemyId, playerId, damageAngle});
}

void EnemyManager::RegisterBossEnemySpecialAttackCutIn(int mapId, int spawnerId, std::uint16_t enemyId,
                                                       EnemyDefs::Kind targetEnemyKind) {
    if (IsNetworkPlay()) peerQueues.bossCutIns.push_back({mapId, spawnerId, enemyId, targetEnemyKind});
}

EnemyPeerQueues EnemyManager::PullOutPeerQueues() {
    EnemyPeerQueues taken = std::move(peerQueues);
    peerQueues = {};
    return taken;
}

int EnemyManager::ReflectEnemyDamageInfos(const std::vector<EnemyDamageInfo>& infos,
                                          IEnemySpawnerMapHost& map) {
    int applied = 0;
    for (const EnemyDamageInfo& info : infos) {
        if (const char* field = MalformedField(info)) {
            engine::Debug::LogError(std::string(kEnemyManagerPeerQueuesTag) +
                                    "A received damage record of enemy " + std::to_string(info.spawnerId) +
                                    "/" + std::to_string(info.enemyId) + " has a malformed " + field +
                                    "; it is skipped");
            continue;
        }
        if (info.mapId != map.GetMapId()) continue;
        EnemyObject* enemy = map.GetEnemyObjectById(info.spawnerId, info.enemyId);
        if (!enemy) continue;
        enemy->ReflectRPCDamage(nullptr, info.damage, info.isDead, info.damageType, info.damageAngle,
                                info.knockbackType, info.inGameBuffId);
        ++applied;
    }
    return applied;
}

int EnemyManager::ReflectRPCShieldDamage(const std::vector<EnemyShieldDamageInfo>& infos,
                                         IEnemySpawnerMapHost& map) {
    int applied = 0;
    for (const EnemyShieldDamageInfo& info : infos) {
        if (const char* field = MalformedField(info)) {
            engine::Debug::LogError(std::string(kEnemyManagerPeerQueuesTag) +
                                    "A received shield record of enemy " + std::to_string(info.spawnerId) +
                                    "/" + std::to_string(info.enemyId) + " has a malformed " + field +
                                    "; it is skipped");
            continue;
        }
        if (info.mapId != map.GetMapId()) continue;
        EnemyObject* enemy = map.GetEnemyObjectById(info.spawnerId, info.enemyId);
        if (!enemy) continue;
        enemy->ReflectRPCShieldDamage(info.damage, info.isBroken);
        ++applied;
    }
    return applied;
}
