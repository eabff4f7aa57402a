#pragma once
// The archer boss's arrow (kind 399): a straight shot set up from its row, flying at the row's
// speed per second; its picture points backward, so the object turns to its flight's angle + 180.
// Each set-up from a row leaves its launch effect (EnemyAttackMArcherArrowEffect) where it starts.
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

class EnemyAttackMArcherArrow final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackMArcherArrow";

    using EnemyAttackStraightBullet::Setup;
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
               PositionCallback onHitWallCallback = {}) override;

  protected:
    float FacingOffset() const override { return 180.0f; }
};
