/*
 * Steps a volley of flex-speed bullets in three passes: copy bullet state into parallel arrays,
 * run the life, speed and transform jobs over them, then copy the results back. The arrays are
 * allocated once per loop and index i means the same bullet in all of them. Between steps the
 * bullets hold the real state, so values set on them from outside are picked up at the next step.
 * The loop ends on cancellation, when the wait for unpausing fails, or when Dispose has dropped
 * the arrays.
 */
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossSmallBulletUpdateJob.h"

#include <algorithm>

#include "engine/jobs/ParallelFor.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

// All arrays get the same count, which Length relies on when it reports only the position array's
// size.
EnemyAttackCityBossSmallBulletUpdateJob::SmallBulletUpdateJobParam::SmallBulletUpdateJobParam(int count)
    : bulletActiveStateArray(count),
      bulletRemainLifeTimeArray(count),
      requireLifeTimeUpdateArray(count),
      bulletPositionArray(count),
      bulletRotationArray(count),
      bulletMoveSpeedArray(count),
      bulletShotAngleArray(count),
      bulletFirstAccelSpeedArray(count),
      bulletFirstAccelFrameArray(count),
      bulletDecelSpeedArray(count),
      bulletWaitFrameArray(count),
      bulletSecondAccelSpeedArray(count),
      bulletSecondAccelFrameArray(count),
      bulletUpdateStateArray(count),
      bulletTransforms(count) {}

bool EnemyAttackCityBossSmallBulletUpdateJob::UpdateSmallBulettJob::AccelerationProgress(float& frames,
                                                                                         float& v,
                                                                                         float speed,
                                                                                         float dt) {
    if (frames <= 0.0f) {
        v = 0.0f;
        return true;
    }
    // With 3 frames left, a speed of 0.1 and a dt of 1, three calls leave 2, 1 and 0 frames and
    // add 0.1, 0.2 and 0.3 in total; the third returns false, and its gain still counts.
    frames -= dt;
    v += speed;
    if (frames > 0.0f) return true;
    // Clamped so that an overshoot, such as 0.5 frames left minus a dt of 1, is not written back
    // to the bullet as a negative remainder.
    frames = 0.0f;
    return false;
}

void EnemyAttackCityBossSmallBulletUpdateJob::UpdateSmallBulettJob::Execute(int i) const {
    // A reference into the array, so assigning a new stage below stores it for the copy back.
    // Execute touches only element i of its arrays, which lets different indexes run on different
    // threads.
    UpdateState& state = bulletUpdateStateArray[i];
    if (!bulletActiveStateArray[i] || state == UpdateState::None) return;
    float v = bulletMoveSpeedArray[i];
    // Taken before the switch because the Wait case may change the state: the step that ends the
    // wait still counts as waiting and does not move the bullet.
    const bool waiting = state == UpdateState::Wait;
    switch (state) {
        case UpdateState::FirstAcceleration:
            // A false result means the stage has just finished. Without a deceleration speed, the
            // brake, wait and second acceleration are all skipped and the bullet cruises at the
            // speed reached.
            if (!AccelerationProgress(bulletFirstAccelFrameArray[i], v, bulletFirstAccelSpeedArray[i],
                                      deltaTime))
                state = bulletDecelSpeedArray[i] > 0.0f ? UpdateState::Deceleration
                                                        : UpdateState::ConstantVelocity;
            break;
        case UpdateState::Deceleration:
            // From 0.5 with a deceleration of 0.25 and a dt of 1, the speed goes to 0.25 and then
            // 0, so the second step enters Wait. The clamp yields exactly 0, which makes the
            // equality test below dependable.
            v = std::max(v - bulletDecelSpeedArray[i] * deltaTime, 0.0f);
            if (v == 0.0f) state = UpdateState::Wait;
            break;
        case UpdateState::Wait:
            // The countdown is tested after subtracting, so even a wait of 0 frames takes up one
            // step.
            bulletWaitFrameArray[i] -= deltaTime;
            if (bulletWaitFrameArray[i] <= 0.0f) {
                bulletWaitFrameArray[i] = 0.0f;
                state = UpdateState::SecondAcceleration;
            }
            break;
        case UpdateState::SecondAcceleration:
            if (!AccelerationProgress(bulletSecondAccelFrameArray[i], v, bulletSecondAccelSpeedArray[i],
                                      deltaTime))
                state = UpdateState::ConstantVelocity;
            break;
        case UpdateState::ConstantVelocity:
        case UpdateState::None:
            break;
    }
    if (waiting) return;
    // Uses the speed already updated in this step, so a stage's last speed change also shows in
    // this step's movement.
    bulletPositionArray[i] += MathMisc::AngleToDirection(bulletShotAngleArray[i]) * (v * deltaTime);
    bulletMoveSpeedArray[i] = v;
}

namespace {
using Job = EnemyAttackPoolableBulletUpdateJob;
using SmallJob = EnemyAttackCityBossSmallBulletUpdateJob;

// Life, profile and transforms in chain order, each handed to `run` with the count.
template <class Run>
void Chain(SmallJob::SmallBulletUpdateJobParam& p, float dt, Run run) {
    // The order matters: the speed job writes the positions that the transform job then applies,
    // so swapping them would show bullets one step late.
    const int n = p.Length();
    run(Job::UpdateRemainLifeTimeJob{dt, p.requireLifeTimeUpdateArray, p.bulletRemainLifeTimeArray,
                                     p.bulletActiveStateArray},
        n);
    run(SmallJob::UpdateSmallBulettJob{dt, p.bulletActiveStateArray, p.bulletShotAngleArray,
                                       p.bulletFirstAccelSpeedArray, p.bulletDecelSpeedArray,
                                       p.bulletSecondAccelSpeedArray, p.bulletFirstAccelFrameArray,
                                       p.bulletWaitFrameArray, p.bulletSecondAccelFrameArray,
                                       p.bulletMoveSpeedArray, p.bulletPositionArray,
                                       p.bulletUpdateStateArray},
        n);
    run(Job::ApplyTransformJob{p.bulletActiveStateArray, p.bulletPositionArray, p.bulletRotationArray,
                               p.bulletTransforms},
        n);
}
}  // namespace

void EnemyAttackCityBossSmallBulletUpdateJob::ScheduleChain(SmallBulletUpdateJobParam& param,
                                                            float deltaTime) {
    // The job is captured by reference and the caller reads the arrays as soon as this returns, so
    // ParallelFor has to finish all indexes before it comes back.
    Chain(param, deltaTime, [](const auto& job, int n) {
        engine::ParallelFor(n, kBatchSize, [&job](int i) { job.Execute(i); });
    });
}

void EnemyAttackCityBossSmallBulletUpdateJob::RunChainInline(SmallBulletUpdateJobParam& param,
                                                             float deltaTime) {
    // Same chain and order on the calling thread, one index after another.
    Chain(param, deltaTime, [](const auto& job, int n) {
        for (int i = 0; i < n; ++i)
            job.Execute(i);
    });
}

EnemyAttackCityBossSmallBulletUpdateJob::~EnemyAttackCityBossSmallBulletUpdateJob() = default;

void EnemyAttackCityBossSmallBulletUpdateJob::Dispose() {
    EnemyAttackPoolableBulletUpdateJob::Dispose();
    // Dropping the arrays also stops a running loop, which checks for them after its wait.
    smallBulletUpdateJobParam.reset();
}

engine::Task<void> EnemyAttackCityBossSmallBulletUpdateJob::BulletUpdateLoopAsync(
    EnemySpineMiddleBossObject& context, BulletList bulletList, engine::CancellationToken cancellation) {
    return RunFlexLoopAsync(context, this, std::move(bulletList), std::move(cancellation));
}

// The context is held by reference across suspensions and must outlive the loop, while the list
// and the token are taken by value and live in the coroutine.
engine::Task<void> EnemyAttackCityBossSmallBulletUpdateJob::RunFlexLoopAsync(
    EnemySpineMiddleBossObject& context, EnemyAttackCityBossSmallBulletUpdateJob* job, BulletList bulletList,
    engine::CancellationToken cancellation) {
    if (bulletList.empty()) co_return;
    const int n = static_cast<int>(bulletList.size());
    std::vector<engine::ObjectRef<EnemyAttackCityBossFlexSpeedBullet>> bullets;
    bullets.reserve(bulletList.size());
    job->smallBulletUpdateJobParam = std::make_unique<SmallBulletUpdateJobParam>(n);
    for (int i = 0; i < n; ++i) {
        EnemyAttackPoolableBulletBase* listed = bulletList[static_cast<std::size_t>(i)];
        // A null or differently typed entry still gets a slot, as an empty ref, so that indexes
        // stay in line with the arrays; it is then treated like a bullet that has gone.
        bullets.emplace_back(dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(listed));
        job->smallBulletUpdateJobParam->bulletTransforms[i] = listed ? listed->transform() : nullptr;
    }
    while (!cancellation.IsCancellationRequested()) {
        const bool unpaused = co_await WaitUnpausedAsync(context, true, cancellation);
        // The job may be gone once its token is cancelled: nothing of it is read after that.
        if (!unpaused || cancellation.IsCancellationRequested() || !job->smallBulletUpdateJobParam) co_return;
        // Fetched again in each step, because the arrays may have been released during the wait.
        SmallBulletUpdateJobParam& p = *job->smallBulletUpdateJobParam;
        for (int i = 0; i < n; ++i) {
            EnemyAttackCityBossFlexSpeedBullet* bullet = bullets[static_cast<std::size_t>(i)].Get();
            // The other arrays keep stale values for this slot. The cleared active flag makes the
            // speed job skip it, and the cached raw transform pointer is dropped because its
            // object may no longer exist.
            if (!bullet) {
                p.bulletActiveStateArray[i] = false;
                p.bulletTransforms[i] = nullptr;
                continue;
            }
            // Read afresh in each step, so a bullet that is switched off is skipped and one
            // switched on again resumes from its stored stage. The loop keeps running even if none
            // is active.
            p.bulletActiveStateArray[i] = bullet->gameObject()->activeSelf();
            p.bulletRemainLifeTimeArray[i] = bullet->RemainLifeTime();
            p.requireLifeTimeUpdateArray[i] = bullet->LifeTimeAutoUpdate();
            p.bulletPositionArray[i] = bullet->transform()->position();
            p.bulletRotationArray[i] = bullet->transform()->localRotation();
            p.bulletMoveSpeedArray[i] = bullet->MoveSpeed();
            p.bulletShotAngleArray[i] = bullet->ShotAngle();
            p.bulletFirstAccelSpeedArray[i] = bullet->FirstAccelSpeed();
            p.bulletFirstAccelFrameArray[i] = bullet->FirstAccelFrame();
            p.bulletDecelSpeedArray[i] = bullet->DecelerationSpeed();
            p.bulletWaitFrameArray[i] = bullet->WaitTimeFrame();
            p.bulletSecondAccelSpeedArray[i] = bullet->SecondAccelSpeed();
            p.bulletSecondAccelFrameArray[i] = bullet->SecondAccelFrame();
            p.bulletUpdateStateArray[i] = bullet->CurrentUpdateState();
        }
        // The delta time is read after the wait, so the step uses the context's current value.
        ScheduleChain(p, context.GetEnemyDT());
        ++job->chainCount_;
        for (int i = 0; i < n; ++i) {
            EnemyAttackCityBossFlexSpeedBullet* bullet = bullets[static_cast<std::size_t>(i)].Get();
            if (!bullet) continue;
            // Only what the jobs advance is copied back. Position is left out, since it is read
            // from the transform again at the next step, and so are the profile's speeds, which
            // the jobs do not change.
            bullet->SetRemainLifeTime(p.bulletRemainLifeTimeArray[i]);
            bullet->SetMoveSpeed(p.bulletMoveSpeedArray[i]);
            bullet->SetFirstAccelFrame(p.bulletFirstAccelFrameArray[i]);
            bullet->SetWaitTimeFrame(p.bulletWaitFrameArray[i]);
            bullet->SetSecondAccelFrame(p.bulletSecondAccelFrameArray[i]);
            bullet->SetCurrentUpdateState(p.bulletUpdateStateArray[i]);
        }
    }
}
