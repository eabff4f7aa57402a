/*
 * Drives a volley through a coroutine that, on each unpaused pass, copies the bullets into arrays,
 * runs four jobs over them and writes the results back. Start launches the loop and ties its token
 * to the boss; Dispose or the destructor cancels it. The jobs see only the arrays and the
 * transforms, so the bullet objects themselves are read and written by the loop alone. Positions
 * and rotations reach the bullets through the transforms, life and speeds through the copy back.
 */
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"

#include <cmath>

#include "engine/jobs/ParallelFor.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyBulletManager.h"

namespace {
// Degrees about the view axis in [0, 360).
float ViewAngleOf(const engine::Quaternion& rotation) {
    // fmod keeps the sign of its input, so negative results are shifted up: -90 becomes 270, and
    // 725 becomes 5.
    const float z = std::fmod(rotation.eulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}
}  // namespace

// All arrays get the same length, which lets Length() speak for every one of them. They start
// zero-filled, so each bullet counts as inactive until the loop has copied it in.
EnemyAttackPoolableBulletUpdateJob::BulletUpdateJobParam::BulletUpdateJobParam(int count)
    : bulletTransforms(count),
      bulletPositionArray(count),
      bulletRotationArray(count),
      bulletActiveStateArray(count),
      bulletMoveSpeedArray(count),
      bulletRotationSpeedArray(count),
      stopWhenGoalReachedArray(count),
      bulletGoalPositionArray(count),
      bulletCanMoveStateArray(count),
      bulletShotAngleArray(count),
      bulletRemainLifeTimeArray(count),
      requireLifeTimeUpdateArray(count) {}

void EnemyAttackPoolableBulletUpdateJob::UpdateRemainLifeTimeJob::Execute(int i) const {
    if (!bulletActiveStateArray[i] || !requireLifeTimeUpdateArray[i]) return;
    bulletRemainLifeTimeArray[i] -= deltaTime;
    // With a step of 1, a life of 0.5 goes to -0.5, is clamped to 0 and the bullet sits out the
    // later jobs. A life of 1 lands on 0 exactly and still moves in this chain. A bullet that was
    // reset and still awaits its placement has life 0, so it is held back here until
    // OnInitializeBullet fills its life in.
    if (bulletRemainLifeTimeArray[i] < 0.0f) {
        bulletRemainLifeTimeArray[i] = 0.0f;
        bulletActiveStateArray[i] = false;
    }
}

void EnemyAttackPoolableBulletUpdateJob::UpdatePositionJob::Execute(int i) const {
    if (!bulletActiveStateArray[i] || !bulletCanMoveStateArray[i]) return;
    // The distance is taken before this step's move and compared squared, 0.01 being 0.1 times
    // 0.1: at 4.95 with the goal at 5, the square is 0.0025 and the bullet stops. A bullet whose
    // speed is already 0 skips the test and keeps its spin.
    if (bulletMoveSpeedArray[i] != 0.0f && stopWhenGoalReachedArray[i] &&
        (bulletGoalPositionArray[i] - bulletPositionArray[i]).sqrMagnitude() < 0.01f) {
        bulletMoveSpeedArray[i] = 0.0f;
        bulletRotationSpeedArray[i] = 0.0f;
    }
    if (bulletMoveSpeedArray[i] == 0.0f) return;
    // The direction comes from the shot angle and not from the current rotation, so spin never
    // bends the path. A speed of 120 with a deltaTime of 1 moves the bullet 2 units.
    bulletPositionArray[i] +=
        MathMisc::AngleToDirection(bulletShotAngleArray[i]) * (bulletMoveSpeedArray[i] / 60.0f * deltaTime);
}

void EnemyAttackPoolableBulletUpdateJob::UpdateRotationJob::Execute(int i) const {
    if (!bulletActiveStateArray[i] || bulletRotationSpeedArray[i] == 0.0f) return;
    // Rebuilt from the view angle alone: 350 degrees with a spin of 20 and a deltaTime of 1 gives
    // Euler(0, 0, 370), the same orientation as 10.
    bulletRotationArray[i] = engine::Quaternion::Euler(
        0.0f, 0.0f, ViewAngleOf(bulletRotationArray[i]) + bulletRotationSpeedArray[i] * deltaTime);
}

void EnemyAttackPoolableBulletUpdateJob::ApplyTransformJob::Execute(int i) const {
    engine::Transform* target = bulletTransforms[i];
    // A bullet that ran out of life earlier in the chain keeps the transform of its last step.
    if (!bulletActiveStateArray[i] || !target) return;
    target->SetPosition(bulletPositionArray[i]);
    target->SetLocalRotation(bulletRotationArray[i]);
}

namespace {
template <class Job>
void Schedule(const Job& job, int count) {
    // The lambda holds the job by reference, and the job holds references to the arrays, so this
    // relies on ParallelFor returning only when all indices are done. Each Execute touches only
    // its own index, so the workers need no lock. 45 bullets make batches of 20, 20 and 5.
    engine::ParallelFor(count, EnemyAttackPoolableBulletUpdateJob::kBatchSize,
                        [&job](int i) { job.Execute(i); });
}
template <class Job>
void RunInline(const Job& job, int count) {
    for (int i = 0; i < count; ++i)
        job.Execute(i);
}

// The four jobs in chain order, each handed to `run` with the count.
template <class Run>
void Chain(EnemyAttackPoolableBulletUpdateJob::BulletUpdateJobParam& p, float dt, Run run) {
    using Job = EnemyAttackPoolableBulletUpdateJob;
    // The order matters. Life goes first, so an expired bullet is neither moved nor turned;
    // position goes before rotation, because reaching the goal also zeroes the spin that the
    // rotation job reads; the transforms are written last, from finished values.
    const int n = p.Length();
    run(Job::UpdateRemainLifeTimeJob{dt, p.requireLifeTimeUpdateArray, p.bulletRemainLifeTimeArray,
                                     p.bulletActiveStateArray},
        n);
    run(Job::UpdatePositionJob{dt, p.bulletActiveStateArray, p.bulletCanMoveStateArray,
                               p.stopWhenGoalReachedArray, p.bulletGoalPositionArray, p.bulletShotAngleArray,
                               p.bulletMoveSpeedArray, p.bulletRotationSpeedArray, p.bulletPositionArray},
        n);
    run(Job::UpdateRotationJob{dt, p.bulletActiveStateArray, p.bulletRotationSpeedArray,
                               p.bulletRotationArray},
        n);
    run(Job::ApplyTransformJob{p.bulletActiveStateArray, p.bulletPositionArray, p.bulletRotationArray,
                               p.bulletTransforms},
        n);
}
}  // namespace

void EnemyAttackPoolableBulletUpdateJob::ScheduleChain(BulletUpdateJobParam& param, float deltaTime) {
    Chain(param, deltaTime, [](const auto& job, int n) { Schedule(job, n); });
}

void EnemyAttackPoolableBulletUpdateJob::RunChainInline(BulletUpdateJobParam& param, float deltaTime) {
    Chain(param, deltaTime, [](const auto& job, int n) { RunInline(job, n); });
}

EnemyAttackPoolableBulletUpdateJob::~EnemyAttackPoolableBulletUpdateJob() {
    isInitialized = false;
    // Cancelling is what tells a loop still waiting that this object is gone; the arrays go with
    // their unique_ptr.
    if (jobCancellation) jobCancellation->Cancel();
}

void EnemyAttackPoolableBulletUpdateJob::Start(EnemySpineMiddleBossObject& context, BulletList bulletList) {
    // The old loop must be cancelled before its token source is replaced, or nothing here could
    // stop it any more.
    if (jobCancellation) Dispose();
    // Linked to the boss's own token, so the loop, which keeps a plain reference to the boss, ends
    // with it.
    jobCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({context.CancelByReleaseOrDestroy()}));
    jobCancellationToken = jobCancellation->Token();
    BulletUpdateLoopAsync(context, std::move(bulletList), jobCancellationToken).Forget();
    isInitialized = true;
    if (EnemyBulletManager* manager = EnemyBulletManager::Instance()) manager->CountBulletUpdateJob();
}

void EnemyAttackPoolableBulletUpdateJob::Dispose() {
    isInitialized = false;
    if (jobCancellation) jobCancellation->Cancel();
    // A loop that wakes up later sees its cancelled token and leaves before it touches the freed
    // arrays.
    bulletUpdateJobParam.reset();
}

engine::Task<bool> EnemyAttackPoolableBulletUpdateJob::WaitUnpausedAsync(
    EnemySpineMiddleBossObject& context, bool fixedStep, engine::CancellationToken cancellation) {
    const engine::PlayerLoopTiming timing =
        fixedStep ? engine::PlayerLoopTiming::FixedUpdate : engine::PlayerLoopTiming::Update;
    // Waits at least one pass even when the boss is not paused, which limits the loop to one chain
    // per pass. Cancellation is tested before the boss is asked for its pause state, since the
    // boss may be gone by then.
    do {
        const engine::WaitResult waited = co_await engine::Yield(timing, cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return false;
    } while (context.IsPause());
    co_return true;
}

std::vector<engine::ObjectRef<EnemyAttackPoolableBulletBase>> EnemyAttackPoolableBulletUpdateJob::RefsOf(
    const BulletList& bullets) {
    std::vector<engine::ObjectRef<EnemyAttackPoolableBulletBase>> refs;
    refs.reserve(bullets.size());
    for (EnemyAttackPoolableBulletBase* bullet : bullets)
        refs.emplace_back(bullet);
    return refs;
}

engine::Task<void> EnemyAttackPoolableBulletUpdateJob::BulletUpdateLoopAsync(
    EnemySpineMiddleBossObject& context, BulletList bulletList, engine::CancellationToken cancellation) {
    // Being virtual, this is the place where a derived job can run a different loop; RunLoopAsync
    // gets the job as a plain pointer.
    return RunLoopAsync(context, this, std::move(bulletList), std::move(cancellation));
}

engine::Task<void> EnemyAttackPoolableBulletUpdateJob::RunLoopAsync(EnemySpineMiddleBossObject& context,
                                                                    EnemyAttackPoolableBulletUpdateJob* job,
                                                                    BulletList bulletList,
                                                                    engine::CancellationToken cancellation) {
    // With no bullets the loop ends without making arrays, and ChainCount does not grow.
    if (bulletList.empty()) co_return;
    const int n = static_cast<int>(bulletList.size());
    // The raw pointers in bulletList are used only before the first wait. After that the loop goes
    // through these refs, which can tell when a bullet is gone.
    const std::vector<engine::ObjectRef<EnemyAttackPoolableBulletBase>> bullets = RefsOf(bulletList);
    job->bulletUpdateJobParam = std::make_unique<BulletUpdateJobParam>(n);
    for (int i = 0; i < n; ++i) {
        EnemyAttackPoolableBulletBase* listed = bulletList[static_cast<std::size_t>(i)];
        job->bulletUpdateJobParam->bulletTransforms[i] = listed ? listed->transform() : nullptr;
    }
    while (!cancellation.IsCancellationRequested()) {
        // The tests below must keep their order: the local result and the token come first, and
        // the job is read only if neither reports a cancellation. The token also stops an old loop
        // when a new Start has already made fresh arrays.
        const bool unpaused = co_await WaitUnpausedAsync(context, false, cancellation);
        // The job may be gone once its token is cancelled: nothing of it is read after that.
        if (!unpaused || cancellation.IsCancellationRequested() || !job->bulletUpdateJobParam) co_return;
        BulletUpdateJobParam& p = *job->bulletUpdateJobParam;
        for (int i = 0; i < n; ++i) {
            EnemyAttackPoolableBulletBase* bullet = bullets[static_cast<std::size_t>(i)].Get();
            // Also clears the stored transform, which is filled only once before the loop and
            // would otherwise dangle.
            if (!bullet) {
                p.bulletActiveStateArray[i] = false;
                p.bulletTransforms[i] = nullptr;
                continue;
            }
            p.bulletActiveStateArray[i] = bullet->gameObject()->activeSelf();
            p.bulletPositionArray[i] = bullet->transform()->position();
            p.bulletRotationArray[i] = bullet->transform()->localRotation();
            p.bulletMoveSpeedArray[i] = bullet->MoveSpeed();
            p.bulletRotationSpeedArray[i] = bullet->RotationSpeed();
            p.stopWhenGoalReachedArray[i] = bullet->StopWhenGoalReached();
            p.bulletGoalPositionArray[i] = bullet->GoalPosition();
            p.bulletCanMoveStateArray[i] = bullet->IsCanMove();
            p.bulletShotAngleArray[i] = bullet->ShotAngle();
            p.bulletRemainLifeTimeArray[i] = bullet->RemainLifeTime();
            p.requireLifeTimeUpdateArray[i] = bullet->LifeTimeAutoUpdate();
        }
        // Returns with all four jobs finished, so the results can be read straight away.
        ScheduleChain(p, context.GetEnemyDT());
        ++job->chainCount_;
        for (int i = 0; i < n; ++i) {
            EnemyAttackPoolableBulletBase* bullet = bullets[static_cast<std::size_t>(i)].Get();
            if (!bullet) continue;
            bullet->SetRemainLifeTime(p.bulletRemainLifeTimeArray[i]);
            // Without the copy back, the next pass would load the old speed again and a bullet
            // stopped at its goal would set off once more.
            bullet->SetMoveSpeed(p.bulletMoveSpeedArray[i]);
            bullet->SetRotationSpeed(p.bulletRotationSpeedArray[i]);
        }
    }
}
