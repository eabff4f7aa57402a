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
    return {ReadyPlayerSlot(1, 1, 10000), ReadyPlayerSlot(2, 2, 10002), ReadyPlayerSlot(3, 3, 10001), {}};
}
