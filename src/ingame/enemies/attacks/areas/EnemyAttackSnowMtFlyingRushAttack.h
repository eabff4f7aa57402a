#pragma once
// The hit area of the snow-mountain boss's flying rush (kind 561): a row bullet without its own
// life end, scaled by its owner's enemy scale and turned to the rush angle at its start, that sits
// on its owner's body bone at every unpaused fixed step until it is removed.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackSnowMtFlyingRushAttack final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackSnowMtFlyingRushAttack";

    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master, float rushAngle,
               int rushDirection);
    void RequestDestroyObject() { OnRequestDestroyObject(); }
    int RushDirection() const { return rushDirection; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void FollowOwner();

    int rushDirection = 0;
};
