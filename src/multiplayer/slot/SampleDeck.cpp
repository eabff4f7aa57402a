/*
 * Builds a fixed deck by filling default records, so whatever is not set here stays zero or empty.
 */
#include "multiplayer/slot/SampleDeck.h"

InitialPlayerParamNetworkObject ReadyPlayerSlot(int playerId, int characterId, int weaponId) {
    InitialPlayerParamNetworkObject slot;
    slot.PlayerId = playerId;
    slot.ActorId = playerId;
    slot.CharacterId = characterId;
    slot.WeaponId = weaponId;
    slot.Status(PlayerNetworkStatus::Ready);
    return slot;
}

std::vector<InitialPlayerParamNetworkObject> SampleDeck() {
    std::vector<InitialPlayerParamNetworkObject> deck = {
        ReadyPlayerSlot(1, 1, 10000), ReadyPlayerSlot(2, 2, 10002), ReadyPlayerSlot(3, 3, 10001), {}};
    // Levels and rates the stat engine has rows for (level 0 and a rate of 0 give 0 HP).
    for (InitialPlayerParamNetworkObject& slot : deck) {
        // The fourth record is a default one with status 0 and no bot mark, so it is skipped and
        // remains an empty slot.
        if (slot.IsEmpty()) continue;
        slot.CharacterLevel = slot.WeaponLevel = slot.WeaponRarity = 1;
        slot.HpAdjustRate = slot.AttackAdjustRate = 1.0f;
    }
    return deck;
}
