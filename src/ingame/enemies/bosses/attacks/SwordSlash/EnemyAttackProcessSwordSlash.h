#pragma once
// The sword slash (kind SwordSlash): a quarter circle of the row's scale toward the hate player,
// warned for the row's versatile_value1 in 1/10000 s (never under 30 frames), then the "slash"
// motion and the steel titan slash of the row's attack_asset_id, with the boss's power times the
// row's attack rate. The cut points along the aim: turned by 180 degrees and mirrored in x when the
// boss faces right.
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlashBase.h"

class EnemyAttackProcessSwordSlash final : public EnemyAttackProcessSwordSlashBase {
  public:
    static constexpr float MinWaitFrame = 30.0f;
    static constexpr const char* SlashMotionName = "slash";

    float WaitTime() const { return warningTime; }
    // The cut placed; none before phase 2 or once it is gone.
    EnemyAttackSteeltitanSlash* Slash() const { return slash_.Get(); }

  protected:
    Warning SetupWarning(EnemySpineMiddleBossObject& boss,
                         const KorvoMasterData::MasterEnemyAttack& row) override;
    void PlaySlashMotion(EnemySpineMiddleBossObject& boss,
                         const KorvoMasterData::MasterEnemyAttack& row) override;
    void PlaceSlash(EnemySpineMiddleBossObject& boss, const KorvoMasterData::MasterEnemyAttack& row) override;

  private:
    float attackRate = 0.0f;
    engine::ObjectRef<EnemyAttackSteeltitanSlash> slash_;
};
