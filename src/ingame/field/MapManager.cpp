/*
 * Steps the maps of a quest through a state machine, at most one phase change per Update: wait for
 * master data, idle until a set-up is requested, load templates, instantiate them, then switch
 * between them. Switching goes through mapProgressInfo: the host writes and publishes it, other
 * devices copy it from the room property, and Update starts a change when its map id differs from
 * currentMapId. Map objects, lights and fog are held as references and tested before most uses.
 * The map infos must be in place before SetMapObjectByQuestId starts the load, because loading and
 * instantiation walk them.
 */
#include "ingame/field/MapManager.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/EffectPoisonFog.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RPCRecords.h"

namespace {

using RoomKey = KorvoPhotonCustomProperty::Room::Key;
using PlayerKey = KorvoPhotonCustomProperty::Player::Key;

// Decorations with a fixed order in their layer: five groups, the order of a name its place in
// the group from 1.
const std::array<std::vector<std::string_view>, 5> kSortingGroups = {{
    {"MAP-006_tree1", "MAP-006_tree2", "MAP-006_smoleTree", "MAP_006_flag2_red", "MAP_006_flag2_purple",
     "MAP_006_light", "MAP_006_box1", "MAP_006_box2", "MAP_006_barrel1", "MAP_006_barrel2", "MAP-006_market",
     "MAP-006_market_purple", "MAP_006_bench"},
    {"MAP-025_tree1", "MAP-025_tree2", "MAP-025_smoleTree", "MAP_025_flag2_red", "MAP_025_flag2_purple",
     "MAP_025_light", "MAP_025_box1", "MAP_025_box2", "MAP_025_barrel1", "MAP_025_barrel2", "MAP-025_market",
     "MAP-025_market_purple", "MAP_025_bench"},
    {"MAP_003_volcano2 1", "MAP_003_volcano3", "MAP_003_born 1", "MAP_003_born2 1", "MAP_007_land1",
     "MAP_003_stone", "MAP_003_stone2", "MAP_003_rock", "MAP_003_lavastone"},
    {"MAP_002_cactus3", "MAP_002_cactus4", "MAP_002_grass1", "MAP_002_crock2", "MAP_002_barrel2",
     "MAP_002_box"},
    {"MAP_028_sand_1",  "MAP_028_sand_2",    "MAP_028_bench_1",  "MAP_028_bench_2",  "MAP_028_bench_3",
     "MAP_028_dolphin", "MAP_028_fence",     "MAP_028_flower_1", "MAP_028_flower_2", "MAP_028_harp",
     "MAP_028_harp_2",  "MAP_028_house_1",   "MAP_028_house_2",  "MAP_028_house_3",  "MAP_028_light_1",
     "MAP_028_light_2", "MAP_028_plants_1",  "MAP_028_plants_2", "MAP_028_plants_3", "MAP_028_rock_1",
     "MAP_028_rock_2",  "MAP_028_rock_3",    "MAP_028_rock_4",   "MAP_028_sand_3",   "MAP_028_seahorse",
     "MAP_028_terrace", "MAP_028_terrace_2", "MAP_028_tree_1",   "MAP_028_tree_2",   "MAP_028_tree_3",
     "MAP_028_tree_4"},
}};

// Shared by the load request and the error texts, so that an error names the address really asked
// for.
constexpr const char* kMapAddressPrefix = "InGameMap/";

}  // namespace

// The element order is the network format that Deserialize and FromProperty read by index; a
// change here must be made in all three.
std::vector<std::int32_t> MapManager::MapProgressInfo::Serialize() const {
    return {CurrentMapId, StartTimeStamp, AdditionalSecond, static_cast<std::int32_t>(Phase)};
}

// Elements past the fourth are ignored here. The phase number is cast as it stands, so a received
// value goes through FromProperty, which checks the length and the phase range first.
void MapManager::MapProgressInfo::Deserialize(const std::vector<std::int32_t>& array) {
    if (array.size() < 4)
        throw std::invalid_argument("MapProgressInfo: " + std::to_string(array.size()) + " values for 4");
    CurrentMapId = array[0];
    StartTimeStamp = array[1];
    AdditionalSecond = array[2];
    Phase = static_cast<MapSyncPhase>(array[3]);
}

std::string MapManager::MapProgressInfo::DebugInfoString() const {
    const char* phaseName = Phase == MapSyncPhase::ChangeMap  ? "ChangeMap"
                            : Phase == MapSyncPhase::StartMap ? "StartMap"
                                                              : "None";
    return "CurrentMapId = " + std::to_string(CurrentMapId) +
           " StartTimeStamp = " + std::to_string(StartTimeStamp) + " AdditionalSecond " +
           std::to_string(AdditionalSecond) + " Phase = " + phaseName;
}

std::optional<MapManager::MapProgressInfo> MapManager::MapProgressInfo::FromProperty(
    const PropertyValue& value) {
    // A property of another type gives a null pointer here, so a wrong value from a peer ends as
    // "no record" and not as an exception.
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    if (!array || array->size() != 4) return std::nullopt;
    // The range is tested on the raw int before it is cast to the enum: {3, 1000, 0, 2} becomes a
    // StartMap record of map 3, while a last element of 3 or -1 is refused.
    if ((*array)[3] < 0 || (*array)[3] > static_cast<std::int32_t>(MapSyncPhase::StartMap))
        return std::nullopt;
    MapProgressInfo info;
    info.Deserialize(*array);
    return info;
}

MapManager::MapManager() = default;
MapManager::~MapManager() = default;

void MapManager::Awake() {
    SingletonScenode<MapManager>::Awake();
    // A second manager in the scene stops here, so it neither replaces the registered one in the
    // holder nor installs itself as the source of start positions and map views.
    if (Instance() != this) return;
    ManagerHolder::Fill(this);
    startPositionsInstallation_.Install(*this);
    mapViewInstallation_.Install(*this);
}

void MapManager::OnDestroy() {
    // The loader is made in the Setup phase, so a manager destroyed before that has none to
    // dispose.
    if (mapResourceLoader) mapResourceLoader->Dispose();
}

void MapManager::Start() {
    phase = Phase::WaitMasterDataManager;
    mapProgressInfo.Initialize();
    // Engaging the optional is what opens the queue: RegisterDropSkillPointEffectInfo drops what
    // it is given while there is no pool.
    dropSkillPointEffectInfoPool.emplace().reserve(DropSkillPointEffectInfo::ArraySize);
}

void MapManager::RegisterDropSkillPointEffectInfo(int mapId, int wave, engine::Vector3 position) {
    if (dropSkillPointEffectInfoPool) dropSkillPointEffectInfoPool->push_back({mapId, wave, position});
}

std::optional<std::vector<std::int32_t>> MapManager::PullOutDropSkillPointEffectInfo() {
    if (!dropSkillPointEffectInfoPool || dropSkillPointEffectInfoPool->empty()) return std::nullopt;
    std::vector<std::int32_t> array;
    array.reserve(dropSkillPointEffectInfoPool->size() * DropSkillPointEffectInfo::ArraySize);
    for (const DropSkillPointEffectInfo& info : *dropSkillPointEffectInfoPool)
        info.AppendTo(array);
    // Clearing empties the vector but leaves the optional engaged, so each effect is handed out
    // once and later ones can still be queued.
    dropSkillPointEffectInfoPool->clear();
    return array;
}

void MapManager::ReflectDropSkillPointEffectInfo(const std::vector<std::int32_t>& array) {
    // Effects that arrive while no map is current are dropped, not kept for later.
    MapObject* map = GetCurrentMapObject();
    if (!map) return;
    for (const DropSkillPointEffectInfo& info : DropSkillPointEffectInfo::ReadAll(array))
        map->StartDropSkillPointEffect(info.mapId, info.wave, info.position);
}

std::vector<RPCBossEnemyStateNetworkObject> MapManager::GetRPCBossEnemyStates() const {
    std::vector<RPCBossEnemyStateNetworkObject> states;
    // The dictionary is ordered by key, which gives the ascending map id order of the result; a
    // reference without an object adds nothing.
    for (const auto& [mapId, ref] : mapObjectDictionary)
        if (const MapObject* map = ref.Get()) {
            std::vector<RPCBossEnemyStateNetworkObject> own = map->GetRPCBossEnemyStateList();
            states.insert(states.end(), own.begin(), own.end());
        }
    return states;
}

void MapManager::ReflectRPCBossEnemyStateList(const std::vector<RPCBossEnemyStateNetworkObject>& states,
                                              int senderActorId) {
    const auto refuse = [this, senderActorId](const char* kind, const RPCBossEnemyStateNetworkObject& state) {
        // The insert fails when this sender and kind are already in the set, so a peer that
        // repeats a bad record cannot flood the log.
        if (!refusedBossRecords.emplace(senderActorId, kind).second) return;
        engine::Debug::LogWarning(
            "[MapManager] A boss-state record of actor " + std::to_string(senderActorId) + " names " + kind +
            " (map " + std::to_string(state.MapId) + ", spawner " + std::to_string(state.SpawnerId) +
            ", enemy " + std::to_string(state.EnemyId) + ", event " + std::to_string(state.StateEventId) +
            "); skipped, and this sender's next ones of the kind without a warning");
    };
    for (const RPCBossEnemyStateNetworkObject& state : states) {
        const auto map = mapObjectDictionary.find(state.MapId);
        // The dictionary is searched directly because GetMapObject throws for an unknown id and
        // returns null while no map is current; here an unknown map has to count as "no boss", and
        // the remaining records must still be handled.
        EnemyObject* enemy = map == mapObjectDictionary.end() || !map->second.Get()
                                 ? nullptr
                                 : map->second->GetEnemyObjectById(state.SpawnerId, state.EnemyId);
        // Only an enemy whose type is BossState is offered the record; its own answer then tells
        // whether it knows the event.
        if (!enemy || enemy->GetRPCType() != EnemyObject::RPCType::BossState) {
            refuse("no boss", state);
        } else if (!enemy->ReflectRPCBossState(state)) {
            refuse("an event its boss does not know", state);
        }
    }
}

const KorvoMasterData::MasterDataListLookups* MapManager::MasterData() const {
    // An override is used at once, without a stability test; the downloaded data counts only when
    // its manager is stable, so null means "not yet" and Update asks again.
    if (masterDataOverride) return masterDataOverride;
    const MasterDataManager* manager = MasterDataManager::Instance();
    return manager && manager->IsStable() ? manager : nullptr;
}

// Only requests the work, which starts at the next Update. Call it after IsStable() turns true:
// overwriting WaitMasterDataManager with Setup would skip SetupMasterDatas, and the indexes would
// stay empty.
void MapManager::SetMapObjectByQuestId(bool enemies) {
    enableEnemy = enemies;
    phase = Phase::Setup;
}

void MapManager::Update() {
    switch (phase) {
        case Phase::WaitMasterDataManager:
            if (const KorvoMasterData::MasterDataListLookups* lists = MasterData()) {
                SetupMasterDatas(*lists);
                phase = Phase::Empty;
            }
            break;
        case Phase::Setup:
            LoadMapObjectResources();
            phase = Phase::WaitLoadMapObjects;
            break;
        case Phase::WaitLoadMapObjects:
            // The phase does not change on a failure, so this branch is reached again on later
            // Updates; the loadError test makes the failure be recorded and logged once.
            if (mapResourceLoad && mapResourceLoad->IsFaulted() && !loadError) {
                try {
                    mapResourceLoad->GetResult();
                } catch (const std::exception& error) {
                    std::string addresses;
                    for (const auto& [mapId, name] : mapAddresses)
                        addresses += (addresses.empty() ? "" : ", ") + std::string(kMapAddressPrefix) + name;
                    loadError = "The map templates (" + addresses + ") did not load: " + error.what();
                    engine::Debug::LogError("[MapManager] " + *loadError);
                }
            }
            if (mapResourceLoader && !mapResourceLoader->IsLoading()) {
                InstanceMapObjects();
                phase = Phase::WaitInstantiateMapObjects;
            }
            break;
        case Phase::WaitInstantiateMapObjects:
            if (CheckMapObjectDictionary()) phase = Phase::Stable;
            break;
        case Phase::Stable: {
            const PlayerManager* players = PlayerManager::Instance();
            // The host does not read the property back, since its own record is the source.
            // Elsewhere the copy is made before the comparison below, so a new map id takes effect
            // in the same Update.
            if (players && !players->IsHost()) ReflectMapProgressInfo();
            // With currentMapId 1 and a record naming map 2, this deactivates map 1, activates map
            // 2 and moves on to Loding.
            if (currentMapId != mapProgressInfo.CurrentMapId) ChangeCurrentMap();
            break;
        }
        case Phase::Loding:
            // While the new map is settling, Update does not read the room property, so a further
            // change waits until the phase is Stable again.
            if (MapObject* map = GetCurrentMapObject(); map && map->IsStable()) {
                SyncStableMapId();
                phase = Phase::Stable;
                engine::Debug::Log("[MapManager] Map " + std::to_string(currentMapId) + " stable");
            }
            break;
        // None, Empty and Clearing have no step of their own; Empty is left through
        // SetMapObjectByQuestId.
        default:
            break;
    }
}

void MapManager::ChangeCurrentMap() {
    // An id of 0 means that no map has been current yet, so there is nothing to deactivate.
    if (currentMapId >= 1)
        if (MapObject* previous = GetMapObject(currentMapId)) previous->Deactivate();
    // Must come before the lookup: GetMapObject returns null while currentMapId is 0, so on the
    // first change the calls below would go through a null pointer. The record's id is not 0 here,
    // because both the host's setter and the received-value check refuse a change to 0.
    currentMapId = mapProgressInfo.CurrentMapId;
    MapObject* map = GetMapObject(currentMapId);
    map->Activate();
    SetMapLights(map->GetQuestAreaMapInfo().questAreaResource->map_light_id, map->GetPosition());
    phase = Phase::Loding;
}

void MapManager::LoadMapObjectResources() {
    std::unordered_map<int, std::string> paths;
    std::vector<int> requests;
    // Forgets the names and the error of an earlier set-up, so that a new failure is reported, and
    // with its own addresses only.
    mapAddresses.clear();
    loadError.reset();
    for (const auto& [mapId, info] : mapInfoDictionary) {
        requests.push_back(mapId);
        // The number is padded to five digits: a row with map 12 gives "Map00012". It comes from
        // the area row, while the key stays the map id, so two map ids may use the same template.
        const std::string name = fmt::format("Map{:05}", info.questAreaResource->map);
        paths.emplace(mapId, name);
        mapAddresses.emplace(mapId, name);
    }
    if (mapResourceLoader) mapResourceLoader->Dispose();
    mapResourceLoader = std::make_unique<IndividualPathResourcesLoader<>>();
    // The token ties the load to this object's lifetime: destroying the manager cancels it.
    mapResourceLoad.emplace(mapResourceLoader->LoadResourcesAsync(paths, requests, kMapAddressPrefix, "",
                                                                  GetCancellationTokenOnDestroy()));
}

void MapManager::InstanceMapObjects() {
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw InvalidOperationException("MapManager: no component registry is installed");
    // The maps are the background: everything else of the battle draws over them.
    engine::SortingLayer::AddBelow("InGameBG", engine::SortingLayer::kDefault);
    mapObjectDictionary.clear();
    for (const auto& [mapId, info] : mapInfoDictionary) {
        if (mapId == 0) continue;
        engine::GameObject* made = mapResourceLoader->GetGameObject(mapId)->Instantiate(*registry);
        made->transform()->SetPosition(MapBaseOffsetByMapId(mapId));
        MapObject* map = made->GetComponent<MapObject>();
        if (!map)
            throw InvalidOperationException("MapManager: the template " + std::string(kMapAddressPrefix) +
                                            mapAddresses.at(mapId) + " has no MapObject");
        // One random number is drawn per map, in ascending map id order. With the same seed and
        // the same maps each map gets the same number, so an extra draw or another order would
        // change what the maps receive.
        map->Setup(info, myRandom.GetNext(), enableEnemy);
        mapObjectDictionary.emplace(mapId, map);
        // Each map is set up first and then switched off; ChangeCurrentMap later activates the one
        // that the record names.
        map->Deactivate();
        SetSortingLayerForChilren(made->transform(), "InGameBG");
    }
    InstancePoisonFog();
}

void MapManager::InstancePoisonFog() {
    auto* ingame = engine::FindFirstObjectByType<IngameManagerBase>();
    CameraAfterUpdateManager* afterCamera = CameraAfterUpdateManager::Instance();
    // The fog is optional: without these two objects none is made, and the fog setters then have
    // no effect on screen.
    if (!ingame || !afterCamera) return;
    EffectPoisonFog* fog = ingame->InstantiateLoadedObject<EffectPoisonFog>(
        IngameManagerDefs::LoadedObjects::EffectPoisonFog, engine::Vector3::zero,
        engine::Quaternion::identity, afterCamera->transform());
    effectPoisonFog = fog;
    // Works through effectPoisonFog, so it has to follow the assignment above.
    SetPoisonFogEnabled(false);
}

// Tests that each map info has an object under its id. A quest without map infos passes at once.
bool MapManager::CheckMapObjectDictionary() const {
    for (const auto& [mapId, info] : mapInfoDictionary)
        if (!mapObjectDictionary.contains(mapId)) return false;
    return true;
}

MapObject* MapManager::GetMapObject(int mapId) const {
    // Null is returned for any id until a map is current, even when its object already exists;
    // code that runs earlier has to use mapObjectDictionary itself.
    if (currentMapId == 0 || mapObjectDictionary.empty()) return nullptr;
    const auto found = mapObjectDictionary.find(mapId);
    if (found == mapObjectDictionary.end())
        throw KeyNotFoundException("MapManager: no map object of map " + std::to_string(mapId));
    return found->second.Get();
}

MapObject* MapManager::GetCurrentMapObject() const {
    return currentMapId == 0 ? nullptr : GetMapObject(currentMapId);
}

IEnemyMapHost* MapManager::GetCurrentEnemyMapHost() const {
    return GetCurrentMapObject();
}

void MapManager::SetMapProgressInfoByHost(int mapId, std::int32_t startTimeStamp, int additionalSecond,
                                          MapSyncPhase syncPhase) {
    const PlayerManager* players = PlayerManager::Instance();
    // Without a PlayerManager the device counts as its own host and may set the record. Map id 0
    // is refused because it stands for "no map".
    if (mapId == 0 || (players && !players->IsHost())) return;
    // The local record is set whether or not there is a network manager, so the map change also
    // works offline.
    mapProgressInfo = {mapId, startTimeStamp, additionalSecond, syncPhase};
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetRoomCustomProperties(
            {{RoomKey::GetKey(RoomKey::Kind::MapProgressInfo), mapProgressInfo.Serialize()}});
}

void MapManager::ReflectMapProgressInfo() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return;
    const auto found = room->find(RoomKey::GetKey(RoomKey::Kind::MapProgressInfo));
    if (found == room->end()) return;
    const std::optional<MapProgressInfo> info = MapProgressInfo::FromProperty(found->second);
    // Takes only a map that is already current or has an object, which keeps the lookup in
    // ChangeCurrentMap from throwing on a peer's value.
    const bool known =
        info && (info->CurrentMapId == currentMapId || mapObjectDictionary.contains(info->CurrentMapId));
    if (known) {
        mapProgressInfo = *info;
        // A good value ends the silence, so the same bad value is warned about again if it returns
        // later.
        refusedProgressValue.reset();
        return;
    }
    const auto* array = std::get_if<std::vector<std::int32_t>>(&found->second);
    // A value that is not an int array is remembered as an empty list, so all such values share
    // one warning.
    const std::vector<std::int32_t> value = array ? *array : std::vector<std::int32_t>{};
    // Update calls this repeatedly on devices that are not the host, hence the memory of the last
    // refused value. An unset optional differs from an empty list, so the first value of a wrong
    // type still gets its warning.
    if (refusedProgressValue == value) return;
    refusedProgressValue = value;
    engine::Debug::LogWarning(
        info ? "[MapManager] \"mpi\" names map " + std::to_string(info->CurrentMapId) +
                   ", which has no map object; ignored"
             : std::string("[MapManager] \"mpi\" is not four ints of a map progress record; ignored"));
}

// The answering half of the handshake: the host's CheckOtherMapStableByHost compares this player
// property with its own current map id.
void MapManager::SyncStableMapId() {
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetPlayerCustomProperties({{PlayerKey::GetKey(PlayerKey::Kind::StableMapId), currentMapId}});
}

bool MapManager::CheckOtherMapStableByHost() const {
    // The host's own map has to be finished before the others are asked.
    if (currentMapId == 0 || phase != Phase::Stable) return false;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return true;
    const std::string key = PlayerKey::GetKey(PlayerKey::Kind::StableMapId);
    for (const PropertyTable* table : photon->GetOtherPlayerCustomProperties()) {
        if (!table) continue;
        const auto found = table->find(key);
        // A player who has published no map id does not hold the host back; a different id or a
        // value of another type does. With map 2 current, players at 2 and "no value" give true,
        // players at 2 and 1 give false.
        if (found == table->end()) continue;
        const auto* mapId = std::get_if<std::int32_t>(&found->second);
        if (!mapId || *mapId != currentMapId) return false;
    }
    return true;
}

void MapManager::SetWaveDropSkillPointCount(int mapId, int wave, int count) {
    const PlayerManager* players = PlayerManager::Instance();
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Outside network play nothing is written, so the count exists only as a room property.
    if (!players || !players->IsNetworkPlay() || !photon) return;
    photon->SetRoomCustomProperties(
        {{KorvoPhotonCustomProperty::Room::GetMapWaveDropSkillPointKey(mapId, wave), count}});
}

int MapManager::GetWaveDropSkillPointCountByCustomProperty(int mapId, int wave) const {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return 0;
    const auto found = room->find(KorvoPhotonCustomProperty::Room::GetMapWaveDropSkillPointKey(mapId, wave));
    if (found == room->end()) return 0;
    const auto* count = std::get_if<std::int32_t>(&found->second);
    // A missing room, a missing property and a value of another type all read as 0, which callers
    // cannot tell from a stored count of 0.
    return count ? *count : 0;
}

void MapManager::SetPoisonFogEnabled(bool flag) {
    // Kept even when there is no fog object, so IsPoisonFogEnabled reports the wanted state and
    // not what is on screen.
    enablePoisonFog = flag;
    if (EffectPoisonFog* fog = effectPoisonFog.Get()) {
        fog->gameObject()->SetActive(flag);
        fog->SetFogEnabled(flag);
    }
}

void MapManager::SetPoisonFogAlpha(float alpha) {
    // Unlike the enabled flag, the alpha is not stored here, nor is the offset below: a call made
    // before the fog object exists is lost.
    if (EffectPoisonFog* fog = effectPoisonFog.Get()) fog->SetAlpha(alpha);
}

void MapManager::SetPoisonYOffset(float y) {
    if (EffectPoisonFog* fog = effectPoisonFog.Get()) fog->SetPoisonYOffset(y);
}

EffectPoisonFog* MapManager::GetEffectPoisonFog() const {
    return effectPoisonFog.Get();
}
engine::Light2D* MapManager::MapGlobalLight() const {
    return mapGlobalLight.Get();
}
engine::Light2D* MapManager::MapSpotLight() const {
    return mapSpotLight.Get();
}

// Only stores the references; colours and positions change at the next SetMapLights, which runs on
// each map change.
void MapManager::SetLights(engine::Light2D* global, engine::Light2D* spot) {
    mapGlobalLight = global;
    mapSpotLight = spot;
}

void MapManager::SetMapLights(int lightId, engine::Vector3 mapPosition) {
    const KorvoMasterData::MasterMapLight& row = GetMapLight(lightId);
    // The table holds ten-thousandths as ints: 5000 becomes 0.5, and an angle of 450000 becomes
    // 45.
    const auto rate = [](int value) { return static_cast<float>(value) / 10000.0f; };
    if (engine::Light2D* global = mapGlobalLight.Get())
        global->color =
            engine::Color(rate(row.global_light_r), rate(row.global_light_g), rate(row.global_light_b), 1.0f);
    engine::Light2D* spot = mapSpotLight.Get();
    if (!spot) return;
    // A map without a spot light switches the object off and leaves its old values in place; the
    // next map that enables it overwrites them all below.
    if (row.enable_spot_light == 0) {
        spot->gameObject()->SetActive(false);
        return;
    }
    spot->gameObject()->SetActive(true);
    spot->color = engine::Color(rate(row.spot_light_r), rate(row.spot_light_g), rate(row.spot_light_b), 1.0f);
    spot->intensity = rate(row.spot_light_intensity);
    spot->pointLightInnerAngle = rate(row.spot_light_inner_angle);
    spot->pointLightOuterAngle = rate(row.spot_light_outer_angle);
    spot->pointLightInnerRadius = rate(row.spot_light_radius_inner);
    spot->pointLightOuterRadius = rate(row.spot_light_radius_outer);
    spot->falloffIntensity = rate(row.spot_light_fallout);
    // The row's offset is relative to the map, because each map lies at its own height: for a map
    // at (0, 200), offsets of 15000 and -20000 put the light at (1.5, 198).
    spot->transform()->SetPosition(
        {mapPosition.x + rate(row.spot_light_x), mapPosition.y + rate(row.spot_light_y), mapPosition.z});
}

int MapManager::GetMapObjSortingOrder(std::string_view name) {
    // A copy named "<name> (n)" takes the order of <name>: the text is cut before the blank in
    // front of the "(".
    const std::size_t open = name.find('(');
    // For "MAP_006_box1 (2)" the "(" is at index 13, so the first 12 characters remain,
    // "MAP_006_box1", seventh in its group: order 7. Names with a blank but no "(", such as
    // "MAP_003_stone 1", are not cut. The test for open > 0 keeps the subtraction from wrapping
    // around.
    if (open != std::string_view::npos && open > 0) name = name.substr(0, open - 1);
    for (const auto& group : kSortingGroups)
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i] == name) return static_cast<int>(i) + 1;
    // Listed names start at 1, so 0 can only mean "not listed", and the caller then leaves the
    // order alone.
    return 0;
}

// Walks the whole tree below the parent, depth first; a renderer on the parent itself is not
// touched.
void MapManager::SetSortingLayerForChilren(engine::Transform* parent, const std::string& layer) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSortingLayerName(layer);
            // A renderer whose name is not listed keeps the order its template gave it and changes
            // only its layer.
            if (const int order = GetMapObjSortingOrder(child->gameObject()->name()); order > 0)
                renderer->SetSortingOrder(order);
        }
        // Outside the renderer test, so that sprites below a plain grouping object are reached
        // too.
        SetSortingLayerForChilren(child, layer);
    }
}
