/*
 * Forwards the cache's three battle power questions to SharedUtility and keeps no state, so a
 * missing master row's error passes through to the caller.
 */
#include "stats/StatEngineDeckBattlePower.h"

#include "stats/SharedUtility.h"

std::int32_t StatEngineDeckBattlePower::GetClientCharacterBattlePower(
    const KorvoFunctionApp::ResDeckCharacterData& chara, const KorvoFunctionApp::ResDeckData& deck) const {
    return SharedUtility::GetClientCharacterBattlePower(chara, deck);
}

std::int32_t StatEngineDeckBattlePower::GetDeckBattlePower(const KorvoFunctionApp::ResDeckData& deck) const {
    return SharedUtility::GetDeckBattlePower(deck);
}

std::int32_t StatEngineDeckBattlePower::GetMainCharacterBattlePower(
    const KorvoFunctionApp::ResDeckData& deck) const {
    // The address of a reference is not null, so only a deck without members gives 0.
    return SharedUtility::GetMainCharacterBattlePower(&deck);
}
