/*
 * Runs one spawner of a map: decides when it wakes, how many enemies are due at a given moment,
 * and makes them. Setup converts the master row and draws the plan of all plays from the seed.
 * CheckActivate then starts the clock, and Process advances it, makes the enemies that are due but
 * not yet made, and moves on to the next play. Plan, drops and enemy setup share one seeded
 * generator, so the order and number of draws matter. In network play the time comes from server
 * stamps instead of dt.
 */
#include "ingame/enemies/core/EnemySpawnProcesser.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyAppearSign.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using ActivateType = EnemyManagerDefs::SpawnerActivateType;
using AppearAreaType = EnemySpawnerDefs::AppearAreaType;
using TargetType = EnemySpawnerDefs::TargetType;
using LoadedObjects = IngameManagerDefs::LoadedObjects;

// Rows of this appear_type count as finished from setup on, so Process leaves them alone and their
// repeat_count may be below 1.
constexpr int kAppearTypeOtherScrpit = 3;
constexpr int kWarningAppearEnemy = 100540;
constexpr int kWarningAppearLich = 100550;
constexpr int kHealPercent = 15;

float Rate(int value) {
    return MasterDataParamReaders::GetFloatByInt10000(value);
}

// Converts to 60 Hz frames: a column that Rate reads as 1.5 gives 90.
float Frames(int value) {
    return Rate(value) * 60.0f;
}

// value + 0.5 on each axis: the centre of a map cell.
engine::Vector3 CellCentre(int x, int y) {
    return {Rate(x) + 0.5f, Rate(y) + 0.5f, 0.0f};
}

std::int32_t ServerTimeStamp(const ManagerHolder& managers) {
    const KorvoPhotonManager* photon = managers.KorvoPhotonManager();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

bool IsNetworkPlay(const ManagerHolder& managers) {
    const PlayerManager* players = managers.PlayerManager();
    return players && players->IsNetworkPlay();
}

bool IsLichKind(EnemyDefs::Kind kind) {
    return kind == EnemyDefs::Kind::BossFireLich || kind == EnemyDefs::Kind::BossWaterLich ||
           kind == EnemyDefs::Kind::BossWoodLich;
}

}  // namespace

// Names the first column the spawner could not work with, or returns null. Later code casts the
// enum columns without testing them again, so a row has to pass here before Setup.
const char* EnemySpawnProcesser::FindRefusedColumn(const KorvoMasterData::MasterEnemySpawner& row,
                                                   const KorvoMasterData::MasterEnemy* enemy) {
    if (row.appear_area_type < 0 || row.appear_area_type > static_cast<int>(AppearAreaType::nRectFrameArea))
        return "appear_area_type";
    if (row.activate_type < 0 || row.activate_type > static_cast<int>(ActivateType::SpecifiedSpawnerAllClear))
        return "activate_type";
    if (row.crowd_type < 0 || row.crowd_type > kCrowdTypeNormalCrowd) return "crowd_type";
    if (row.target_type < 0 || row.target_type > static_cast<int>(TargetType::CurrentPlayerOnSoloQuest))
        return "target_type";
    // An inverted range would leave nothing to draw the enemy count from; equal bounds are fine
    // and give a fixed count.
    if (row.num_min_enemy > row.num_max_enemy) return "num_min_enemy";
    if (row.appear_type != kAppearTypeOtherScrpit && row.repeat_count < 1) return "repeat_count";
    if (!enemy) return "enemy_id";
    return nullptr;
}

// Keeps pointers to the row and the enemy master, so both must outlive the spawner. The fields are
// set first because SetupSpawnDatas reads them.
void EnemySpawnProcesser::Setup(IEnemySpawnerMapHost* map, int mapId, int spawnerId,
                                const KorvoMasterData::MasterEnemySpawner& row,
                                const KorvoMasterData::MasterEnemy& enemy, std::uint32_t seed) {
    baseMapObject = map;
    managers = ManagerHolder();
    MapId = mapId;
    SpawnerId = spawnerId;
    spawnerMaster = &row;
    enemyMaster = &enemy;
    enemyId = 0;
    SetupSpawnDatas(seed);
}

// Resets the whole run state and draws the plan again. The same seed and row repeat the plan only
// with the same number of players, since that number bounds the target draw.
void EnemySpawnProcesser::SetupSpawnDatas(std::uint32_t randomSeed) {
    const KorvoMasterData::MasterEnemySpawner& row = *spawnerMaster;
    RandomSeed = randomSeed;
    enemyScale = enemyMaster->Scale();
    float radius = 0.5f;
    const EnemyDefs::Category category = enemyMaster->Category();
    // These categories carry their collider radius in the master data; the others take it from the
    // enemy manager, measured at unit scale.
    if (category == EnemyDefs::Category::Common || category == EnemyDefs::Category::EliteZako) {
        radius = enemyMaster->ZakoColliderRadius();
    } else if (const EnemyManager* manager = managers.EnemyManager()) {
        try {
            radius = manager->GetEnemyCollsionRadiusOnUnitScale(enemyMaster->EnemyKind());
        } catch (const std::out_of_range&) {
            // A kind whose template is not collected keeps the radius of an object without collider.
        }
    }
    // A diameter, also used as the spacing on a line: radius 0.5 at scale 2 gives 2.
    enemyColliderSize = radius * enemyScale * 2.0f;
    timer = wavePastFrame = repeatCorrectionTime = 0.0f;
    enemyCount = appearedCount = 0;
    isActivated = false;

    // Only Common enemies are held to the map's limit; 0 stands for no limit in Process.
    cacheMaxInGameMapEnemies = category == EnemyDefs::Category::Common && baseMapObject
                                   ? baseMapObject->GetMaxInGameMapEnemies()
                                   : 0;

    startTime = Frames(row.start_time);
    workTime = Frames(row.work_time);
    warningTime = Frames(row.warning_time);
    cameraStartFrame = Frames(row.camera_start_time);
    exponential = Rate(row.exponential);
    activatePosition = CellCentre(row.activate_x, row.activate_y);
    activateR = Rate(row.activate_r);
    effectiveAreaPosition = engine::Vector3(Rate(row.effective_area_x), Rate(row.effective_area_y), 0.0f);
    effectiveAreaR = Rate(row.effective_area_r);
    appearPosition = row.AppearPosition;
    appearMinR = Rate(row.appear_min_r);
    appearMaxR = Rate(row.appear_max_r);
    appearRect = engine::Vector2(Rate(row.appear_rect_w), Rate(row.appear_rect_h));
    appearRectRange = Rate(row.appear_rect_frame_area_range);

    myRandom = MyRandom(randomSeed);
    playCount = 0;
    // Clamped before the cast, because a negative count would become a huge unsigned size.
    const auto plays = static_cast<std::size_t>(std::max(0, row.repeat_count));
    parentEnemyId.assign(plays, std::nullopt);
    numEnemyList.clear();
    targetPlayerIdList.clear();
    numEnemyList.reserve(plays);
    targetPlayerIdList.reserve(plays);
    tempPlayerList.clear();
    tempPlayerList.reserve(PlayerManager::MaxPlayers);

    lineEnemyCount = 0;
    lineAppearEachOffset = engine::Vector3();
    if (row.AappearAreaType() == AppearAreaType::nLine) {
        const engine::Vector3 toTerminus = row.LineTerminusPosition - appearPosition;
        const float length = toTerminus.magnitude();
        // A line of length 5 with bodies 2 wide takes three enemies, 2 apart. A body of no width
        // would divide by zero, so it gets one.
        lineEnemyCount = enemyColliderSize > 0.0f ? static_cast<int>(length / enemyColliderSize) + 1 : 1;
        // For a line of almost no length the step stays zero, as there is no direction to divide
        // out.
        if (length > 0.00001f) lineAppearEachOffset = toTerminus / length * enemyColliderSize;
    }
    const PlayerManager* players = managers.PlayerManager();
    const int playerCount = players ? static_cast<int>(players->Players().size()) : 0;
    totalAppCount = 0;
    for (std::size_t play = 0; play < plays; ++play) {
        // The upper bound is exclusive, so four players give 1 to 4. The target is drawn for each
        // play, even when the row's target type ignores it, and comes before the count; changing
        // either would shift the later draws.
        targetPlayerIdList.push_back(myRandom.Range(1, playerCount + 1));
        const int count = row.AappearAreaType() == AppearAreaType::nLine
                              ? lineEnemyCount
                              : myRandom.Range(row.num_min_enemy, row.num_max_enemy + 1);
        numEnemyList.push_back(count);
        totalAppCount += count;
    }

    crowdRadius = Rate(row.crowd_radius);
    isFinish = row.appear_type == kAppearTypeOtherScrpit;
    isSubjectToDefeatRate = row.activate_type == static_cast<int>(ActivateType::WaveProgress) ||
                            row.activate_type == static_cast<int>(ActivateType::DistanceToPlayer);
    moveAreaBounds.reset();
    if (row.move_area_w >= 1 && row.move_area_h >= 1)
        moveAreaBounds.emplace(row.move_area_x, row.move_area_y, row.move_area_w, row.move_area_h);
    shieldInfo.reset();
    // AppearEnemy hands out a pointer into this optional, so its enemies share the one record and
    // it must not be rebuilt while they still read it.
    if (row.enable_shield == 1) {
        EnemyShield shield;
        shield.elementType = static_cast<Element::Type>(row.shield_element);
        shield.level = row.shield_level;
        shield.appearType = static_cast<EnemyShield::AppearType>(row.shield_appear_type);
        shield.appearTime = Frames(row.shield_apper_time);
        shield.durationTime = Frames(row.shield_duration);
        shieldInfo = shield;
    }
    killCount = clearCount = 0;
    isDisplayedWarning = isStartedCamearZoom = false;
    currentKeepEnemyCountFrame = 0.0f;
    appearOffsetHistory.Initialize();
    warningAppearSoundKind = 0;
    if (row.warning == 1)
        warningAppearSoundKind =
            IsLichKind(enemyMaster->EnemyKind()) ? kWarningAppearLich : kWarningAppearEnemy;
}

// --- Activation.

void EnemySpawnProcesser::CheckActivate() {
    // Tries this device's own condition first and otherwise accepts an activation announced by
    // another device.
    if (isActivated || !baseMapObject) return;
    if (CheckActivateCondition()) {
        const std::int32_t stamp = ServerTimeStamp(managers);
        // The stamp sent is the one used here, so the devices count from the same moment.
        baseMapObject->NoticeActivateEnemySpawnerForOtherDevice(SpawnerId, stamp);
        ActivateSpanwer(stamp);
        return;
    }
    std::int32_t stamp = 0;
    if (baseMapObject->CheckActivateEnemySpawnOtherDevice(SpawnerId, stamp)) ActivateSpanwer(stamp);
}

bool EnemySpawnProcesser::CheckActivateCondition() const {
    const KorvoMasterData::MasterEnemySpawner& row = *spawnerMaster;
    switch (static_cast<ActivateType>(row.activate_type)) {
        case ActivateType::WaveProgress:
            return baseMapObject->GetCurrentWave() >= row.wave && baseMapObject->IsContainsWaveTime(row.wave);
        case ActivateType::DistanceToPlayer: {
            const PlayerManager* players = managers.PlayerManager();
            if (!players) return false;
            // The circle is placed relative to the map, and only human players can set the spawner
            // off.
            const engine::Vector3 center = baseMapObject->GetPosition() + activatePosition;
            for (const auto& [id, player] : players->Players())
                if (players->IsHumanPlayerId(id) && player.Get() &&
                    IsInsideCircle(player->transform()->position(), center, activateR))
                    return true;
            return false;
        }
        case ActivateType::SpecifiedSpawnerAllKill:
            return baseMapObject->IsSpawnerAllKill(row.active_target_quest_area_uid);
        case ActivateType::SpecifiedSpawnerAllClear:
            return baseMapObject->IsSpawnerAllClear(row.active_target_quest_area_uid);
        default:
            // Spawners of the remaining types do not wake by themselves, but CheckActivate can
            // still start them from another device's notice.
            return false;
    }
}

void EnemySpawnProcesser::ActivateSpanwer(std::int32_t timeStamp) {
    isActivated = true;
    // Starting the last-process stamp here lets the first Process count the whole time since
    // activation as catch-up.
    activateTimeStamp = lastProcessTimeStamp = timeStamp;
    // An activation stamped 30 frames ago starts the timer at 30. The frames from SetWavePastFrame
    // are read only here, so they have to be set before activation.
    timer = MathMisc::CalcDiffTimeStamp(ServerTimeStamp(managers), timeStamp) + wavePastFrame;
}

bool EnemySpawnProcesser::IsInsideCircle(engine::Vector3 position, engine::Vector3 center,
                                         float radius) const {
    // Compares squares to avoid a root and ignores z. A point exactly on the rim is outside, so a
    // radius of 0 contains nothing.
    const float dx = position.x - center.x;
    const float dy = position.y - center.y;
    return dx * dx + dy * dy < radius * radius;
}

// --- Spawning.

void EnemySpawnProcesser::RebuildCandidatePlayers() {
    tempPlayerList.clear();
    const PlayerManager* players = managers.PlayerManager();
    if (!players) return;
    const KorvoMasterData::MasterEnemySpawner& row = *spawnerMaster;
    const bool soloTarget = row.TargetType() == TargetType::CurrentPlayerOnSoloQuest;
    const bool distance = row.activate_type == static_cast<int>(ActivateType::DistanceToPlayer);
    const engine::Vector3 effectiveCenter = baseMapObject->GetPosition() + effectiveAreaPosition;
    for (const auto& [id, ref] : players->Players()) {
        Player* player = ref.Get();
        if (!player || (soloTarget && id != 1) || player->CurrentMapId != MapId || !player->IsTargetable())
            continue;
        // A distance spawner also needs its players inside the effective area, so it stops making
        // enemies once they have all left.
        if (distance && !IsInsideCircle(player->transform()->position(), effectiveCenter, effectiveAreaR))
            continue;
        if (tempPlayerList.size() < static_cast<std::size_t>(PlayerManager::MaxPlayers))
            tempPlayerList.push_back(player);
    }
}

// Expects an activated spawner, as the stamps and the timer it works from are set by
// ActivateSpanwer.
void EnemySpawnProcesser::Process(float dt) {
    if (isFinish || !baseMapObject) return;
    const std::int32_t now = ServerTimeStamp(managers);
    framesSinceLastProcess = std::max(0.0f, MathMisc::CalcDiffTimeStamp(now, lastProcessTimeStamp));
    // Updated ahead of the early returns below, so after a halt the catch-up limit covers only the
    // time since the last call and not the whole halt.
    lastProcessTimeStamp = now;
    if (const EnemyManager* manager = managers.EnemyManager();
        manager && manager->IsEnemyStoppedByPlayerLevelUp())
        return;
    RebuildCandidatePlayers();
    // Outside network play the timer stands still meanwhile. In network play it jumps forward on
    // return, because it is computed from the stamps.
    if (tempPlayerList.empty()) return;
    UpdateTimer(dt);
    const KorvoMasterData::MasterEnemySpawner& row = *spawnerMaster;
    // The warning and the zoom come before the start-time test, so they can precede the first
    // enemy. Their flags are not reset between plays, so each happens once per setup.
    if (row.warning == 1 && !isDisplayedWarning && timer > warningTime) ShowWarning();
    if (row.camera_size > 0 && !isStartedCamearZoom && timer > cameraStartFrame) {
        baseMapObject->SetCameraZoomTargetSize(Rate(row.camera_size));
        isStartedCamearZoom = true;
    }
    if (timer < startTime) return;
    parentProcesser = baseMapObject->GetEnemySpanwerProcesserByQuestAreaUID(row.parent_quest_area_uid);
    currentParentEnemyInfo = nullptr;
    if (parentProcesser) {
        currentParentEnemyInfo = parentProcesser->GetParentEnemyInfo(playCount);
        // A child spawner waits until its parent has made the first enemy of the play with the
        // same number, while its own timer keeps running.
        if (!currentParentEnemyInfo) return;
    }
    const int target = CalcAppearEnemyCount();
    // The loop ends even if an enemy cannot be made, because AppearEnemy raises enemyCount before
    // it tries.
    while (enemyCount < target) {
        // Enemies held back by the limit stay due and are tried again at the next Process.
        if (cacheMaxInGameMapEnemies != 0 && baseMapObject->GetEnemyCount() >= cacheMaxInGameMapEnemies)
            break;
        // Has to be taken before AppearEnemy, since it works out the due time of number enemyCount
        // + 1.
        const float age = CatchUpAgeOfNextEnemy();
        AppearEnemy(GetSpawnOffset(), age);
    }
    // Network play: the keep window runs on the shared timer, as the timer does.
    if (IsNetworkPlay(managers))
        currentKeepEnemyCountFrame = timer - startTime;
    else
        currentKeepEnemyCountFrame += dt;
    if (IsFinishPlayOnece()) StartNextPlay();
}

void EnemySpawnProcesser::StartNextPlay() {
    playCount += 1;
    if (playCount >= spawnerMaster->repeat_count) {
        isFinish = true;
        return;
    }
    // Later plays wait for the repeat time instead of the row's start time; the work time stays
    // the same.
    startTime = Frames(spawnerMaster->repeat_wait_time);
    // Only the count restarts. enemyId runs on, so ids do not repeat from one play to the next.
    enemyCount = 0;
    currentKeepEnemyCountFrame = 0.0f;
    // Keeps the stamp-based timer relative to the current play: if the first play ended at 600, a
    // difference of 630 reads as 30 in the second.
    repeatCorrectionTime += timer;
    timer = 0.0f;
    appearOffsetHistory.Initialize();
}

void EnemySpawnProcesser::UpdateTimer(float dt) {
    // Computed anew from the activation stamp, so uneven frames on this device do not add up to a
    // drift.
    if (IsNetworkPlay(managers))
        timer =
            MathMisc::CalcDiffTimeStamp(ServerTimeStamp(managers), activateTimeStamp) - repeatCorrectionTime;
    else
        timer += dt;
}

// Gives the value enemyCount should have reached by now, rising along a power curve during the
// work time.
int EnemySpawnProcesser::CalcAppearEnemyCount() const {
    const bool keep = spawnerMaster->IsKeepEnemyCount();
    int base = keep ? spawnerMaster->keep_enemy_count : PlannedCount();
    float ratio = std::min((timer - startTime) / workTime, 1.0f);
    // With no work time the division at the very start is 0 / 0, which counts as a finished ramp;
    // later it is infinite and the minimum makes it 1.
    if (std::isnan(ratio)) ratio = 1.0f;
    // Halfway through the work time, with exponent 2 and ten planned, 0.25 x 10 is cut to 2
    // enemies.
    if (ratio < 1.0f) base = static_cast<int>(std::pow(ratio, exponential) * static_cast<float>(base));
    if (!keep) return base;
    // Adds only the enemies missing from the map: with 5 to keep, 3 present and 8 made so far, the
    // target is 10 and two are made.
    return enemyCount + std::max(0, base - baseMapObject->GetEnemyCountBySpawnerId(SpawnerId));
}

// Tells how many frames ago the next enemy was due, by solving the curve of CalcAppearEnemyCount
// for time.
float EnemySpawnProcesser::CatchUpAgeOfNextEnemy() const {
    if (!IsNetworkPlay(managers)) return 0.0f;
    const bool keep = spawnerMaster->IsKeepEnemyCount();
    const int base = keep ? spawnerMaster->keep_enemy_count : PlannedCount();
    const int next = enemyCount + 1;
    // A kept enemy past the ramp replaces one that left, at a time this device does not know.
    if (base < 1 || next > base) return 0.0f;
    float dueRatio = 0.0f;
    // With four planned, exponent 2, start 60 and work time 600, the first enemy has ratio 0.25
    // and a root of 0.5, so it is due at 360; at timer 363 its age is 3. Without a ramp all are
    // due at the start time.
    if (workTime > 0.0f && exponential > 0.0f)
        dueRatio = std::pow(static_cast<float>(next) / static_cast<float>(base), 1.0f / exponential);
    const float due = startTime + workTime * std::clamp(dueRatio, 0.0f, 1.0f);
    // An enemy is not aged beyond the time since the last Process, so one held back by a halt or
    // by the map's limit does not start with that whole wait behind it.
    return std::clamp(timer - due, 0.0f, framesSinceLastProcess);
}

bool EnemySpawnProcesser::IsFinishPlayOnece() const {
    // A play that keeps a number of enemies ends by time, however many were made; other plays end
    // when the planned number is reached.
    if (spawnerMaster->IsKeepEnemyCount())
        return currentKeepEnemyCountFrame >= spawnerMaster->KeepEnemyCountFrame;
    return enemyCount >= PlannedCount();
}

int EnemySpawnProcesser::PlanIndex() const {
    // Once the last play is over playCount equals the list's size, so the index falls back to the
    // first play to stay valid.
    return playCount < static_cast<int>(numEnemyList.size()) ? playCount : 0;
}

int EnemySpawnProcesser::PlannedCount() const {
    return numEnemyList.empty() ? 0 : numEnemyList[static_cast<std::size_t>(PlanIndex())];
}

void EnemySpawnProcesser::ShowWarning() {
    // Set before anything is made, so a missing canvas or template does not bring the warning back
    // on each Process.
    isDisplayedWarning = true;
    if (IngameManagerBase* catalogue = managers.GetAs<IngameManagerBase>(ManagerId::IngameManager)) {
        const CanvasManager* canvases = managers.CanvasManager();
        const std::pair<LoadedObjects, CanvasManagerDefs::Kind> notices[] = {
            {LoadedObjects::MonstersCommingUI, CanvasManagerDefs::Kind::GameNotice},
            {LoadedObjects::WarningRedFlush, CanvasManagerDefs::Kind::BlackBackGround}};
        for (const auto& [kind, canvasKind] : notices) {
            engine::Canvas* canvas = canvases ? canvases->GetCanvas(canvasKind) : nullptr;
            // One notice that cannot be shown does not hold back the other.
            if (!canvas || !catalogue->IsLoaded(kind)) continue;
            engine::GameObject* made = catalogue->InstantiateLoadedObject(
                kind, canvas->transform()->position(), engine::Quaternion::identity, canvas->transform());
            made->transform()->SetAsFirstSibling();
        }
    }
    if (KorvoAudioDefinition::AudioManager* audio = managers.AudioManager())
        audio->PlayInGameCommonSound(
            static_cast<KorvoAudioDefinition::InGameCommonSound::Kind>(warningAppearSoundKind));
}

// Makes one enemy and either starts it or leaves that to its appear sign. The counters rise before
// the map is asked, so a failed attempt still uses up an id and a place in the plan, and only
// appearedCount leaves it out.
EnemyObject* EnemySpawnProcesser::AppearEnemy(engine::Vector3 appearOffset, float ageFrames) {
    const int coin = LotCoin();
    const int healPercent = LotHealPercent();
    // The result is not used here, but the draw advances the shared generator, so removing the
    // call would shift the draws that follow.
    LotTapItem();
    // The first id is 1, as Setup starts the counter at 0; the cast wraps it after 65535.
    enemyId = static_cast<std::uint16_t>(enemyId + 1);
    enemyCount += 1;
    const bool playsOver = playCount >= static_cast<int>(targetPlayerIdList.size());
    Player* chased = nullptr;
    switch (spawnerMaster->TargetType()) {
        case TargetType::SpwanerPlayer:
            if (!playsOver)
                chased = PlayerManager::GetCurrentTargetPlayer(
                    tempPlayerList, targetPlayerIdList[static_cast<std::size_t>(playCount)]);
            break;
        case TargetType::CurrentPlayerOnSoloQuest:
            if (const PlayerManager* players = managers.PlayerManager()) chased = players->CurrentPlayer();
            break;
        default:
            break;
    }
    EnemySetupParam param;
    param.masterdataEnemyId = spawnerMaster->enemy_id;
    param.mapObj = baseMapObject;
    param.spawnerId = SpawnerId;
    param.newEnemyId = enemyId;
    param.spawnSequenceId = enemyCount;
    param.enemyLevel = spawnerMaster->enemy_level;
    param.isSubjectToDefeatRate = isSubjectToDefeatRate;
    param.coin = coin;
    param.healPercent = healPercent;
    param.spawnerMaster = spawnerMaster;
    param.myRandom = &myRandom;
    param.moveAreaBounds = moveAreaBounds;
    param.shieldInfo = shieldInfo ? &*shieldInfo : nullptr;
    param.parentProcesser = parentProcesser;
    param.playCount = playCount;
    param.targetPlayer = chased;
    param.ageFrames = ageFrames;
    EnemyObject* enemy = baseMapObject ? baseMapObject->InstanceMapEnemy(param) : nullptr;
    if (!enemy) return nullptr;
    ++appearedCount;
    if (EnemyManager* enemies = managers.EnemyManager()) ++enemies->PeerEvents().enemiesSpawned;
    const engine::Vector3 mapPosition = baseMapObject->GetPosition();
    // The offset is relative to the map in x and y, while its z is used as it is.
    enemy->transform()->SetPosition(
        engine::Vector3(mapPosition.x + appearOffset.x, mapPosition.y + appearOffset.y, appearOffset.z));

    IngameManagerBase* catalogue = managers.GetAs<IngameManagerBase>(ManagerId::IngameManager);
    ObjectPools* pools = catalogue ? catalogue->Pool() : nullptr;
    const bool showSign = !enemy->IsWithoutAppearSign() &&
                          spawnerMaster->enemy_appear_sign_display_time > 0 &&
                          enemy->GetAppearKind() == EnemyDefs::AppearKind::Default && pools &&
                          catalogue->IsLoaded(LoadedObjects::EnemyAppearSign);
    if (showSign) {
        enemy->SetIsAppearanceEffectActive(true);
        // The enemy stays inactive while the sign is shown; the callback given to the sign wakes
        // it through PlayEnemy.
        enemy->gameObject()->SetActive(false);
        engine::GameObject* signObject = pools->GetObject(LoadedObjects::EnemyAppearSign);
        EnemyAppearSign* sign = signObject ? signObject->GetComponent<EnemyAppearSign>() : nullptr;
        if (sign) {
            signObject->transform()->SetPosition(enemy->transform()->position());
            signObject->transform()->SetLocalScale(engine::Vector3(enemyScale, enemyScale, enemyScale));
            // The enemy may be destroyed before the sign is over, so the callback holds a
            // reference it can test instead of a plain pointer.
            engine::ObjectRef<EnemyObject> shown(enemy);
            sign->Setup(*baseMapObject, SpawnerId, enemyId, spawnerMaster->EnemyAppearSignDisplayFrame,
                        [shown] {
                            if (EnemyObject* target = shown.Get()) PlayEnemy(*target);
                        });
        } else {
            // Without a sign there is no callback, and the enemy deactivated above would never
            // wake.
            PlayEnemy(*enemy);
        }
    } else {
        enemy->Play();
    }
    // The first enemy of a play becomes the parent for child spawners, whose Process waits for
    // this entry.
    if (enemyCount == 1 && playCount < static_cast<int>(parentEnemyId.size()))
        parentEnemyId[static_cast<std::size_t>(playCount)] =
            ParentEnemyInfo{SpawnerId, enemyId, engine::Vector2(appearOffset.x, appearOffset.y), enemyScale};
    return enemy;
}

void EnemySpawnProcesser::PlayEnemy(EnemyObject& enemy) {
    enemy.gameObject()->SetActive(true);
    enemy.Play();
}

// --- Chance draws.

bool EnemySpawnProcesser::Lot10000(int rate) {
    // Draws 0 to 9999, so a rate of 2500 succeeds one time in four, 0 never and 10000 always. A
    // number is drawn even when the rate settles the result.
    return myRandom.Range(0, 10000) < rate;
}

int EnemySpawnProcesser::LotCoin() {
    return Lot10000(spawnerMaster->coin_app_rate) ? spawnerMaster->num_coin : 0;
}

int EnemySpawnProcesser::LotHealPercent() {
    return Lot10000(spawnerMaster->drop_recovery_item_rate) ? kHealPercent : 0;
}

bool EnemySpawnProcesser::LotTapItem() {
    return Lot10000(spawnerMaster->drop_tap_item_rate);
}

// --- Catch-up and queries.

bool EnemySpawnProcesser::CheckPastActivateTime(float waveStartFrame) const {
    // Only wave spawners can be past due when a wave is joined late; before Setup the answer is
    // false.
    return spawnerMaster && spawnerMaster->activate_type == static_cast<int>(ActivateType::WaveProgress) &&
           waveStartFrame > startTime;
}

void EnemySpawnProcesser::SetWavePastFrame(float frames) {
    // In network play the server stamps already cover the elapsed time, so a head start would
    // count it twice.
    wavePastFrame = IsNetworkPlay(managers) ? 0.0f : frames;
}

int EnemySpawnProcesser::GetQuestAreaUID() const {
    return spawnerMaster ? spawnerMaster->quest_area_uid : 0;
}

EnemySpawnProcesser::AppearAreaType EnemySpawnProcesser::GetAappearAreaType() const {
    return spawnerMaster->AappearAreaType();
}

const EnemySpawnProcesser::ParentEnemyInfo* EnemySpawnProcesser::GetParentEnemyInfo(int play) const {
    // Null means either no such play or one whose first enemy has not been made yet. The pointer
    // leads into parentEnemyId, which the next Setup refills, so Process fetches it anew on each
    // call.
    if (play < 0 || play >= static_cast<int>(parentEnemyId.size())) return nullptr;
    const auto& slot = parentEnemyId[static_cast<std::size_t>(play)];
    return slot ? &*slot : nullptr;
}
