/*
 * Looks the game manager up on each call and keeps nothing between calls.
 */
#include "ingame/core/ActionClock.h"

#include "ingame/core/GameManager.h"

float CurrentActionDT() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetActionDT() : 0.0f;
}
