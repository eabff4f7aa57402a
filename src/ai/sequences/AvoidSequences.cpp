/*
 * Moves the partner out of danger: a shared update asks AvoidGoal for a position, plans a path,
 * walks it within a frame budget and then waits or ends. The three kinds differ mainly in the
 * goal, which comes from the focused enemy, from the shape of an attack warning or from the last
 * damage causer. Goals are computed in the x-y plane from the shared situation. The warning and
 * damage kinds clear their record there when they finish, not earlier, since a repeated execution
 * reads it again.
 */
#include "ai/sequences/AvoidSequences.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/math/Random.h"
#include "ingame/core/MathMisc.h"

using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;

// Angles run counterclockwise from +x: 0 gives (1, 0) and 90 gives (0, 1) up to rounding.
Vector3 Unit(float degrees) {
    return Vector3(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad), 0.0f);
}

}  // namespace

// The wait is parked in waitFrame because actionRemainFrame first serves as the move budget.
void AvoidSequence::OnBeginSequence() {
    currentActionState = ActionState::Start;
    waitFrame = SecondsParameterToFrames(ActionParameter1);
}

void AvoidSequence::LookAtFocus() {
    if (!ActorInfo().ActorCurrentFocus.IsLost()) requireLookAtTargetEnemy = true;
}

// The phases are separate ifs, not an else chain, so one step can pass from Start through Move
// into Wait. The first step already charges the move: a budget of 120 with deltaTime 1 stands at
// 119 afterwards.
void AvoidSequence::OnUpdateSequence(float deltaTime) {
    if (!CanMoveThenPendingFinish()) return;
    if (currentActionState == ActionState::Start) {
        // Clears the flag from an earlier attempt, which would otherwise block the phases below.
        requireFinishAction = false;
        const std::optional<Vector3> goal = AvoidGoal();
        // The goal is set only once a path exists. Without a goal or a path the sequence ends at
        // once, even with executions left.
        if (goal && CalcWaypointList(ActorInfo().ActorPosition, *goal)) {
            SetGoalPosition(*goal);
            currentActionState = ActionState::Move;
            actionRemainFrame = moveLimitFrame_;
        } else {
            requireFinishAction = true;
        }
    }
    if (currentActionState == ActionState::Move && !requireFinishAction) {
        actionRemainFrame -= deltaTime;
        // Running out of budget counts as an arrival, so a blocked partner still goes on to the
        // wait and uses up the execution.
        if (IsReachedGoalPosition() || actionRemainFrame <= 0.0f) {
            currentActionState = WaitsAfterMove() ? ActionState::Wait : ActionState::Finish;
            actionRemainFrame = waitFrame;
        }
    }
    // Also runs in the step that ended the move, so a wait of 0 frames finishes within that step.
    if (currentActionState == ActionState::Wait && !requireFinishAction) actionRemainFrame -= deltaTime;
    if ((currentActionState == ActionState::Wait && !requireFinishAction && actionRemainFrame <= 0.0f) ||
        (currentActionState == ActionState::Finish && !requireFinishAction)) {
        UpdateRemainingExecutionCount();
        // The Start block has already been passed, so the next goal is computed in the following
        // step, from the position reached by then.
        if (RemainingExecutionCount > 0) currentActionState = ActionState::Start;
    }
    if (RemainingExecutionCount <= 0 || requireFinishAction) FinishSequence();
}

std::optional<Vector3> ActionSequence_Avoid::AvoidGoal() {
    if (!GetCurrentFocusTargetEnemy()) return std::nullopt;
    return Flat(CalcAvoidPosition(MinimumAvoidDistance));
}

Vector3 ActionSequence_Avoid::CalcAvoidPosition(float minimumAvoidDistance) const {
    const Vector3 actor = situation->actor.actorInfo.ActorPosition;
    const Vector3 d = (TargetInfo().EnemyPosition - actor).normalized();
    Vector3 m = Vector3::zero;
    // The sector sets the move relative to the line to the enemy. With the enemy along (1, 0),
    // forward sectors give (1, 0), left ones (0, 1), right ones (0, -1) and back ones (-1, 0).
    switch (TargetInfo().actorDirection) {
        case Azimuth::FowradLeft:
        case Azimuth::FowradRight:
            m = d;
            break;
        case Azimuth::LeftFowrad:
        case Azimuth::LeftBack:
            m = Vector3(-d.y, d.x, 0.0f);
            break;
        case Azimuth::RightFowrad:
        case Azimuth::RightBack:
            m = Vector3(d.y, -d.x, 0.0f);
            break;
        case Azimuth::BackLeft:
        case Azimuth::BackRight:
            m = d * -1.0f;
            break;
        default:
            break;
    }
    return FirstWalkableAlong(actor, m, minimumAvoidDistance);
}

// Projects p onto the line without clamping, so the foot may lie beyond a or b. For a = (0, 0), b
// = (4, 0), p = (1, 3) the factor is 4 / 16 = 0.25 and the foot (1, 0).
Vector3 ActionSequence_AvoidAttackSign::CalcPerpendicularFootPoint(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 d = b - a;
    const float lengthSqr = d.sqrMagnitude();
    if (lengthSqr < FLT_MIN) return a;
    return a + d * (Vector3::Dot(d, p - a) / lengthSqr);
}

ActionSequence_AvoidAttackSign::Escape
ActionSequence_AvoidAttackSign::CalcAvoidAttackSignPosition_CircleShape(const AttackSignInfo& sign,
                                                                        Vector3 actor, float damageRadius) {
    // The distance is what remains to the rim plus the body radius and a 0.5 margin. With radius
    // 3, the actor 2 from the centre and damageRadius 0.5, it is 0.5 + 1 + 0.5 = 2, ending 4 from
    // the centre.
    const Vector3 outward = actor - sign.centerPosition;
    return {Flat(outward).normalized(), damageRadius + (sign.fanShapeRadius - outward.magnitude()) + 0.5f};
}

ActionSequence_AvoidAttackSign::Escape ActionSequence_AvoidAttackSign::CalcAvoidAttackSignPosition_RectShape(
    const AttackSignInfo& sign, Vector3 actor, float damageRadius) {
    const float width = sign.rectShapeWidth;
    const float height = sign.rectShapeHeight;
    const float length = std::max(width, height);
    const float thickness = std::min(width, height);
    Vector3 axis = Unit(sign.attackAngle);
    // Angle 0 makes the axis follow the longer side: width 2 and height 6 give (0, -1), while
    // equal sides give (1, 0).
    if (sign.attackAngle == 0.0f)
        axis = width < height ? Vector3(0.0f, -1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 c = sign.centerPosition;
    // Just a second point to fix the line; the side test and the unclamped foot do not depend on
    // where the sign ends.
    const Vector3 e = c + axis * length;
    const Vector3 u = (e - c).normalized();
    const Vector3 r = actor - c;
    const Vector3 v = e - c;
    // Sign of the 2D cross product: positive means the actor is left of the axis and leaves to the
    // left. Exactly on the axis it is 0 and the actor goes right.
    const bool left = v.x * r.y - v.y * r.x > 0.0f;
    const Vector3 direction = left ? Vector3(-u.y, u.x, 0.0f) : Vector3(u.y, -u.x, 0.0f);
    const Vector3 foot = CalcPerpendicularFootPoint(c, e, actor);
    // With thickness 4, the actor 1 from the axis and damageRadius 0.5, this is 0.5 + (2 - 1) +
    // 0.5 = 2.
    return {direction, damageRadius + (thickness * 0.5f - (actor - foot).magnitude()) + 0.5f};
}

std::optional<Vector3> ActionSequence_AvoidAttackSign::AvoidGoal() {
    const AttackSignInfo& sign = situation->enemyActionPrediction.AttackSignInfo;
    const Situation::ActorInfo& actor = ActorInfo();
    const Escape escape =
        sign.shapeKind == AttackSignInfo::ShapeKind::Circle
            ? CalcAvoidAttackSignPosition_CircleShape(sign, actor.ActorPosition, actor.ActorDamageRadius)
            : CalcAvoidAttackSignPosition_RectShape(sign, actor.ActorPosition, actor.ActorDamageRadius);
    return Flat(FirstWalkableAlong(Flat(actor.ActorPosition), escape.direction,
                                   escape.distance + MinimumAvoidDistance));
}

// Replaces the base hook without calling it, so the move cancel has to be repeated here.
void ActionSequence_AvoidAttackSign::OnFinishSequence() {
    requireCancelMove = true;
    situation->enemyActionPrediction.SetContactAttackSignInfo(nullptr);
    LookAtFocus();
}

Vector3 ActionSequence_AvoidDamageCauser::CalcAvoidDamageCauserPosition(float minimumAvoidDistance) const {
    const Situation::ActorInfo& info = situation->actor.actorInfo;
    const Vector3 actor = info.ActorPosition;
    if (!info.LatestDamageCauserPosition) return Flat(actor);
    const Vector3 d = (*info.LatestDamageCauserPosition - actor).normalized();
    const Vector3 straight = FirstWalkableAlong(actor, d * -1.0f, minimumAvoidDistance);
    if (IsWalkable(straight)) return straight;
    // Drawn once, so all candidates of one search lie on the same side.
    const float side = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
    const float base = MathMisc::CalcAngle(d * -1.0f);
    for (float step = base * 0.5f; step <= 180.0f; step += 30.0f) {
        // The detour reaches three times as far as the straight escape: 15 units for a distance of
        // 5.
        const Vector3 candidate = actor + Unit(base + side * step) * (3.0f * minimumAvoidDistance);
        if (IsWalkable(candidate)) return candidate;
    }
    // Nothing walkable was found; the path search in the update then decides whether the avoid can
    // start.
    return straight;
}

std::optional<Vector3> ActionSequence_AvoidDamageCauser::AvoidGoal() {
    return Flat(CalcAvoidDamageCauserPosition(LimitRadius));
}

// Resets the whole damage record together, so the hit just handled does not remain as a current
// one.
void ActionSequence_AvoidDamageCauser::OnFinishSequence() {
    requireCancelMove = true;
    Situation::ActorInfo& info = ActorInfo();
    info.IsDamaged = false;
    info.LatestDamageCauserPosition.reset();
    info.LatestDamagedRate = 0;
    LookAtFocus();
}
