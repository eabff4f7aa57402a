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
// warning per value. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/field/GateOpenConditionProcesser.h"
#include "ingame/field/MapItemOwners.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapPoisonFogProcesser.h"
#include "ingame/field/MapSyncRecords.h"
#include "ingame/map/MapAnalyzer.h"

class EnemySpawner;
class EnemyObject;

class MapObject : public ActionObject,
                  public IWaveConditionCounts,
                  public IPoisonFogOwner,
                  public IEnemyMapHost {
  public:
    enum class Status : int { None = 0, Activated = 1, OpenedDoor = 2 };
    enum class Phase : int { None = 0, Opening = 1, WaveBattle = 2, Endinig = 3 };
    using WaveTimings = MapObjectParts::WaveTimings;
    using BossDeadInfo = MapObjectParts::BossDeadInfo;
    using DropItemSyncDataPacker = MapObjectParts::DropItemSyncDataPacker;
    using AreaBoundsInt = MapObjectParts::AreaBoundsInt;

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
    bool IsCompleteConditionCurrentWave();
    void FinishToCurrentWave();
    void SetNextWave();
    int GetCurrentWave() const override { return currentWave; }
    int GetMaxWave() const { return maxWave; }
    bool IsFirstWave() const { return currentWave == 1; }
    bool IsLastWave() const { return currentWave >= maxWave; }
    bool IsLastMap() const { return questAreaMapInfo.NextMapId == 0; }
    bool IsLastWaveOfQuest() const { return IsLastWave() && IsLastMap(); }
    bool IsNowWaveBattle() const { return mapProgressPhase == Phase::WaveBattle; }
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
    bool IsContainsWaveTime(int wave) const { return waveStartElapsedTimeDictionary.contains(wave); }
    float GetWaveElapsedTime(int wave) const { return waveStartElapsedTimeDictionary.at(wave); }

    // --- Spawners (built only with enemies on).
    const std::map<int, engine::ObjectRef<EnemySpawner>>& EnemySpawners() const {
        return enemySpawnerDictionary;
    }
    int GetKillCountByEnmeyKind(int wave, int enemyId) const override;
    void AddKillEnemyCount(int enemyId, int wave, int count);

    // --- Enemies: the registry by spawner id and enemy instance id (filled by the spawning).
    using EnemyTable = std::map<std::uint16_t, engine::ObjectRef<EnemyObject>>;
    std::map<int, EnemyTable>& GetEnemyDictionary() { return enemyDictionary; }
    // Every registered enemy killed without its kill being counted (the end of the area's last
    // wave).
    void KillAllEnemiesWithoutCount();

    // --- Experience pieces lying on the map (each piece counts itself up and down once).
    int ExpObjectCount = 0;
    void CountUpExpObject() { ++ExpObjectCount; }
    void CountDonwExpObject() { --ExpObjectCount; }

    // --- Camera zoom.
    void SetCameraZoomTargetSize(float size) { mapCameraZoomTargetSize = size; }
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
    void InstanceEnemySpawers(int questId, int area);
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
    std::map<int, EnemyTable> enemyDictionary;
    std::map<int, int> spawnerQuestAreaUIDDictionary;
    std::map<int, std::map<int, int>> waveKillEnemyCountDictionary;
    int distributeEnemySpawnerId = 1;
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
};
