#pragma once
// The city bosses' volley at every player at once (kind CityBossSpTargetBullet): from one point
// ahead of the boss, each player gets Num bursts of BurstBulletCount bullets aimed at its centre,
// ShotIntervalFrame apart, BurstIntervalFrame more between bursts; a bullet aimed at a player out
// of play goes back at once. The attack lasts until its pool has lent nothing.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class Player;

class EnemyAttackProcessCityBossSpecialTargetBullet final : public EnemyAttackProcessCityBossBase {
  public:
    enum class VersatileIndex : int { BurstInterval = 0 };
    struct GenericParam final : GenericCommonParam {
        float ShotSpawnerFrontDistance = 0.0f;
        int BurstBulletCount = 0;
        float ShotIntervalFrame = 0.0f;
        float BurstIntervalFrame = 0.0f;
    };

    EnemyAttackProcessCityBossSpecialTargetBullet() { attackMotionName = "attack_target"; }

    const GenericParam* Param() const { return genericParam; }
    int BurstCount() const { return burstCount; }
    engine::GameObject* FiringPosition() const { return firingPositionObject.Get(); }
    const std::vector<BulletRefs>& BulletListTable() const { return bulletListTable; }

  protected:
    std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& row) override;
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& row) override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossSpecialTargetBullet>;
    void SetupBulletPool();
    void CreateFiringPositionObject(EnemySpineMiddleBossObject& boss);
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> BurstShotTargetBulletAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                         std::size_t listIndex, engine::Vector3 shotPosition,
                                                         engine::ObjectRef<Player> player,
                                                         engine::CancellationToken cancellation);
    static engine::Task<void> AttackCompleteCheckAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::CancellationToken cancellation);

    GenericParam* genericParam = nullptr;
    engine::ObjectRef<engine::GameObject> firingPositionObject;
    std::vector<BulletRefs> bulletListTable;
    int burstCount = 0;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> bulletUpdateJob;
};
