/*
 * Reads the per-frame or the fixed-step action delta from the GameManager at each call, so callers
 * follow the clock's current value.
 */
#include "ingame/core/Updation.h"

#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"

float Updation::GetActionDt(const ManagerHolder& managerHolder) const {
    const GameManager* game = managerHolder.GameManager();
    return game ? game->actionDT : 0.0f;
}

float FixedUpdation::GetActionDt(const ManagerHolder& managerHolder) const {
    const GameManager* game = managerHolder.GameManager();
    return game ? game->actionFixedDT : 0.0f;
}
