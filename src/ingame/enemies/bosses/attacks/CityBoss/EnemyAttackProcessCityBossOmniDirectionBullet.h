#pragma once
// The city bosses' rings (kind CityBossOmniDirectionBullet): after an optional walk and start delay
// the boss raises its arms and fires ShotCount rings of NumOfBulletsFire coloured bullets around
// its centre, one every ShotIntervalFrame, optionally walking to its end position meanwhile
// ("attack_move_raise" then). The bullets fly on after the end motion; a watcher on the boss's
// life ends their job once the last is gone.
#include <vector>

#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class EnemyAttackProcessCityBossOmniDirectionBullet final : public EnemyAttackProcessCityBossBase {
  public:
    enum class VersatileIndex : int {
        StartPosition = 0,
        EndPosition = 1,
        StartMoveSpeed = 2,
        AttackStartDelay = 3,
        MoveSpeed = 4,
        ShotOffset = 5,
        BulletColorTypes = 6,
    };
    struct GenericParam final : GenericCommonParam, ColoredRingShots {
        float AttackStartDelay = 0.0f;
        float ShotOffset = 0.0f;
    };

    EnemyAttackProcessCityBossOmniDirectionBullet() { attackMotionName = "attack_raise"; }

    const GenericParam* Param() const { return genericParam; }
    BulletColor GetNextBulletColor(int shotCount) const;
    const std::vector<BulletRefs>& BulletListTable() const { return bulletListTable; }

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
    using Self = std::shared_ptr<EnemyAttackProcessCityBossOmniDirectionBullet>;
    void SetupBulletPools();
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> ShotBullletAsync(EnemySpineMiddleBossObject& boss, Self self,
                                               engine::CancellationToken cancellation);
    static engine::Task<void> AttackCompleteCheckAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::CancellationToken cancellation);

    GenericParam* genericParam = nullptr;
    std::vector<BulletRefs> bulletListTable;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> bulletUpdateJob;
};
