/*
 * Moves an object forward step by step, choosing between two speeds at each one. PrepareFlight
 * installs the handler that takes bosses out of the touching set, BeginFlight stores the speeds
 * and installs the one that puts them in, and Play starts the loop. The loop reads the set through
 * CurrentMovePerFrame.
 */
#include "ingame/skills/framework/AttackSkillStraightFlier.h"

#include "engine/object/Transform.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

void AttackSkillStraightFlier::PrepareFlight() {
    // The handler holds a weak reference instead of the raw pointer, so an exit reported after the
    // object is gone does nothing.
    engine::ObjectRef<AttackSkillStraightFlier> self(this);
    onExitDamageCollider = [self](engine::Collider2D& other) {
        if (AttackSkillStraightFlier* flier = self.Get()) flier->touchingBosses.OnExitDamageCollider(other);
    };
}

void AttackSkillStraightFlier::BeginFlight(float speedRate, float bossHittingSpeed, bool slowInsideBosses) {
    movePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(speedRate);
    bossMovePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(bossHittingSpeed);
    slowsInsideBosses = slowInsideBosses;
    touchingBosses.Clear();
    if (slowInsideBosses)
        onDamage = [](AttackSkillObject& object, EnemyObject& enemy) {
            static_cast<AttackSkillStraightFlier&>(object).touchingBosses.OnHitEnemy(enemy);
        };
}

void AttackSkillStraightFlier::Reset() {
    AttackSkillCommonBase::Reset();
    movePerFrame = 0.0f;
    bossMovePerFrame = 0.0f;
    slowsInsideBosses = false;
    touchingBosses.Clear();
    onExitDamageCollider = nullptr;
}

void AttackSkillStraightFlier::Play() {
    AttackSkillCommonBase::Play();
    // The base Play can leave the object already released; no flight may start then.
    if (IsReleased()) return;
    FlyAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

float AttackSkillStraightFlier::CurrentMovePerFrame() const {
    return IsTouchingBoss() ? bossMovePerFrame : movePerFrame;
}

// The loop has no exit of its own and ends only through the token. It moves before its first wait
// and reads damageHitAngle anew each step, so a changed angle bends the path.
engine::Task<void> AttackSkillStraightFlier::FlyAsync(engine::CancellationToken cancel) {
    for (;;) {
        const engine::Vector3 direction = MathMisc::AngleToDirection(damageHitAngle);
        transform()->SetPosition(transform()->position() +
                                 direction * (GetActionDT() * CurrentMovePerFrame()));
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}
