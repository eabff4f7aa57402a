/*
 * Ends a bullet at a goal point by testing, on each fixed step, the straight segment it covered
 * since the previous one. Setup stores the goal and the callback, Play records where the first
 * segment starts, and FixedUpdate tests, moves the start along and finishes the bullet.
 */
#include "ingame/skills/kinds/ZenhouiKakusan/AttackSkillEvolvedZenhouiKakusan.h"

#include <algorithm>

#include "engine/object/Transform.h"

void AttackSkillEvolvedZenhouiKakusan::Setup(int playerId, const ::Skill::LevelParams* param,
                                             float playerAttackPower, float playerShieldDamageRate,
                                             float angle, engine::Vector3 goal, OnArrival onArrival) {
    goalPos = goal;
    onArrivalPosition = std::move(onArrival);
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                   false, false, true, nullptr, nullptr, false);
}

void AttackSkillEvolvedZenhouiKakusan::Reset() {
    AttackSkillCommonBullet::Reset();
    goalPos = lastPosition_ = engine::Vector3::zero;
    onArrivalPosition = nullptr;
}

void AttackSkillEvolvedZenhouiKakusan::Play() {
    AttackSkillCommonBullet::Play();
    lastPosition_ = transform()->position();
}

bool AttackSkillEvolvedZenhouiKakusan::Arrives(engine::Vector3 from, engine::Vector3 to,
                                               engine::Vector3 goal) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // This is the squared length, the divisor the projection needs: a step from x 0 to 2 with the
    // goal at x 1 gives t = 1 * 2 / 4 = 0.5. A bullet that has not moved gives 0, and its own
    // position is tested instead.
    const float length = dx * dx + dy * dy;
    // The point of the step nearest the goal.
    const float t = length > 0.0f
                        ? std::clamp(((goal.x - from.x) * dx + (goal.y - from.y) * dy) / length, 0.0f, 1.0f)
                        : 1.0f;
    const float nx = from.x + dx * t - goal.x, ny = from.y + dy * t - goal.y;
    return nx * nx + ny * ny < ArrivalSqrDistance;
}

void AttackSkillEvolvedZenhouiKakusan::FixedUpdate() {
    if (IsReleased()) return;
    const engine::Vector3 position = transform()->position();
    const bool arrived = Arrives(lastPosition_, position, goalPos);
    // The start moves on before the early return, so consecutive segments join without a gap.
    lastPosition_ = position;
    if (!arrived) return;
    // The callback may read GoalPosition, so it runs before the bullet is given up.
    if (onArrivalPosition) onArrivalPosition(*this);
    Disappear();
}
