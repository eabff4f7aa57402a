#pragma once
// Moves the bullets of one volley together: each step of the enemy clock it copies the bullets
// into structure-of-arrays buffers, runs the life, position, rotation and transform jobs over them
// on engine::ParallelFor in batches of 20 (each job after the one before has ended), and copies
// life and speeds back. The chain is complete before anything on the main thread reads the
// bullets again. The loop ends on Dispose, on a new Start, or when the boss is released or
// destroyed.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletBase.h"
#include "ingame/enemies/attacks/pooled/PooledBulletArray.h"

namespace engine {
class Transform;
}
class EnemySpineMiddleBossObject;

class EnemyAttackPoolableBulletUpdateJob {
  public:
    static constexpr int kBatchSize = 20;
    using BulletList = std::vector<EnemyAttackPoolableBulletBase*>;

    struct BulletUpdateJobParam {
        PooledBulletArray<engine::Transform*> bulletTransforms;
        PooledBulletArray<engine::Vector3> bulletPositionArray;
        PooledBulletArray<engine::Quaternion> bulletRotationArray;
        PooledBulletArray<bool> bulletActiveStateArray;
        PooledBulletArray<float> bulletMoveSpeedArray;
        PooledBulletArray<float> bulletRotationSpeedArray;
        PooledBulletArray<bool> stopWhenGoalReachedArray;
        PooledBulletArray<engine::Vector3> bulletGoalPositionArray;
        PooledBulletArray<bool> bulletCanMoveStateArray;
        PooledBulletArray<float> bulletShotAngleArray;
        PooledBulletArray<float> bulletRemainLifeTimeArray;
        PooledBulletArray<bool> requireLifeTimeUpdateArray;

        explicit BulletUpdateJobParam(int count);
        int Length() const { return bulletPositionArray.Length(); }
    };

    // remain -= dt for the live bullets that age; one that runs out counts as inactive for the
    // rest of the chain (the bullet releases itself at its next step).
    struct UpdateRemainLifeTimeJob {
        float deltaTime;
        const PooledBulletArray<bool>& requireLifeTimeUpdateArray;
        PooledBulletArray<float>& bulletRemainLifeTimeArray;
        PooledBulletArray<bool>& bulletActiveStateArray;
        void Execute(int i) const;
    };
    // Speeds in units per second along the shot angle; a bullet with a goal stops (speed and
    // spin 0) once closer than 0.1.
    struct UpdatePositionJob {
        float deltaTime;
        const PooledBulletArray<bool>& bulletActiveStateArray;
        const PooledBulletArray<bool>& bulletCanMoveStateArray;
        const PooledBulletArray<bool>& stopWhenGoalReachedArray;
        const PooledBulletArray<engine::Vector3>& bulletGoalPositionArray;
        const PooledBulletArray<float>& bulletShotAngleArray;
        PooledBulletArray<float>& bulletMoveSpeedArray;
        PooledBulletArray<float>& bulletRotationSpeedArray;
        PooledBulletArray<engine::Vector3>& bulletPositionArray;
        void Execute(int i) const;
    };
    // Spin in degrees per frame about the view axis; the other axes are dropped.
    struct UpdateRotationJob {
        float deltaTime;
        const PooledBulletArray<bool>& bulletActiveStateArray;
        const PooledBulletArray<float>& bulletRotationSpeedArray;
        PooledBulletArray<engine::Quaternion>& bulletRotationArray;
        void Execute(int i) const;
    };
    // World position and local rotation of the live bullets' transforms (a null one is skipped).
    struct ApplyTransformJob {
        const PooledBulletArray<bool>& bulletActiveStateArray;
        const PooledBulletArray<engine::Vector3>& bulletPositionArray;
        const PooledBulletArray<engine::Quaternion>& bulletRotationArray;
        PooledBulletArray<engine::Transform*>& bulletTransforms;
        void Execute(int i) const;
    };

    EnemyAttackPoolableBulletUpdateJob() = default;
    EnemyAttackPoolableBulletUpdateJob(const EnemyAttackPoolableBulletUpdateJob&) = delete;
    EnemyAttackPoolableBulletUpdateJob& operator=(const EnemyAttackPoolableBulletUpdateJob&) = delete;
    virtual ~EnemyAttackPoolableBulletUpdateJob();

    // Starts the loop over bulletList (fixed from now) for the boss, without waiting for it.
    void Start(EnemySpineMiddleBossObject& context, BulletList bulletList);
    // Ends the loop and frees the arrays.
    virtual void Dispose();
    bool IsInitialized() const { return isInitialized; }
    // Steps the loop has run (chains scheduled).
    int ChainCount() const { return chainCount_; }

    // The four jobs over the arrays, on the workers in batches of 20, each after the one before.
    static void ScheduleChain(BulletUpdateJobParam& param, float deltaTime);
    // The same jobs on this thread, index after index.
    static void RunChainInline(BulletUpdateJobParam& param, float deltaTime);

  protected:
    virtual engine::Task<void> BulletUpdateLoopAsync(EnemySpineMiddleBossObject& context,
                                                     BulletList bulletList,
                                                     engine::CancellationToken cancellation);
    // Waits for the next pass of the timing at which the boss is not paused; false when cancelled.
    static engine::Task<bool> WaitUnpausedAsync(EnemySpineMiddleBossObject& context, bool fixedStep,
                                                engine::CancellationToken cancellation);
    static std::vector<engine::ObjectRef<EnemyAttackPoolableBulletBase>> RefsOf(const BulletList& bullets);

    std::unique_ptr<BulletUpdateJobParam> bulletUpdateJobParam;
    std::unique_ptr<engine::CancellationTokenSource> jobCancellation;
    engine::CancellationToken jobCancellationToken;
    bool isInitialized = false;
    int chainCount_ = 0;

  private:
    static engine::Task<void> RunLoopAsync(EnemySpineMiddleBossObject& context,
                                           EnemyAttackPoolableBulletUpdateJob* job, BulletList bulletList,
                                           engine::CancellationToken cancellation);
};
