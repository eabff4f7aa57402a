// The master-data indexes of maps and the map infos of the running quest.
#include <algorithm>
#include <stdexcept>

#include "core/errors/StandardErrors.h"
#include "engine/log/Debug.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/GateOpenConditionProcesser.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataListLookups.gen.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/QuestTables.h"
#include "masterdata/tables/SpawnerTables.h"

using namespace KorvoMasterData;

namespace {

// Rows of a table by their key; a repeated key fails the set-up naming the table.
template <class Row, class Key>
std::map<int, const Row*> ById(const MasterList<Row>* rows, Key key, const char* table) {
    // The index stores the addresses of the table's own rows, so the table must stay in place for
    // as long as the index is used. A null table gives an empty index, not an error.
    std::map<int, const Row*> index;
    if (!rows) return index;
    for (const Row& row : *rows)
        if (!index.emplace(key(row), &row).second)
            throw std::runtime_error(std::string("MapManager: ") + table + " repeats the id " +
                                     std::to_string(key(row)));
    return index;
}

// Unlike ById, repeated keys are expected here: rows with the same key are collected in table
// order. A null table gives no groups.
template <class Row, class Key>
std::map<int, std::vector<const Row*>> Grouped(const MasterList<Row>* rows, Key key) {
    std::map<int, std::vector<const Row*>> groups;
    if (rows)
        for (const Row& row : *rows)
            groups[key(row)].push_back(&row);
    return groups;
}

// Two levels of grouping: a row with quest_id 5 and area 2 ends up in groups[5][2]. Rows of one
// area keep their table order, and an area without rows has no entry at all.
template <class Row>
std::map<int, std::map<int, std::vector<const Row*>>> ByQuestAndArea(const MasterList<Row>* rows) {
    std::map<int, std::map<int, std::vector<const Row*>>> groups;
    if (rows)
        for (const Row& row : *rows)
            groups[row.quest_id][row.area].push_back(&row);
    return groups;
}

// The first colon item of the limit's parameter as an integer; 0 when it does not parse.
int CommonLimit(const MasterList<MasterInGameCommon>* commons, MasterInGameCommon::CommonParameter kind,
                int fallback) {
    // An absent table or row keeps the fallback, whereas a row that is present with an empty
    // parameter gives 0. The first row of the kind decides and later ones are not read.
    if (!commons) return fallback;
    for (const MasterInGameCommon& row : *commons)
        if (row.Kind() == kind) {
            const MasterDataParamReaders::ColonParamsParser parser(row.parameter);
            return parser.Count > 0 ? parser.GetInt(0) : 0;
        }
    return fallback;
}

// Lookup for keys that may be absent. The pointer refers to the value inside the map, so for an
// index made by ById it is a pointer to a row pointer and needs two dereferences.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Lookup for keys that have to exist. The message joins what and key, for example "MapManager: no
// map light 7", so pass the kind of thing that is looked up.
template <class Map>
const typename Map::mapped_type& FindOrThrow(const Map& map, int key, const char* what) {
    const auto found = map.find(key);
    if (found == map.end())
        throw KeyNotFoundException(std::string("MapManager: no ") + what + " " + std::to_string(key));
    return found->second;
}

}  // namespace

// Each index is assigned whole, so a second call replaces the old rows instead of adding to them.
// Row pointers taken from an earlier call belong to the earlier tables.
void MapManager::SetupMasterDatas(const MasterDataListLookups& lists) {
    masterQuestList = ById(
        lists.GetQuestList(), [](const MasterQuest& row) { return row.id; }, "master_quests");
    // The area order made by the sort below matters beyond reading: SetupQuestAreaResourceList
    // numbers the maps by position in this list, so the lowest area becomes map 1.
    masterQuestAreaResourceDictionary = Grouped(
        lists.GetMasterQuestAreaResources(), [](const MasterQuestAreaResource& row) { return row.quest_id; });
    // Stable: rows of one area keep their table order on every device.
    for (auto& [questId, rows] : masterQuestAreaResourceDictionary)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto* a, const auto* b) { return a->area < b->area; });
    // The present value is passed as its own fallback, so the limit stays as it was when the table
    // has no row for it.
    maxInGameMapEnemies =
        CommonLimit(lists.GetMasterInGameCommons(), MasterInGameCommon::CommonParameter::MaxInGameMapEnemies,
                    maxInGameMapEnemies);
    maxInGameMapExpObjects =
        CommonLimit(lists.GetMasterInGameCommons(),
                    MasterInGameCommon::CommonParameter::MaxinGameMapExpObjects, maxInGameMapExpObjects);
    questAreaEnemySpawnerListDictionary = ByQuestAndArea(lists.GetEnemySpawners());
    questAreaBreakableObjectSpawnerListDictionary = ByQuestAndArea(lists.GetMasterBreakableObjectSpawners());
    // Start positions are indexed twice over the same rows: by id to resolve a chosen position,
    // and by map_resource_id to list the candidates of a map. Warp zones follow the same pattern.
    masterDataStartPositionDictionary = ById(
        lists.GetMapStartPositions(), [](const MasterMapStartPosition& row) { return row.id; },
        "master_map_start_positions");
    startPositionsByMap = Grouped(lists.GetMapStartPositions(),
                                  [](const MasterMapStartPosition& row) { return row.map_resource_id; });
    masterDataWarpZoneDictionary = ById(
        lists.GetMapWarpZones(), [](const MasterMapWarpZone& row) { return row.id; },
        "master_map_warp_zones");
    warpZonesByMap =
        Grouped(lists.GetMapWarpZones(), [](const MasterMapWarpZone& row) { return row.map_resource_id; });
    masterDataSupportSKillItemPlacementDictionary =
        Grouped(lists.GetSupportSkillItemPlacements(),
                [](const MasterSupportSkillItemPlacement& row) { return row.map_resource_id; });
    masterDataSupportSkillItemLotteyDictionary =
        Grouped(lists.GetSupportSkillItemLotteries(),
                [](const MasterSupportSkillItemLottery& row) { return row.lot_id; });
    masterDataCoinItemPlacementDictionary =
        Grouped(lists.GetCoinItemPlacements(),
                [](const MasterCoinItemPlacement& row) { return row.map_resource_id; });
    masterDataHealItemPlacementDictionary =
        Grouped(lists.GetHealItemPlacements(),
                [](const MasterHealItemPlacement& row) { return row.map_resource_id; });
    // Here id names a single row and lottery_id names the group of rows that are drawn against
    // each other. GetDropItemLottery uses the first index, GetDropItemLotList the second.
    masterDropItemLotteryDictionary = ById(
        lists.GetMasterDropItemLotteries(), [](const MasterDropItemLottery& row) { return row.id; },
        "master_drop_item_lotteries");
    masterDropItemLotListDictionary = Grouped(
        lists.GetMasterDropItemLotteries(), [](const MasterDropItemLottery& row) { return row.lottery_id; });
    masterMapLightDictionary = ById(
        lists.GetMasterMapLights(), [](const MasterMapLight& row) { return row.id; }, "master_map_lights");
    // Only the table pointer is kept and it may be null; GetQuestName puts an empty list in its
    // place.
    masterDifficultyLevels = lists.GetMasterDifficultyLevels();
}

// Turns the area rows of the start quest into the map infos of one run. For each area myRandom is
// used first for the random quest and then for the warp zone, so an added, dropped or reordered
// draw changes every later result of the same seed.
void MapManager::SetupQuestAreaResourceList(int startQuestId) {
    if (phase < Phase::Empty)
        throw InvalidOperationException("MapManager: the map infos need the master-data indexes");
    // The infos are collected locally and moved into the member only after the last area has
    // passed its checks. A throw on the way therefore leaves the previous infos as they were.
    std::map<int, QuestAreaMapInfo> infos;
    const Rows<MasterQuestAreaResource>& rows = GetQuestAreaList(startQuestId);
    // Counts the areas that follow the present one. With three rows it runs 2, 1, 0, which gives
    // the maps 1, 2 and 3 the NextMapId values 2, 3 and 0, where 0 marks the last map.
    int remaining = static_cast<int>(rows.size()) - 1;
    int mapId = 1;
    for (const MasterQuestAreaResource* base : rows) {
        int questId = base->quest_id;
        const int area = base->area;
        // A random area swaps the quest but keeps the area number: if area 2 draws quest 35, the
        // row of quest 35 for area 2 is used. The drawn index goes from the weight list into the
        // quest id list, so the two must match in order; a draw without a result takes the first
        // quest.
        if (base->IsExistRandomArea()) {
            const std::optional<int> index =
                IngameUtility::LotteryByWeightsForMultiplay(myRandom, base->RandomAreaWeightList);
            questId = base->RandomAreaQuestIdList.at(static_cast<std::size_t>(index.value_or(0)));
        }
        const MasterQuestAreaResource* selected = nullptr;
        // GetQuestAreaList throws KeyNotFoundException for a quest without rows. Asking first lets
        // that case fall through to the QuestStartError below, which also names the start quest
        // and the area.
        if (IsExistQuestAreaList(questId))
            for (const MasterQuestAreaResource* row : GetQuestAreaList(questId))
                if (row->area == area) {
                    selected = row;
                    break;
                }
        if (!selected)
            throw QuestStartError("Quest " + std::to_string(startQuestId) + " area " + std::to_string(area) +
                                  ": random_quest_id draws quest " + std::to_string(questId) +
                                  ", which has no row for the area");
        QuestAreaMapInfo info;
        info.MapId = mapId;
        // The base row comes from the start quest and the other one may come from the drawn quest.
        // Map, AI group, start position and warp zone are all taken from the selected row.
        info.baseQuestAreaResource = base;
        info.questAreaResource = selected;
        info.NextMapId = remaining > 0 ? mapId + 1 : 0;
        info.AIGroupNo = selected->ai_group_no;
        info.IsSoloQuest = info.AIGroupNo == 1;
        // The first start position in table order is taken without a draw. An id of 0 is later
        // read by GetStartPositionByQuestAreaResource as "no row" and answered with a fixed
        // offset.
        const Rows<MasterMapStartPosition> starts = GetStartPositionList(selected->map);
        if (!starts.empty()) info.StartPositionId = starts.front()->id;
        // The last map leads nowhere, so it gets no warp zone and uses up no random number. On
        // other maps the draw indexes zones directly and has to stay below its size.
        if (info.NextMapId != 0) {
            const Rows<MasterMapWarpZone> zones = GetWarpZoneList(selected->map);
            if (!zones.empty())
                info.WarpZoneId =
                    zones[static_cast<std::size_t>(myRandom.Range(0, static_cast<int>(zones.size())))]->id;
        }
        // The checks run on the selected row, so the rows of a quest that was only drawn at random
        // are covered as well.
        CheckQuestArea(info);
        infos.emplace(mapId, info);
        --remaining;
        ++mapId;
    }
    mapInfoDictionary = std::move(infos);
    // The list mirrors the dictionary in ascending map id, so the row of map 1 stands at index 0.
    // It is rebuilt together with the infos to keep both in step.
    cachedQuestAreaResourceList.clear();
    for (const auto& [id, info] : mapInfoDictionary)
        cachedQuestAreaResourceList.push_back(info.questAreaResource);
    // Zero means that no map is current yet; HasMapObject answers false in that state.
    currentMapId = 0;
}

// Stops a quest with contradictory master data before play starts. Each refusal is a
// QuestStartError that begins with the quest, area and map, for example "Quest 35 area 2 (map 2):
// ".
void MapManager::CheckQuestArea(const QuestAreaMapInfo& info) const {
    const MasterQuestAreaResource& row = *info.questAreaResource;
    const std::string where = "Quest " + std::to_string(row.quest_id) + " area " + std::to_string(row.area) +
                              " (map " + std::to_string(info.MapId) + "): ";
    try {
        const auto waves =
            GateOpenConditionProcesser::ParseConditionText(row.wave_clear_condition, row.num_wave);
        // A group without a holding condition is only reported, and the quest still starts. Text
        // that cannot be parsed is refused in the catch below.
        for (const std::string& group : GateOpenConditionProcesser::GroupsWithoutHold(waves))
            engine::Debug::LogWarning("[MapManager] " + where + "wave_clear_condition " + group +
                                      " has only \"G\" or \"L\" conditions and clears at once");
    } catch (const ConditionTextError& error) {
        throw QuestStartError(where + "wave_clear_condition is malformed: " + error.what());
    }
    // MapObject takes its last wave from the spawners but sets up clear conditions and skill-point
    // limits for num_wave waves only. With num_wave 3, a spawner of wave 4 would play a wave that
    // has neither, so it is refused.
    for (const MasterEnemySpawner* spawner : GetQuestAreaEnemySpawnList(row.quest_id, row.area))
        if (spawner->wave > row.num_wave)
            throw QuestStartError(where + "num_wave " + std::to_string(row.num_wave) + " is below the wave " +
                                  std::to_string(spawner->wave) + " of spawner " +
                                  std::to_string(spawner->id));
    if (!masterMapLightDictionary.contains(row.map_light_id))
        throw QuestStartError(where + "map_light_id " + std::to_string(row.map_light_id) +
                              " has no master_map_lights row");
    // A quest_area_uid of 0 means none and may repeat. Other values must be unique in the area
    // because MapObject maps each to one spawner id and a later one would replace the earlier. A
    // failed emplace keeps the first entry, so the message can name both rows.
    std::map<int, int> uids;
    for (const MasterEnemySpawner* spawner : GetQuestAreaEnemySpawnList(row.quest_id, row.area))
        if (spawner->quest_area_uid != 0 && !uids.emplace(spawner->quest_area_uid, spawner->id).second)
            throw QuestStartError(where + "master_enemy_spawners rows " +
                                  std::to_string(uids.at(spawner->quest_area_uid)) + " and " +
                                  std::to_string(spawner->id) + " repeat the quest_area_uid " +
                                  std::to_string(spawner->quest_area_uid));
    // The parsed pairs are thrown away, since only success matters here. MapObject parses the same
    // text again during its first activation, where no handler is placed around it.
    if (!row.skill_select_condtion.empty()) {
        try {
            MasterDataParamReaders::GetPairParamList<int, int>(row.skill_select_condtion);
        } catch (const std::exception&) {
            throw QuestStartError(where + "master_quest_area_resources row " + std::to_string(row.id) +
                                  ": skill_select_condtion \"" + row.skill_select_condtion +
                                  "\" is not \"a:b/c:d\" pairs");
        }
    }
    CheckBreakableObjectSpawners(row, where);
}

// Range checks for the breakable object spawners of one area and for the drop lotteries they name.
// An area without such spawners has nothing to check.
void MapManager::CheckBreakableObjectSpawners(const MasterQuestAreaResource& area,
                                              const std::string& where) const {
    const Rows<MasterBreakableObjectSpawner>* spawners =
        GetQuestAreaBreakableObjectSpawnList(area.quest_id, area.area);
    if (!spawners) return;
    // This helper always throws, so the first bad column ends the whole check and no later row is
    // looked at.
    const auto refuse = [&where](const char* table, int id, const char* column, const std::string& why) {
        throw QuestStartError(where + table + " row " + std::to_string(id) + ": " + column + " " + why);
    };
    constexpr const char* kSpawners = "master_breakable_object_spawners";
    for (const MasterBreakableObjectSpawner* row : *spawners) {
        if (row->kind < 1 || row->kind > 3)
            refuse(kSpawners, row->id, "kind", std::to_string(row->kind) + " is not 1 to 3");
        if (row->move_type < 0 || row->move_type > 2)
            refuse(kSpawners, row->id, "move_type", std::to_string(row->move_type) + " is not 0 to 2");
        // Equal bounds are allowed; 5 to 5 passes and 6 to 5 is refused.
        if (row->num_min_enemy > row->num_max_enemy)
            refuse(kSpawners, row->id, "num_min_enemy",
                   std::to_string(row->num_min_enemy) + " is above num_max_enemy " +
                       std::to_string(row->num_max_enemy));
        // The pairs form one braced list, so all the columns in it must have the same value type
        // for the loop to compile. Zero is accepted, only values below it are refused.
        for (const auto& [column, value] :
             {std::pair{"start_time", row->start_time}, std::pair{"work_time", row->work_time},
              std::pair{"repeat_wait_time", row->repeat_wait_time}, std::pair{"scale", row->scale}})
            if (value < 0) refuse(kSpawners, row->id, column, std::to_string(value) + " is negative");
        // A lottery id of 0 stands for a spawner that drops nothing. The nullable lookup is used
        // for the others, so an id without lottery rows does not throw here.
        if (row->drop_item_lottery_id == 0) continue;
        if (const Rows<MasterDropItemLottery>* lottery = FindDropItemLotList(row->drop_item_lottery_id))
            for (const MasterDropItemLottery* entry : *lottery) {
                if (entry->kind < 1 || entry->kind > 3)
                    refuse("master_drop_item_lotteries", entry->id, "kind",
                           std::to_string(entry->kind) + " is not 1 to 3");
                if (entry->rate < 0)
                    refuse("master_drop_item_lotteries", entry->id, "rate",
                           std::to_string(entry->rate) + " is negative");
            }
    }
}

// The reference points into mapInfoDictionary and is valid only until SetupQuestAreaResourceList
// replaces the infos.
const MapManager::QuestAreaMapInfo& MapManager::GetMapInfo(int mapId) const {
    return FindOrThrow(mapInfoDictionary, mapId, "map info of map");
}

const MapManager::Rows<MasterQuestAreaResource>& MapManager::GetQuestAreaList(int questId) const {
    return FindOrThrow(masterQuestAreaResourceDictionary, questId, "area rows of quest");
}

// Returns a copy of the pointer list, while the rows themselves are not copied. An unknown quest
// or area gives an empty list, so callers can loop without a check.
MapManager::Rows<MasterEnemySpawner> MapManager::GetQuestAreaEnemySpawnList(int questId, int area) const {
    if (const auto* areas = Find(questAreaEnemySpawnerListDictionary, questId))
        if (const auto* spawners = Find(*areas, area)) return *spawners;
    return {};
}

// Same two-step lookup as for enemy spawners but without the copy: null stands for both an unknown
// quest and an area without rows.
const MapManager::Rows<MasterBreakableObjectSpawner>* MapManager::GetQuestAreaBreakableObjectSpawnList(
    int questId, int area) const {
    if (const auto* areas = Find(questAreaBreakableObjectSpawnerListDictionary, questId))
        return Find(*areas, area);
    return nullptr;
}

MapManager::Rows<MasterMapStartPosition> MapManager::GetStartPositionList(int mapResourceId) const {
    const auto* rows = Find(startPositionsByMap, mapResourceId);
    return rows ? *rows : Rows<MasterMapStartPosition>{};
}

const MasterMapStartPosition& MapManager::GetMasterDataMapStartPosition(int startPositionId) const {
    return *FindOrThrow(masterDataStartPositionDictionary, startPositionId, "start position");
}

// Table coordinates are ten-thousandths of a unit, shifted by half a unit: x 25000 gives 3.0 and y
// -5000 gives 0.0. The result is relative to the map; GetMapStartPosition adds the map's own
// position.
engine::Vector3 MapManager::GetStartPositionByQuestAreaResource(int mapId) const {
    const QuestAreaMapInfo& info = GetMapInfo(mapId);
    if (info.StartPositionId == 0) return {0.5f, 0.5f, 0.0f};
    const MasterMapStartPosition& row = GetMasterDataMapStartPosition(info.StartPositionId);
    return {static_cast<float>(row.x) / 10000.0f + 0.5f, static_cast<float>(row.y) / 10000.0f + 0.5f, 0.0f};
}

// A map object at x 100 with a start offset of 3.0 gives x 103. The object has to exist, because
// its position is the origin of the offset.
engine::Vector3 MapManager::GetMapStartPosition(int mapId) const {
    const MapObject* map = GetMapObject(mapId);
    if (!map)
        throw InvalidOperationException("MapManager: no map object is current for the start of map " +
                                        std::to_string(mapId));
    return map->GetPosition() + GetStartPositionByQuestAreaResource(mapId);
}

MapManager::Rows<MasterMapWarpZone> MapManager::GetWarpZoneList(int mapResourceId) const {
    const auto* rows = Find(warpZonesByMap, mapResourceId);
    return rows ? *rows : Rows<MasterMapWarpZone>{};
}

const MasterMapWarpZone& MapManager::GetMapWarpZone(int warpZoneId) const {
    return *FindOrThrow(masterDataWarpZoneDictionary, warpZoneId, "warp zone");
}

// Null means that the map has no placements of this kind, which is a normal case and not an error.
// The coin and heal item lookups work the same way.
const MapManager::Rows<MasterSupportSkillItemPlacement>* MapManager::GetSupportSKillItemPlacements(
    int mapResourceId) const {
    return Find(masterDataSupportSKillItemPlacementDictionary, mapResourceId);
}

const MapManager::Rows<MasterSupportSkillItemLottery>* MapManager::GetSupportSkillItemLotteries(
    int lotId) const {
    return Find(masterDataSupportSkillItemLotteyDictionary, lotId);
}

const MapManager::Rows<MasterCoinItemPlacement>* MapManager::GetCoinItemPlacements(int mapResourceId) const {
    return Find(masterDataCoinItemPlacementDictionary, mapResourceId);
}

const MapManager::Rows<MasterHealItemPlacement>* MapManager::GetHealItemPlacements(int mapResourceId) const {
    return Find(masterDataHealItemPlacementDictionary, mapResourceId);
}

const MapManager::Rows<MasterDropItemLottery>& MapManager::GetDropItemLotList(int lotteryId) const {
    return FindOrThrow(masterDropItemLotListDictionary, lotteryId, "drop lottery");
}

// Nullable counterpart of GetDropItemLotList, for callers such as the spawner check that must not
// throw on an unknown lottery.
const MapManager::Rows<MasterDropItemLottery>* MapManager::FindDropItemLotList(int lotteryId) const {
    return Find(masterDropItemLotListDictionary, lotteryId);
}

const MasterDropItemLottery& MapManager::GetDropItemLottery(int id) const {
    return *FindOrThrow(masterDropItemLotteryDictionary, id, "drop lottery row");
}

const MasterMapLight& MapManager::GetMapLight(int lightId) const {
    return *FindOrThrow(masterMapLightDictionary, lightId, "map light");
}

// An unknown quest gives an empty name. The static empty list stands in for a missing difficulty
// table, so the extension always gets a valid reference.
std::string MapManager::GetQuestName(int questId) const {
    const auto* quest = Find(masterQuestList, questId);
    if (!quest) return {};
    static const MasterList<MasterDifficultyLevel> none;
    return MasterQuestExtensions::GetQuestNameWithDifficulty(
        **quest, masterDifficultyLevels ? *masterDifficultyLevels : none);
}

// Both lists are filled in parallel, so names[i] belongs to ids[i]. An entry reads "12:" followed
// by the name, and a quest without a row shows the number and colon alone.
void MapManager::QuestNameListForDebugSelector(std::vector<std::string>& names, std::vector<int>& ids) const {
    names.clear();
    ids.clear();
    std::vector<const MasterQuest*> quests;
    const MasterDataListLookups* lists = MasterData();
    // The table is read directly because the index is ordered by id. The stable sort needs the
    // table order to settle quests with equal order_no.
    if (const auto* rows = lists ? lists->GetQuestList() : nullptr)
        for (const MasterQuest& quest : *rows)
            quests.push_back(&quest);
    std::stable_sort(quests.begin(), quests.end(),
                     [](const MasterQuest* a, const MasterQuest* b) { return a->order_no < b->order_no; });
    const auto add = [&](int questId) {
        names.push_back(std::to_string(questId) + ":" + GetQuestName(questId));
        ids.push_back(questId);
    };
    for (const MasterQuest* quest : quests)
        add(quest->id);
    // Quests that have areas but no quest row (developer quests of the area table alone).
    for (const auto& [questId, areas] : masterQuestAreaResourceDictionary)
        if (std::find(ids.begin(), ids.end(), questId) == ids.end()) add(questId);
}

// Finds the highest HP of a single enemy in the area, not the sum over its enemies. The result is
// 0 when the quest has no matching area or no spawner passes the filters.
std::int64_t MapManager::CalcMaxHPInArea(int questId, const MapObject& mapObject,
                                         float playerCountHpAdjustRate, bool requireMapBossOnly) const {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (!enemies) throw InvalidOperationException("MapManager: CalcMaxHPInArea needs the enemy manager");
    const Rows<MasterQuestAreaResource>& areas = GetQuestAreaList(questId);
    const auto row = std::find_if(areas.begin(), areas.end(), [&](const MasterQuestAreaResource* area) {
        return area->area == mapObject.GetMapId();
    });
    if (row == areas.end()) return 0;
    std::int64_t maxHp = 0;
    for (const MasterEnemySpawner* spawner : GetQuestAreaEnemySpawnList((*row)->quest_id, (*row)->area)) {
        if (spawner->enable != 1 || spawner->quest_id != questId) continue;
        const MasterEnemy* enemy = enemies->FindEnemyData(spawner->enemy_id);
        if (!enemy) continue;
        const auto category = static_cast<EnemyDefs::Category>(enemy->category);
        // With requireMapBossOnly, both MapBoss and SlaveBoss count. Without it everything except
        // MapBoss counts, so a SlaveBoss is included in either mode.
        const bool boss =
            category == EnemyDefs::Category::MapBoss || category == EnemyDefs::Category::SlaveBoss;
        if (requireMapBossOnly ? !boss : category == EnemyDefs::Category::MapBoss) continue;
        // The enemy's base HP with the gauge's own grouping of the map and player rates.
        const float hp = mapObject.GetMapHpAddjustRate(spawner->wave) *
                         static_cast<float>(EnemyObject::CalcBaseHp(*enemy, spawner->enemy_level)) *
                         playerCountHpAdjustRate;
        // The fraction is cut off before comparing, so 1800.9 counts as 1800. A base HP of 1000
        // with a map rate of 1.5 and a player rate of 1.2 gives about 1800.
        maxHp = std::max(maxHp, static_cast<std::int64_t>(hp));
    }
    return maxHp;
}
