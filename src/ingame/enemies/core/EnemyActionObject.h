#pragma once
// The base of the enemy side's field objects: an ActionObject whose enemy clock is the action
// clock times the enemy manager's clock factor (0 without an enemy manager).
#include "ingame/core/ActionObject.h"

class EnemyActionObject : public ActionObject {
  public:
    virtual float GetEnemyDT();
};
