/*
 * Drives the throw with two coroutines started by Setup under one linked token: LifeTimeAsync runs
 * the outward flight, the hover and the return in sequence, and RollingAsync spins the picture
 * beside it. The outward part hands its position and velocity to the return as a Turn. Finishing
 * the return leads to the destroy request, and OnFinalize cancels whatever still runs. Setup must
 * fill in the positions and speeds before it starts the coroutines, because they read them as
 * members.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"

namespace {
// At or below this distance the direction is zero, which avoids normalizing a vector of almost no
// length.
constexpr float kMinDirection = 0.00001f;
}

void EnemyAttackBoomerangBullet::Setup(Player* target, EnemyObject* context,
                                       engine::CancellationToken processCancellation,
                                       const KorvoMasterData::MasterEnemyAttack& master, float spin,
                                       float keep, float braking, float back,
                                       std::optional<engine::Vector3> returnOffset) {
    EnemyAttackSimpleBulletBaseObject::Setup(0.0f, context, master, false, {}, {});
    targetPlayer = target;
    enemyProcessCancellation = processCancellation;
    rotationSpeed = spin;
    keepSecond = keep;
    brekingAccellSpeed = braking;
    returnSpeed = back;
    returnOffsetPosition = returnOffset;
    // A new source for each use, made before the callback copies it. The callback keeps its own
    // copy, so a later Setup that replaces the member does not change which source it completes.
    waitForDisappearedTaskSource = engine::CompletionSource<void>();
    onDestroyCallback = [source = waitForDisappearedTaskSource](engine::Vector3) mutable {
        source.TrySetResult();
    };
    velocityVec = engine::Vector3::zero;
    phase = Phase::None;
    returnSteps = 0;

    // Taken once, at the throw: ReturnPoint falls back on it when the owner is gone. Without a
    // context or a target the shot's own position stands in.
    lastOwnerCentre = context ? context->GetCenterPosition() : Position();
    targetPlayerPosition = target ? target->GetCenterPosition() : Position();
    isThrowingLeft = targetPlayerPosition.x < lastOwnerCentre.x;
    // rotationSpeed was assigned afresh above, so the sign does not flip back and forth over
    // repeated uses. Equal x counts as a throw to the right.
    if (!isThrowingLeft) rotationSpeed = -rotationSpeed;
    initialLaunchedPosition = Position();
    CancelAttack();
    // One token that fires on any of three: the thrower's behaviour cancellation, the thrower's
    // release or destruction, or the shot's own use token. Without a context the second is None,
    // which never fires.
    attackCancellation.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(
        {enemyProcessCancellation,
         context ? context->CancelByReleaseOrDestroy() : engine::CancellationToken::None(), UseToken()}));
    LifeTimeAsync(attackCancellation->Token()).Forget();
    // Has no end of its own; only the token stops it.
    RollingAsync(attackCancellation->Token()).Forget();
}

engine::Task<void> EnemyAttackBoomerangBullet::WaitForDisappearedTask(engine::CancellationToken token) const {
    return waitForDisappearedTaskSource.GetTask(token);
}

// A cancellation ends the boomerang at once (the object, still in use, goes through its request).
engine::Task<void> EnemyAttackBoomerangBullet::LifeTimeAsync(engine::CancellationToken token) {
    // Remembered in a flag so that the normal and the cancelled way out meet in the same ending
    // code below.
    bool cancelled = false;
    try {
        const Turn turn = co_await InertialMoveAsync(token);
        co_await HomingToOwnerAsync(turn.position, turn.velocity, token);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    // If the object is already released when the cancellation lands, there is nothing left to end,
    // so no second request is made.
    if (cancelled && IsReleased()) co_return;
    OnRequestDestroyObject();
}

engine::Task<EnemyAttackBoomerangBullet::Turn> EnemyAttackBoomerangBullet::InertialMoveAsync(
    engine::CancellationToken token) {
    phase = Phase::Start;
    const engine::Vector3 toTargetPlayer = targetPlayerPosition - initialLaunchedPosition;
    const engine::Vector3 direction =
        toTargetPlayer.magnitude() <= kMinDirection ? engine::Vector3::zero : toTargetPlayer.normalized();
    // Units a frame: moveSpeed 12 gives 0.2.
    velocityVec = direction * (moveSpeed / 60.0f);
    float keepElapsed = 0.0f;
    const float farSqrDistance = toTargetPlayer.sqrMagnitude();
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        const float dt = GetActionDT();
        if (phase == Phase::Start) {
            // Measures distance from the launch point, squared on both sides to spare the roots. A
            // target standing on the launch point gives 0 >= 0, so the outward flight ends on its
            // first step.
            if ((Position() - initialLaunchedPosition).sqrMagnitude() >= farSqrDistance) {
                velocityVec = engine::Vector3::zero;
                // Both ways out of Start leave with zero velocity, so the return begins at rest.
                // Without a hover time the Turn is returned in this same step.
                phase = keepSecond > 0.0f ? Phase::Keep : Phase::StartReturn;
            } else {
                // Taken off once per fixed step and not scaled by dt: 0.2 with a braking of 0.01
                // leaves 0.19.
                velocityVec = velocityVec - direction * brekingAccellSpeed;
            }
        } else if (phase == Phase::Keep) {
            keepElapsed += dt;
            // keepElapsed counts frames, so a keepSecond of 0.5 waits for 30. The zero velocity
            // makes the move below hold the object in place meanwhile.
            if (keepElapsed >= keepSecond * 60.0f) phase = Phase::StartReturn;
        }
        if (phase == Phase::StartReturn) co_return Turn{Position(), velocityVec};
        transform()->SetPosition(Position() + velocityVec * dt);
    }
}

engine::Vector3 EnemyAttackBoomerangBullet::ReturnPoint() const {
    // Asked again at every step, so the curve follows a moving thrower.
    const EnemyObject* owner = Owner();
    const engine::Vector3 centre = owner ? owner->GetCenterPosition() : lastOwnerCentre;
    return returnOffsetPosition ? centre + *returnOffsetPosition : centre;
}

engine::Task<void> EnemyAttackBoomerangBullet::HomingToOwnerAsync(engine::Vector3 initialPosition,
                                                                  engine::Vector3 initialVelocity,
                                                                  engine::CancellationToken token) {
    engine::Vector3 p = initialPosition;
    velocityVec = initialVelocity;
    // Flight time in frames, fixed here from the first distance: 10 units with returnSpeed 6 take
    // 60 frames, however the thrower moves afterwards.
    float period = (ReturnPoint() - p).magnitude() * returnSpeed;
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        const float dt = GetActionDT();
        // Stops when less time is left than this step needs. With period 2.5 and dt 1, two steps
        // run and the third returns with 0.5 left.
        if (period - dt < 0.0f) co_return;
        // Solves d = v * t + a * t * t / 2 for a, with d the way left and t the time left. From
        // rest, 10 units in 60 frames give 20 / 3600, about 0.0056 units per frame squared.
        const engine::Vector3 acceleration =
            (ReturnPoint() - p - velocityVec * period) * 2.0f / (period * period);
        velocityVec = velocityVec + acceleration * dt;
        p = p + velocityVec * dt;
        transform()->SetPosition(p);
        period -= dt;
        ++returnSteps;
    }
}

engine::Task<void> EnemyAttackBoomerangBullet::RollingAsync(engine::CancellationToken token) {
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        UpdateRotation(GetActionDT());
        // Holds the root at no rotation, so only the picture child shows the spin.
        transform()->SetRotation(engine::Quaternion::identity);
    }
}

void EnemyAttackBoomerangBullet::UpdateRotation(float deltaTime) {
    if (!offsetTransform) return;
    // Brings the angle into 0 to 360 before adding the step: -30 becomes 330, and 10 degrees more
    // make 340.
    float current = std::fmod(offsetTransform->localEulerAngles().z, 360.0f);
    if (current < 0.0f) current += 360.0f;
    offsetTransform->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, current + rotationSpeed * deltaTime));
}

void EnemyAttackBoomerangBullet::CancelAttack() {
    // Setup and OnFinalize both call this, so having no running attack is a normal case.
    if (!attackCancellation) return;
    attackCancellation->Cancel();
    attackCancellation.reset();
}

void EnemyAttackBoomerangBullet::OnFinalize() {
    CancelAttack();
    // Lets waiting callers go even if the destroy callback has not run; as both may complete the
    // source, each uses the Try form.
    waitForDisappearedTaskSource.TrySetResult();
}
