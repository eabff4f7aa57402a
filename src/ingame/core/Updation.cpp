#include "ingame/core/Updation.h"

#include "ingame/core/GameManager.h"

float Updation::GetActionDt(const GameManager& gameManager) const {
    return gameManager.actionDT;
}

float FixedUpdation::GetActionDt(const GameManager& gameManager) const {
    return gameManager.actionFixedDT;
}
