#pragma once
// The poison swamp a pudding bomb leaves (kind 572, made, not lent): it lies still for its row's
// life, swampScale across, and hurts every player on it on entering and again while staying, as
// often as the row's hit repeat allows, with the power its bomb handed over and no damage source.
// It sounds as it starts (211010).
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackViciousPuddingFloorBomb : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackViciousPuddingFloorBomb";

    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               int attackPower, float swampScale);
    using EnemyAttackSimpleBulletBaseObject::Setup;

  protected:
    void Start() override;
};
