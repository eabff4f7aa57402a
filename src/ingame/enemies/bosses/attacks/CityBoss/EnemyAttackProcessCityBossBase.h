#pragma once
// The base of the city bosses' attacks. Beside the main and sub modes of its base (a main attack
// without its row ends at once), PreCreatePool runs on an unbound process at the quest's
// preparation with the kind's first row: the attack's shared bullet pools are created
// (PreCreateBulletPool). In both modes the row builds the parameter record (CreateGenericParam),
// then the rest is read and the pools made (OnInitializeParameter).
//
// Bullets come from pools the enemy bullet manager owns, keyed (boss kind, attack kind, bullet
// kind): the colour's number for coloured bullets, 0 (or the attack's own numbers) otherwise. A
// process takes them through TakeBullets; those it never set up go back to their pools at Exit, so
// that a pool's lent count (and every wait on it) stays true after a cancelled attack. Its jobs move
// the bullets it fired, so from Exit on the process keeps itself until none of the bullets it took
// is out (or the boss goes): a called-off attack's bullets fly on and end their lives.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletBase.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"
#include "ingame/enemies/bosses/big/CityBoss/EnemySpineBigBossCityBossBase.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossMainOrSubBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class EnemyAttackPoolableBulletPool;

class EnemyAttackProcessCityBossBase : public EnemyAttackProcessSpineBossMainOrSubBase {
  public:
    using BulletColor = EnemySpineBigBossCityBossBase::BulletColor;
    using BulletList = std::vector<EnemyAttackPoolableBulletBase*>;
    using BulletRefs = std::vector<engine::ObjectRef<EnemyAttackPoolableBulletBase>>;
    // A boss kind's bullet object per colour.
    struct ColorAssets {
        EnemyDefs::Kind enemyKind;
        IngameManagerDefs::LoadedObjects byColor[5];
        IngameManagerDefs::LoadedObjects Of(BulletColor color) const;
    };
    using ColorAssetTable = std::vector<ColorAssets>;

    struct GenericCommonParam {
        virtual ~GenericCommonParam() = default;
        engine::Vector2 StartPosition;
        engine::Vector2 EndPosition;
        float StartMoveSpeed = 0.0f;
        float MoveSpeed = 0.0f;
    };

    // A ring attack's shots: bullets a ring, rings, and frames between two rings (the row's
    // versatile_value1, versatile_value2 and versatile_value3 in seconds).
    struct RingShots {
        int NumOfBulletsFire = 0;
        int ShotCount = 0;
        float ShotIntervalFrame = 0.0f;
    };
    struct ColoredRingShots : RingShots {
        std::vector<BulletColor> BulletColorTypes;
    };

    EnemyAttackProcessCityBossBase() = default;

    void PreCreatePool(const KorvoMasterData::MasterEnemyAttack& enemyAttackData) override;
    void Exit() override;

    std::string GetAttackStartMotionName() const { return MotionStem() + "_start"; }
    std::string GetAttackLoopMotionName() const { return MotionStem() + "_loop"; }
    std::string GetAttackEndMotionName() const { return MotionStem() + "_end"; }
    void AttackMotionNameOverride(std::string newAttackMotionName) {
        overriddenAttackMotionName = std::move(newAttackMotionName);
    }

    // The integers of a "/"-joined list, in order; other parts are skipped.
    static std::vector<int> SlashIntegers(const std::string& text);
    // The colours of a "/"-joined list that the table has for the boss kind, in order.
    static std::vector<BulletColor> ParseBulletColors(const std::string& text, const ColorAssetTable& table,
                                                      EnemyDefs::Kind enemyKind);
    static RingShots ReadRingShots(const KorvoMasterData::MasterEnemyAttack& row);
    // The colour of shot n: the list's entry at n modulo its length; Red for an empty list.
    static BulletColor NextBulletColor(const std::vector<BulletColor>& colors, int shotCount);
    // The omni-direction bullets, also the simultaneous firing's small ones.
    static const ColorAssetTable& OmniDirectionBulletAssets();

    EnemySpineBigBossCityBossBase* EntityBoss() const { return entityBoss; }
    const GenericCommonParam* CommonParam() const { return genericCommonParam.get(); }
    bool IsSubAttackProcess() const { return isSubAttackProcess; }
    bool IsAlreadyExecuteExit() const { return isAlreadyExecuteExit; }

  protected:
    virtual std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& enemyAttackData);
    // Reads what the record does not hold and creates the pools; after CreateGenericParam.
    virtual void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& enemyAttackData) {}
    virtual void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& enemyAttackData) {}
    void TakeBoss() override;
    bool BeginAttack(const KorvoMasterData::MasterEnemyAttack* row, bool asSubAttack) override;

    // The walks to the record's start (playing "walk") and end positions, relative to the boss's
    // map; at once for a speed of 0. "idle" on arrival.
    static engine::Task<void> MoveToStartLocationAsync(EnemySpineMiddleBossObject& boss,
                                                       std::shared_ptr<EnemyAttackProcessCityBossBase> self,
                                                       engine::CancellationToken cancellation);
    static engine::Task<void> MoveToEndLocationAsync(EnemySpineMiddleBossObject& boss,
                                                     std::shared_ptr<EnemyAttackProcessCityBossBase> self,
                                                     engine::CancellationToken cancellation);
    // The motion once at motionSpeed, waiting its length on the boss's clock from timerAdjustFrame.
    static engine::Task<void> PlayMotionAsync(EnemySpineMiddleBossObject& boss, std::string motionName,
                                              float motionSpeed, float timerAdjustFrame,
                                              engine::CancellationToken cancellation);
    void LoopMotion(EnemySpineMiddleBossObject& boss, const std::string& motionName) const;

    // The pool under the row's boss and attack kinds and bulletKind; none when missing.
    static EnemyAttackPoolableBulletPool* FindPool(const KorvoMasterData::MasterEnemyAttack& row,
                                                   int bulletKind);
    // A pre-filled pool of size bullets of the kind, unless one is registered (or size < 1, or no
    // kind).
    static void EnsurePool(const KorvoMasterData::MasterEnemyAttack& row, int bulletKind,
                           IngameManagerDefs::LoadedObjects kind, int size);
    // The row's bullet object; fallback when the row names none.
    static IngameManagerDefs::LoadedObjects BulletAssetOf(const KorvoMasterData::MasterEnemyAttack& row,
                                                          IngameManagerDefs::LoadedObjects fallback);
    // count bullets of the pool (fewer when it makes none); with returnAtExit, remembered until
    // fired and given back at Exit when they never were.
    BulletList TakeBullets(EnemyAttackPoolableBulletPool* pool, int count, bool returnAtExit = true);
    // lists lists of count bullets each into table (emptied first); all of them, joined.
    BulletList TakeBulletTable(EnemyAttackPoolableBulletPool* pool, std::size_t lists, int count,
                               std::vector<BulletRefs>& table);
    // The bullet's set-up from the row, owned by the boss; it is no longer returned at Exit.
    void Fire(EnemyAttackPoolableBulletBase& bullet, EnemySpineMiddleBossObject& boss, engine::Vector3 at,
              float angle, const KorvoMasterData::MasterEnemyAttack& row, bool lifeTimeAutoUpdate = true,
              float initialScaleOverride = 0.0f);
    // A bullet taken and never to be fired back to its pool.
    void GiveBack(EnemyAttackPoolableBulletBase& bullet);
    // A job moving the bullets, started on the boss; none for no bullets.
    template <class Job>
    static std::unique_ptr<Job> StartJob(EnemySpineMiddleBossObject& boss, BulletList bullets);
    static BulletRefs RefsOf(const BulletList& bullets);
    // A firing point: a child of the boss, turned +90 degrees about the view axis, at scale 1; the
    // caller places it.
    static engine::GameObject* CreateFiringPoint(EnemySpineMiddleBossObject& boss, const std::string& name);
    static void DestroyFiringPoint(engine::ObjectRef<engine::GameObject>& point);
    // The bullets still there.
    static BulletList Held(const BulletRefs& bullets);
    // Any of the bullets active in the scene.
    static bool AnyActive(const BulletRefs& bullets);
    static int PlayerCount();
    float StateAdjustTimeOf(const EnemySpineMiddleBossObject& boss) const;

    EnemySpineBigBossCityBossBase* entityBoss = nullptr;
    bool isSubAttackProcess = false;
    std::string attackMotionName;
    std::string overriddenAttackMotionName;
    std::unique_ptr<GenericCommonParam> genericCommonParam;
    bool isAlreadyExecuteExit = false;

  private:
    std::string MotionStem() const {
        return overriddenAttackMotionName.empty() ? attackMotionName : overriddenAttackMotionName;
    }
    void ReadRow(const KorvoMasterData::MasterEnemyAttack& row);
    static engine::Task<void> MoveToLocationAsync(EnemySpineMiddleBossObject& boss, engine::Vector2 offset,
                                                  float speed, bool walk,
                                                  engine::CancellationToken cancellation);
    static engine::Task<void> KeepUntilBulletsHomeAsync(std::shared_ptr<EnemyAttackProcessCityBossBase> self,
                                                        engine::CancellationToken cancellation);

    // The bullets taken and not yet fired.
    std::unordered_map<EnemyAttackPoolableBulletBase*, engine::ObjectRef<EnemyAttackPoolableBulletBase>>
        unfiredBullets_;
    // Every bullet taken.
    BulletRefs takenBullets_;
};

template <class Job>
std::unique_ptr<Job> EnemyAttackProcessCityBossBase::StartJob(EnemySpineMiddleBossObject& boss,
                                                              BulletList bullets) {
    if (bullets.empty()) return nullptr;
    auto job = std::make_unique<Job>();
    job->Start(boss, std::move(bullets));
    return job;
}
