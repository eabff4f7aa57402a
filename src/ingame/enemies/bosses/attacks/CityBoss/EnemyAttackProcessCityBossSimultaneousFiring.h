/*
 * Splits the barrage between one object that keeps state and static coroutines that act on it. The
 * object holds the values read from the master row and its two sub rows, the bullets taken for
 * both layers, and one update job per layer. The coroutine steps receive the object as a shared
 * pointer, so the state they share lives in its members and not in their arguments. Const
 * accessors expose the parameters and bullet lists for reading.
 */
#pragma once
// The city bosses' two-layer barrage (kind CityBossSimultaneousFiring): after an optional walk and
// start delay the boss reads its book and opens SmallBulletShotNum firing points over the half
// circle below it; each, after its own delay, fires rings of coloured flex-speed bullets (sub row
// 0), and LargeBulletShotDelay frames later fans of large bullets (sub row 1) sweep the same half
// circle. The attack lasts until every bullet is gone, then plays its end motion.
#include <map>
#include <vector>

#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossSmallBulletUpdateJob.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class EnemyAttackProcessCityBossSimultaneousFiring final : public EnemyAttackProcessCityBossBase {
  public:
    // The numbers are written out because code casts them to int, so reordering the names changes
    // nothing while changing a number changes which value is addressed.
    enum class VersatileIndex : int {
        StartMoveSpeed = 0,
        AttackStartDelay = 1,
        SmallBulletShotNum = 2,
        OmniDirBulletShotDealySec = 3,
        SmallBulletShotOffset = 4,
        LargeBulletShotOffset = 5,
        LargeBulletShotDelay = 6,
    };
    enum class SmallBulletGenericParamIndex : int {
        FirstAccelSpeed = 0,
        FirstAccelFrame = 1,
        DecelerationSpeed = 2,
        WaitTimeSecond = 3,
        SecondAccelSpeed = 4,
        SecondAccelFrame = 5,
        BulletColorTypes = 6,
    };
    enum class SubAttackIndex : int { SmallBullet = 0, LargeBullet = 1 };
    static constexpr int kLargeBulletKind = 0;

    // Derives from GenericCommonParam so that CreateGenericParam can hand it back through a
    // pointer to that base.
    struct GenericParam final : GenericCommonParam {
        float AttackStartDelay = 0.0f;
        int SmallBulletShotNum = 0;
        // Nothing in the type ties the length of this list to SmallBulletShotNum, so indexing it
        // by firing point needs a bounds check.
        std::vector<float> OmniDirBulletShotDealyFrames;
        float SmallBulletShotOffset = 0.0f;
        float LargeBulletShotOffset = 0.0f;
        float LargeBulletShotDelay = 0.0f;
    };
    struct SmallBulletGenericParam : ColoredRingShots {
        float FirstAccelSpeed = 0.0f;
        float FirstAccelFrame = 0.0f;
        float DecelerationSpeed = 0.0f;
        float WaitTimeFrame = 0.0f;
        float SecondAccelSpeed = 0.0f;
        float SecondAccelFrame = 0.0f;
    };
    using LargeBulletGenericParam = RingShots;

    EnemyAttackProcessCityBossSimultaneousFiring() { attackMotionName = "attack_book_read"; }

    // Returns null until genericParam has been set, whereas the two accessors below return
    // references to members that exist as long as the attack does.
    const GenericParam* Param() const { return genericParam; }
    const SmallBulletGenericParam& SmallParam() const { return smallBulletGenericParam; }
    const LargeBulletGenericParam& LargeParam() const { return largeBulletGenericParam; }
    BulletColor GetNextBulletColor(int shotCount) const;
    const std::map<int, BulletRefs>& FlexSpeedBulletListTable() const { return flexSpeedBulletListTable; }
    const std::vector<BulletRefs>& LargeBulletListTable() const { return largeBulletListTable; }

  protected:
    std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& row) override;
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    // Pre-creation runs the whole parameter setup, so OnInitializeParameter must tolerate being
    // called more than once on the same object.
    void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& row) override {
        OnInitializeParameter(row);
    }
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossSimultaneousFiring>;
    void SetupSmallBulletPools();
    void SetupLeargeBulletPool();
    void SetupSmallBulletList();
    void SetupLargeBulletList();
    bool AttackCompleteCheck() const;
    // Being static with self by value matters here: the coroutine frame keeps its own copy of the
    // shared pointer, so the attack survives each suspension. The boss is a plain reference and
    // gets no such protection, so it has to outlive the task or the token has to end it.
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    // The position and the delay are passed by value because a reference to a caller's local could
    // dangle once this coroutine suspends.
    static engine::Task<void> DelayOmniDirectionBulletShotAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                                int point, engine::Vector3 startPosition,
                                                                float shotStartDealy,
                                                                engine::CancellationToken cancellation);
    static engine::Task<void> ShotSmallBullletAsync(EnemySpineMiddleBossObject& boss, Self self, int point,
                                                    engine::Vector3 startPosition,
                                                    engine::CancellationToken cancellation);
    static engine::Task<void> ShotLargeBullet(EnemySpineMiddleBossObject& boss, Self self,
                                              engine::CancellationToken cancellation);

    // Non-owning, like the two master row pointers below, so what it points to must outlive its
    // use here.
    GenericParam* genericParam = nullptr;
    const KorvoMasterData::MasterEnemyAttack* masterSmallBulletAttack = nullptr;
    SmallBulletGenericParam smallBulletGenericParam;
    const KorvoMasterData::MasterEnemyAttack* masterLargeBulletAttack = nullptr;
    LargeBulletGenericParam largeBulletGenericParam;
    std::vector<BulletRefs> largeBulletListTable;
    // References to map entries stay valid when further keys are inserted, which the elements of a
    // growing vector do not guarantee.
    std::map<int, BulletRefs> flexSpeedBulletListTable;
    // Both jobs are declared after the bullet lists, so they are destroyed before them.
    std::unique_ptr<EnemyAttackCityBossSmallBulletUpdateJob> smallBulletUpdateJob;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> largeBulletUpdateJob;
};
