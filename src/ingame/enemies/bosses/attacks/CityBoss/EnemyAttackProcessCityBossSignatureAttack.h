#pragma once
// The city bosses' special attack (kind CityBossSpecialAttack): the boss jumps to its map's
// special point, raises its shield and charges under a countdown. A shield broken in time foils it
// (host and solo; the stun takes over). Otherwise it opens, warns a circle, releases a shockwave
// and runs its sub-attacks: the rings, then the barrage and the volley at every player together,
// then the converging stars; then it hands the boss back. A sub-attack without its row is skipped.
#include <functional>
#include <map>

#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

class EnemyAttackProcessCityBossSpecialAttack final : public EnemyAttackProcessCityBossBase {
  public:
    enum class SubProcessIndex : int {
        OmniDirectionBullet = 0,
        SimultaneousFiring = 1,
        SpTargetBullet = 4,
        RandomBullet = 5
    };
    struct GenericParam final : GenericCommonParam {
        float ChageFrame = 0.0f;
    };
    static constexpr float kJumpHeight = 100.0f;
    static constexpr float kJumpFrame = 60.0f;
    static constexpr float kShockwaveFrame = 60.0f;
    // The number of sub-attack rows the special reads (entries 0 to 5).
    static constexpr int kSubAttackRows = 6;
    using SubProcessFactory = std::function<std::shared_ptr<EnemyAttackProcessCityBossBase>()>;
    static const std::map<SubProcessIndex, SubProcessFactory>& SubAttackProcesses();

    EnemyAttackProcessCityBossSpecialAttack() = default;

    void Exit() override;
    const GenericParam* Param() const { return genericParam; }
    // The sub-attacks in the order they ran (their indices).
    const std::vector<SubProcessIndex>& SubAttacksRun() const { return subAttacksRun; }

  protected:
    std::unique_ptr<GenericCommonParam> CreateGenericParam(
        const KorvoMasterData::MasterEnemyAttack& row) override;
    void OnInitializeParameter(const KorvoMasterData::MasterEnemyAttack& row) override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    using Self = std::shared_ptr<EnemyAttackProcessCityBossSpecialAttack>;
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss, Self self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> JumpToSpecialAttackStartPosition(EnemySpineMiddleBossObject& boss,
                                                               float timerAdjustFrame,
                                                               engine::CancellationToken cancellation);
    static engine::Task<void> AttackingSignCircleAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                       engine::Vector3 centerPosition, float attackSize,
                                                       float timeLimit,
                                                       engine::CancellationToken cancellation);
    static engine::Task<void> StartSubAttackProcessAsync(EnemySpineMiddleBossObject& boss, Self self,
                                                         SubProcessIndex index,
                                                         engine::CancellationToken cancellation);
    static engine::Task<void> WaitShieldBrokenAsync(EnemySpineMiddleBossObject& boss,
                                                    engine::CancellationToken cancellation);
    static engine::Task<void> RunTogetherAsync(EnemySpineMiddleBossObject& boss, Self self,
                                               engine::CancellationToken cancellation);

    GenericParam* genericParam = nullptr;
    const KorvoMasterData::MasterEnemyAttack* rootAttackMaster = nullptr;
    std::vector<SubProcessIndex> subAttacksRun;
};
