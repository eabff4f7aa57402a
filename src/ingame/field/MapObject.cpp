/*
 * Runs one map of a quest from its activation through its waves to the end. Setup resets the state
 * of a run, the first Activate builds the spawners and wave data, and Startup then aligns fog,
 * players and camera; from there FixedUpdate drives everything. The host decides wave starts, wave
 * ends, skill-point drops and item owners and publishes them as room properties, which guests read
 * back in their own steps. Most wave logic meets in currentWave and enemySpawnerDictionary, so a
 * change to either affects spawning, clearing and drops alike.
 */
#include "ingame/field/MapObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "ingame/core/ISkillPointFlights.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/QuestTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using RoomMapKey = KorvoPhotonCustomProperty::Room::MapKey;
constexpr int kMapBossCategory = 3;  // Enemy.Category MapBoss
// The target frame rate that turns a start offset in seconds into frames.
constexpr float kTargetFrameRate = 60.0f;

}  // namespace

// The analyzer is created here because Startup reads its walkable bounds.
void MapObject::Awake() {
    ActionObject::Awake();
    mapTileInfo = std::make_unique<MapAnalyzer>();
    mapTileInfo->Setup(*gameObject());
}

// Must run before the first Activate, which reads the map info and the enemy flag stored here. The
// id counters restart at 1 and the random generator is rebuilt from the seed.
void MapObject::Setup(const MapManager::QuestAreaMapInfo& info, std::uint32_t seed, bool enableEnemy) {
    questAreaMapInfo = info;
    distributeEnemySpawnerId = 1;
    distributeBreakableObjectSpawnerId = 1;
    distributeDropItemId = 1;
    breakableObjectStatusArray.clear();
    breakableObjectStatusIndex.clear();
    dropItemPickupRequestList.clear();
    dropItemOwnerList.clear();
    dropItemOwnerDictionary.clear();
    maxLichSpawnerId = 1;
    enemySpawnerDictionary.clear();
    enemyEnableFlag = enableEnemy;
    randomSeed = seed;
    myRandom = MyRandom(seed);
}

// isStable is set during the first activation, so a map that is switched off and on again keeps
// its spawners, waves and counters.
void MapObject::Activate() {
    gameObject()->SetActive(true);
    if (!isStable) FirstActivation();
}

void MapObject::Deactivate() {
    gameObject()->SetActive(false);
}

engine::Vector3 MapObject::GetPosition() const {
    return transform()->position();
}

namespace {

// Waves count from 1 while the list counts from 0. With rates 1.0 and 1.5, wave 2 gives 1.5; wave
// 0 or wave 3 lies outside and gives the neutral 1.0.
float WaveRate(const std::vector<float>& rates, int wave) {
    return wave >= 1 && wave <= static_cast<int>(rates.size()) ? rates[static_cast<std::size_t>(wave - 1)]
                                                               : 1.0f;
}

}  // namespace

// The area rate and the wave rate multiply: 1.2 for the area and 1.5 for the wave give 1.8.
// CalcMaxHPInArea relies on the same value.
float MapObject::GetMapHpAddjustRate(int wave) const {
    return AreaRow().AreaHpAdjusterRate * WaveRate(AreaRow().WaveHpAdjusterRateList(), wave);
}

float MapObject::GetMapAttackAddjustRate(int wave) const {
    return AreaRow().AreaAttackAdjusterRate * WaveRate(AreaRow().WaveAttackAdjusterRateList(), wave);
}

engine::Vector3 MapObject::GetEnemyMapStartPosition() const {
    const MapManager* manager = MapManager::Instance();
    return manager ? manager->GetMapStartPosition(GetMapId()) : GetPosition();
}

std::string MapObject::Tag() const {
    return "[MapObject] Map " + std::to_string(GetMapId());
}

// The order matters: the spawners come first because maxWave is read from them, and maxWave then
// sizes the wave timings and the kill counters.
void MapObject::FirstActivation() {
    const KorvoMasterData::MasterQuestAreaResource& row = AreaRow();
    if (enemyEnableFlag) {
        InstanceEnemySpawers(row.quest_id, row.area);
        InstanceBreakableObjectSpawners(row.quest_id, row.area);
    }
    currentWave = 1;
    startWaveId = 1;
    // The last wave is the highest wave of a spawner, so spawners in waves 1, 1 and 3 give 3. With
    // enemies switched off no spawners are made here to raise it.
    maxWave = 0;
    for (const auto& [id, spawner] : enemySpawnerDictionary) {
        maxWave = std::max(maxWave, spawner->wave);
        if (const int uid = spawner->spawnerProcesser->GetQuestAreaUID(); uid != 0)
            spawnerQuestAreaUIDDictionary[uid] = id;
    }
    FindBossSpawnerWaves();
    // The property key is built once, since ReflectWaveTimings looks it up every fixed step on a
    // guest.
    waveTimingCustomPropertyKey = RoomMapKey::GetKey(GetMapId(), RoomMapKey::Kind::WaveTimings);
    waveTimings = std::make_unique<WaveTimings>(maxWave);
    status = Status::None;
    isWipedOut = false;
    waveStartElapsedTimeDictionary.clear();
    mapItemOwners = MapItemOwners();
    waveKillEnemyCountDictionary.clear();
    // The bare index expression creates an empty kill table for each wave, so every wave has an
    // entry even before its first kill.
    for (int wave = 1; wave <= maxWave; ++wave)
        waveKillEnemyCountDictionary[wave];
    healPostionCount = 0;
    tapItemDropCount = 0;
    maxHealPosionCount = row.recovery_item_limit_num;
    maxTapItemDropCount = row.tap_item_limit_num;
    // The fog is set up with the values held so far; Startup repeats this once the real start time
    // is known.
    poisonFogProcesser.Setup(this, row, poisonFogAdditionalSecond, startupAdjustTimer);
    GateOpenConditionProcesser* processer = gameObject()->AddComponent<GateOpenConditionProcesser>();
    processer->Setup(row.num_wave, row.wave_clear_condition, this, 60.0f);
    processer->InitConditionListDictionary();
    waveClearProcesser = processer;
    const MasterDataParamReaders::ColonParamsParser drops(row.max_drop_skill_point);
    for (int wave = 1; wave <= row.num_wave; ++wave) {
        // The limits are listed wave by wave. The text "3:5" with three waves gives 3, 5 and 0, so
        // a wave beyond the list drops no skill points.
        waveMaxDropSkillPoint[wave] = wave - 1 < drops.Count ? drops.GetInt(wave - 1) : 0;
        waveCurrentDropSkillPoint[wave] = 0;
    }
    progressTime = 0.0f;
    // From here on FixedUpdate does its work and Activate no longer repeats this set-up.
    isStable = true;
    mapProgressPhase = Phase::Opening;
    // camera_size is in ten-thousandths, so 50000 gives a size of 5.0. Size and target start
    // equal, which keeps the zoom at rest until the target changes.
    mapCameraSize = mapCameraZoomTargetSize = static_cast<float>(row.camera_size) / 10000.0f;
    bossDeadInfo = std::make_unique<BossDeadInfo>();
    // The preload refused a malformed text.
    defeatRateInfoDictionary.clear();
    if (!row.skill_select_condtion.empty())
        for (const auto& [key, value] :
             MasterDataParamReaders::GetPairParamList<int, int>(row.skill_select_condtion))
            defeatRateInfoDictionary.emplace(key, value);
    defeatEnemyCount = 0;
    using MapIdKey = KorvoPhotonCustomProperty::Player::MapIdKey;
    // NumKind is the number of kinds and not a kind itself. The table needs at least that many
    // places, one key for each.
    for (int kind = 0; kind < static_cast<int>(MapIdKey::Kind::NumKind); ++kind)
        mapIdKeyTable[static_cast<std::size_t>(kind)] =
            MapIdKey::GetKey(GetMapId(), static_cast<MapIdKey::Kind>(kind));
}

// Call this after the first activation: the camera size is set there. The time difference is
// stored before the fog is set up again, because the fog takes it as an argument.
void MapObject::Startup(std::int32_t startTimeStamp, int additionalSecond) {
    poisonFogAdditionalSecond = additionalSecond;
    startupAdjustTimer = MathMisc::CalcDiffTimeStamp(ServerTimeStamp(), startTimeStamp);
    // The fog starts from the recorded values, so every device's fog agrees with the host's.
    poisonFogProcesser.Setup(this, AreaRow(), poisonFogAdditionalSecond, startupAdjustTimer);
    if (DropItemObjecctManager* drops = DropItemObjecctManager::Instance())
        drops->Initialize(GetPosition(), mapTileInfo->GetPlayerWalkableCellBounds());
    if (BreakableObjectManager* breakables = BreakableObjectManager::Instance())
        breakables->Initialize(GetPosition(), mapTileInfo->GetPlayerWalkableCellBounds());
    // The player list holds handles, and one whose player no longer exists gives null and is
    // passed over.
    if (const PlayerManager* players = PlayerManager::Instance())
        for (const auto& [id, player] : players->Players())
            if (Player* live = player.Get()) live->StartupAtNewMap(GetMapId());
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>()) {
            follower->SetForcusCurrentPlayer();
            follower->ResetCompletion();
            follower->SetMapCameraSize(mapCameraSize);
            follower->ResetMapCameraSize();
        }
}

// Without a player manager this device counts as host, so it runs the wave logic by itself.
// IsNetworkPlay answers false in the same situation, which keeps it from publishing stamps.
bool MapObject::IsHost() const {
    const PlayerManager* players = PlayerManager::Instance();
    return !players || players->IsHost();
}

bool MapObject::IsNetworkPlay() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

// Zero stands for "no server time". SetTimeatampTotWaveBattle refuses to write such a stamp, and
// readers take 0 as not yet stamped.
std::int32_t MapObject::ServerTimeStamp() const {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

// Master data that is absent or not yet stable counts as an ordinary quest, as does a map without
// an area row.
bool MapObject::IsDamageRankingQuest() const {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master && master->IsStable() ? master->GetQuestList() : nullptr;
    if (!quests || !questAreaMapInfo.questAreaResource) return false;
    const KorvoMasterData::MasterQuest* quest =
        KorvoMasterData::MasterQuest::Get(*quests, AreaRow().quest_id);
    return quest && quest->IsDamageRankingQuest();
}

bool MapObject::HasCurrentPlayer() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->CurrentPlayer();
}

void MapObject::SetPoisonFogEnabled(bool flag) {
    if (MapManager* manager = MapManager::Instance()) manager->SetPoisonFogEnabled(flag);
}

void MapObject::SetPoisonFogAlpha(float alpha) {
    if (MapManager* manager = MapManager::Instance()) manager->SetPoisonFogAlpha(alpha);
}

void MapObject::SetPoisonYOffset(float y) {
    if (MapManager* manager = MapManager::Instance()) manager->SetPoisonYOffset(y);
}

// --- Waves.

void MapObject::SetStartWave(int waveId) {
    // The start wave is remembered separately because the start offset applies only while the
    // current wave is still that one.
    currentWave = startWaveId = waveId;
    if (IsHost() && waveTimings) waveTimings->SetStartWave(waveId);
    // A damage ranking quest starts its condition clock here at 0. StartWaveBattle leaves wave 1
    // alone for such quests so that this clock is not restarted.
    if (IsDamageRankingQuest())
        if (GateOpenConditionProcesser* processer = waveClearProcesser.Get()) {
            processer->SetStartWaveTime(0);
            processer->StartConditionCounts(currentWave);
        }
}

void MapObject::SetStartWaveTime(int seconds) {
    // Offsets below one second change nothing, and a damage ranking quest takes no offset at all.
    if (seconds < 1 || IsDamageRankingQuest()) return;
    waveStartTime = seconds;
    // The start wave's spawners catch up: one whose first enemy was due before the offset spawns
    // no more, the others go on as if that many frames of the wave had passed.
    const float frames = static_cast<float>(seconds) * kTargetFrameRate;
    // An offset of 10 seconds is 600 frames. Spawners of later waves are left out, since their
    // waves begin in full afterwards.
    for (const auto& [id, spawner] : enemySpawnerDictionary) {
        if (spawner->wave != startWaveId) continue;
        if (spawner->spawnerProcesser->CheckPastActivateTime(frames))
            spawner->StopSpawn();
        else
            spawner->spawnerProcesser->SetWavePastFrame(frames);
    }
}

void MapObject::StartWaveBattle() {
    mapProgressPhase = Phase::WaveBattle;
    // Only the host stamps the start and sets the elapsed time to 0. A guest gets its elapsed time
    // from the stamp in RecievedTimestampToStartWaveBattle.
    if (IsHost()) {
        SetTimeatampTotWaveBattle(MapManager::WaveTiming::Start);
        waveStartElapsedTimeDictionary[currentWave] = 0.0f;
    }
    GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    if (!(IsDamageRankingQuest() && currentWave == 1) && processer) {
        processer->StartConditionCounts(currentWave);
        // The offset cannot exceed the time limit of the wave: 90 seconds with a limit of 60
        // becomes 60. A later wave, or a start wave without a limit, begins at 0.
        if (currentWave == startWaveId && processer->IsExistTimeLimit(currentWave))
            waveStartTime = std::min(waveStartTime, processer->GetInitialTimeLimitSecond(currentWave));
        else
            waveStartTime = 0;
        processer->SetStartWaveTime(waveStartTime);
    }
    enableSpawnerProcess = true;
    isWipedOut = false;
    engine::Debug::Log(Tag() + " wave " + std::to_string(currentWave) + " started at frame " +
                       std::to_string(engine::Time::frameCount()));
    if (!enemyEnableFlag && processer && processer->IsStable()) {
        // Every group needs kills: without enemies nothing can clear the wave.
        const auto& groups = processer->GetWaveConditions(currentWave).conditionLists;
        // One kill condition is enough to block its group, but a single group without kills could
        // still clear the wave. That is why any_of is nested inside all_of.
        const bool onlyKills = std::all_of(groups.begin(), groups.end(), [](const auto& group) {
            return std::any_of(
                group.begin(), group.end(), [](const GateOpenConditionProcesser::Condition& c) {
                    return c.ConditionKind == GateOpenConditionProcesser::Condition::Kind::KillEnemies;
                });
        });
        if (onlyKills)
            engine::Debug::Log(Tag() + " wave " + std::to_string(currentWave) +
                               " cannot clear with enemies off");
    }
}

// Publishes the whole timing array, not just the changed slot, because guests take over the array
// as one value. Offline play and a refused write publish nothing.
void MapObject::SetTimeatampTotWaveBattle(MapManager::WaveTiming kind) {
    if (!IsNetworkPlay() || !waveTimings) return;
    const std::int32_t now = ServerTimeStamp();
    if (now == 0) return;
    const bool written = kind == MapManager::WaveTiming::Start ? waveTimings->SetStartTime(currentWave, now)
                                                               : waveTimings->SetEndTime(currentWave, now);
    if (!written) return;
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetRoomCustomProperties({{waveTimingCustomPropertyKey, waveTimings->WaveTimingArray()}});
}

// Guest counterpart of SetTimeatampTotWaveBattle. A property that is missing leaves the known
// timings as they are.
void MapObject::ReflectWaveTimings() {
    if (IsHost() || !waveTimings) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return;
    const auto found = room->find(waveTimingCustomPropertyKey);
    if (found == room->end()) return;
    // A value of another type gives null here and is handled below like an array that was refused.
    const auto* array = std::get_if<std::vector<std::int32_t>>(&found->second);
    if (array && waveTimings->ReflectWaveTimingArray(*array)) {
        refusedWaveTimings.reset();
        return;
    }
    const std::vector<std::int32_t> value = array ? *array : std::vector<std::int32_t>{};
    // The refused value is remembered because this runs every fixed step: the same bad value warns
    // once, a different one warns again. A value of the wrong type is remembered as an empty
    // array.
    if (refusedWaveTimings == value) return;
    refusedWaveTimings = value;
    engine::Debug::LogWarning(Tag() + " \"" + waveTimingCustomPropertyKey + "\" is not " +
                              std::to_string(waveTimings->WaveTimingArray().size()) + " ints; ignored");
}

// Returns false until the host's start stamp for the current wave has arrived. On success it also
// records how long the wave has already been running, so the guest does not count from zero.
bool MapObject::RecievedTimestampToStartWaveBattle() {
    const std::optional<std::int32_t> start =
        waveTimings ? waveTimings->GetStartTimeByHostArray(currentWave) : std::nullopt;
    if (!start || *start == 0) return false;
    waveStartElapsedTimeDictionary[currentWave] = MathMisc::CalcDiffTimeStamp(ServerTimeStamp(), *start);
    return true;
}

bool MapObject::IsCurrentWaveStamped() const {
    return waveTimings && waveTimings->HasSlotsOf(currentWave);
}

// The host decides from a wipe-out or the conditions. A guest waits for the host's end stamp
// instead, so both leave the wave on the same decision.
bool MapObject::IsCompleteConditionCurrentWave() {
    GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    // A wave the host cannot stamp ends on a guest by its own conditions, as on the host.
    if (IsHost() || !IsCurrentWaveStamped()) {
        // The processer's answer counts only while it is on the same wave. After SetNextWave it
        // may still hold the result of the wave before, which would clear the new one too early.
        const bool cleared =
            isWipedOut || (processer && processer->CurrentWave() == currentWave && processer->WaveCleared());
        // Asked every step by the flow and by the lying pieces: logged once a wave.
        if (cleared && clearLoggedWave != currentWave) {
            // If there was no wipe-out, the clear can only have come from the processer, so it is
            // not null where the message asks for ClearedByTime.
            clearLoggedWave = currentWave;
            engine::Debug::Log(Tag() + " wave " + std::to_string(currentWave) + " cleared at frame " +
                               std::to_string(engine::Time::frameCount()) +
                               (isWipedOut                   ? " (wipe-out)"
                                : processer->ClearedByTime() ? " (time)"
                                                             : " (conditions)") +
                               WaveSummary(currentWave));
        }
        return cleared;
    }
    const std::optional<std::int32_t> end =
        waveTimings ? waveTimings->GetEndTimeByHostArray(currentWave) : std::nullopt;
    if (!end || *end == 0) return false;
    // Passes the host's decision on, so the guest's own processer also reports the wave as
    // cleared.
    if (processer) processer->SetClearFlagByHost(true);
    return true;
}

// Ends the current wave but does not move to the next; SetNextWave does that. A guest takes the
// same steps except for the pending kills and the end stamp.
void MapObject::FinishToCurrentWave() {
    if (IsHost()) {
        // A guest ends the wave at the stamp: the last kill has to reach it first.
        if (EnemyManager* enemies = EnemyManager::Instance(); enemies && IsNetworkPlay())
            enemies->SendPendingBatch();
        SetTimeatampTotWaveBattle(MapManager::WaveTiming::End);
    }
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        if (spawner->wave == currentWave) spawner->StopSpawn();
    // With maxWave 3 this happens at the end of wave 3. Remaining enemies are removed and the
    // phase leaves WaveBattle, so the wave progress in FixedUpdate stops.
    if (currentWave >= maxWave) {
        KillAllEnemiesWithoutCount();
        enableSpawnerProcess = false;
        mapProgressPhase = Phase::Endinig;
    }
}

void MapObject::KillAllEnemiesWithoutCount() {
    // The handles may already be empty, so each is checked. The calls must not remove entries from
    // enemyDictionary while it is being walked.
    for (const auto& [spawnerId, enemies] : enemyDictionary)
        for (const auto& [enemyId, enemy] : enemies)
            if (EnemyObject* live = enemy.Get()) live->KillWithoutCount();
}

void MapObject::SetNextWave() {
    // The flag has to be cleared here, or the next wave would count as wiped out as soon as it is
    // asked. The wave number does not pass maxWave.
    isWipedOut = false;
    currentWave = std::min(currentWave + 1, maxWave);
}

// Detects a wipe-out: all relevant spawners of the wave are finished and no enemy is alive. The
// flag then stays set until the next wave, and a map without spawners never gets it here.
void MapObject::HostWaveProgress() {
    if (enemySpawnerDictionary.empty() || isWipedOut) return;
    // One unfinished spawner of the current wave is enough to wait, since it may still bring
    // enemies. Ids up to maxLichSpawnerId are left out of this question.
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        if (id > maxLichSpawnerId && spawner->wave == currentWave && !spawner->finished) return;
    if (AreaRow().EnableWipeoutWaveClearCheck() && CountLiveEnemy() < 1) isWipedOut = true;
}

bool MapObject::HasBossSpawnerInCurrentWave() const {
    return bossSpawnerWaves.contains(currentWave);
}

// Collects the waves that contain a map boss, so the question for the current wave is a set
// lookup. If enemy 7 appears in waves 2 and 3 and its category is the boss one, both waves are
// added.
void MapObject::FindBossSpawnerWaves() {
    bossSpawnerWaves.clear();
    std::map<int, std::vector<int>> wavesByEnemy;
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        wavesByEnemy[spawner->spawnerProcesser->spawnerMaster->enemy_id].push_back(spawner->wave);
    if (wavesByEnemy.empty()) return;
    const MapManager* manager = MapManager::Instance();
    const KorvoMasterData::MasterDataListLookups* master = manager ? manager->GetMasterData() : nullptr;
    const auto* enemies = master ? master->GetEnemies() : nullptr;
    if (!enemies) return;
    // One pass over the enemy table; a spawner of an enemy without a row is refused with the
    // spawning, so it is no boss here.
    for (const auto& enemy : *enemies) {
        if (enemy.category != kMapBossCategory) continue;
        if (const auto found = wavesByEnemy.find(enemy.id); found != wavesByEnemy.end())
            bossSpawnerWaves.insert(found->second.begin(), found->second.end());
    }
}

// Builds the tail of the clear message. Five kills of enemy 12 and one of enemy 30 read " (E12:5
// E30:1): spawned 8, killed 6" when eight had appeared; the player part is added only if there is
// a current player.
std::string MapObject::WaveSummary(int wave) const {
    std::string kills;
    int killed = 0;
    if (const auto found = waveKillEnemyCountDictionary.find(wave);
        found != waveKillEnemyCountDictionary.end())
        for (const auto& [enemyId, count] : found->second) {
            kills += (kills.empty() ? "E" : " E") + std::to_string(enemyId) + ":" + std::to_string(count);
            killed += count;
        }
    int spawned = 0;
    for (const auto& [id, spawner] : enemySpawnerDictionary)
        if (const EnemySpawner* live = spawner.Get(); live && live->GetWave() == wave)
            spawned += live->GetProcesser()->AppearedCount();
    std::string summary =
        " (" + kills + "): spawned " + std::to_string(spawned) + ", killed " + std::to_string(killed);
    const PlayerManager* players = PlayerManager::Instance();
    if (const Player* player = players ? players->CurrentPlayer() : nullptr)
        summary += "; player " + std::to_string(players->CurrentPlayerId) + " HP " +
                   std::to_string(player->statuses.CurrentHp()) + "/" +
                   std::to_string(player->statuses.MaxHp) + ", team level " +
                   std::to_string(players->CurrentTeamLevel());
    return summary;
}

// A wave or enemy without an entry counts as 0 kills. The lookup uses find, so asking never
// creates an entry.
int MapObject::GetKillCountByEnmeyKind(int wave, int enemyId) const {
    const auto found = waveKillEnemyCountDictionary.find(wave);
    if (found == waveKillEnemyCountDictionary.end()) return 0;
    const auto kills = found->second.find(enemyId);
    return kills == found->second.end() ? 0 : kills->second;
}

// --- Time limit.

bool MapObject::IsExistTimeLimit(int wave) const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    return processer && processer->IsStable() && processer->IsExistTimeLimit(wave);
}

bool MapObject::IsGameOver() const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    return processer && processer->IsStable() && processer->IsGameOver();
}

int MapObject::GetRemainTimeSecond() const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    return processer ? processer->GetRemainSecond() : 0;
}

// The display runs one second below the real value and stops at 0: 30 shows 29, while 1 and 0 both
// show 0. No value means that the processer is missing or idle.
std::optional<int> MapObject::GetRemainTimeSecondForDisplay() const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    if (!processer || processer->NowIdeling()) return std::nullopt;
    return std::max(0, GetRemainTimeSecond() - 1);
}

int MapObject::GetElapsedSecond(int wave) const {
    return waveClearProcesser.Get()->GetProgressSecond(wave);
}

bool MapObject::NowWaveProcessing() const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    return processer && processer->NowProgressing();
}

// --- Fixed step.

void MapObject::FixedUpdate() {
    if (IsPause() || !isStable) return;
    const float dt = GetActionDT();
    // After the last wave neither branch runs. Fog and item owners stand still then, while the
    // property reads and the game-over check below go on.
    if (mapProgressPhase == Phase::WaveBattle) {
        ProgressWaveBattle(dt);
    } else if (mapProgressPhase == Phase::Opening) {
        poisonFogProcesser.Progress(dt);
        ReflectMapItemOwnerInfo();
    }
    // This runs in every phase because a guest can still be in the opening when the host's start
    // stamp arrives.
    ReflectWaveTimings();
    ReflectDropSkillItemCount();
    if (!gameOverLogged && IsGameOver()) {
        gameOverLogged = true;
        engine::Debug::Log(Tag() + " game over by time at frame " +
                           std::to_string(engine::Time::frameCount()));
    }
}

// The wipe-out check and the progress time depend on enableSpawnerProcess, which the end of the
// last wave switches off. Drops, fog and zoom run regardless of it.
void MapObject::ProgressWaveBattle(float dt) {
    if (enableSpawnerProcess) {
        if (IsHost()) HostWaveProgress();
        progressTime += dt;
    }
    ProgressBreakableObjectSpawners();
    UpdateDropItemOwnerByRoomCustomProperty();
    poisonFogProcesser.Progress(dt);
    ReflectMapItemOwnerInfo();
    CameraZoomProgress(dt);
}

// Moves a towards b by 0.02 for each unit of dt without passing it: from 5.0 to 6.0 with dt 1
// gives 5.02, and from 5.0 to 5.01 gives 5.01. No value means that the target has been reached.
std::optional<float> MapObject::StepCameraZoom(float a, float b, float dt) {
    // The tolerance grows with the sizes, about 0.000005 for sizes near 5. The small lower bound
    // keeps it above zero when both are 0.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    if (std::fabs(b - a) < tolerance) return std::nullopt;
    const float step = 0.02f * dt;
    return a > b ? std::max(b, a - step) : std::min(b, a + step);
}

void MapObject::CameraZoomProgress(float dt) {
    const std::optional<float> size = StepCameraZoom(mapCameraSize, mapCameraZoomTargetSize, dt);
    if (!size) return;
    // The size advances even if no camera is present, so a camera that appears later gets the
    // up-to-date value with the next change.
    mapCameraSize = *size;
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->SetMapCameraSize(mapCameraSize);
}

// --- Skill-point drops and map item owners.

int MapObject::GetNumDroppedSkillPoint() const {
    const auto found = waveCurrentDropSkillPoint.find(currentWave);
    return found == waveCurrentDropSkillPoint.end() ? 0 : found->second;
}

// A limit of 3 allows a drop while 0, 1 or 2 have fallen. A wave without a limit entry counts as 0
// and allows none.
bool MapObject::IsPossibleDropSkillPoint() const {
    const auto found = waveMaxDropSkillPoint.find(currentWave);
    return GetNumDroppedSkillPoint() < (found == waveMaxDropSkillPoint.end() ? 0 : found->second);
}

// Every device counts the drop for itself, but only the host goes on to publish the count, add the
// skill point and register the effect. A guest's own count is later overwritten by
// ReflectDropSkillItemCount.
void MapObject::DropSkillPointItem(engine::Vector3 position) {
    if (!IsPossibleDropSkillPoint()) return;
    const int count = ++waveCurrentDropSkillPoint[currentWave];
    if (!IsHost()) return;
    MapManager* manager = MapManager::Instance();
    if (manager) manager->SetWaveDropSkillPointCount(GetMapId(), currentWave, count);
    if (PlayerManager* players = PlayerManager::Instance()) players->AddTotalSkillPoint(1);
    StartDropSkillPointEffect(GetMapId(), currentWave, position);
    if (manager) manager->RegisterDropSkillPointEffectInfo(GetMapId(), currentWave, position);
}

void MapObject::StartDropSkillPointEffect(int mapId, int wave, engine::Vector3 position) {
    // An effect that belongs to another map or to a wave already left is dropped without a trace.
    if (mapId != GetMapId() || wave != currentWave) return;
    if (ISkillPointFlights* flights = engine::Installed<ISkillPointFlights>::Get())
        flights->StartDropSkillPointEffect(mapId, wave, position);
}

void MapObject::ReflectDropSkillItemCount() {
    // The host keeps its own count because it is the source. Waves without an entry are skipped,
    // so the assignment below never adds one.
    if (!IsNetworkPlay() || IsHost() || !waveCurrentDropSkillPoint.contains(currentWave)) return;
    if (const MapManager* manager = MapManager::Instance())
        waveCurrentDropSkillPoint[currentWave] =
            manager->GetWaveDropSkillPointCountByCustomProperty(GetMapId(), currentWave);
}

// Publishes only when Set reports true, which avoids a needless room update. The owners are sent
// packed as one value that replaces the former one.
void MapObject::SetMapItemOwnerInfoByHost(int playerId, MapItem::Kind kind, int itemId) {
    if (!mapItemOwners.Set(playerId, kind, itemId)) return;
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetRoomCustomProperties(
            {{RoomMapKey::GetKey(GetMapId(), RoomMapKey::Kind::MapItemOwner), mapItemOwners.PackAll()}});
}

// Guest counterpart of SetMapItemOwnerInfoByHost, reading the same key. A missing property or one
// of another type leaves the known owners unchanged.
void MapObject::ReflectMapItemOwnerInfo() {
    if (IsHost()) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return;
    const auto found = room->find(RoomMapKey::GetKey(GetMapId(), RoomMapKey::Kind::MapItemOwner));
    if (found == room->end()) return;
    if (const auto* values = std::get_if<std::vector<std::int32_t>>(&found->second))
        mapItemOwners.Reflect(*values);
}

// A lot id of 0 means that the map has no skill shop.
bool MapObject::IsEnableSkillShop() const {
    return AreaRow().shop_lot_id != 0;
}
int MapObject::GetShopLotId() const {
    return AreaRow().shop_lot_id;
}
int MapObject::GetSkillShopRerollCost() const {
    return AreaRow().shop_update_cost;
}
int MapObject::GetSkillSelectLotId() const {
    return AreaRow().skill_lot_id;
}
// Unlike the getters above, this one checks for a missing area row and then answers 0, the same
// value GetCurrentTapItemLotId gives without a map.
int MapObject::GetTapItemLotId() const {
    return questAreaMapInfo.questAreaResource ? questAreaMapInfo.questAreaResource->tap_item_lot_id : 0;
}
