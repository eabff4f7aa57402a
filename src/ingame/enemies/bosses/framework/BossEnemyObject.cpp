/*
 * Keeps a boss's state in step between the host and its guests, and picks the player the boss goes
 * for. On the host, ChangeStateByHost moves the machine and raises the sequence id, and
 * GetBossEnemyRPCState packs the result into a record. On a guest, ReflectRPCBossState stores the
 * record's event and sequence id only as targets; the next FixedUpdate that is not held back
 * compares the sequence ids and makes the jump. The hate methods share one candidate filter,
 * ChoiseHatePlayerByTargetType, and differ in when they may replace the present choice.
 */
#include "ingame/enemies/bosses/framework/BossEnemyObject.h"

#include <cmath>
#include <limits>

#include "engine/math/Random.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RPCRecords.h"

// Taking off whole turns also handles negative angles: -90 becomes 270, and 270 / 1.44 = 187.5 is
// stored as 187, which ReflectRPCBossState turns back into 269.28.
std::uint8_t BossEnemyObject::BlowUpAngleToByte(float angle) {
    float reduced = angle - std::floor(angle / 360.0f) * 360.0f;
    // The negated test also catches NaN, which fails every ordered comparison and must not reach
    // the integer cast.
    if (!(reduced >= 0.0f)) reduced = 0.0f;
    // Rounding can leave exactly 360 for a tiny negative angle; 360 / 1.44 = 250 still fits the
    // byte.
    if (reduced > 360.0f) reduced = 360.0f;
    return static_cast<std::uint8_t>(reduced / angleToByteRate);
}

bool BossEnemyObject::Setup(const SetupParam& param) {
    if (!EnemyObject::Setup(param)) return false;
    StateAdjustTime = 0.0f;
    ClearHate();
    ClearForceHatePlayerId();
    return true;
}

void BossEnemyObject::Reset() {
    EnemyObject::Reset();
    stateChangeTimeStamp = 0;
    lastEventId = 0;
    actionId = 0;
    currentMoveAIType = MoveAIType::None;
    currentMoveAIProcessTiming = MoveAIProcessTiming::None;
    // Cleared together with guestTargetEventStateSequenceId below: a guest reads any difference
    // between the two as a change still to be made.
    eventStateSequenceId = 0;
    StateAdjustTime = 0.0f;
    guestTargetEventStateSequenceId = 0;
    guestTargetEventId = 0;
    guestTargetPositon = {};
    hatePlayerPositionOnChangeState = {};
    targetType = TargetType::None;
    isFoeceDeadForAssert = false;
}

RPCBossEnemyStateNetworkObject BossEnemyObject::GetBossEnemyRPCState() const {
    RPCBossEnemyStateNetworkObject state;
    // The record holds one byte for each of these ids, so the casts keep a value intact only
    // within 0 to 255.
    state.MapId = static_cast<std::uint8_t>(GetMapId());
    state.SpawnerId = static_cast<std::uint8_t>(GetSpawnerId());
    state.HatePlayerId = static_cast<std::uint8_t>(HatePlayerId());
    state.MoveLeft = FlipLeft() ? 1 : 0;
    state.EventStateSequenceId = eventStateSequenceId;
    state.EnemyId = GetEnemyId();
    state.StateEventId = lastEventId;
    state.ActionId = actionId;
    state.StateTimeStamp = stateChangeTimeStamp;
    const engine::Vector3 position = transform()->position();
    state.Position2D = engine::Vector2(position.x, position.y);
    state.BlowUpAngle = BlowUpAngleToByte(blowUpAngle);
    state.BlowUpPlayerId = static_cast<std::uint8_t>(blowUpPlayerId);
    state.CurrentMoveAIType = static_cast<std::uint8_t>(currentMoveAIType);
    state.CurrentMoveAIProcessTiming = static_cast<std::uint8_t>(currentMoveAIProcessTiming);
    state.HatePlayerPosition2D =
        engine::Vector2(hatePlayerPositionOnChangeState.x, hatePlayerPositionOnChangeState.y);
    return state;
}

bool BossEnemyObject::ReflectRPCBossState(const RPCBossEnemyStateNetworkObject& state) {
    // Tested before the first write, so a refused record leaves no mix of old and new fields.
    if (!IsKnownStateEvent(state.StateEventId)) return false;
    SetHatePlayerId(state.HatePlayerId);
    SetFlipLeft(state.MoveLeft == 1);
    // Only the target pair is written here. lastEventId and eventStateSequenceId stay as they are,
    // and that difference is what makes GuestChangeStateProgress act.
    guestTargetEventStateSequenceId = state.EventStateSequenceId;
    guestTargetEventId = state.StateEventId;
    actionId = state.ActionId;
    stateChangeTimeStamp = state.StateTimeStamp;
    guestTargetPositon = engine::Vector3(state.Position2D.x, state.Position2D.y, 0.0f);
    blowUpAngle = static_cast<float>(state.BlowUpAngle) * angleToByteRate;
    blowUpPlayerId = state.BlowUpPlayerId;
    currentMoveAIType = static_cast<MoveAIType>(state.CurrentMoveAIType);
    currentMoveAIProcessTiming = static_cast<MoveAIProcessTiming>(state.CurrentMoveAIProcessTiming);
    hatePlayerPositionOnChangeState =
        engine::Vector3(state.HatePlayerPosition2D.x, state.HatePlayerPosition2D.y, 0.0f);
    return true;
}

void BossEnemyObject::StartStateEventId(std::int16_t startEventId) {
    lastEventId = guestTargetEventId = startEventId;
    StateAdjustTime = 0.0f;
    // Equal ids mean no change is pending; the host's first change then counts to 1.
    guestTargetEventStateSequenceId = eventStateSequenceId = 0;
    actionId = 0;
}

bool BossEnemyObject::IsHostDevice() const {
    const PlayerManager* players = PlayerManager::Instance();
    // Without a player manager the device counts as the host, so the boss can still change its own
    // state.
    return !players || players->IsHost();
}

bool BossEnemyObject::IsNetworkPlay() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

std::int32_t BossEnemyObject::ServerTimeStamp() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

void BossEnemyObject::ChangeStateByHost(std::int16_t eventId, bool immediate) {
    // Asking for the current event again neither restarts the state nor raises the sequence id.
    if (!IsHostDevice() || eventId == lastEventId) return;
    // The stamp and the hate position are taken before ChangeEventState, so whatever the subclass
    // runs on entering the state already reads this change's values.
    stateChangeTimeStamp = ServerTimeStamp();
    hatePlayerPositionOnChangeState = GetPositionForHatePlayer();
    ChangeEventState(eventId);
    StateAdjustTime = 0.0f;
    // Guests test this id only for inequality, so the wrap from 65535 to 0 still counts as a
    // change.
    ++eventStateSequenceId;
    if (immediate) UpdateState();
}

void BossEnemyObject::GuestChangeStateProgress() {
    // Once dead, a guest follows no further record, which also keeps AddKillCount below from
    // running again for the same death.
    if (IsHostDevice() || lastEventId == Id(CommenStateEventId::Dead)) return;
    if (eventStateSequenceId == guestTargetEventStateSequenceId) return;
    if (guestTargetEventId == Id(CommenStateEventId::Dead)) AddKillCount();
    ChangeEventState(guestTargetEventId);
    StateAdjustTime = MathMisc::CalcDiffTimeStamp(ServerTimeStamp(), stateChangeTimeStamp);
    // Copying the host's id instead of adding one lets a guest that missed records, say from 4 to
    // 7, settle in one jump.
    eventStateSequenceId = guestTargetEventStateSequenceId;
}

float BossEnemyObject::StateAdjustSec() const {
    // At 60 frames a second, 90 frames give 1.5 seconds.
    return StateAdjustTime / 60.0f;
}

void BossEnemyObject::FixedUpdate() {
    if (!GetIsStable() || IsPause()) return;
    // The catch-up runs first, so the timers and the subclass's step already work in the host's
    // state.
    GuestChangeStateProgress();
    HateTimerProgress();
    ContactStayProgress();
    ProcessByFixedUpdateWhenNotPaused();
}

Player* BossEnemyObject::HatePlayer() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && HatePlayerId() > 0 ? players->GetPlayerById(HatePlayerId()) : nullptr;
}

engine::Vector3 BossEnemyObject::GetPositionForHatePlayer() const {
    const Player* player = HatePlayer();
    return player ? player->GetCenterPosition() : GetCenterPosition();
}

float BossEnemyObject::GetAngleForHatePlayer() const {
    const Player* player = HatePlayer();
    return player ? MathMisc::CalcAngle(GetCenterPosition(), player->GetCenterPosition()) : 0.0f;
}

void BossEnemyObject::ChoiseHatePlayer() {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return;
    if (players->IsDamageRankingQuest()) {
        SetHatePlayerId(players->CurrentPlayerId);
        return;
    }
    const Player* hated = HatePlayer();
    if (hated && hated->IsDead()) {
        // A dead player's remaining time is dropped, so the test below falls through to a new
        // choice.
        SetHateTimer(0.0f);
        if (ForceHatePlayerId() == HatePlayerId()) ClearForceHatePlayerId();
    }
    // The timer alone is not enough: a hated player who can no longer be found is replaced at
    // once.
    if (HateTimer() > 0.0f && hated) return;
    ClearForceHatePlayerId();
    SetHatePlayerId(ChoiseHatePlayerByTargetType(targetType, -1, 1));
    SetHateTimer(engine::Random::Range(MinHateTime(), MaxHateTime()));
}

void BossEnemyObject::SetHateMostDistantPlayer(float timer) {
    // A forced player with time left is kept; an ordinary choice is replaced even while its timer
    // runs.
    if (ForceHatePlayerId() != 0 && HateTimer() > 0.0f) return;
    SetHatePlayerId(ChoiseHatePlayerByTargetType(TargetType::DistantPlayer, -1, 1));
    SetHateTimer(timer);
}

void BossEnemyObject::SetHateRandomPlayer(float timer, int withoutId) {
    if (ForceHatePlayerId() != 0 && HateTimer() > 0.0f) return;
    // The present hate player is the default, so when the excluded one is the only candidate the
    // boss keeps its target and just restarts the timer.
    SetHatePlayerId(ChoiseHatePlayerByTargetType(TargetType::Random, withoutId, HatePlayerId()));
    SetHateTimer(timer);
}

int BossEnemyObject::ChoiseHatePlayerByTargetType(TargetType hateTargetType, int withoutPlayerId,
                                                  int defaultPlayerId) const {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return defaultPlayerId;
    const KorvoMasterData::MasterEnemySpawner* spawner = GetSpawnerMaster();
    // Decided before the candidates are gathered, so withoutPlayerId and the map test have no say
    // for such a spawner.
    if (spawner && spawner->TargetType() == EnemySpawnerDefs::TargetType::CurrentPlayerOnSoloQuest)
        return players->CurrentPlayerId;
    // The candidates in the manager's order, with the lowest HP among them.
    Player* candidates[PlayerManager::MaxPlayers] = {};
    int count = 0;
    std::int32_t lowestHp = std::numeric_limits<std::int32_t>::max();
    for (const auto& [id, ref] : players->Players()) {
        Player* player = ref.Get();
        if (!player || id == withoutPlayerId || player->CurrentMapId != GetMapId() || !player->IsTargetable())
            continue;
        // Guards the fixed array against a write past its end.
        if (count == PlayerManager::MaxPlayers) break;
        candidates[count++] = player;
        lowestHp = std::min(lowestHp, player->statuses.CurrentHp());
    }
    if (count == 0) return defaultPlayerId;
    const engine::Vector3 centre = GetCenterPosition();
    const auto distance = [&centre](const Player* player) {
        // Squared distances order the players the same way without a square root: offsets (3, 4)
        // and (0, 6) compare as 25 and 36.
        return (player->GetCenterPosition() - centre).sqrMagnitude();
    };
    const Player* chosen = nullptr;
    switch (hateTargetType) {
        case TargetType::DistantPlayer:
        case TargetType::NearPlayer:
        case TargetType::WeakPlayer:
            for (int i = 0; i < count; ++i) {
                const Player* player = candidates[i];
                // With HP 50, 30 and 30 the first candidate is skipped, and the nearer of the
                // other two wins.
                if (hateTargetType == TargetType::WeakPlayer && player->statuses.CurrentHp() != lowestHp)
                    continue;
                const bool farther = hateTargetType == TargetType::DistantPlayer;
                // The strict comparisons leave a tie with the earlier candidate.
                if (!chosen ||
                    (farther ? distance(player) > distance(chosen) : distance(player) < distance(chosen)))
                    chosen = player;
            }
            break;
        default:
            chosen = candidates[engine::Random::Range(0, count)];
            break;
    }
    // Never null here: count is at least 1, and lowestHp was taken from the candidates themselves,
    // so the weak-player filter passes at least one.
    return chosen->PlayerId;
}
