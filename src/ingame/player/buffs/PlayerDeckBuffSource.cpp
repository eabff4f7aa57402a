/*
 * Forwards each deck query unchanged to the stat utility and keeps no state.
 */
#include "ingame/player/buffs/PlayerDeckBuffSource.h"

#include "stats/BuffSkillUtility.h"

std::vector<BuffInfo> PlayerDeckBuffSource::GetBuffInfoListByDeck(
    const InitialPlayerParamNetworkObject& deck) const {
    return BuffSkillUtility::GetBuffInfoListByDeck(deck);
}
