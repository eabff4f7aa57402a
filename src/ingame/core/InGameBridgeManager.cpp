/*
 * Puts both values back to their initial state between battles.
 */
#include "ingame/core/InGameBridgeManager.h"

void InGameBridgeManager::ResetValue() {
    IsDamageRankingEvent = false;
    OutGameReturnMenu = MenuCategory::Home;
}
