/*
 * Drags the owner toward a goal and carries the charge's hit area along with them. Setup stores
 * the goal and arms the callbacks, Play starts ChargeAsync, and that loop moves the owner step by
 * step until the goal is in reach or the token is cancelled. However the charge vanishes, the
 * base's callback completes the task that the process awaits. Reset completes it as well, so a
 * waiter is not left hanging.
 */
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonCharging.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"

namespace {

// The unit vector from one point toward another; zero when they are 0.00001 or less apart.
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    // The length test avoids a division by zero when both points coincide.
    return length > 0.00001f ? d * (1.0f / length) : engine::Vector3::zero;
}

}  // namespace

void TapSkillRagingDemonCharging::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                        float shieldDamageRate, int fixedDamage, engine::Vector3 goal,
                                        int timeStamp) {
    // The object is reused from a pool, so each set-up needs a fresh source; the old one is
    // already completed and would let the next waiter through at once.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // The first callback ends the charge on touching a boss, while other enemies are hit and
    // passed. The second reports the disappearance to the waiter.
    TapSkillAttackObject::Setup(
        playerId, param, attackPower, shieldDamageRate, fixedDamage, 0.0f, true, true, true, timeStamp,
        [this](AttackSkillObject&, EnemyObject& enemy) {
            if (enemy.GetIsBossKind()) Disappear();
        },
        [this](AttackSkillObject&) { waitForDisappearedTaskSource.TrySetResult(); }, true);
    goalPosition = goal;
}

engine::Task<void> TapSkillRagingDemonCharging::WaitForDisappearedTask(
    engine::CancellationToken cancel) const {
    // Hands out the task of the current source, so ask for it after Setup, which replaces the
    // source.
    return waitForDisappearedTaskSource.GetTask(cancel);
}

void TapSkillRagingDemonCharging::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    ChargeAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void TapSkillRagingDemonCharging::FlipDirection() {
    const ::Player* owner = Player();
    engine::Transform* drawing = offsetTransform.Get();
    // Toward runs from the goal to the owner: with the goal at x 2 and the owner at x 5 it gives
    // +1 and no turn. An x of 0 or less, a purely vertical charge included, turns the drawing by
    // 180 degrees.
    if (!owner || !drawing) return;
    // The goal to the owner's left: the drawing as it is.
    drawing->SetLocalRotation(Toward(goalPosition, owner->GetCenterPosition()).x > 0.0f
                                  ? engine::Quaternion::identity
                                  : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

engine::Task<void> TapSkillRagingDemonCharging::ChargeAsync(engine::CancellationToken cancel) {
    // Distance for one fixed step at 60 steps a second: a SpeedRate of 30 moves 0.5 units. The row
    // is read directly, so Setup must have been given one.
    const float moveSpeed = levelParams->SpeedRate() / 60.0f;
    if (::Player* owner = Player()) owner->LookAtDirection(Toward(owner->GetCenterPosition(), goalPosition));
    FlipDirection();
    while (!cancel.IsCancellationRequested()) {
        ::Player* owner = Player();
        // The owner is looked up anew each pass because they may have gone during the wait.
        if (!owner) co_return;
        owner->PlayerForceMoveProgress(moveSpeed, goalPosition);
        // Follows the move, so the hit area sits where the owner really ended up, even if
        // something held them back.
        transform()->SetPosition(owner->GetCenterPosition());
        // Compares squared lengths, and despite its name the constant is the square of
        // ReachRadius: 0.4 units away gives 0.16, which is within 0.25.
        if ((goalPosition - owner->GetCenterPosition()).sqrMagnitude() <= SqrtReachRadius) break;
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    if (!cancel.IsCancellationRequested()) Disappear();
}

void TapSkillRagingDemonCharging::Reset() {
    // Back in the pool unvanished still releases its waiter.
    waitForDisappearedTaskSource.TrySetResult();
    // The waiter is released before the base clears its own state.
    TapSkillAttackObject::Reset();
    goalPosition = engine::Vector3::zero;
}
