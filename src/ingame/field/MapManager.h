#pragma once
// The maps of the running quest: one map object per area, instantiated at the quest's start each
// at its own height (map id x 100), all inactive; exactly one is active, the map the host's
// progress record ("mpi") names. The manager builds the master-data indexes of maps once master
// data is loaded, the map infos of the quest (the area rows, drawn random areas and warp zones),
// loads the map templates ("InGameMap/Map{0:D5}"), sets the area's 2D lights, runs the stable-map
// handshake ("smid") and forwards the poison fog to its screen effect.
//
// Refusals and peer input:
// - SetupQuestAreaResourceList refuses a quest it cannot play with QuestStartError naming quest,
//   area and column: a random area whose drawn quest lacks the area's row, a malformed clear
//   condition text, a spawner wave above num_wave, a light id without a row, enemy spawners
//   repeating a quest-area uid, a skill_select_condtion that is not "a:b/c:d" pairs; and naming
//   table, row and column a breakable spawner row with kind outside 1-3, move_type outside 0-2,
//   num_min_enemy above num_max_enemy or a negative time or scale, and a row of its drop lottery
//   with kind outside 1-3 or a negative rate. A group of only "G" or "L" conditions (satisfied at
//   once) is warned about.
// - A failed template load ends the set-up with an error naming the address (GetLoadError); the
//   phase stays WaitLoadMapObjects.
// - An "mpi" value that is not four ints, or that names a map without a map object, is ignored
//   with one warning (until a different value arrives).
// The area list of a quest is sorted stably by area, so every device agrees. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IndividualPathResourcesLoader.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/field/MapSyncRecords.h"
#include "ingame/player/IMapStartPositions.h"
#include "ingame/player/PlayerSeams.h"
#include "multiplayer/gateway/PropertyTable.h"

namespace KorvoMasterData {
class MasterDataListLookups;
class MasterQuest;
class MasterQuestAreaResource;
class MasterEnemySpawner;
class MasterBreakableObjectSpawner;
class MasterMapStartPosition;
class MasterMapWarpZone;
class MasterSupportSkillItemPlacement;
class MasterSupportSkillItemLottery;
class MasterCoinItemPlacement;
class MasterHealItemPlacement;
class MasterDropItemLottery;
class MasterMapLight;
class MasterDifficultyLevel;
}  // namespace KorvoMasterData

namespace engine {
class Light2D;
class Transform;
}  // namespace engine

class MapObject;
struct RPCBossEnemyStateNetworkObject;
class EffectPoisonFog;

class QuestStartError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class MapManager : public SingletonScenode<MapManager>,
                   public IMapStartPositions,
                   public IPlayerMapView,
                   public IEnemyMapDirectory {
  public:
    enum class Phase : int {
        None = 0,
        WaitMasterDataManager = 1,
        Empty = 2,
        Setup = 3,
        WaitLoadMapObjects = 4,
        WaitInstantiateMapObjects = 5,
        Stable = 6,
        Loding = 7,
        Clearing = 8,
    };
    enum class MapSyncPhase : int { None = 0, ChangeMap = 1, StartMap = 2 };
    enum class WaveTiming : int { Start = 1, End = 2 };

    struct MapProgressInfo {
        std::int32_t CurrentMapId = 0;
        std::int32_t StartTimeStamp = 0;
        std::int32_t AdditionalSecond = 0;
        MapSyncPhase Phase = MapSyncPhase::None;

        void Initialize() { *this = MapProgressInfo{}; }
        std::vector<std::int32_t> Serialize() const;
        // Copies elements 0 to 3 (std::invalid_argument for fewer).
        void Deserialize(const std::vector<std::int32_t>& array);
        std::string DebugInfoString() const;
        // The record of a received value: exactly four ints with a known phase; none otherwise.
        static std::optional<MapProgressInfo> FromProperty(const PropertyValue& value);
    };

    struct QuestAreaMapInfo {
        const KorvoMasterData::MasterQuestAreaResource* baseQuestAreaResource = nullptr;
        const KorvoMasterData::MasterQuestAreaResource* questAreaResource = nullptr;
        int MapId = 0;
        int AIGroupNo = 1;
        int StartPositionId = 0;
        int WarpZoneId = 0;
        int NextMapId = 0;
        bool IsSoloQuest = false;
    };

    template <class Row>
    using Rows = std::vector<const Row*>;

    MapManager();
    ~MapManager() override;

    // The master data the manager reads: by default the MasterDataManager's once it is stable;
    // a developer scene without the download hands its own tables (they must outlive the manager).
    void UseMasterData(const KorvoMasterData::MasterDataListLookups* lists) { masterDataOverride = lists; }
    // The master data the manager reads (above); null before it is there.
    const KorvoMasterData::MasterDataListLookups* GetMasterData() const { return MasterData(); }

    // --- Set-up, in the order of the in-game start-up.
    void SetRandomSeed(std::uint32_t seed) { myRandom = MyRandom(seed); }
    // Builds the map infos of the quest; QuestStartError for a quest it cannot play (see above).
    void SetupQuestAreaResourceList(int startQuestId);
    void SetMapObjectByQuestId(bool enableEnemy);

    // --- Queries.
    Phase GetStatus() const { return phase; }
    bool IsStable() const { return phase > Phase::WaitMasterDataManager; }
    bool IsInstantiatedMapObject() const { return phase == Phase::Stable || phase == Phase::Loding; }
    int StabledMapId() const { return phase == Phase::Stable ? currentMapId : 0; }
    int GetCurrentMapID() const { return currentMapId; }
    // Null while no map is current or no map objects exist; KeyNotFoundException for a map id
    // without a map object.
    MapObject* GetMapObject(int mapId) const;
    MapObject* GetCurrentMapObject() const;
    static engine::Vector3 MapBaseOffsetByMapId(int mapId) {
        return {0.0f, static_cast<float>(mapId) * 100.0f, 0.0f};
    }
    MapProgressInfo GetMapProgressInfo() const { return mapProgressInfo; }
    int MaxInGameMapEnemies() const override { return maxInGameMapEnemies; }
    // IEnemyMapDirectory.
    std::vector<const KorvoMasterData::MasterEnemySpawner*> GetEnemySpawnRows(int questId,
                                                                              int area) const override {
        return GetQuestAreaEnemySpawnList(questId, area);
    }
    IEnemyMapHost* GetCurrentEnemyMapHost() const override;
    int MaxInGameMapExpObjects() const { return maxInGameMapExpObjects; }
    // The error the template load ended with, naming the address; none while it runs or after
    // it succeeded.
    const std::optional<std::string>& GetLoadError() const { return loadError; }

    // --- Area data.
    const std::vector<const KorvoMasterData::MasterQuestAreaResource*>& GetSelectedQuestAreaResourceList()
        const {
        return cachedQuestAreaResourceList;
    }
    int GetMapInfoCount() const { return static_cast<int>(mapInfoDictionary.size()); }
    // The quest's map ids, ascending.
    std::vector<int> GetMapIds() const {
        std::vector<int> ids;
        for (const auto& [id, info] : mapInfoDictionary)
            ids.push_back(id);
        return ids;
    }
    const QuestAreaMapInfo& GetMapInfo(int mapId) const;
    const Rows<KorvoMasterData::MasterQuestAreaResource>& GetQuestAreaList(int questId) const;
    int GetQuestAreaCount(int questId) const { return static_cast<int>(GetQuestAreaList(questId).size()); }
    bool IsExistQuestAreaList(int questId) const {
        return masterQuestAreaResourceDictionary.contains(questId);
    }
    // Empty for an area without enemy spawners.
    Rows<KorvoMasterData::MasterEnemySpawner> GetQuestAreaEnemySpawnList(int questId, int area) const;
    // Null for an area without breakable-object spawners.
    const Rows<KorvoMasterData::MasterBreakableObjectSpawner>* GetQuestAreaBreakableObjectSpawnList(
        int questId, int area) const;
    Rows<KorvoMasterData::MasterMapStartPosition> GetStartPositionList(int mapResourceId) const;
    const KorvoMasterData::MasterMapStartPosition& GetMasterDataMapStartPosition(int startPositionId) const;
    engine::Vector3 GetStartPositionByQuestAreaResource(int mapId) const;
    engine::Vector3 GetMapStartPosition(int mapId) const override;
    // The maps as the players and their camera read them (MapManagerPlayerView.cpp).
    // False for a map id without a map object.
    bool HasMapObject(int mapId) const override;
    bool IsMapStable(int mapId) const override;
    const MapAnalyzer* GetMapAnalyzer(int mapId) const override;
    engine::Vector3 GetMapPosition(int mapId) const override;
    int GetCurrentMapId() const override { return GetCurrentMapObject() ? currentMapId : 0; }
    CameraClip GetCameraClip(int mapId) const override;
    bool IsMapGameOver(int mapId) const override;
    int PoisonFogDamage(int mapId, engine::Vector3 position) const override;
    int GetCurrentTapItemLotId() const override;
    Rows<KorvoMasterData::MasterMapWarpZone> GetWarpZoneList(int mapResourceId) const;
    const KorvoMasterData::MasterMapWarpZone& GetMapWarpZone(int warpZoneId) const;
    const Rows<KorvoMasterData::MasterSupportSkillItemPlacement>* GetSupportSKillItemPlacements(
        int mapResourceId) const;
    const Rows<KorvoMasterData::MasterSupportSkillItemLottery>* GetSupportSkillItemLotteries(int lotId) const;
    const Rows<KorvoMasterData::MasterCoinItemPlacement>* GetCoinItemPlacements(int mapResourceId) const;
    const Rows<KorvoMasterData::MasterHealItemPlacement>* GetHealItemPlacements(int mapResourceId) const;
    const Rows<KorvoMasterData::MasterDropItemLottery>& GetDropItemLotList(int lotteryId) const;
    // Null for a lottery id without rows.
    const Rows<KorvoMasterData::MasterDropItemLottery>* FindDropItemLotList(int lotteryId) const;
    const KorvoMasterData::MasterDropItemLottery& GetDropItemLottery(int id) const;
    const KorvoMasterData::MasterMapLight& GetMapLight(int lightId) const;
    // The reference HP of an enemy HP gauge: the largest HP of the area's enabled spawners of the
    // map object's map (the boss header: map and slave bosses; otherwise all but map bosses) at
    // the map's rate of the spawner's wave and the HP rate for the number of players; 0 when the
    // quest has no area of that map id or no spawner counts. A spawner of an enemy without a row
    // is skipped (its spawning refuses it). Throws InvalidOperationException without an enemy
    // manager.
    std::int64_t CalcMaxHPInArea(int questId, const MapObject& mapObject, float playerCountHpAdjustRate,
                                 bool requireMapBossOnly) const;
    std::string GetQuestName(int questId) const;
    // The developer start screen's quest list: "id:name with difficulty" and the id of every quest
    // of master_quests in ascending order_no (ties in table order), then every quest with areas
    // that is not listed yet, by id (its name empty).
    void QuestNameListForDebugSelector(std::vector<std::string>& names, std::vector<int>& ids) const;

    // --- Network.
    void SetMapProgressInfoByHost(int mapId, std::int32_t startTimeStamp, int additionalSecond,
                                  MapSyncPhase phase);
    void ReflectMapProgressInfo();
    void SyncStableMapId();
    bool CheckOtherMapStableByHost() const;
    // Skill points dropped in a wave: the room property "mvds{map:00}_{wave:00}".
    void SetWaveDropSkillPointCount(int mapId, int wave, int count);
    int GetWaveDropSkillPointCountByCustomProperty(int mapId, int wave) const;
    // The host's skill-point drop effects for the other devices ("RPCDropSkillPointEffectInfos"):
    // queued (nothing before the manager has started), pulled as one array that empties the queue
    // (none when empty), and played where received by the current map object for its map and wave.
    using DropSkillPointEffectInfo = MapObjectParts::DropSkillPointEffectInfo;
    void RegisterDropSkillPointEffectInfo(int mapId, int wave, engine::Vector3 position);
    std::optional<std::vector<std::int32_t>> PullOutDropSkillPointEffectInfo();
    void ReflectDropSkillPointEffectInfo(const std::vector<std::int32_t>& array);
    // The host's boss-state records of every map object, in map id order.
    std::vector<RPCBossEnemyStateNetworkObject> GetRPCBossEnemyStates() const;
    // Each record goes to the boss of its map, spawner and enemy ids. A record naming no boss, or an
    // event that boss does not know, is skipped with one warning per sender and kind of refusal.
    void ReflectRPCBossEnemyStateList(const std::vector<RPCBossEnemyStateNetworkObject>& states,
                                      int senderActorId);

    // --- Poison fog.
    void SetPoisonFogEnabled(bool flag);
    void SetPoisonFogAlpha(float alpha);
    void SetPoisonYOffset(float y);
    bool IsPoisonFogEnabled() const { return enablePoisonFog; }
    EffectPoisonFog* GetEffectPoisonFog() const;

    // --- Lights and sorting.
    void SetMapLights(int lightId, engine::Vector3 mapPosition);
    engine::Light2D* MapGlobalLight() const;
    engine::Light2D* MapSpotLight() const;
    void SetLights(engine::Light2D* global, engine::Light2D* spot);
    static int GetMapObjSortingOrder(std::string_view name);
    static void SetSortingLayerForChilren(engine::Transform* parent, const std::string& layer);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The senders and kinds of refused boss records already warned about.
    std::set<std::pair<int, std::string>> refusedBossRecords;
    const KorvoMasterData::MasterDataListLookups* MasterData() const;
    void SetupMasterDatas(const KorvoMasterData::MasterDataListLookups& lists);
    void CheckQuestArea(const QuestAreaMapInfo& info) const;
    void CheckBreakableObjectSpawners(const KorvoMasterData::MasterQuestAreaResource& row,
                                      const std::string& where) const;
    void LoadMapObjectResources();
    void InstanceMapObjects();
    bool CheckMapObjectDictionary() const;
    void ChangeCurrentMap();
    void InstancePoisonFog();

    int maxInGameMapEnemies = 400;
    int maxInGameMapExpObjects = 100;
    Phase phase = Phase::None;
    bool enableEnemy = false;
    int currentMapId = 0;
    MapProgressInfo mapProgressInfo;
    std::map<int, QuestAreaMapInfo> mapInfoDictionary;
    std::vector<const KorvoMasterData::MasterQuestAreaResource*> cachedQuestAreaResourceList;
    std::map<int, engine::ObjectRef<MapObject>> mapObjectDictionary;
    std::optional<std::vector<DropSkillPointEffectInfo>> dropSkillPointEffectInfoPool;
    engine::ObjectRef<EffectPoisonFog> effectPoisonFog;
    bool enablePoisonFog = false;
    MyRandom myRandom;
    std::unique_ptr<IndividualPathResourcesLoader<>> mapResourceLoader;
    std::optional<engine::Task<void>> mapResourceLoad;
    std::map<int, std::string> mapAddresses;
    std::optional<std::string> loadError;
    engine::ObjectRef<engine::Light2D> mapGlobalLight;
    engine::ObjectRef<engine::Light2D> mapSpotLight;
    const KorvoMasterData::MasterDataListLookups* masterDataOverride = nullptr;
    std::optional<std::vector<std::int32_t>> refusedProgressValue;

    // Master-data indexes.
    std::map<int, const KorvoMasterData::MasterQuest*> masterQuestList;
    std::map<int, Rows<KorvoMasterData::MasterQuestAreaResource>> masterQuestAreaResourceDictionary;
    std::map<int, std::map<int, Rows<KorvoMasterData::MasterEnemySpawner>>>
        questAreaEnemySpawnerListDictionary;
    std::map<int, std::map<int, Rows<KorvoMasterData::MasterBreakableObjectSpawner>>>
        questAreaBreakableObjectSpawnerListDictionary;
    std::map<int, const KorvoMasterData::MasterMapStartPosition*> masterDataStartPositionDictionary;
    std::map<int, Rows<KorvoMasterData::MasterMapStartPosition>> startPositionsByMap;
    std::map<int, const KorvoMasterData::MasterMapWarpZone*> masterDataWarpZoneDictionary;
    std::map<int, Rows<KorvoMasterData::MasterMapWarpZone>> warpZonesByMap;
    std::map<int, Rows<KorvoMasterData::MasterSupportSkillItemPlacement>>
        masterDataSupportSKillItemPlacementDictionary;
    std::map<int, Rows<KorvoMasterData::MasterSupportSkillItemLottery>>
        masterDataSupportSkillItemLotteyDictionary;
    std::map<int, Rows<KorvoMasterData::MasterCoinItemPlacement>> masterDataCoinItemPlacementDictionary;
    std::map<int, Rows<KorvoMasterData::MasterHealItemPlacement>> masterDataHealItemPlacementDictionary;
    std::map<int, const KorvoMasterData::MasterDropItemLottery*> masterDropItemLotteryDictionary;
    std::map<int, Rows<KorvoMasterData::MasterDropItemLottery>> masterDropItemLotListDictionary;
    std::map<int, const KorvoMasterData::MasterMapLight*> masterMapLightDictionary;
    const std::vector<KorvoMasterData::MasterDifficultyLevel>* masterDifficultyLevels = nullptr;
    engine::Installed<IMapStartPositions>::Installation startPositionsInstallation_;
    engine::Installed<IPlayerMapView>::Installation mapViewInstallation_;
};

template <>
struct ManagerSlot<MapManager> {
    static constexpr ManagerId id = ManagerId::MapManager;
};
