#pragma once
// The city bosses' converging stars (kind CityBossRandomBullet): after an optional walk the boss
// places MaxShotCount coloured stars on its spawn points turned by a random angle (the state stamp
// in a network play), each grows in with a flash, waits and flies spinning toward where the boss's
// centre stood; a star within BulletEraseRadius of the boss breaks into its colour's effect. The
// attack lasts until no star of its colours is lent. The stars' growth and release are bound to the
// boss, so a star placed before the attack ends still flies and ends its life.
#include <vector>

#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class EnemyAttackProcessCityBossRandomBullet final : public EnemyAttackProcessCityBossBase {
  public:
    enum class VersatileIndex : int {
        StartMoveSpeed = 0,
        AttackStartDelay = 1,
        AappearanceRaduis = 2,
        BulletColorTypes = 3,
        BulletEraseRadius = 4
    };
    enum class LargeStarGenericParamIndex : int { RotationDir = 0, LifeTime = 1 };
    enum class SubAttackIndex : int { LargeStar = 0 };
    static constexpr float kGrowFrame = 15.0f;

    struct GenericParam final : GenericCommonParam {
        float AttackStartDelay = 0.0f;
        int MaxShotCount = 0;
        float AappearanceRaduis = 0.0f;
        std::vector<BulletColor> BulletColorTypes;
        float BulletEraseRadius = 0.0f;
    };
    struct LargeStarGenericParam {
        float AttackStartDelayFrame = 0.0f;
        float MoveStartDelayFrame = 0.0f;
        float RotationSpeed = 0.0f;
        float RotationDir = 0.0f;
        float LifeTime = 0.0f;
    };

    EnemyAttackProcessCityBossRandomBullet() { attackMotionName = "attack_random"; }

    static const ColorAssetTable& RandomBulletAssets();
    static const ColorAssetTable& RandomBulletBreakEffectAssets();
    // The point turned about the pivot in the view plane (counter-clockwise for positive degrees),
    // at the pivot's depth.
    static engine::Vector3 RotateAroundPoint(engine::Vector3 point, engine::Vector3 pivot,
                                             float angleInDegrees);
    // The turn of the star pattern the boss's attack draws.
    static int DrawPatternTurn(const EnemySpineMiddleBossObject& boss);

    const GenericParam* Param() const { return genericParam; }
    const LargeStarGenericParam& StarParam() const { return largeStarGenericParam; }
    BulletColor GetNextBulletColor(int shotCount) const;
    const BulletRefs& RandomBulletList() const { return randomBulletList; }
    float RotationAngle() const { return rotationAngle; }

  protected:
    std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& row) override;
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& row) override {
        OnInitializeParameter(row);
    }
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossRandomBullet>;
    void SetupBulletPools();
    bool AttackCompleteCheck() const;
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> DelayBullletScaleChangeAsync(
        EnemySpineMiddleBossObject& boss, Self self, int shotIndex,
        engine::ObjectRef<EnemyAttackPoolableBulletBase> star, engine::CancellationToken cancellation);
    static engine::Task<void> FinishMoveCheckLoopAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::CancellationToken cancellation);

    GenericParam* genericParam = nullptr;
    const KorvoMasterData::MasterEnemyAttack* masterLargeStarAttack = nullptr;
    LargeStarGenericParam largeStarGenericParam;
    BulletRefs randomBulletList;
    // Each star's number in the pattern.
    std::vector<int> shotIndices;
    float rotationAngle = 0.0f;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> bulletUpdateJob;
};
