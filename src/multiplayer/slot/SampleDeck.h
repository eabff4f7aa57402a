#pragma once
// The deck of the developer starts, which play without a room: ready slots of this device.
#include <vector>

#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

// Slot `playerId` played by actor `playerId`, ready, with the character and weapon alone.
InitialPlayerParamNetworkObject ReadyPlayerSlot(int playerId, int characterId, int weaponId);
// The three sample characters in slots 1-3 with their classes' default weapons, characters and
// weapons of level 1, weapons of rarity 1, adjust rates 1; slot 4 empty.
std::vector<InitialPlayerParamNetworkObject> SampleDeck();
