#pragma once
// The archer's arrow (kind 386): a straight shot from the row, its picture drawn pointing up, so
// the object turns to its flight's angle - 90.
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

class EnemyArrow final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyArrow";

  protected:
    float FacingOffset() const override { return -90.0f; }
};
