#pragma once
// Partial: the base of the enemy side's field objects, an ActionObject (IsPause reports the
// action pause). GetEnemyDT comes with the enemy manager.
#include "ingame/core/ActionObject.h"

class EnemyActionObject : public ActionObject {};
