#pragma once
// The city bosses' aimed bursts (kind CityBossTargetBullet): three firing points in a row below the
// boss fire, in the order of the shot pattern, a burst of ShotCount bullets each at the target's
// centre; the second and third bursts start their delays after the one before. In special-attack
// mode every player is a target in turn. The points follow the boss and go with the last bullet.
// A pattern None ends the attack without shots.
#include <array>
#include <map>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class Player;

class EnemyAttackProcessCityBossTargetBullet final : public EnemyAttackProcessCityBossBase {
  public:
    static constexpr int FiringPositionCount = 3;
    enum class ShotPattern : int {
        None = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3,
        Random = 4,
        Min = 0,
        Max = 4
    };
    enum class VersatileIndex : int {
        ShotCount = 0,
        ShotIntervalSec = 1,
        SecondShotStartDelaySec = 2,
        ThirdShotStartDelaySec = 3,
        IsSpecialAttackMode = 4,
    };
    struct GenericParam final : GenericCommonParam {
        float ShotSpawnerFrontDistance = 0.0f;
        float ShotSpawnerWideDistance = 0.0f;
        ShotPattern shotPattern = ShotPattern::None;
        int ShotCount = 0;
        float ShotIntervalFrame = 0.0f;
        float SecondShotStattDelayFrame = 0.0f;
        float ThirdShotStattDelayFrame = 0.0f;
        bool IsSpecialAttackMode = false;
    };
    static const std::map<ShotPattern, std::vector<int>>& ShotPatternToFiringPositionIndex();

    EnemyAttackProcessCityBossTargetBullet() { attackMotionName = "attack_target"; }

    const GenericParam* Param() const { return genericParam; }
    // The firing points' order; random ones drawn from the state stamp in a network play.
    std::vector<int> GetFiringPositionList(const EnemySpineMiddleBossObject& boss) const;
    engine::GameObject* FiringPosition(int index) const { return firingPositionObjects[index].Get(); }
    const std::vector<BulletRefs>& BulletListTable() const { return bulletListTable; }

  protected:
    std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& row) override;
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    void PreCreateBulletPool(const KorvoMasterData::MasterEnemyAttack& row) override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossTargetBullet>;
    void SetupBulletPool();
    void CreateFiringPositionObject(EnemySpineMiddleBossObject& boss);
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> ShotTargetBulletSingleAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                          std::size_t listIndex, engine::Vector3 shotPosition,
                                                          engine::ObjectRef<Player> target,
                                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackCompleteCheckAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::CancellationToken cancellation);

    GenericParam* genericParam = nullptr;
    std::array<engine::ObjectRef<engine::GameObject>, FiringPositionCount> firingPositionObjects;
    std::vector<BulletRefs> bulletListTable;
    std::unique_ptr<EnemyAttackPoolableBulletUpdateJob> bulletUpdateJob;
};
