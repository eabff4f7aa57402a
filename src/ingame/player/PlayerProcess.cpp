// The player's per-step process in Control, its four movements (stick, partner AI, forced and
// the owner's reports), posture, tint, the map-outside observer and the status publication.
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Waits.h"
#include "ingame/core/AimGuide.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/IMapStartPositions.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "masterdata/tables/CharacterTables.h"

using engine::Vector3;

namespace {

// Action time is counted in frames, 60 to the second. Dividing by this gives seconds; multiplying
// a step per frame by it gives a velocity per second.
constexpr float kFrameRate = 60.0f;

const IPlayerMapView* MapView() {
    return Installed<IPlayerMapView>::Get();
}

// A vector of the given length, turned counter-clockwise from the positive x axis: length 2 at 90
// degrees is about (0, 2, 0).
Vector3 Rotated(float length, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    return Vector3(length * std::cos(radians), length * std::sin(radians), 0.0f);
}

}  // namespace

// The order of the table is the order of the work in one step. Buffs progress before the move and
// the rates that are read after them, Move fills processMove_ for Posture, and DamageAction counts
// the timers down before Color reads them. Moving an entry can therefore make another one work
// with values from the previous step. The functions capture nothing and take the player as
// argument, so one static table serves all players.
const std::vector<Player::Step>& Player::PlayerProcessSteps() {
    static const std::vector<Step> steps = {
        {"FirstProcess", [](Player& p) { p.firstProcess = false; }},
        {"BuffParams",
         [](Player& p) {
             if (p.buffParams) p.buffParams->Progress(p, p.GetActionDT());
         }},
        {"InGameBuffs",
         [](Player& p) {
             if (p.inGameBuffProcesser)
                 p.inGameBuffProcesser->Progress(p.GetCancellationTokenOnDestroy(), true, true);
         }},
        {"BuffColorAndEffect", [](Player& p) { p.ApplayBuffColorAndEffectForStatutes(); }},
        {"Move", [](Player& p) { p.processMove_ = p.PlayerMoveProgress(); }},
        {"Rates",
         [](Player& p) {
             // Worked out once per step and stored, so later readers share the same figures.
             p.CalculatedAttackPower = p.AttackPowerUncached();
             p.CalculatedTapSkillDamageRate = p.CalcTapSkillAttackRate();
             p.CalculatedTapSkillHealRate = p.CalcTapSkillHealRate();
             p.CalcShieldDamageRate();
         }},
        {"MaxHp", [](Player& p) { p.UpdateMaxHpBySkillUp(); }},
        {"Posture", [](Player& p) { p.PlayerPostureProgress(p.processMove_); }},
        {"SwitchDeadAndRevive", [](Player& p) { p.SwitchDeadAndReviveProgress(); }},
        {"SlipDamageAndRegenerate",
         [](Player& p) {
             // These come after SwitchDeadAndRevive in the table, so HP that reaches zero here
             // changes the pose on the next step.
             p.SlipDamageProgress();
             p.RegenerateProgress();
         }},
        {"DamageAction", [](Player& p) { p.DamageActionProgress(); }},
        {"Revive",
         [](Player& p) {
             // The buff revival has the first chance, then the automatic one, then revive support.
             p.BuffReviveProgress();
             p.AutomaticReviveProgress();
             p.ReviveSupportProgress();
         }},
        {"Color", [](Player& p) { p.PlayerColorProgress(); }},
        {"TapSkill", [](Player& p) { p.TapSkillProgress(); }},
        {"BurstCharge", [](Player& p) { p.ChargeBurstAttackEnergy(); }},
        {"DamageHistory", [](Player& p) { p.damageHistory.HistoryProgress(p.GetActionDT()); }},
        {"DebuffTimeStop", [](Player& p) { p.DebuffTimeStopProgress(); }},
        {"AimGuide",
         [](Player& p) {
             if (AimGuide* guide = p.aimGuide.Get())
                 guide->SetAngle(p.PlayerId, p.GetLastMoveAngle(), p.characterHorizontalDirection);
         }},
        {"DPSCheck", [](Player& p) { p.playerDebugable_->DPSCheckProgress(p.GetActionDT()); }},
    };
    return steps;
}

void Player::PlayerProcess() {
    RunSteps(PlayerProcessSteps());
}

// Tells whether the player may move now. PlayerMoveProgress asks it for the partner AI as well as
// for the stick, so in spite of its name a false result stops both. The map must exist and be
// stable before anything else counts.
bool Player::CanUserControl() const {
    const IPlayerMapView* maps = MapView();
    if (!maps || !maps->HasMapObject(CurrentMapId) || !maps->IsMapStable(CurrentMapId)) return false;
    return currentStateEventId == StateEventId::Control && statuses.CurrentHp() >= 1 &&
           !(tapSkillStartTime > 0.0f) && !nowSkillSelect && !nowBurstAttack && !isProhibitUserControl &&
           !(reviveAnimationTimer > 0.0f);
}

float Player::CalcSkillSpeedRate() const {
    // Without the rates object the factor is 1, which leaves the speed unchanged.
    if (!moveRates) return 1.0f;
    return moveRates->CalculatedPlayerMoveSpeedRate() * moveRates->InGameMoveSpeedRate();
}

float Player::GetMoveSpeed() {
    const float master = CharacterMaster ? CharacterMaster->MoveSpeed() : 0.0f;
    const float inGame = moveRates ? moveRates->InGameMoveSpeedRate() : 1.0f;
    float mv = master * CalcSkillSpeedRate() * inGame;
    // Looks one step ahead without changing the timer, because PlayerMoveProgress subtracts the
    // step time before its own test. With 1 frame left and a step of 1, both treat the boost as
    // over.
    if (moveSpeedBoostFrame - GetActionDT() > 0.0f) mv *= moveSpeedBoostRate;
    if (tapSkillSlowTimer > 0.0f) mv *= tapSkillSlowSpeed;
    return mv;
}

// A new boost replaces the running one, rate and remaining frames alike; nothing is added up.
void Player::SetMoveSpeedBoost(float boostRate, float boostFrame) {
    moveSpeedBoostRate = boostRate;
    moveSpeedBoostFrame = boostFrame;
}

// Picks the source of this step's movement: the owner's reports for a peer-run player, otherwise
// the stick or the partner AI. The result goes to PlayerPostureProgress, which uses its direction
// and whether it is near zero, so the different sources need not return the same unit.
Vector3 Player::PlayerMoveProgress() {
    if (!IsCurrentActor()) return RPCPlayerMoveProgress();
    // Tried before the control tests below, so that a push of the stick can already steer the
    // player in this step.
    if (IsVariableNpc() && GetInputAngle()) SwitchToUserControl(true);
    if (!CanUserControl()) return Vector3::zero;
    const float dt = GetActionDT();
    // Placed after the control test, so the boost does not run down here while the player is
    // unable to move.
    moveSpeedBoostFrame = std::max(0.0f, moveSpeedBoostFrame - dt);
    const float master = CharacterMaster ? CharacterMaster->MoveSpeed() : 0.0f;
    const float inGame = moveRates ? moveRates->InGameMoveSpeedRate() : 1.0f;
    float mv = master * CalcSkillSpeedRate() * inGame;
    if (moveSpeedBoostFrame > 0.0f) mv *= moveSpeedBoostRate;
    if (tapSkillSlowTimer > 0.0f) mv *= tapSkillSlowSpeed;
    if (statuses.IsUserControl()) {
        const Vector3 move = GetUserPlayerMoveVector(mv);
        ExtendTemporaryUserControlLife(move);
        return move;
    }
    // The body is moved elsewhere, by NpcPlayerMoveProgress or PlayerForceMoveProgress. The last
    // vector is passed on just for facing and animation.
    return npcLastMoveVector;
}

// The stick's angle in degrees, or nothing when it is absent, released or inside the dead zone.
// Straight up gives 90.
std::optional<float> Player::GetInputAngle() const {
    const IVirtualStick* stick = virtualStick.Get();
    if (!stick || !stick->IsPushed()) return std::nullopt;
    const engine::Vector2 offset = stick->Offset();
    const float sensitivity = PlayerManager::VirtualStickSensitivity;
    // Squares are compared to avoid a root. An offset exactly on the limit still counts as no
    // input: (3, 4) against a limit of 5 gives 25 <= 25.
    if (offset.x * offset.x + offset.y * offset.y <= sensitivity * sensitivity) return std::nullopt;
    return std::atan2(offset.y, offset.x) * 57.29578f;
}

Vector3 Player::GetUserPlayerMoveVector(float mv) {
    const std::optional<float> angle = GetInputAngle();
    // While an item is being aimed the stick does not move the player; the last direction and the
    // walked time stay as they are.
    if (!angle || tapItemAimFlag) return Vector3::zero;
    const float dt = GetActionDT();
    // Only the angle of the stick is used, so pushing it further does not make the player faster.
    const Vector3 move = Rotated(dt * mv, *angle);
    // The accelerator is given a velocity, not a step: a step of 0.05 per frame becomes 3 per
    // second. The step itself is what this method returns.
    if (accelerator) accelerator->AccelerateByEachFrame(move * kFrameRate, false);
    SetLastMoveDirection(move);
    AddWalkedFrameTime(dt);
    return move;
}

// Moves the body directly towards a waypoint, without the accelerator. Distances are measured from
// the centre, and centerOffset is taken off again to get the position of the body.
void Player::NpcPlayerMoveProgress(float moveSpeed, Vector3 nextWaypoint) {
    const float dt = GetActionDT();
    const Vector3 centre = GetCenterPosition();
    const Vector3 d = nextWaypoint - centre;
    const float dist = d.magnitude();
    // The centre is what reaches the waypoint: the body moves by the centre's step.
    if (dist <= 0.06f) {
        // With the waypoint at (2, 3) and a centre offset of (0, 0.5), the body goes to (2, 2.5),
        // which puts the centre on the waypoint.
        const Vector3 body = nextWaypoint - centerOffset;
        if (rigidbody2d) {
            rigidbody2d->SetPosition(engine::Vector2(body.x, body.y));
            // Stops any velocity left in the rigidbody, which would carry it away from the
            // waypoint again.
            rigidbody2d->SetVelocity(engine::Vector2::zero);
        }
        transform()->SetPosition(Vector3(body.x, body.y, transform()->position().z));
    } else {
        // Capped at the remaining distance so the centre cannot overshoot: a speed of 0.05 over 3
        // frames would be 0.15, but with 0.1 left the step is 0.1.
        const float step = std::min(dt * moveSpeed, dist);
        const Vector3 direction = dist <= 0.00001f ? Vector3::zero : d / dist;
        const Vector3 body = centre + direction * step - centerOffset;
        if (rigidbody2d) rigidbody2d->SetPosition(engine::Vector2(body.x, body.y));
        // Rigidbody and transform are set together so that both agree within this step. The
        // transform keeps its own z, as the waypoint decides only x and y.
        transform()->SetPosition(Vector3(body.x, body.y, transform()->position().z));
        // A direction of length 1, not the step taken; it lies well above the 0.01 that
        // PlayerPostureProgress needs to choose the walk animation.
        npcLastMoveVector = direction;
        SetLastMoveDirection(direction);
    }
    AddWalkedFrameTime(dt);
}

// Drives the player towards a goal through the accelerator. There is no arrival test and no cap at
// the goal, so the caller has to decide when to stop calling.
void Player::PlayerForceMoveProgress(float moveSpeed, Vector3 goalPosition) {
    const float dt = GetActionDT();
    const Vector3 centre = GetCenterPosition();
    const float angle = std::atan2(goalPosition.y - centre.y, goalPosition.x - centre.x) * 57.29578f;
    const Vector3 v = Rotated(dt * moveSpeed, angle);
    if (accelerator) accelerator->AccelerateByEachFrame(v * kFrameRate, false);
    npcLastMoveVector = v;
    SetLastMoveDirection(v);
    AddWalkedFrameTime(dt);
}

// Eases a peer-run player towards the last reported position instead of placing it there, which
// hides the gaps between reports. Small differences are ignored so that the player does not
// tremble around the target.
Vector3 Player::RPCPlayerMoveProgress() {
    const Vector3 d = currentRPCInfo.position - transform()->position();
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared < IgnoreRpcMovingPositionDiff * IgnoreRpcMovingPositionDiff) return Vector3::zero;
    // Up to 10 units away a tenth of the gap is closed per frame: a gap of 2 at a step of 1 gives
    // 2 * 0.1 * 60 = 12 per second. Beyond 10 units (100 squared) the velocity covers the whole
    // gap in one sixtieth of a second.
    const float k = squared > 100.0f ? 1.0f : GetActionDT() * 0.1f;
    const Vector3 v = d * (k * kFrameRate);
    if (accelerator) accelerator->AccelerateByEachFrame(v, false);
    SetLastMoveDirection(v);
    return v;
}

// Announces each full second of walking once. The loop covers a long step that crosses several
// seconds: from 50 to 130 frames the count goes from 0 to 2, so seconds 1 and 2 are both reported.
void Player::AddWalkedFrameTime(float dt) {
    const int before = static_cast<int>(walkedFrame / kFrameRate);
    walkedFrame += dt;
    const int after = static_cast<int>(walkedFrame / kFrameRate);
    for (int second = before + 1; second <= after; ++second) {
        if (buffParams) buffParams->OnWalkSpecifiedSeconds(second);
        OnWalkSpecifiedSeconds.Invoke(second);
    }
}

void Player::PlayerPostureProgress(Vector3 move) {
    if (statuses.CurrentHp() > 0) {
        UpdateCharacterHorizontalDirection(move);
        // A one-shot animation is left to finish; the facing above is still updated meanwhile.
        if (!playingOneShotAnimation) {
            const auto action = move.magnitude() > 0.01f ? PlayerAnimationName::ActionType::Walk
                                                         : PlayerAnimationName::ActionType::Idle;
            ChangeAnimation(0, action, animationWeaponType, true, false);
        }
        transform()->SetLocalRotation(engine::Quaternion::identity);
    } else {
        // Ends the damage tint of a downed player, so that PlayerColorProgress does not go on
        // showing it.
        damageColorTimer = 0.0f;
    }
}

void Player::UpdateCharacterHorizontalDirection(Vector3 move) {
    HorizontalDirection facing = characterHorizontalDirection;
    // With no sideways movement the old facing stays, so standing still or walking straight up
    // does not turn the player.
    if (move.x > 0.0f) facing = HorizontalDirection::Right;
    if (move.x < 0.0f) facing = HorizontalDirection::Left;
    if (facing == characterHorizontalDirection) return;
    characterHorizontalDirection = facing;
    SetScale(originalScale);
}

// Acts on the change between alive and down, not on the state. alivePostureState remembers what
// was last shown; without it the animation would restart on every step.
void Player::SwitchDeadAndReviveProgress() {
    const bool alive = statuses.CurrentHp() > 0;
    if (alive && !alivePostureState) {
        ChangeAnimation(0, PlayerAnimationName::ActionType::Revive, animationWeaponType, false, true);
        // For a peer-run player the timer is started here; 30 frames are half a second.
        if (!IsCurrentActor()) reviveAnimationTimer = 30.0f;
        ActiveColliders(true);
        alivePostureState = true;
    } else if (!alive && alivePostureState) {
        ChangeAnimation(0, PlayerAnimationName::ActionType::Down, animationWeaponType, false, false);
        // A downed player has its colliders off until the branch above turns them on again.
        ActiveColliders(false);
        alivePostureState = false;
    }
}

// The timers stop at zero, so the tests for a value above zero elsewhere stay simple whatever the
// step length.
void Player::DamageActionProgress() {
    const float dt = GetActionDT();
    damageColorTimer = std::max(0.0f, damageColorTimer - dt);
    revieDamageTimer = std::max(0.0f, revieDamageTimer - dt);
    reviveAnimationTimer = std::max(0.0f, reviveAnimationTimer - dt);
}

// One tint is chosen per step, in order of priority: the blink of revieDamageTimer, then the red
// of a hit, then the plain colours.
void Player::PlayerColorProgress() {
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color noBlack(0.0f, 0.0f, 0.0f, 1.0f);
    if (revieDamageTimer > 0.0f) {
        // Blinks in a cycle of four frames, two lit and two plain. As the timer falls, 7 and 6
        // leave remainders 3 and 2 and are plain, while 5 and 4 leave 1 and 0 and are lit.
        const bool lit = static_cast<int>(revieDamageTimer) % 4 < 2;
        SetTint(white, lit ? engine::Color(0.5f, 0.5f, 0.2f, 1.0f) : noBlack);
    } else if (damageColorTimer > 26.0f) {
        SetTint(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    } else {
        SetTint(white, noBlack);
    }
}

bool Player::CheckOutsideOfMap(int wallKind) const {
    const IPlayerMapView* maps = MapView();
    const MapAnalyzer* analyzer = maps ? maps->GetMapAnalyzer(CurrentMapId) : nullptr;
    // Without an analyzer the answer is false: an unknown map never counts as being outside.
    return analyzer &&
           !analyzer->IsWalkablePosition(GetCenterPosition(), static_cast<MapAnalyzer::WallKind>(wallKind));
}

// Checks once a second whether the player in Control has ended up off the walkable area and has
// the position corrected. It runs until the token is cancelled when the object is destroyed.
engine::Task<void> Player::ObserveMapOutsideAsync() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    constexpr int kWallAndDitch = static_cast<int>(MapAnalyzer::WallKind::WallAndDitch);
    while (true) {
        // The wait stands at the top of the loop so that each continue below still passes through
        // it; otherwise the loop would spin without yielding.
        co_await engine::Delay(1.0f, false, engine::PlayerLoopTiming::Update, token);
        if (currentStateEventId != StateEventId::Control || !CheckOutsideOfMap(kWallAndDitch) || !rigidbody2d)
            continue;
        // Map view, start positions and analyzer are fetched anew on each pass, because the player
        // may have changed maps since the last one.
        const IPlayerMapView* maps = MapView();
        const IMapStartPositions* starts = Installed<IMapStartPositions>::Get();
        const MapAnalyzer* analyzer = maps ? maps->GetMapAnalyzer(CurrentMapId) : nullptr;
        if (!analyzer || !starts) continue;
        const Vector3 start = starts->GetMapStartPosition(CurrentMapId);
        const Vector3 centre = GetCenterPosition();
        WalkableMapCorrection::CorrectPositionWithinMap(
            *analyzer, engine::Vector2(start.x, start.y), engine::Vector2(centre.x, centre.y), *rigidbody2d,
            defaultPlayerScale, MapAnalyzer::WallKind::WallAndDitch);
    }
}

// --- Publication.

void Player::SetCutomProperties() {
    // Publishes the whole status record, but only after a change, so unchanged steps cause no
    // traffic.
    if (!statuses.IsChanged) return;
    if (PlayerManager* manager = PlayerManager::Instance()) {
        const auto record = statuses.Serialize();
        manager->SetPlayerCustomIntArray(PlayerId, PlayerManager::PlayerIdKind::Statuses, record);
    }
    statuses.IsChanged = false;
}

void Player::SetCurrentMapId(int mapId) {
    // Compared before the field is written, so setting the same map again publishes nothing.
    if (mapId != CurrentMapId)
        if (PlayerManager* manager = PlayerManager::Instance())
            manager->SetPlayerCustomProperty(PlayerId, PlayerManager::PlayerIdKind::CurrentMapId, mapId);
    CurrentMapId = mapId;
}

// Only stores the target position and counts the report. The body follows in
// RPCPlayerMoveProgress, so several reports within one step leave just the last one in effect.
void Player::ReflectPlayerInfo(int playerId, engine::Vector2 position) {
    if (playerId != PlayerId) return;
    currentRPCInfo.position = Vector3(position.x, position.y, 0.0f);
    ++peerReflections_.positions;
}

// Hands over the waiting heals and empties the pool. A second call returns nothing until new heals
// are added, which keeps a heal from being announced twice.
std::vector<std::int32_t> Player::PullOutHealPercentArray() {
    std::vector<std::int32_t> pending(healPercentPool.begin(), healPercentPool.end());
    healPercentPool.clear();
    return pending;
}
