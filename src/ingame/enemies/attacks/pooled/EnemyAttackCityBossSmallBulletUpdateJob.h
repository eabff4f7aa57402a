#pragma once
// The update job of the flex-speed bullets: each fixed step their life, their five-stage speed
// (speeds in units per frame, accelerations added once a step) and their transforms, on
// engine::ParallelFor in batches of 20; the stages and remaining frames are copied back into the
// bullets, which keep them between steps.
#include <memory>
#include <vector>

#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"

class EnemyAttackCityBossSmallBulletUpdateJob final : public EnemyAttackPoolableBulletUpdateJob {
  public:
    using UpdateState = EnemyAttackCityBossFlexSpeedBullet::UpdateState;

    struct SmallBulletUpdateJobParam {
        PooledBulletArray<bool> bulletActiveStateArray;
        PooledBulletArray<float> bulletRemainLifeTimeArray;
        PooledBulletArray<bool> requireLifeTimeUpdateArray;
        PooledBulletArray<engine::Vector3> bulletPositionArray;
        PooledBulletArray<engine::Quaternion> bulletRotationArray;
        PooledBulletArray<float> bulletMoveSpeedArray;
        PooledBulletArray<float> bulletShotAngleArray;
        PooledBulletArray<float> bulletFirstAccelSpeedArray;
        PooledBulletArray<float> bulletFirstAccelFrameArray;
        PooledBulletArray<float> bulletDecelSpeedArray;
        PooledBulletArray<float> bulletWaitFrameArray;
        PooledBulletArray<float> bulletSecondAccelSpeedArray;
        PooledBulletArray<float> bulletSecondAccelFrameArray;
        PooledBulletArray<UpdateState> bulletUpdateStateArray;
        PooledBulletArray<engine::Transform*> bulletTransforms;

        explicit SmallBulletUpdateJobParam(int count);
        int Length() const { return bulletPositionArray.Length(); }
    };

    // One step of the speed profile and the movement along the shot angle (none while waiting).
    struct UpdateSmallBulettJob {
        float deltaTime;
        const PooledBulletArray<bool>& bulletActiveStateArray;
        const PooledBulletArray<float>& bulletShotAngleArray;
        const PooledBulletArray<float>& bulletFirstAccelSpeedArray;
        const PooledBulletArray<float>& bulletDecelSpeedArray;
        const PooledBulletArray<float>& bulletSecondAccelSpeedArray;
        PooledBulletArray<float>& bulletFirstAccelFrameArray;
        PooledBulletArray<float>& bulletWaitFrameArray;
        PooledBulletArray<float>& bulletSecondAccelFrameArray;
        PooledBulletArray<float>& bulletMoveSpeedArray;
        PooledBulletArray<engine::Vector3>& bulletPositionArray;
        PooledBulletArray<UpdateState>& bulletUpdateStateArray;
        void Execute(int i) const;

      private:
        // An acceleration stage: speed rises by `speed` a step over `frames`; false once done.
        static bool AccelerationProgress(float& frames, float& v, float speed, float dt);
    };

    ~EnemyAttackCityBossSmallBulletUpdateJob() override;
    void Dispose() override;

    // Life, profile and transforms over the arrays, on the workers, each after the one before.
    static void ScheduleChain(SmallBulletUpdateJobParam& param, float deltaTime);
    static void RunChainInline(SmallBulletUpdateJobParam& param, float deltaTime);

  protected:
    engine::Task<void> BulletUpdateLoopAsync(EnemySpineMiddleBossObject& context, BulletList bulletList,
                                             engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> RunFlexLoopAsync(EnemySpineMiddleBossObject& context,
                                               EnemyAttackCityBossSmallBulletUpdateJob* job,
                                               BulletList bulletList, engine::CancellationToken cancellation);

    std::unique_ptr<SmallBulletUpdateJobParam> smallBulletUpdateJobParam;
};
