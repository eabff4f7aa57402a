// The enemy side of a map object: its spawners (lich rows first), the registry of its enemies by
// spawner id and enemy instance id, the drawing orders, kill, defeat and rescue counts, the
// lookups by quest-area uid and the spawner activation stamps shared with the room ("esat").
#include <cmath>
#include <exception>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RPCRecords.h"

namespace {

// Highest spawner id that may be given out. Ids come from a counter that is raised before use, so
// creation stops once the counter stands at this value.
constexpr int kMaxSpawnerId = 255;
// InstanceMapEnemy sets a drawing order only on renderers of this layer.
constexpr const char* kEnemySortingLayer = "InGameEnemy";

using MapIdKey = KorvoPhotonCustomProperty::Player::MapIdKey;

}  // namespace

// --- Spawners.

const KorvoMasterData::MasterEnemy* MapObject::FindEnemyRow(int enemyId) const {
    // Walks the enemy table from the start on each call and returns null if the manager, the
    // master data, the table or the row is missing. The pointer refers to the table's own row, so
    // it must not outlive the master data.
    const MapManager* manager = MapManager::Instance();
    const KorvoMasterData::MasterDataListLookups* master = manager ? manager->GetMasterData() : nullptr;
    const auto* enemies = master ? master->GetEnemies() : nullptr;
    if (!enemies) return nullptr;
    for (const auto& enemy : *enemies)
        if (enemy.id == enemyId) return &enemy;
    return nullptr;
}

// Builds spawner rows in memory, one for each appearance second of the area. Seconds 30 and 60
// give two rows that share wave, lich id, level and start position and differ in the second.
void MapObject::InstanceEnemySpawnerDataForLich() {
    const KorvoMasterData::MasterQuestAreaResource& row = AreaRow();
    // The reset clears rows of an earlier call, and InstanceEnemySpawers then skips its lich loop.
    if (!row.IsExistLich()) {
        masterEnemySpawerForLichAppearList.reset();
        return;
    }
    const MapManager* manager = MapManager::Instance();
    const engine::Vector3 start =
        manager ? manager->GetStartPositionByQuestAreaResource(GetMapId()) : engine::Vector3();
    std::vector<KorvoMasterData::MasterEnemySpawner> rows;
    rows.reserve(row.LichAppearSecondAtLastWaveList().size());
    for (int second : row.LichAppearSecondAtLastWaveList())
        rows.push_back(KorvoMasterData::MasterEnemySpawner::CreateEnemySpawnerForLich(
            row.quest_id, row.area, row.num_wave, row.lich_id, row.lich_level, second, start));
    // The spawners are set up from references to these rows, so the list is filled completely
    // before any spawner is made from it.
    masterEnemySpawerForLichAppearList = std::move(rows);
}

// Takes a new id only after the row has passed its checks, so a refused row leaves no gap in the
// ids. After a non-null result, distributeEnemySpawnerId is the id of the new spawner, and the
// callers use it as the dictionary key. They must do so before another spawner is made.
EnemySpawner* MapObject::InstantiateEnemySpawnerObject(const KorvoMasterData::MasterEnemySpawner& row) {
    if (distributeEnemySpawnerId >= kMaxSpawnerId) return nullptr;
    const KorvoMasterData::MasterEnemy* enemy = FindEnemyRow(row.enemy_id);
    // The enemy pointer may be null here. The dereference in Setup below relies on this check
    // turning away a row whose enemy was not found.
    if (const char* column = EnemySpawnProcesser::FindRefusedColumn(row, enemy)) {
        engine::Debug::LogError(Tag() + ": quest " + std::to_string(row.quest_id) + " area " +
                                std::to_string(row.area) + ", spawner row " + std::to_string(row.id) + ": " +
                                column + " cannot be used; the area runs without this spawner");
        return nullptr;
    }
    const int id = ++distributeEnemySpawnerId;
    EnemySpawner* spawner = EnemySpawner::NewEnemySpawnerObject(transform());
    // Each spawner made draws one number from myRandom, and a refused row draws none. Changing the
    // order or the number of spawners therefore changes the numbers that later ones receive.
    spawner->Setup(*this, GetMapId(), id, row, *enemy, myRandom.GetNext());
    return spawner;
}

// Lich spawners must come first, because maxLichSpawnerId separates the two groups by id alone.
// With the counter at 1 and two usable lich rows, these get 2 and 3, the mark becomes 3 and the
// first quest row gets 4.
void MapObject::InstanceEnemySpawers(int questId, int area) {
    const MapManager* manager = MapManager::Instance();
    if (!manager) return;
    InstanceEnemySpawnerDataForLich();
    if (masterEnemySpawerForLichAppearList)
        for (const KorvoMasterData::MasterEnemySpawner& row : *masterEnemySpawerForLichAppearList)
            if (EnemySpawner* spawner = InstantiateEnemySpawnerObject(row))
                enemySpawnerDictionary.emplace(distributeEnemySpawnerId, spawner);
    // Taken between the two loops. If no lich spawner was made, it holds the counter's value from
    // before, so no quest spawner has an id at or below it.
    maxLichSpawnerId = distributeEnemySpawnerId;
    std::string leftOut;
    for (const KorvoMasterData::MasterEnemySpawner* row :
         manager->GetQuestAreaEnemySpawnList(questId, area)) {
        // InstantiateEnemySpawnerObject would refuse these rows without a word. Testing here first
        // collects their row ids, so that one error names them all.
        if (distributeEnemySpawnerId >= kMaxSpawnerId) {
            leftOut += (leftOut.empty() ? "" : ", ") + std::to_string(row->id);
            continue;
        }
        if (EnemySpawner* spawner = InstantiateEnemySpawnerObject(*row))
            enemySpawnerDictionary.emplace(distributeEnemySpawnerId, spawner);
    }
    if (!leftOut.empty())
        engine::Debug::LogError(Tag() + ": quest " + std::to_string(questId) + " area " +
                                std::to_string(area) +
                                " has more spawner rows than spawner ids 2-255; rows left out: " + leftOut);
}

// Adds a single spawner and, unlike InstanceEnemySpawers, makes it reachable by quest-area uid. A
// row with uid 0 gets no such entry, and a uid used again points to the newer spawner, while the
// older one stays in enemySpawnerDictionary.
EnemySpawner* MapObject::InstanceSpecifiedEnemySpawner(const KorvoMasterData::MasterEnemySpawner& row) {
    EnemySpawner* spawner = InstantiateEnemySpawnerObject(row);
    if (!spawner) return nullptr;
    enemySpawnerDictionary.emplace(distributeEnemySpawnerId, spawner);
    if (row.quest_area_uid != 0) spawnerQuestAreaUIDDictionary[row.quest_area_uid] = distributeEnemySpawnerId;
    return spawner;
}

// Goes from uid to spawner id to spawner. Null can mean uid 0, a uid that was not recorded, or a
// spawner object that no longer exists; callers cannot tell these apart.
EnemySpawner* MapObject::SpawnerOfUid(int questAreaUid) const {
    if (questAreaUid == 0) return nullptr;
    const auto uid = spawnerQuestAreaUIDDictionary.find(questAreaUid);
    if (uid == spawnerQuestAreaUIDDictionary.end()) return nullptr;
    const auto spawner = enemySpawnerDictionary.find(uid->second);
    return spawner == enemySpawnerDictionary.end() ? nullptr : spawner->second.Get();
}

// Hands on the null of SpawnerOfUid, so callers must test the result.
EnemySpawnProcesser* MapObject::GetEnemySpanwerProcesserByQuestAreaUID(int questAreaUid) const {
    const EnemySpawner* spawner = SpawnerOfUid(questAreaUid);
    return spawner ? spawner->GetProcesser() : nullptr;
}

// An unknown uid gives false, so a condition waiting for that spawner does not count as met.
bool MapObject::IsSpawnerAllKill(int questAreaUid) const {
    const EnemySpawnProcesser* processer = GetEnemySpanwerProcesserByQuestAreaUID(questAreaUid);
    return processer && processer->IsAllKill();
}

// Clear is a separate question from killed: DisappearEnemy adds to the clear count,
// AddKillEnemyCount to the kill count. An unknown uid is false here too.
bool MapObject::IsSpawnerAllClear(int questAreaUid) const {
    const EnemySpawnProcesser* processer = GetEnemySpanwerProcesserByQuestAreaUID(questAreaUid);
    return processer && processer->IsAllClear();
}

EnemyObject* MapObject::AdminBoss() const {
    return adminBoss.Get();
}

// Shared core of the host, guest and solo variants below. Null means either that the uid is
// unknown or that the processer itself produced no enemy.
EnemyObject* MapObject::AppearEnemyFromSpecifiedSpawner(int questAreaUid, engine::Vector3 appearOffset) {
    EnemySpawnProcesser* processer = GetEnemySpanwerProcesserByQuestAreaUID(questAreaUid);
    if (processer) return processer->AppearEnemy(appearOffset);
    // The insert succeeds only the first time for a uid, which keeps a repeated request from
    // filling the log.
    if (unknownAppearUids.insert(questAreaUid).second)
        engine::Debug::LogWarning(Tag() + ": quest " + std::to_string(AreaRow().quest_id) +
                                  " has no spawner of quest-area uid " + std::to_string(questAreaUid) +
                                  " here; the specified appearance is refused, nothing spawns");
    return nullptr;
}

// Does nothing unless this device is the host. The appearance is registered for the other devices
// only after an enemy really appeared here, so a refused one is not announced.
EnemyObject* MapObject::AppearEnemyFromSpecifiedSpawnerByHost(int questAreaUid,
                                                              engine::Vector3 appearOffset) {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || !players->IsHost()) return nullptr;
    EnemyObject* enemy = AppearEnemyFromSpecifiedSpawner(questAreaUid, appearOffset);
    if (enemy)
        if (EnemyManager* enemies = EnemyManager::Instance())
            enemies->RegisterRPCEnemyAppear(GetMapId(), questAreaUid, appearOffset);
    return enemy;
}

// Counterpart of the host variant: it refuses to run on the host and registers no RPC, so an
// appearance replayed on a guest is not sent on again.
EnemyObject* MapObject::AppearEnemyFromSpecifiedSpawnerByGuest(int questAreaUid,
                                                               engine::Vector3 appearOffset) {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || players->IsHost()) return nullptr;
    return AppearEnemyFromSpecifiedSpawner(questAreaUid, appearOffset);
}

// No role is checked and nothing is registered for other devices.
EnemyObject* MapObject::AppearEnemyFromSpecifiedSpawnerBySoloQuest(int questAreaUid,
                                                                   engine::Vector3 appearOffset) {
    return AppearEnemyFromSpecifiedSpawner(questAreaUid, appearOffset);
}

// The id is that of the master data row, not the key of the dictionary. The first live spawner
// with a matching row wins; spawners that are gone or have no row are passed over.
EnemySpawnProcesser* MapObject::GetSpawnProcesserBySpawnerMasterId(int id) const {
    for (const auto& [spawnerId, spawner] : enemySpawnerDictionary)
        if (const EnemySpawner* live = spawner.Get();
            live && live->GetProcesser()->spawnerMaster && live->GetProcesser()->spawnerMaster->id == id)
            return live->GetProcesser();
    return nullptr;
}

// Holds one entry per live spawner with a row, so an id occurs twice if two spawners share a row.
std::vector<int> MapObject::GetSpawnerMasterDataIdList() const {
    std::vector<int> ids;
    for (const auto& [spawnerId, spawner] : enemySpawnerDictionary)
        if (const EnemySpawner* live = spawner.Get(); live && live->GetProcesser()->spawnerMaster)
            ids.push_back(live->GetProcesser()->spawnerMaster->id);
    return ids;
}

EnemyDefs::GroundKind MapObject::GetGroundKind() const {
    return AreaRow().GroundKind();
}

int MapObject::GetMaxInGameMapEnemies() const {
    const MapManager* manager = MapManager::Instance();
    return manager ? manager->MaxInGameMapEnemies() : 0;
}

std::int64_t MapObject::CalcMaxHPInArea(int questId, float playerCountHpAdjustRate,
                                        bool requireMapBossOnly) const {
    const MapManager* manager = MapManager::Instance();
    return manager ? manager->CalcMaxHPInArea(questId, *this, playerCountHpAdjustRate, requireMapBossOnly)
                   : 0;
}

int MapObject::GetMiddleBossMaxHpGaugeType() const {
    return questAreaMapInfo.questAreaResource ? AreaRow().middle_boss_max_hp_gauge_type : 0;
}

// Without a clear processer no enemy counts as a clear condition.
bool MapObject::IsClearConditionEnemy(int enemyId, int spawnedWave) const {
    const GateOpenConditionProcesser* clear = WaveClearProcesser();
    return clear && clear->IsClearConditionEnemy(enemyId, spawnedWave);
}

// --- Registry.

EnemyObject* MapObject::InstanceMapEnemy(const EnemySetupParam& param) {
    // Takes an enemy from the pool of its kind, registers it, sets it up, links bosses and last
    // sets the drawing order. A null result leaves no entry for this enemy in the registry.
    const KorvoMasterData::MasterEnemy* row = FindEnemyRow(param.masterdataEnemyId);
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    const std::string kind =
        row ? NameOf(row->EnemyKind()) : "of enemy " + std::to_string(param.masterdataEnemyId);
    EnemyObject* enemy = nullptr;
    // An exception from the pool, a pooled object of another type and a missing row or pool all
    // end as a null enemy, so the one error below covers them.
    try {
        if (row && pools) enemy = dynamic_cast<EnemyObject*>(pools->GetEnemy(row->EnemyKind()));
    } catch (const std::exception&) {
        enemy = nullptr;
    }
    if (!enemy) {
        engine::Debug::LogError(Tag() + ": no enemy pool of kind " + kind + " for spawner " +
                                std::to_string(param.spawnerId) + "; no enemy");
        return nullptr;
    }
    // Registered before Setup, so a lookup by spawner id and enemy id made during Setup already
    // finds the enemy. A failed Setup must therefore take the entry out again.
    enemyDictionary.GetOrAdd(param.spawnerId).Set(param.newEnemyId, enemy);
    if (!enemy->Setup(param)) {
        enemyDictionary.Find(param.spawnerId)->Remove(param.newEnemyId);
        // An enemy was obtained only if both row and pools exist, so both can be used here without
        // another test.
        pools->ReleaseEnemy(row->EnemyKind(), enemy);
        return nullptr;
    }
    enemy->transform()->SetParent(transform(), true);
    // The admin boss and its slaves may appear in either order. Slaves that came first are kept in
    // slaveBosses and linked when the admin arrives; a later slave links itself to the admin
    // already known.
    if (enemy->IsAdminBoss()) {
        adminBoss = enemy;
        for (const engine::ObjectRef<EnemyObject>& slave : slaveBosses)
            if (EnemyObject* live = slave.Get()) enemy->RegisterSlave(*live);
    } else if (enemy->IsSlaveBoss()) {
        slaveBosses.emplace_back(enemy);
        if (EnemyObject* admin = adminBoss.Get()) admin->RegisterSlave(*enemy);
    }
    engine::Transform* root = enemy->AnimationRoot();
    engine::SpriteRenderer* renderer =
        root ? root->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The order is fixed once per enemy master id. The first enemy of id 101 draws a number, and
    // each later 101 reuses it, so enemies of one id share an order.
    if (renderer && renderer->sortingLayerName() == kEnemySortingLayer) {
        const auto known = sortingOrderDic.find(param.masterdataEnemyId);
        const int order = known != sortingOrderDic.end() ? known->second : GetSortingOrder(*enemy);
        if (known == sortingOrderDic.end()) sortingOrderDic.emplace(param.masterdataEnemyId, order);
        renderer->SetSortingOrder(order);
    }
    return enemy;
}

// Each call uses up a number: with an offset of 100 and a count of 4 it returns 104 and leaves the
// count at 5. InstanceMapEnemy keeps the result per enemy id, so the counts grow with the kinds of
// enemy and not with every spawn.
int MapObject::GetSortingOrder(const EnemyObject& enemy) {
    const bool air = enemy.GetMovementKind() == EnemyDefs::MovementKind::Air;
    const bool boss = enemy.GetIsBossKind();
    const SortingOrderType type =
        air ? (boss ? SortingOrderType::AirBoss : SortingOrderType::AirCommon)
            : (boss ? SortingOrderType::GroundBoss : SortingOrderType::GroundCommon);
    const auto index = static_cast<std::size_t>(type);
    return sortingOrderTypeOffset[index] + sortingOrderCounts[index]++;
}

// Removes an enemy from the registry, gives its object back and adds one to its spawner's clear
// count. A second call for the same ids finds no entry and returns false, so the enemy is not
// counted twice.
bool MapObject::DisappearEnemy(int spawnerId, std::uint16_t enemyId) {
    EnemyTable* enemies = enemyDictionary.Find(spawnerId);
    const RegisteredEnemy* entry = enemies ? enemies->Find(enemyId) : nullptr;
    if (!entry) return false;
    // Read before the removal, because entry points into the table and is not valid after Remove.
    EnemyObject* enemy = entry->Get();
    enemies->Remove(enemyId);
    if (enemy) {
        IngameManagerBase* catalogue = IngameManagerBase::Instance();
        ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
        // Without a pool to return to, the object is destroyed so that it does not stay on the
        // map.
        if (pools)
            pools->ReleaseEnemy(enemy->EnemyKind(), enemy);
        else
            engine::Destroy(enemy->gameObject());
    }
    // Counted even if the enemy object was already gone, since its entry had still been open.
    if (const auto spawner = enemySpawnerDictionary.find(spawnerId); spawner != enemySpawnerDictionary.end())
        if (EnemySpawner* live = spawner->second.Get()) live->GetProcesser()->AddClearCount(1);
    return true;
}

// Null covers both an id that is not registered and an entry whose object no longer exists.
EnemyObject* MapObject::GetEnemyObjectById(int spawnerId, std::uint16_t enemyId) const {
    const EnemyTable* enemies = enemyDictionary.Find(spawnerId);
    const RegisteredEnemy* entry = enemies ? enemies->Find(enemyId) : nullptr;
    return entry ? entry->Get() : nullptr;
}

// Counts registry entries, so enemies that are dead but not yet removed are included.
// GetAliveEnemyCountByQuestAreaUid leaves those out.
int MapObject::GetEnemyCount() const {
    std::size_t count = 0;
    for (const auto& [spawnerId, enemies] : enemyDictionary)
        count += enemies.Count();
    return static_cast<int>(count);
}

int MapObject::GetEnemyCountBySpawnerId(int spawnerId) const {
    const EnemyTable* enemies = enemyDictionary.Find(spawnerId);
    return enemies ? static_cast<int>(enemies->Count()) : 0;
}

// Null if the uid leads to no spawner, or if the registry has no table for it; InstanceMapEnemy
// adds the table with the spawner's first enemy. The pointer refers to the live table, so it
// changes as enemies come and go.
const MapObject::EnemyTable* MapObject::GetEnemyDictionaryByQuestAreaUid(int questAreaUid) const {
    const EnemySpawner* spawner = SpawnerOfUid(questAreaUid);
    return spawner ? enemyDictionary.Find(spawner->GetProcesser()->GetSpawnerId()) : nullptr;
}

// Entries whose object is gone or marked dead are left out. An unknown uid gives 0, the same as a
// spawner with nobody alive.
int MapObject::GetAliveEnemyCountByQuestAreaUid(int questAreaUid) const {
    int count = 0;
    if (const EnemyTable* enemies = GetEnemyDictionaryByQuestAreaUid(questAreaUid))
        for (const auto& [id, enemy] : *enemies)
            if (const EnemyObject* live = enemy.Get(); live && !live->isDead) ++count;
    return count;
}

std::vector<engine::Vector3> MapObject::GetAliveEnemyPositiosByQuestAreaUid(int questAreaUid) const {
    std::vector<engine::Vector3> positions;
    for (const EnemyObject* enemy : GetAliveEnemyObjectsByQuestAreaUid(questAreaUid))
        positions.push_back(enemy->GetCenterPosition());
    return positions;
}

// The result is a snapshot of raw pointers: use it at once, because an enemy may go back to its
// pool afterwards.
std::vector<EnemyObject*> MapObject::GetAliveEnemyObjectsByQuestAreaUid(int questAreaUid) const {
    std::vector<EnemyObject*> alive;
    if (const EnemyTable* enemies = GetEnemyDictionaryByQuestAreaUid(questAreaUid))
        for (const auto& [id, enemy] : *enemies)
            if (EnemyObject* live = enemy.Get(); live && !live->isDead) alive.push_back(live);
    return alive;
}

void MapObject::KillEnemyByQuestAreaUid(int questAreaUid) {
    const EnemyTable* enemies = GetEnemyDictionaryByQuestAreaUid(questAreaUid);
    if (!enemies) return;
    // A table was found for this uid, so SpawnerOfUid cannot be null here.
    const int spawnerId = SpawnerOfUid(questAreaUid)->GetProcesser()->GetSpawnerId();
    // The ids are copied before anything is killed, because SelfDestruction may lead to a removal
    // from the table being walked. Each id is then looked up again, and one that has vanished
    // meanwhile is skipped.
    std::vector<std::uint16_t> ids;
    for (const auto& [id, enemy] : *enemies)
        if (const EnemyObject* live = enemy.Get(); live && !live->isDead) ids.push_back(id);
    for (std::uint16_t id : ids)
        if (EnemyObject* enemy = GetEnemyObjectById(spawnerId, id)) enemy->SelfDestruction(0.0f);
}

// Removes enemies that allow it and are far from the players. With no players registered it stops
// at once; otherwise every such enemy would count as far away.
void MapObject::KillEnemyByScreenOut() {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || players->Players().empty()) return;
    auto farFromEvery = [players](engine::Vector3 centre) {
        for (const auto& [playerId, player] : players->Players()) {
            const Player* live = player.Get();
            if (!live) continue;
            const engine::Vector3 offset = live->GetCenterPosition() - centre;
            // A square around the enemy's centre, not a circle: a player at offset (12, 12) still
            // keeps the enemy, one at (13, 0) does not. One near player is enough.
            if (std::abs(offset.x) <= 12.0f && std::abs(offset.y) <= 12.0f) return false;
        }
        return true;
    };
    // Ids first: a removal may take other enemies with it.
    std::vector<std::pair<int, std::uint16_t>> far;
    for (const auto& [spawnerId, table] : enemyDictionary)
        for (const auto& [enemyId, ref] : table)
            if (const EnemyObject* enemy = ref.Get();
                enemy && enemy->IsEnableScreenOutDeath() && farFromEvery(enemy->GetCenterPosition()))
                far.emplace_back(spawnerId, enemyId);
    // Looked up anew, so an enemy that an earlier Disappear took along yields null and is passed
    // over.
    for (const auto& [spawnerId, enemyId] : far)
        if (EnemyObject* enemy = GetEnemyObjectById(spawnerId, enemyId)) enemy->Disappear();
}

// Without tile info the route is emptied, so the caller does not follow a route left from an
// earlier call.
void MapObject::CalcAStarRouteForEnemy(engine::Vector3 start, engine::Vector3 goal,
                                       std::vector<engine::Vector3>& route) {
    if (mapTileInfo)
        mapTileInfo->CalcEnemyAStarRoute(start, goal, route);
    else
        route.clear();
}

// Without tile info the route is emptied and the start is reported as out of range, so the caller
// gets a stop reason in this case too.
MapAnalyzer::AStarStopReason MapObject::CalcAStarRoute(engine::Vector3 start, engine::Vector3 goal,
                                                       std::vector<engine::Vector3>& route) {
    if (mapTileInfo) return mapTileInfo->CalcPlayerAStarRoute(start, goal, route);
    route.clear();
    return MapAnalyzer::AStarStopReason::StartPositonOutOfRange;
}

// Only enemies whose RPC type is BossState contribute, in registry order.
std::vector<RPCBossEnemyStateNetworkObject> MapObject::GetRPCBossEnemyStateList() const {
    std::vector<RPCBossEnemyStateNetworkObject> states;
    for (const auto& [spawnerId, table] : enemyDictionary)
        for (const auto& [enemyId, ref] : table)
            if (const EnemyObject* enemy = ref.Get();
                enemy && enemy->GetRPCType() == EnemyObject::RPCType::BossState)
                states.push_back(enemy->GetBossEnemyRPCState());
    return states;
}

// --- Counts.

void MapObject::AddKillEnemyCount(int enemyId, int wave, int spawnerId, int count) {
    // A wave without an entry in the dictionary is not recorded here, and the call does not add
    // one. The spawner's own kill count grows either way, so the two totals may differ.
    const auto found = waveKillEnemyCountDictionary.find(wave);
    if (found != waveKillEnemyCountDictionary.end()) found->second[enemyId] += count;
    if (const auto spawner = enemySpawnerDictionary.find(spawnerId); spawner != enemySpawnerDictionary.end())
        if (EnemySpawner* live = spawner->second.Get()) live->GetProcesser()->AddKillCount(count);
}

// Sums the per-wave records, so kills in a wave that AddKillEnemyCount found no entry for are not
// in the total.
int MapObject::GetTotalKillCount() const {
    int total = 0;
    for (const auto& [wave, kills] : waveKillEnemyCountDictionary)
        for (const auto& [enemyId, count] : kills)
            total += count;
    return total;
}

// Adds up what each live spawner reports for the defeat rate; a spawner whose object is gone
// contributes nothing.
int MapObject::GetDefeatEnemyTotalCount() const {
    int total = 0;
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        if (const EnemySpawner* live = spawner.Get()) total += live->GetTotalAppearEnemyForDefeatRate();
    return total;
}

int MapObject::GetRescueCountByVillagerKind(int villagerId) const {
    const auto found = rescueVillagerCounts.find(villagerId);
    return found == rescueVillagerCounts.end() ? 0 : found->second;
}

// --- Activation stamps.

std::string MapObject::EnemySpawnerActiveTimeStampKey() const {
    return MapIdKey::GetKey(GetMapId(), MapIdKey::Kind::EnemySpawnerActiveTimeStamp);
}

// The first stamp of a spawner stands; a second notice for the same id changes and sends nothing.
void MapObject::NoticeActivateEnemySpawnerForOtherDevice(int spawnerId, std::int32_t timeStamp) {
    for (const auto& [id, stamp] : spawnerActivateTimestampDictionary)
        if (id == spawnerId) return;
    spawnerActivateTimestampDictionary.emplace_back(spawnerId, timeStamp);
    // Flattened as id, stamp, id, stamp: spawner 3 at 1000 and spawner 5 at 1200 become 3, 1000,
    // 5, 1200. The whole list is sent because the write replaces the earlier value.
    std::vector<std::int32_t> pairs;
    pairs.reserve(spawnerActivateTimestampDictionary.size() * 2);
    for (const auto& [id, stamp] : spawnerActivateTimestampDictionary) {
        pairs.push_back(id);
        pairs.push_back(stamp);
    }
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetPlayerCustomProperties({{EnemySpawnerActiveTimeStampKey(), std::move(pairs)}});
}

// Returns the stamp of the first other player that has one for this spawner, in the order of
// OtherPlayerActors. Go by the result and not by timeStamp, which is set to 0 whenever nothing is
// found.
bool MapObject::CheckActivateEnemySpawnOtherDevice(int spawnerId, std::int32_t& timeStamp) const {
    timeStamp = 0;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return false;
    const std::string key = EnemySpawnerActiveTimeStampKey();
    // The members' tables as they stand now (a member that left has none).
    for (const int sender : OtherPlayerActors()) {
        const PropertyTable* table = photon->GetPLayerCustomProperties(sender);
        if (!table) continue;
        const auto found = table->find(key);
        if (found == table->end()) continue;
        // A value that is not an int array is not a stamp.
        const auto* pairs = std::get_if<std::vector<std::int32_t>>(&found->second);
        if (!pairs) continue;
        // A list without this spawner does not end the search; the next player is asked.
        if (const std::optional<std::int32_t> stamp =
                MapObjectParts::SpawnerActivateStamps::Find(*pairs, spawnerId)) {
            timeStamp = *stamp;
            return true;
        }
    }
    return false;
}
