#pragma once
// The lava golem's rock crash (kind 589): a bomb explosion set up from its row with its life
// ending it; its collider hurts for its first 30 enemy frames and it ends when its row life is
// over (not with its animation).
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"

class EnemyAttackLavaGolemRockCrash final : public EnemyAttackBombExplosion {
  public:
    static constexpr const char* kTypeName = "EnemyAttackLavaGolemRockCrash";
    static constexpr float colliderOffFrame = 30.0f;

    void Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master) override;
    using EnemyAttackBombExplosion::Setup;
    void CommonUpdate() override;
};
