// EnemyManager: the queues of enemy events for the other devices, and the replay of theirs.
#include <string>
#include <tuple>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "ingame/core/IBossPeerEvents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

constexpr const char* kTag = "EnemyManager";

// With no PlayerManager instance this answers false, so the register methods that ask it queue
// nothing before the player manager exists.
bool IsNetworkPlay() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

// The live enemy of the record on the map, or none.
template <class Info>
EnemyObject* LiveEnemy(const IEnemySpawnerMapHost& map, const Info& info) {
    // The lookup uses only the spawner and enemy ids. The record's mapId is not compared here, so
    // callers must pick or check the map themselves.
    EnemyObject* enemy = map.GetEnemyObjectById(info.spawnerId, info.enemyId);
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

// Hands the queued records to the caller and leaves the queue empty and reusable, without copying
// elements. A second pull before anything new is registered returns an empty vector.
template <class T>
std::vector<T> TakeAll(std::vector<T>& queue) {
    return std::exchange(queue, {});
}

}  // namespace

// Local hits go into a ring of fixed capacity instead of a growing vector. When it is full, the
// early sender gets one chance per frame to make room, and a hit that still finds no slot is
// counted as lost.
void EnemyManager::RegisterDamageInfo(const EnemyDamageInfo& info) {
    if (!IsNetworkPlay()) return;
    if (!damageRing.CanTakeDamage() && earlyBatchSender && earlyBatchFrame != engine::Time::frameCount()) {
        // The frame is stored before the sender runs, so a hit registered from inside the sender
        // cannot start another early batch in the same frame.
        earlyBatchFrame = engine::Time::frameCount();
        earlyBatchSender();
    }
    // Tried whether or not an early batch went out, since Register itself decides if there is a
    // slot.
    if (damageRing.Register(info)) return;
    // The post-increment makes only the first loss log. With three lost hits there is one warning
    // and lostDamages ends at 3, which ReportPeerEvents prints.
    if (lostDamages++ == 0)
        engine::Debug::LogWarning(std::string("[") + kTag + "] More than " +
                                  std::to_string(EnemyDamageRing::kCapacity) +
                                  " hits arrived for the peers within one frame: the hits without a "
                                  "slot are lost (further losses of this battle are only counted)");
}

std::vector<EnemyDamageInfo> EnemyManager::PullOutRPCEnemyDamageInfos() {
    std::vector<EnemyDamageInfo> records = damageRing.PullOut();
    // Hits count as sent when they are handed over here, not when they are registered, so lost
    // hits never enter this number.
    peerEvents.damageSent += static_cast<int>(records.size());
    return records;
}

void EnemyManager::AddShieldDamage(int mapId, int spawnerId, std::uint16_t enemyId, int damage,
                                   bool isBroken) {
    if (IsNetworkPlay()) shieldDamages.Add({mapId, spawnerId, enemyId, damage, isBroken});
}

// Const and filtered by map: unlike the pull methods, it does not hand over the queue and leave it
// empty.
std::vector<EnemyShieldDamageInfo> EnemyManager::GetEnemyShieldDamageInfos(int mapId) const {
    return shieldDamages.ForMap(mapId);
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

// Builds one record and uses it twice: first for the boss on this device, then for the peers'
// queue. Both sides therefore work from the same sequence id and timestamp.
void EnemyManager::RPCEnemyAttackProcessInfo(int mapId, int spawnerId, std::uint16_t enemyId,
                                             std::uint16_t sequenceId, std::int32_t kind,
                                             std::int32_t versatileId) {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Without a Photon manager the timestamp is 0, and the attack is still processed locally.
    const EnemyAttackProcessInfo info{
        mapId, spawnerId,  enemyId, sequenceId, photon ? photon->GetPhotonServerTimeStamp() : 0,
        kind,  versatileId};
    const IEnemyMapDirectory* maps = ManagerHolder().GetAs<IEnemyMapDirectory>(ManagerId::MapManager);
    // This step does not depend on network play, so the boss also reacts in an offline battle. A
    // null map, or one whose id differs from the record's, only skips the local reaction; the
    // record is still offered to the queue.
    SendEnemyAttackProcessInfo(
        info, maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr);
    RegisterRPCEnemyAttackProcessInfo(info);
}

void EnemyManager::RegisterRPCEnemyAttackProcessInfo(const EnemyAttackProcessInfo& info) {
    if (IsNetworkPlay()) peerQueues.attackProcesses.push_back(info);
}

void EnemyManager::RegisterRPCEnemyAppear(int mapId, int spawnerUid, engine::Vector3 position) {
    if (!IsNetworkPlay()) return;
    peerQueues.appearances.push_back({mapId, spawnerUid, position});
    // Appearances are counted on registration, so PulloutRPCEnamyAppearArray must not count them
    // again.
    ++peerEvents.appearancesSent;
}

void EnemyManager::RegisterBossEnemySpecialAttackCutIn(int mapId, int spawnerId, std::uint16_t enemyId,
                                                       EnemyDefs::Kind targetEnemyKind) {
    if (IsNetworkPlay()) peerQueues.bossCutIns.push_back({mapId, spawnerId, enemyId, targetEnemyKind});
}

// Empties all of peerQueues in one step, so the single-queue pulls return nothing until new
// records arrive. Damage and shield hits are kept in damageRing and shieldDamages and are not part
// of this result.
EnemyPeerQueues EnemyManager::PullOutPeerQueues() {
    return std::exchange(peerQueues, {});
}

std::vector<EnemyBurstDamageInfo> EnemyManager::PullOutRPCBurstDamageInfos() {
    return TakeAll(peerQueues.burstDamages);
}

std::vector<EnemyAttackProcessInfo> EnemyManager::PulloutRPCEnemyAttackProcessInfos() {
    return TakeAll(peerQueues.attackProcesses);
}

std::vector<EnemyAppearInfo> EnemyManager::PulloutRPCEnamyAppearArray() {
    return TakeAll(peerQueues.appearances);
}

std::vector<EnemyHealInfo> EnemyManager::PulloutRPCEnamyHealInfoArray() {
    std::vector<EnemyHealInfo> heals = TakeAll(peerQueues.heals);
    peerEvents.healsSent += static_cast<int>(heals.size());
    return heals;
}

std::vector<EnemyBossCutInInfo> EnemyManager::PulloutRPCBossEnemySpecialAttackCutInInfoArray() {
    return TakeAll(peerQueues.bossCutIns);
}

// Filters records received from a peer before they touch any enemy. Good records keep their order,
// and each bad one is refused by itself without dropping the rest of the batch.
template <class Info>
std::vector<Info> EnemyManager::WellFormedRecords(const char* call, const std::vector<Info>& infos,
                                                  int senderActorId) {
    std::vector<Info> wellFormed;
    wellFormed.reserve(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // A null result means the record is well formed; otherwise it is the name of the offending
        // field, used in the refusal texts.
        const char* field = MalformedField(infos[i]);
        if (!field) {
            wellFormed.push_back(infos[i]);
            continue;
        }
        // The index is the position in the received batch, not in the result. If record 1 of three
        // is malformed, the refusal says "record 1" and records 0 and 2 are returned.
        peerRefusals.Refuse(kTag, std::string(call) + "/" + field, senderActorId,
                            "record " + std::to_string(i) + " of \"" + call + "\"",
                            std::string("its ") + field + " is malformed");
    }
    return wellFormed;
}

// The template body lives in this source file, so other source files can link only against the
// record types instantiated here. A new record type used elsewhere needs its own line in this
// list.
template std::vector<EnemyDamageInfo> EnemyManager::WellFormedRecords(const char*,
                                                                      const std::vector<EnemyDamageInfo>&,
                                                                      int);
template std::vector<EnemyShieldDamageInfo> EnemyManager::WellFormedRecords(
    const char*, const std::vector<EnemyShieldDamageInfo>&, int);
template std::vector<EnemyHealInfo> EnemyManager::WellFormedRecords(const char*,
                                                                    const std::vector<EnemyHealInfo>&, int);
template std::vector<EnemyBurstDamageInfo> EnemyManager::WellFormedRecords(
    const char*, const std::vector<EnemyBurstDamageInfo>&, int);
template std::vector<EnemyAttackProcessInfo> EnemyManager::WellFormedRecords(
    const char*, const std::vector<EnemyAttackProcessInfo>&, int);
template std::vector<EnemyAppearInfo> EnemyManager::WellFormedRecords(const char*,
                                                                      const std::vector<EnemyAppearInfo>&,
                                                                      int);
template std::vector<EnemyBossCutInInfo> EnemyManager::WellFormedRecords(
    const char*, const std::vector<EnemyBossCutInInfo>&, int);

// Takes a map lookup instead of one map, so a single batch may hold hits for several maps. Records
// with an unknown map, or with a missing or dead enemy, are skipped. Of five records with one
// malformed and one for a dead enemy, the result is 3.
int EnemyManager::ReflectEnemyDamageInfos(const std::vector<EnemyDamageInfo>& infos,
                                          const std::function<IEnemySpawnerMapHost*(int mapId)>& mapById,
                                          int senderActorId) {
    int applied = 0;
    for (const EnemyDamageInfo& info : WellFormedRecords("RPCEnemyDamageInfo", infos, senderActorId)) {
        const IEnemySpawnerMapHost* map = mapById(info.mapId);
        // Looked up anew for each record, so once an enemy is dead, later hits on it in the same
        // batch are ignored.
        EnemyObject* enemy = map ? LiveEnemy(*map, info) : nullptr;
        if (!enemy) continue;
        enemy->ReflectRPCDamage(nullptr, info.damage, info.isDead, info.damageType, info.damageAngle,
                                info.knockbackType, info.inGameBuffId);
        ++applied;
    }
    peerEvents.damageApplied += applied;
    return applied;
}

int EnemyManager::ReflectRPCShieldDamage(const std::vector<EnemyShieldDamageInfo>& infos,
                                         IEnemySpawnerMapHost& map, int senderActorId) {
    int applied = 0;
    for (const EnemyShieldDamageInfo& info :
         WellFormedRecords("RPCEnemyShieldDamageInfos", infos, senderActorId)) {
        // Direct lookup instead of LiveEnemy: an enemy that is dead but still on the map also
        // receives the shield damage.
        EnemyObject* enemy = map.GetEnemyObjectById(info.spawnerId, info.enemyId);
        if (!enemy) {
            // emplace reports true only for a new key, so each combination of map, spawner and
            // enemy is logged once, however many records name it.
            if (missingShieldEnemies.emplace(map.GetMapId(), info.spawnerId, info.enemyId).second)
                engine::Debug::Log("Missing Enemy Id = " + std::to_string(info.enemyId) +
                                   " spawnerid = " + std::to_string(info.spawnerId) +
                                   " damage =" + std::to_string(info.damage));
            continue;
        }
        enemy->ReflectRPCShieldDamage(info.damage, info.isBroken);
        ++applied;
    }
    peerEvents.shieldsApplied += applied;
    return applied;
}

int EnemyManager::ReflectRPCEnemyHeal(const std::vector<EnemyHealInfo>& infos, IEnemySpawnerMapHost& map,
                                      int senderActorId) {
    int applied = 0;
    for (const EnemyHealInfo& info : WellFormedRecords("RPCEnemyHealInfos", infos, senderActorId)) {
        // The map check is needed because LiveEnemy ignores mapId: the same spawner and enemy ids
        // on another map would otherwise heal the wrong enemy.
        EnemyObject* enemy = info.mapId == map.GetMapId() ? LiveEnemy(map, info) : nullptr;
        if (!enemy) continue;
        enemy->HealHpByRPC(info.healHp);
        ++applied;
    }
    peerEvents.healsApplied += applied;
    return applied;
}

// Goes through SendEnemyAttackProcessInfo and not RPCEnemyAttackProcessInfo, which would queue the
// received record again and send it back to the peers.
int EnemyManager::ReflectRPCEnemyAttackProcessInfos(const std::vector<EnemyAttackProcessInfo>& infos,
                                                    IEnemySpawnerMapHost& map, int senderActorId) {
    int applied = 0;
    for (const EnemyAttackProcessInfo& info :
         WellFormedRecords("RPCEnemyAttackProcessInfos", infos, senderActorId))
        if (SendEnemyAttackProcessInfo(info, &map)) ++applied;
    return applied;
}

// Shared by local attacks and replayed ones. Returns true only if a live boss on the matching map
// was told of the action.
bool EnemyManager::SendEnemyAttackProcessInfo(const EnemyAttackProcessInfo& info, IEnemySpawnerMapHost* map) {
    if (!map || map->GetMapId() != info.mapId) return false;
    // The cast gives null both when no live enemy was found and when the enemy does not implement
    // IBossPeerEvents, so one test covers both cases.
    auto* boss = dynamic_cast<IBossPeerEvents*>(LiveEnemy(*map, info));
    if (!boss) return false;
    // The argument order differs from the record's field order: versatileId comes before kind.
    // Both start as 32-bit integers, so a swap could go unnoticed by the compiler.
    boss->OnRPCPlayerAction(info.sequenceId, info.timestamp, info.versatileId, info.kind);
    return true;
}

void EnemyManager::ReportPeerEvents() const {
    if (!IsNetworkPlay()) return;
    const PeerEventCounts& counts = peerEvents;
    // Formats one counter pair: "heals" with 4 and 3 gives "heals sent 4 applied 3". Sent counts
    // this device's events, applied those of the peers replayed here, so the two need not match.
    const auto pair = [](const char* name, int sent, int applied) {
        return std::string(name) + " sent " + std::to_string(sent) + " applied " + std::to_string(applied);
    };
    engine::Debug::Log(std::string("[") + kTag +
                       "] Peer events: " + pair("damage", counts.damageSent, counts.damageApplied) + ", " +
                       pair("shields", counts.shieldsSent, counts.shieldsApplied) + ", " +
                       pair("heals", counts.healsSent, counts.healsApplied) + ", " +
                       pair("appearances", counts.appearancesSent, counts.appearancesApplied) +
                       "; enemies spawned " + std::to_string(counts.enemiesSpawned) + ", killed " +
                       std::to_string(counts.enemiesKilled) + "; hits lost " + std::to_string(lostDamages));
}
