#pragma once
// The city bosses' star bits (kind CityBossStarBitAttack): sub row 0 describes the small stars,
// every further sub row one large star launched from a start to an end point in map coordinates
// (cell centres), NextShotDelayFrame after the one before. While a large star flies it bursts
// ShotCount times into rings of spinning small stars; it is taken back at its end point, and its
// rings stop with it. The stars live with the boss, not with the attack.
#include <vector>

#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class EnemyAttackProcessCityBossStarBitAttack final : public EnemyAttackProcessCityBossBase {
  public:
    enum class SubAttackIndex : int { SmallStar = 0, LargeStar = 1 };
    enum class BulletKind : int { LargeBullet = 0, SmallBullet = 1 };
    enum class SmallBulletGenericParamIndex : int {
        StartPosition = 0,
        EndPosition = 1,
        ShotOffset = 2,
        NextShotDelaySec = 3
    };
    struct SmallStatrGenericParam {
        float SmallStarRotationSpeed = 0.0f;
        float SmallStarRotationDir = 0.0f;
    };
    struct StartBitGenericParam {
        int NumOfBulletsFire = 0;
        int ShotCount = 0;
        float ShotIntervalFrame = 0.0f;
        engine::Vector2 StartPosition;
        engine::Vector2 EndPosition;
        float ShotOffset = 0.0f;
        float NextShotDelayFrame = 0.0f;
    };
    struct StarBitParam {
        const KorvoMasterData::MasterEnemyAttack* attackParam = nullptr;
        StartBitGenericParam genericParam;
    };
    // The frames a large star charges before each ring.
    static constexpr float kRingChargeFrame = 42.0f;

    EnemyAttackProcessCityBossStarBitAttack() { attackMotionName = "attack_book_raise"; }

    static StartBitGenericParam CreateStarBitGenericParam(const KorvoMasterData::MasterEnemyAttack& row);
    const std::vector<StarBitParam>& StarBitParams() const { return startBitParams; }
    const SmallStatrGenericParam& SmallStarParam() const { return smallStarGenericParam; }
    engine::Vector3 MapPosition() const { return mapPosition; }
    const BulletRefs& LargeBulletList() const { return largeBulletList; }
    const std::vector<BulletRefs>& SmallBulletListTable() const { return smallBulletListTable; }

  protected:
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& row) override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossStarBitAttack>;
    using StarRef = engine::ObjectRef<EnemyAttackPoolableBulletBase>;
    void CrateStarBitParams(const KorvoMasterData::MasterEnemyAttack& row);
    void SetupSmallStarBulletPools();
    void SetupLeargeStarBulletPool();
    bool AttackCompleteCheck() const;
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> MoveToEndPositionAsync(EnemySpineMiddleBossObject& boss, StarRef largeStar,
                                                     engine::Vector3 goal,
                                                     engine::CancellationToken cancellation);
    static engine::Task<void> AttackCompleteCheckAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::CancellationToken cancellation);
    static engine::Task<void> ShotSmallStarBullletAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                        std::size_t bit,
                                                        engine::CancellationToken cancellation);

    const KorvoMasterData::MasterEnemyAttack* smallStarAtackParam = nullptr;
    SmallStatrGenericParam smallStarGenericParam;
    std::vector<StarBitParam> startBitParams;
    engine::Vector3 mapPosition;
    BulletRefs largeBulletList;
    std::vector<BulletRefs> smallBulletListTable;
    // The star bits that took part, in order.
    std::vector<std::size_t> launchedBits;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> bulletUpdateJob;
};
