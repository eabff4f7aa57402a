#pragma once
// One quest area on its map: the component on the root of the map's template (InGameMap/MapNNNNN),
// made and kept by the map manager. It holds the area's waves and their clear conditions, the wave
// timings shared with the room ("mwt"), the poison fog, the camera zoom and the map item owners
// ("mtbw") and skill-point drop counts ("mvds..") of the area.
//
// Co-op is host-authoritative: the host starts and ends each wave and publishes both moments;
// guests follow when the timestamps arrive. In solo play the device is the host and nothing is
// published. Without enemies no spawner is built: maxWave is 0 and the area has one wave.
//
// Peer input: an "mwt" value that is not an int array of the map's length is ignored with one
// warning per value, a "bds" value that is not an int array with one warning per map, a tornado
// hit batch of an odd length with one warning per batch. In "dpr", "dio" and "bros" a value naming a
// drop item id this device has not given out, a player not in the room (for "dpr": one the sender
// does not control) or a status other than 0 and 1 is skipped, one warning per sender and key; a
// value that is no int array is refused whole with one error per sender and key. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/collections/SlotDictionary.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/IEnemyDropHost.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/field/EnemyTargetCache.h"
#include "ingame/field/GateOpenConditionProcesser.h"
#include "ingame/field/MapItemOwners.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapPoisonFogProcesser.h"
#include "ingame/field/MapSyncRecords.h"
#include "ingame/field/TatsumakiHitRecords.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "multiplayer/gateway/PropertyTable.h"

namespace KorvoMasterData {
class MasterEnemy;
}
class EnemyObject;
class EnemySpawner;
struct RPCBossEnemyStateNetworkObject;
class IEnemyFavouriteFood;

class BreakableObject;
class BreakableObjectSpawnProcesser;

class MapObject : public ActionObject,
                  public IWaveConditionCounts,
                  public IPoisonFogOwner,
                  public IEnemySpawnerMapHost,
                  public IEnemyDropHost,
                  public IMapBossCutInHost {
  public:
    enum class Status : int { None = 0, Activated = 1, OpenedDoor = 2 };
    enum class Phase : int { None = 0, Opening = 1, WaveBattle = 2, Endinig = 3 };
    using WaveTimings = MapObjectParts::WaveTimings;
    using BossDeadInfo = MapObjectParts::BossDeadInfo;
    using DropItemSyncDataPacker = MapObjectParts::DropItemSyncDataPacker;
    using AreaBoundsInt = MapObjectParts::AreaBoundsInt;
    using Cacher = MapObjectParts::Cacher;
    using TatsumakiHitInfo = MapObjectParts::TatsumakiHitInfo;

    // --- Life cycle (the map manager and the quest flow).
    void Setup(const MapManager::QuestAreaMapInfo& questAreaInfo, std::uint32_t randomSeed, bool enableEnemy);
    // The first activation runs the area's set-up.
    void Activate();
    void Deactivate();
    void Startup(std::int32_t startTimeStamp, int additionalSecond);
    engine::Vector3 GetPosition() const override;
    bool IsStable() const { return isStable; }
    int GetMapId() const override { return questAreaMapInfo.MapId; }
    // IEnemyMapHost: the area's rate x the wave's rate (1 for a wave the area row does not list).
    float GetMapHpAddjustRate(int wave) const override;
    float GetMapAttackAddjustRate(int wave) const override;
    engine::Vector3 GetEnemyMapStartPosition() const override;

    // --- Waves.
    void SetStartWave(int waveId);
    void SetStartWaveTime(int waveStartTime);
    void StartWaveBattle();
    bool RecievedTimestampToStartWaveBattle();
    // The host can share the current wave's start and end stamps: the wave timings have its slots.
    // A wave without them (an area without spawners) starts and ends on each device by itself.
    bool IsCurrentWaveStamped() const;
    bool IsCompleteConditionCurrentWave();
    void FinishToCurrentWave();
    void SetNextWave();
    int GetCurrentWave() const override { return currentWave; }
    int GetMaxWave() const { return maxWave; }
    bool IsFirstWave() const { return currentWave == 1; }
    bool IsLastWave() const { return currentWave >= maxWave; }
    bool IsLastMap() const { return questAreaMapInfo.NextMapId == 0; }
    bool IsLastWaveOfQuest() const { return IsLastWave() && IsLastMap(); }
    bool IsNowWaveBattle() const override { return mapProgressPhase == Phase::WaveBattle; }
    int GetNextMapId() const { return questAreaMapInfo.NextMapId; }
    const MapManager::QuestAreaMapInfo& GetQuestAreaMapInfo() const { return questAreaMapInfo; }
    Status GetStatus() const { return status; }
    Phase GetPhase() const { return mapProgressPhase; }
    void HostWaveProgress();
    bool IsWipedOut() const override { return isWipedOut; }
    bool EnableSpawnerProgress() const override { return enableSpawnerProcess; }
    // A spawner of the current wave spawns a map boss (the flow waits for its appearance).
    bool HasBossSpawnerInCurrentWave() const;

    // --- Time limit.
    bool IsExistTimeLimit(int wave) const;
    bool IsGameOver() const;
    int GetRemainTimeSecond() const;
    std::optional<int> GetRemainTimeSecondForDisplay() const;
    int GetElapsedSecond(int wave) const;
    bool NowWaveProcessing() const;
    int GetMapProgressTime() const override { return static_cast<int>(progressTime / 60.0f); }
    const GateOpenConditionProcesser* WaveClearProcesser() const { return waveClearProcesser.Get(); }
    const WaveTimings& WaveTimingsData() const { return *waveTimings; }
    bool IsContainsWaveTime(int wave) const override { return waveStartElapsedTimeDictionary.contains(wave); }
    float GetWaveElapsedTime(int wave) const { return waveStartElapsedTimeDictionary.at(wave); }

    // --- Spawners (built only with enemies on).
    const std::map<int, engine::ObjectRef<EnemySpawner>>& EnemySpawners() const {
        return enemySpawnerDictionary;
    }
    int GetKillCountByEnmeyKind(int wave, int enemyId) const override;

    // --- Enemies: the registry by spawner id and enemy instance id (filled by the spawning). Both
    // levels enumerate by slot: insertion order, a freed slot refilled by the next insertion; an
    // inner table is never removed.
    using RegisteredEnemy = MapObjectParts::RegisteredEnemy;
    using EnemyTable = MapObjectParts::EnemyTable;
    using EnemyRegistry = MapObjectParts::EnemyRegistry;
    EnemyRegistry& GetEnemyDictionary() { return enemyDictionary; }
    const EnemyRegistry& GetEnemyDictionary() const { return enemyDictionary; }
    // Every registered enemy killed without its kill being counted (the end of the area's last
    // wave).
    void KillAllEnemiesWithoutCount();

    // --- Enemy registry, counts and spawner control (MapObjectEnemies.cpp).
    enum class SortingOrderType : int {
        GroundCommon = 0,
        GroundBoss = 1,
        AirCommon = 2,
        AirBoss = 3,
        Num = 4
    };
    ActionObject& HostObject() override { return *this; }
    EnemyDefs::GroundKind GetGroundKind() const override;
    int GetMaxInGameMapEnemies() const override;
    std::int64_t CalcMaxHPInArea(int questId, float playerCountHpAdjustRate,
                                 bool requireMapBossOnly) const override;
    int GetMiddleBossMaxHpGaugeType() const override;
    bool IsClearConditionEnemy(int enemyId, int spawnedWave) const override;
    EnemyObject* InstanceMapEnemy(const EnemySetupParam& param) override;
    // The next drawing order of the enemy's sorting-order type.
    int GetSortingOrder(const EnemyObject& enemy);
    bool DisappearEnemy(int spawnerId, std::uint16_t enemyId) override;
    EnemyObject* GetEnemyObjectById(int spawnerId, std::uint16_t enemyId) const override;
    int GetEnemyCount() const override;
    int GetEnemyCountBySpawnerId(int spawnerId) const override;
    // The highest spawner id of a lich spawner; 1 without liches.
    int MaxLichSpawnerId() const { return maxLichSpawnerId; }
    const std::vector<KorvoMasterData::MasterEnemySpawner>* LichSpawnerRows() const {
        return masterEnemySpawerForLichAppearList ? &*masterEnemySpawerForLichAppearList : nullptr;
    }
    EnemyObject* AdminBoss() const;
    // Kills per wave and master enemy id (the spawner, when known, counts them too).
    void AddKillEnemyCount(int enemyId, int wave, int spawnerId, int count) override;
    int GetTotalKillCount() const;
    // " (E<enemy id>:<kills> ...): spawned S, killed K; player P HP h/H, team level L" of a wave.
    std::string WaveSummary(int wave) const;
    void AddDefeatEnemyCount() override { ++defeatEnemyCount; }
    int GetDefeatEnemyCount() const { return defeatEnemyCount; }
    // The spawners' enemies that count toward the defeat rate, summed afresh.
    int GetDefeatEnemyTotalCount() const;
    void AddRescueVillagerCount(int villagerId, int count) { rescueVillagerCounts[villagerId] += count; }
    int GetRescueCountByVillagerKind(int villagerId) const;
    // By the spawner row's quest-area uid (0 or unknown: none, false, 0, empty).
    EnemySpawnProcesser* GetEnemySpanwerProcesserByQuestAreaUID(int questAreaUid) const override;
    bool IsSpawnerAllKill(int questAreaUid) const override;
    bool IsSpawnerAllClear(int questAreaUid) const override;
    // None also before the spawner's first enemy; an empty table once all its enemies are gone.
    const EnemyTable* GetEnemyDictionaryByQuestAreaUid(int questAreaUid) const;
    int GetAliveEnemyCountByQuestAreaUid(int questAreaUid) const override;
    std::vector<engine::Vector3> GetAliveEnemyPositiosByQuestAreaUid(int questAreaUid) const override;
    std::vector<EnemyObject*> GetAliveEnemyObjectsByQuestAreaUid(int questAreaUid) const override;
    // Kills the spawner's living enemies at once (knock-back angle 0).
    void KillEnemyByQuestAreaUid(int questAreaUid) override;
    // Removes (Disappear) each enemy whose screen-out death is on and whose centre lies more than
    // 12 units across or up or down from every player's centre (none without players).
    void KillEnemyByScreenOut();
    // The boss-state records of the registered enemies that share one, in registry order.
    std::vector<RPCBossEnemyStateNetworkObject> GetRPCBossEnemyStateList() const;
    // One enemy of the spawner of that uid at the map offset; null for a uid no spawner of the map
    // has (with one warning per uid and map naming quest and uid).
    EnemyObject* AppearEnemyFromSpecifiedSpawner(int questAreaUid, engine::Vector3 appearOffset);
    // On the room's host only (a solo player is its own host): the same, and the spawn is queued
    // for the other devices (EnemyManager::RegisterRPCEnemyAppear); nothing on a guest.
    EnemyObject* AppearEnemyFromSpecifiedSpawnerByHost(int questAreaUid,
                                                       engine::Vector3 appearOffset) override;
    // On a guest only: a spawn the host ordered; nothing on the host.
    EnemyObject* AppearEnemyFromSpecifiedSpawnerByGuest(int questAreaUid, engine::Vector3 appearOffset);
    // The same, in a solo quest (the damage-ranking boss): the new enemy.
    EnemyObject* AppearEnemyFromSpecifiedSpawnerBySoloQuest(int questAreaUid, engine::Vector3 appearOffset);
    // A spawner of one row, with the next id and its quest-area uid, made on a map that opened
    // without its area's spawners (the developer scenes that stand their monsters in by hand, for
    // the spawners only others start); none once the ids run out or the row is refused.
    EnemySpawner* InstanceSpecifiedEnemySpawner(const KorvoMasterData::MasterEnemySpawner& row);
    // The first spawner's processer (registry order) whose row has that id; none.
    EnemySpawnProcesser* GetSpawnProcesserBySpawnerMasterId(int id) const;
    // The row id of every spawner, in registry order.
    std::vector<int> GetSpawnerMasterDataIdList() const;
    // "esat": the first stamp of each spawner this device activated, published whole when one is
    // added (solo play too); another device's stamp read from the other players' properties.
    void NoticeActivateEnemySpawnerForOtherDevice(int spawnerId, std::int32_t timeStamp) override;
    bool CheckActivateEnemySpawnOtherDevice(int spawnerId, std::int32_t& timeStamp) const override;
    const std::vector<std::pair<int, std::int32_t>>& SpawnerActivateTimestamps() const {
        return spawnerActivateTimestampDictionary;
    }

    // --- Live enemies and map-wide enemy ids.
    // The registered enemies that keep the wave from being wiped out: all but the dead ones
    // without WithoutWipeoutCheck, and never a Lich.
    int CountLiveEnemy() const;
    // 1, 2, ..., 65535, then 1 again; never 0.
    std::uint16_t GetNewMapEnemyId();

    // --- Enemy target queries. They walk the registry in its order (ties go to the enemy met
    // first) and see only targetable enemies (EnemyObject::IsSkillTarget). Distances are planar
    // (z ignored) unless said; a filter set given as none is off; a radius of 0 or less is no limit.
    using EnemyRaceSet = std::set<EnemyDefs::EnemyRace>;
    using EnemyCategorySet = std::set<EnemyDefs::Category>;
    using EnemyKindSet = std::set<EnemyDefs::Kind>;
    using EnemyIdSet = std::set<int>;
    // The nearest enemy passing every filter given; within limitRadius, the boundary inside.
    EnemyObject* GetMostNearObject(const EnemyObject* ignoreEnemy, const EnemyRaceSet* ignoreEnemyRaces,
                                   const EnemyCategorySet* targetEnemyCategories,
                                   const EnemyRaceSet* targetEnemyRaces, const EnemyKindSet* targetEnemyKinds,
                                   const EnemyIdSet* targetEnemyIds, bool limitedActiveShields,
                                   engine::Vector3 pos, float limitRadius, bool insideMapEnemyOnly) const;
    EnemyObject* GetMostFarObject(engine::Vector3 pos, const EnemyObject* ignoreEnemy, float limitRadius,
                                  bool insideMapEnemyOnly) const;
    EnemyObject* GetHighestCurrentHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const;
    EnemyObject* GetLowestCurrentHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const;
    EnemyObject* GetHighestMaxHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const;
    EnemyObject* GetLowestMaxHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const;
    // One at random from the engine's generator (device-local).
    EnemyObject* GetRandomTargetEnemy(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const;
    // Within radius, the boundary outside (a radius of 0 or less: all of them).
    std::vector<EnemyObject*> GetAliveEnemyList(engine::Vector3 centerPosition, float radius,
                                                const EnemyObject* ignoreEnemy) const;
    // GetAliveEnemyList's enemies appended to the caller's list (a query asked every step keeps one
    // list).
    void AppendAliveEnemies(engine::Vector3 centerPosition, float radius, const EnemyObject* ignoreEnemy,
                            std::vector<EnemyObject*>& enemies) const;
    std::vector<engine::Vector3> GetEnemyPositions(engine::Vector3 centerPosition, float radius,
                                                   const EnemyObject* ignoreEnemy) const;
    // The centres of GetAliveEnemyList's enemies, in its order, appended to the caller's list (a
    // query asked every step keeps one list).
    void AppendAliveEnemyCenters(engine::Vector3 centerPosition, float radius, const EnemyObject* ignoreEnemy,
                                 std::vector<engine::Vector3>& centers) const;
    // Strictly inside the box of half sizes xDictance, yDistance: floor or centre positions.
    std::vector<engine::Vector3> GetOnScreenEnemyPositions(engine::Vector3 centerPosition, float xDictance,
                                                           float yDistance, bool floor) const;
    // Within limitRadius in 3D, the boundary inside.
    std::vector<engine::Vector3> GetOnScreenEnemyPositions(engine::Vector3 centerPosition,
                                                           float limitRadius) const;
    // The same appended to the caller's list (a query asked every step keeps one list).
    void AppendOnScreenEnemyPositions(engine::Vector3 centerPosition, float limitRadius,
                                      std::vector<engine::Vector3>& positions) const;

    // --- Enemy counts over the per-frame cache. The first three rebuild a cache not yet built in
    // this frame; the others read the last rebuild (0 before the first).
    int GetEnemyObjectCount();
    int GetBoosEnemyObjectCount();
    int GetFlowerEnemyObjectCount();
    int GetCommonEnemyCount() const { return cacher.GetCommonEnemyCount(); }
    int GetEliteZakoCount() const { return cacher.GetEliteZakoCount(); }
    int GetMiddleBossCount() const { return cacher.GetMiddleBossCount(); }
    int GetMapBossCount() const { return cacher.GetMapBossCount(); }
    int GetEnemyKindCount(EnemyDefs::Kind targetKind) const { return cacher.GetEnemyKindCount(targetKind); }
    Cacher& GetCacher();

    // --- Boss deaths ("bds" + map id) and tornado hits ("RPCEnemyTatsumakiHitInfos") between the
    // devices. Peer values of the wrong shape are ignored with a warning.
    // Keeps the boss once and republishes the list.
    void RegisterBossDead(int spawnerId, int enemyId) override;
    // Another device reports the boss dead (always false in solo play); a "bds" that is not an int
    // array is ignored, warned once per map.
    bool IsDeadBossByCustomProperty(int spawnerId, int enemyId) override;

    // --- The map boss's entrance: the cut-in's stage (the boss and the HUD's cut-in wait on each
    // other through it; the map only stores it) and the end of a boss's entrance.
    using MapBossCutInStatus = ::MapBossCutInStatus;
    MapBossCutInStatus BossCutinStatus() const override { return bossCutinStatus; }
    void SetBossCutInStatus(MapBossCutInStatus status) override { bossCutinStatus = status; }
    IMapBossCutInHost* BossCutInHost() override { return this; }
    void CalcAStarRouteForEnemy(engine::Vector3 start, engine::Vector3 goal,
                                std::vector<engine::Vector3>& route) override;
    // The player route between two world positions (the partner AI's moves); StartPositonOutOfRange
    // without an analyzer.
    MapAnalyzer::AStarStopReason CalcAStarRoute(engine::Vector3 start, engine::Vector3 goal,
                                                std::vector<engine::Vector3>& route);
    void FinishedBossAppearing() override { IsFinishedBossAppearing = true; }
    bool IsFinishedBossAppearing = false;
    // Queued for the next send in network play only.
    void RegisterTatsumakiHit(int spawnerId, int enemyId, int tatsumakiId) override;
    std::optional<std::vector<std::int32_t>> PullOutTatsumakiHitInfo() { return tatsumakiHitList.PullOut(); }
    // Starts the inhale of every registered enemy of a received batch; an odd batch is ignored
    // with one warning.
    void ReflectTatsumakiHitInfo(const std::vector<std::int32_t>& array);

    // --- Favourite food, lights, spawn cells and the bosses' jump point.
    // A food listed once per kind.
    void PutEnemyFavouriteFood(EnemyDefs::FavouriteFood kind, IEnemyFavouriteFood* food);
    void RemoveEnemyFavouriteFood(EnemyDefs::FavouriteFood kind, IEnemyFavouriteFood* food);
    // None when the kind has no food on the field.
    const std::vector<IEnemyFavouriteFood*>* GetFavouriteFoodList(EnemyDefs::FavouriteFood kind) const;
    int GetMapLightId() const;
    // The offset from the map's origin is a spawnable cell.
    bool IsSpawnable(engine::Vector3 offset) const;
    // Where bosses jump for their special attacks: the area row's cell, at its centre.
    engine::Vector3 GetBossSpecialPosition() const override;

    // --- IEnemyDropHost: the drops of its dying enemies (MapObjectDrops.cpp).
    IEnemyDropHost* GetDropHost() override { return this; }
    int CountExpPiecesOnMap() const override { return ExpObjectCount; }
    int MaxExpPiecesOnMap() const override;
    bool IsExpRegulatedWave() const override;
    bool IsOverReguratedExp(int stockExp) const override;
    EnemyManagerDefs::ExpPieceKind LotoExpPieceByAutoSetting() const override;
    engine::Transform* DropParent() override { return transform(); }
    engine::Vector3 AdjustDropPosition(engine::Vector3 pos) const override;
    MapObject* DropMapObject() override { return this; }

    // --- Experience pieces lying on the map (each piece counts itself up and down once).
    int ExpObjectCount = 0;
    void CountUpExpObject() { ++ExpObjectCount; }
    void CountDonwExpObject() { --ExpObjectCount; }

    // --- Breakable objects (MapObjectBreakables.cpp): the area's breakable spawners, the breakables
    // spawned and not yet broken by (spawner id, breakable id), and the ones this device broke,
    // published whole as "bros" + map id (packed (spawner << 16) | (breakable << 8) | status).
    enum class BreakableObjectStatus : int { None = 0, Broken = 1 };
    static constexpr int maxBreakableObjects = 255;
    const std::map<int, engine::ObjectRef<BreakableObjectSpawnProcesser>>& BreakableObjectSpawners() const {
        return breakableObjectSpawnerDictionary;
    }
    void RegisterBreakableObject(BreakableObject* breakable, int spawnerId, int breakableObjectId);
    BreakableObject* GetBreakableObjectById(int spawnerId, int breakableObjectId) const;
    // Destroys the registered breakable's object; false when none was registered.
    bool DestoryBreakableObject(int spawnerId, int breakableObjectId);
    void RegisterBreakableObjectStatus(int spawnerId, int breakableObjectId, BreakableObjectStatus status);
    // The first status another device's "bros" gives (their tables in the gateway's order), as
    // the gateway's last refresh of its members' list found them: the arrays are read again only
    // after a refresh, and indexed again only when one changed.
    BreakableObjectStatus GetBreakableObjectStatusOtherPlayer(int spawnerId, int breakableObjectId);
    const std::vector<std::int32_t>& BreakableObjectStatusArray() const { return breakableObjectStatusArray; }
    // A spawner ran out of breakable ids (warned once per map).
    void NoticeBreakableIdsUsedUp(int spawnerId);

    // --- Drop items and their owners (MapObjectDropItems.cpp): ids 2 to 255 given out in order;
    // guests publish their pickup requests ("dpr" + map id), the host decides the first request it
    // meets and publishes the owners ("dio" + map id); a decision stands.
    static constexpr int maxDropItems = 255;
    // The next drop item id; 0 once 255 has been given out (warned once).
    int GetNewDropItemId();
    int LastDropItemId() const { return distributeDropItemId; }
    void RequestPickupDropItem(int dropItemId, int playerId);
    void SetDropItemOwnerByHost(int dropItemId, int playerId);
    // 0 when none is known here.
    int GetDropItemOwnerId(int dropItemId) const;
    void UpdateDropItemOwnerByRoomCustomProperty();
    const std::vector<std::pair<int, int>>& DropItemPickupRequests() const {
        return dropItemPickupRequestList;
    }
    const std::vector<std::pair<int, int>>& DropItemOwners() const { return dropItemOwnerList; }

    // --- Potion and tap-item drops, the defeat-rate pairs, the door and the per-map keys.
    bool IsPossibleDropHealPotion() const { return healPostionCount < maxHealPosionCount; }
    void AddHealPotionCount() { ++healPostionCount; }
    bool IsPossibleDropTapItem() const { return tapItemDropCount < maxTapItemDropCount; }
    void AddTapItemDropCount() { ++tapItemDropCount; }
    const std::map<int, int>& GetDefeatRateInfoDictionary() const { return defeatRateInfoDictionary; }
    // Only before the door is open: every spawner stops, the enemies are killed uncounted, the door
    // opens.
    void OpenDoor();
    bool IsOpendDoor() const { return status > Status::Activated; }
    bool IsBeforeActivate() const { return status == Status::None; }
    using MapIdKind = KorvoPhotonCustomProperty::Player::MapIdKey::Kind;
    const std::string& GetMapIdKey(MapIdKind kind) const {
        return mapIdKeyTable[static_cast<std::size_t>(kind)];
    }

    // --- Camera zoom.
    void SetCameraZoomTargetSize(float size) override { mapCameraZoomTargetSize = size; }
    float MapCameraSize() const { return mapCameraSize; }
    // One zoom step from size toward target: at most 0.02 x dt; none when already there.
    static std::optional<float> StepCameraZoom(float size, float target, float dt);

    // --- Poison fog.
    bool IsInPoision(engine::Vector3 position) const { return poisonFogProcesser.IsInPoision(position); }
    int PoisonFogDamage(engine::Vector3 position) const {
        return poisonFogProcesser.PoisonFogDamage(position);
    }
    const MapPoisonFogProcesser& PoisonFog() const { return poisonFogProcesser; }

    // --- Skill-point drops and map item owners.
    int GetNumDroppedSkillPoint() const;
    bool IsPossibleDropSkillPoint() const;
    // One drop in the current wave, up to its maximum; the host publishes the count.
    void DropSkillPointItem(engine::Vector3 position);
    // The flying skill-point effect of a drop in this map's current wave, toward the battle HUD's
    // skill-point counter; nothing for another map or wave (the counter comes with the HUD).
    void StartDropSkillPointEffect(int mapId, int wave, engine::Vector3 position);
    void ReflectDropSkillItemCount();
    void SetMapItemOwnerInfoByHost(int playerId, MapItem::Kind kind, int itemId);
    void ReflectMapItemOwnerInfo();
    int GetMapItemOwnerPlayerId(MapItem::Kind kind, int itemId) const {
        return mapItemOwners.GetOwner(kind, itemId);
    }
    bool IsEnableSkillShop() const;
    int GetShopLotId() const;
    int GetSkillShopRerollCost() const;
    int GetSkillSelectLotId() const;
    // The area row's tap-item lottery id (0 before the map has its area).
    int GetTapItemLotId() const;

    const MapAnalyzer* GetMapAnalyzer() const override { return mapTileInfo.get(); }
    bool IsDamageRankingQuest() const override;

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    // IPoisonFogOwner.
    float MapWorldY() const override { return GetPosition().y; }
    bool HasCurrentPlayer() const override;
    void SetPoisonFogEnabled(bool flag) override;
    void SetPoisonFogAlpha(float alpha) override;
    void SetPoisonYOffset(float y) override;

    void FirstActivation();
    void InstanceBreakableObjectSpawners(int questId, int area);
    void ProgressBreakableObjectSpawners();
    void RefreshPeerBreakableObjectStatuses();
    // The actor of each table of the gateway's other players, in its order.
    std::vector<int> OtherPlayerActors() const;
    // Whether this notice of (sender, key) is new (skipped values and refused types apart); logs
    // nothing.
    bool FirstPeerNotice(int sender, const std::string& key, bool refusedType);
    // The int array of a peer's value; none (one error per sender and key) for another type.
    const std::vector<std::int32_t>* PeerIntArray(const PropertyValue& value, int sender,
                                                  const std::string& key);
    // One warning per sender and key for a skipped value.
    void WarnSkippedPeerValue(int sender, const std::string& key, const std::string& why);
    bool IsPlayerInRoom(int playerId) const;
    void InstanceEnemySpawers(int questId, int area);
    void InstanceEnemySpawnerDataForLich();
    // A spawner with the next id, or none once 255 is handed out or the row is refused.
    EnemySpawner* InstantiateEnemySpawnerObject(const KorvoMasterData::MasterEnemySpawner& row);
    const KorvoMasterData::MasterEnemy* FindEnemyRow(int enemyId) const;
    EnemySpawner* SpawnerOfUid(int questAreaUid) const;
    std::string EnemySpawnerActiveTimeStampKey() const;
    // The waves with a spawner of a map boss, from one pass over the enemy table.
    void FindBossSpawnerWaves();
    void SetTimeatampTotWaveBattle(MapManager::WaveTiming kind);
    void ReflectWaveTimings();
    void ProgressWaveBattle(float dt);
    void CameraZoomProgress(float dt);
    const KorvoMasterData::MasterQuestAreaResource& AreaRow() const {
        return *questAreaMapInfo.questAreaResource;
    }
    bool IsHost() const;
    bool IsNetworkPlay() const;
    std::int32_t ServerTimeStamp() const;
    std::string Tag() const;

    Status status = Status::None;
    bool isWipedOut = false;
    MapManager::QuestAreaMapInfo questAreaMapInfo;
    std::uint32_t randomSeed = 0;
    MyRandom myRandom;
    int currentWave = 1;
    int startWaveId = 1;
    int maxWave = 0;
    int waveStartTime = 0;
    std::map<int, engine::ObjectRef<EnemySpawner>> enemySpawnerDictionary;
    std::set<int> bossSpawnerWaves;
    EnemyRegistry enemyDictionary;
    std::map<int, int> spawnerQuestAreaUIDDictionary;
    // The uids a specified appearance named without a spawner (warned once each).
    std::set<int> unknownAppearUids;
    std::map<int, std::map<int, int>> waveKillEnemyCountDictionary;
    int distributeEnemySpawnerId = 1;
    int maxLichSpawnerId = 1;
    std::optional<std::vector<KorvoMasterData::MasterEnemySpawner>> masterEnemySpawerForLichAppearList;
    std::map<int, int> rescueVillagerCounts;
    int defeatEnemyCount = 0;
    engine::ObjectRef<EnemyObject> adminBoss;
    std::vector<engine::ObjectRef<EnemyObject>> slaveBosses;
    static constexpr std::array<int, 4> sortingOrderTypeOffset{0, 50, 100, 150};
    std::array<int, 4> sortingOrderCounts{};
    std::unordered_map<int, int> sortingOrderDic;
    // Insertion order, never removed.
    std::vector<std::pair<int, std::int32_t>> spawnerActivateTimestampDictionary;
    std::map<int, int> waveMaxDropSkillPoint;
    std::map<int, int> waveCurrentDropSkillPoint;
    std::map<int, float> waveStartElapsedTimeDictionary;
    MapItemOwners mapItemOwners;
    bool enableSpawnerProcess = false;
    bool enemyEnableFlag = false;
    bool isStable = false;
    engine::ObjectRef<GateOpenConditionProcesser> waveClearProcesser;
    float mapCameraSize = 0.0f;
    float mapCameraZoomTargetSize = 0.0f;
    std::unique_ptr<BossDeadInfo> bossDeadInfo;
    std::unique_ptr<MapAnalyzer> mapTileInfo;
    float progressTime = 0.0f;
    std::string waveTimingCustomPropertyKey;
    std::unique_ptr<WaveTimings> waveTimings;
    Phase mapProgressPhase = Phase::None;
    MapPoisonFogProcesser poisonFogProcesser;
    int poisonFogAdditionalSecond = 0;
    float startupAdjustTimer = 0.0f;
    std::optional<std::vector<std::int32_t>> refusedWaveTimings;
    bool gameOverLogged = false;
    int clearLoggedWave = 0;
    // Enemy queries and peer records.
    Cacher cacher;
    bool cacherReserved = false;
    std::uint16_t mapEnemyId = 0;
    TatsumakiHitInfo tatsumakiHitList;
    bool bossDeadValueRefused = false;
    MapBossCutInStatus bossCutinStatus = MapBossCutInStatus::None;
    std::map<EnemyDefs::FavouriteFood, std::vector<IEnemyFavouriteFood*>> enemyFavouriteFoodDictionary;
    // Breakables, drop items and their peer records.
    std::map<int, engine::ObjectRef<BreakableObjectSpawnProcesser>> breakableObjectSpawnerDictionary;
    int distributeBreakableObjectSpawnerId = 1;
    std::map<std::pair<int, int>, engine::ObjectRef<BreakableObject>> breakableObjectDictionary;
    // Packed statuses in the order recorded, and the index of each (spawner, breakable) in it.
    std::vector<std::int32_t> breakableObjectStatusArray;
    std::map<std::pair<int, int>, std::size_t> breakableObjectStatusIndex;
    MapObjectParts::PeerBreakableObjectStatuses peerBreakableObjectStatuses;
    std::uint64_t peerBreakableObjectStatusesRevision = 0;
    bool breakableIdsWarned = false;
    int distributeDropItemId = 1;
    bool dropItemIdsWarned = false;
    std::vector<std::pair<int, int>> dropItemPickupRequestList;
    // (drop item id, owner) in decision order, and the owner by id.
    std::vector<std::pair<int, int>> dropItemOwnerList;
    std::map<int, int> dropItemOwnerDictionary;
    std::set<std::tuple<int, std::string, bool>> noticedPeerValues;
    int healPostionCount = 0;
    int maxHealPosionCount = 0;
    int tapItemDropCount = 0;
    int maxTapItemDropCount = 0;
    std::map<int, int> defeatRateInfoDictionary;
    std::array<std::string, 4> mapIdKeyTable;
};
