#pragma once
// The gunner's bullet (kind 401): a straight shot from the row at its speed per second, the object
// turned to its flight's angle.
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

class EnemyAttackGunnerBullet final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackGunnerBullet";
};
