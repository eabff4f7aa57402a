#pragma once
// The sword circle slash (kind SwordCircleSlash): a full circle of half the row's scale around the
// boss, warned for the row's sign frames, then the row's motion at speed 2 and the circle slash of
// the row's attack_asset_id set up from the row (mirrored in x when the boss faces right), with the
// row's sound or SteeltitanCircleSlash.
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlashBase.h"

class EnemyAttackProcessSwordCircleSlash final : public EnemyAttackProcessSwordSlashBase {
  public:
    static constexpr int DefaultSound = 220300;

    EnemyAttackSteeltitanCircleSlash* Slash() const { return slash_.Get(); }

  protected:
    Warning SetupWarning(EnemySpineMiddleBossObject& boss,
                         const KorvoMasterData::MasterEnemyAttack& row) override;
    void PlaySlashMotion(EnemySpineMiddleBossObject& boss,
                         const KorvoMasterData::MasterEnemyAttack& row) override;
    void PlaceSlash(EnemySpineMiddleBossObject& boss, const KorvoMasterData::MasterEnemyAttack& row) override;

  private:
    engine::ObjectRef<EnemyAttackSteeltitanCircleSlash> slash_;
};
