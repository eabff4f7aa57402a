#pragma once
// The snow-mountain boss's geyser summon (kind SnowMtBossSummonGeyser): up to num geysers while
// fewer than versatile_value1 live, placed by the grid lottery away from the standing crystals and
// geysers and summoned 90 frames later through the boss's geyser spawner; the boss plays the row's
// motion meanwhile; a boss without a geyser spawner uid summons none. GeyserScale is read from no column: it
// stays 0 (the minimum distance alone keeps the geysers apart).
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonBase.h"

class EnemyAttackProcessSnowMtBossSummonGeyser final : public EnemyAttackProcessSnowMtBossSummonBase {
  public:
    struct GenericParam {
        int MaxGeyserCount = 0;
        float GeyserScale = 0.0f;
        SpawnGrid Grid;
    };

    EnemyAttackProcessSnowMtBossSummonGeyser() = default;
    explicit EnemyAttackProcessSnowMtBossSummonGeyser(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    // 0 when either count is below 1, else the smaller.
    int CalcReqestSpawnGeyserCount(int remainGeyserCount) const;
    const GenericParam& Param() const { return genericParam; }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossSummonGeyser> self,
                                        engine::CancellationToken cancellation);

    GenericParam genericParam;
};
