/*
 * Base behaviour of a partner action: the lifecycle, the positional helpers and the hand-over of
 * commands. Initialize must come first, because the helpers read the situation pointer without a
 * null check. BeginSequence and UpdateSequence set the state and call the kind's hooks, which
 * store a goal and raise request flags rather than issue commands. GetNextCommand later turns one
 * of those requests into a Command taken from the cache.
 */
#include "ai/sequences/ActionSequence.h"

#include <cmath>

#include "ai/NPCPlayerProcesser.h"
#include "engine/math/Random.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

using engine::Vector3;

// The goal is appended after the route, so GoalPosition has to be set before this call: a route A,
// B with goal G becomes A, B, G.
void Command::SetWaypointList(const std::vector<Vector3>& wayPointList) {
    WaypointList.assign(wayPointList.begin(), wayPointList.end());
    if (GoalPosition) WaypointList.push_back(*GoalPosition);
}

// Commands are reused from the cache, so values of an earlier step must not leak into the next
// one. WaypointList keeps its content here; SetWaypointList overwrites it for a move.
void Command::Reset() {
    IsInterruptAction = false;
    UseTargetTapItemSlotNo = -1;
    GoalPosition.reset();
    TapSkillTargetAngle = 0.0f;
    TapSkillTargetPlayerID = 0;
    LookAtDirection.reset();
}

void ActionSequence::Initialize(Situation* newSituation, MapObject* mapObject, CommandCache* commandCache) {
    situation = newSituation;
    currentMapObject = mapObject;
    commmandCache = commandCache ? commandCache : &ownCommandCache;
    // Cleared here, so SetInterruptAction has an effect only when called after Initialize. The
    // action parameters and execution counts are left untouched.
    IsInterruptAction = false;
    actionRemainFrame = 0.0f;
    requireFinishAction = false;
    wayPointList.clear();
    latestGoalPosition.reset();
    requireSetGoalPosition = requireCancelMove = requireLookAtTargetEnemy = false;
    CurrentSequenceState = State::Ready;
}

void ActionSequence::BeginSequence() {
    CurrentSequenceState = State::Start;
    OnBeginSequence();
}

void ActionSequence::UpdateSequence(float deltaTime) {
    CurrentSequenceState = State::Busy;
    OnUpdateSequence(deltaTime);
}

void ActionSequence::FinishSequence() {
    interruptActionID = InterruptActionID::None;
    CurrentSequenceState = State::Finish;
    OnFinishSequence();
    // Dropped only after the hook, which can still read goal and route. A move request still
    // pending then produces no command, because GetNextCommand needs a goal; look and cancel
    // requests outlive the finish.
    latestGoalPosition.reset();
    wayPointList.clear();
}

// Serves requests by priority: one-shot, look, move, cancel. Only the flag being served is
// lowered, so if look and cancel are both raised, the first call returns LookAtTarget and the next
// one CancelMove.
Command* ActionSequence::GetNextCommand() {
    bool pending = false;
    Command* oneShot = OneShotCommand(pending);
    if (pending) return oneShot;
    if (requireLookAtTargetEnemy) {
        // Lowered even when the focus is lost and no direction exists; the call then falls through
        // to the move request.
        requireLookAtTargetEnemy = false;
        if (const std::optional<Vector3> direction = GetTargetEnemyDirection()) {
            Command* command = CreateCommandFromCache(Command::ActionID::LookAtTarget);
            command->SetLookAtDirection(*direction);
            return command;
        }
    }
    if (requireSetGoalPosition) {
        requireSetGoalPosition = false;
        if (latestGoalPosition) {
            Command* command = CreateCommandFromCache(Command::ActionID::Move);
            command->SetGoalPosition(latestGoalPosition);
            command->SetWaypointList(wayPointList);
            return command;
        }
    }
    if (requireCancelMove) {
        requireCancelMove = false;
        return CreateCommandFromCache(Command::ActionID::CancelMove);
    }
    return nullptr;
}

// An actor that cannot move keeps its pending finish until it can move again.
bool ActionSequence::CanMoveThenPendingFinish() {
    if (!ActorInfo().CanMove) return false;
    if (!requireFinishAction) return true;
    FinishSequence();
    return false;
}

// Here the pending finish comes first, so the sequence ends even while the actor cannot move.
bool ActionSequence::PendingFinishThenCanMove() {
    if (requireFinishAction) {
        FinishSequence();
        return false;
    }
    return ActorInfo().CanMove;
}

// False means either already in range or no route; callers then act from where the actor stands.
// The range test comes first, so no route is searched when none is needed.
bool ActionSequence::TryApproach(Vector3 goal, bool inRange, float budget) {
    if (inRange || !CalcWaypointList(ActorInfo().ActorPosition, goal)) return false;
    SetGoalPosition(goal);
    actionRemainFrame = budget;
    return true;
}

bool ActionSequence::IsReachedGoalPosition() const {
    // Without a goal there is nothing left to walk to, which counts as reached.
    if (!latestGoalPosition) return true;
    // 0.0036 is 0.06 squared, so arrival means within 0.06 units, tested without a square root.
    return (*latestGoalPosition - situation->actor.actorInfo.ActorPosition).sqrMagnitude() <= 0.0036f;
}

bool ActionSequence::CalcWaypointList(Vector3 playerPosition, Vector3 targetPosition) {
    if (!currentMapObject) return false;
    const MapAnalyzer::AStarStopReason reason =
        currentMapObject->CalcAStarRoute(playerPosition, targetPosition, wayPointList);
    if (reason == MapAnalyzer::AStarStopReason::None) return true;
    // Start and goal coincide for the route search, so the target itself becomes the only waypoint
    // and the call still succeeds.
    if (reason == MapAnalyzer::AStarStopReason::SameStartAndGoal) {
        wayPointList.clear();
        wayPointList.push_back(targetPosition);
        return true;
    }
    return false;
}

std::optional<Vector3> ActionSequence::GetTargetEnemyDirection() const {
    const Situation::ActorInfo& actor = situation->actor.actorInfo;
    if (actor.ActorCurrentFocus.IsLost()) return std::nullopt;
    return (TargetInfo().EnemyPosition - actor.ActorPosition).normalized();
}

EnemyObject* ActionSequence::GetCurrentFocusTargetEnemy() const {
    return GetMapEnemy(situation->actor.actorInfo.ActorCurrentFocus);
}

bool ActionSequence::IsInAttackSkillRange(Vector3 playerPosition, float effectiveRange) const {
    const float reach =
        situation->actor.actorInfo.ActorDamageRadius + effectiveRange + TargetInfo().EnemyRadius;
    return Vector3::Distance(playerPosition, TargetInfo().EnemyPosition) - reach <= 0.0f;
}

Vector3 ActionSequence::GetAttackStartPosition(Vector3 playerPosition, Vector3 targetPosition,
                                               float skillAttackRange, float margin) const {
    const Vector3 diff = targetPosition - playerPosition;
    // Degrees to radians, as std::cos and std::sin expect.
    const float angle = MathMisc::CalcAngle(diff) * 0.017453292f;
    const float distance =
        diff.magnitude() -
        (situation->actor.actorInfo.ActorDamageRadius + skillAttackRange + TargetInfo().EnemyRadius) - margin;
    return Vector3(playerPosition.x + std::cos(angle) * distance,
                   playerPosition.y + std::sin(angle) * distance, 0.0f);
}

// With no map or no analyzer, no position counts as walkable, so searches built on this end in
// their fallback.
bool ActionSequence::IsWalkable(Vector3 position) const {
    const MapAnalyzer* analyzer = currentMapObject ? currentMapObject->GetMapAnalyzer() : nullptr;
    return analyzer && analyzer->IsWalkablePosition(position, MapAnalyzer::WallKind::WallAndDitch);
}

namespace {
Vector3 UserCentre() {
    const PlayerManager* manager = PlayerManager::Instance();
    const Player* user = manager ? manager->CurrentPlayer() : nullptr;
    return user ? user->GetCenterPosition() : Vector3::zero;
}
}  // namespace

// The direction runs from the user's player towards the actor, so the chosen point lies on the
// side the actor is already on.
Vector3 ActionSequence::CalcPositionByFollowMyUserPlayer(float minimumDistance) const {
    const Vector3 centre = UserCentre();
    const Vector3 d = (situation->actor.actorInfo.ActorPosition - centre).normalized();
    return FirstWalkableAlong(centre, d, minimumDistance);
}

Vector3 ActionSequence::FirstWalkableAlong(Vector3 origin, Vector3 direction, float distance) const {
    Vector3 candidate = origin;
    // A distance of 2.0 tests 2.0, 2.5 and so on up to 6.5.
    for (int tries = 0; tries < 10; ++tries, distance += 0.5f) {
        candidate = origin + direction * distance;
        if (IsWalkable(candidate)) break;
    }
    return candidate;
}

// Draws one angle and pulls the radius in by 1 until a point is walkable: 2.5 tests 2.5, 1.5 and
// 0.5, then returns the centre. The centre itself is returned without a walkable test.
Vector3 ActionSequence::LottteryPositionByFollowMyUserPlayer() const {
    const Vector3 centre = UserCentre();
    float r = engine::Random::Range(1.0f, 4.0f);
    const float a = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    for (int tries = 0; tries < 10; ++tries, r -= 1.0f) {
        if (r < 0.0f) return centre;
        const Vector3 candidate = centre + Vector3(r * std::cos(a), r * std::sin(a), 0.0f);
        if (IsWalkable(candidate)) return candidate;
    }
    return centre;
}

Vector3 ActionSequence::LotteryRandomPosition(float limitRadius) const {
    // No radius means there is no area around the actor to draw from, so the draw is made around
    // the user's player instead.
    if (limitRadius <= 0.0f) return LottteryPositionByFollowMyUserPlayer();
    const Situation::ActorInfo& actor = situation->actor.actorInfo;
    const float r = engine::Random::Range(0.0f, limitRadius);
    const float a = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    const Vector3 position = actor.ActorPosition + Vector3(r * std::cos(a), r * std::sin(a), 0.0f);
    const MapAnalyzer* analyzer = currentMapObject ? currentMapObject->GetMapAnalyzer() : nullptr;
    if (!analyzer) return position;
    return WalkableMapCorrection::AdjustPositionToValidLocation(*analyzer, position, actor.ActorDamageRadius,
                                                                MapAnalyzer::WallKind::WallAndDitch, true);
}

// Holds one Command per id: try_emplace creates it on first use and afterwards finds the same one.
// The pointer stays valid while the map entry exists, but the next request for that id overwrites
// its contents.
Command* ActionSequence::CreateCommandFromCache(Command::ActionID id) {
    auto [it, inserted] = commmandCache->try_emplace(id, id);
    it->second.Reset();
    return &it->second;
}
