/*
 * Derives the play mode from the distinct positive actor ids in the host deck. Exactly one id
 * makes this device play as that actor, while none or several make it play as the local actor
 * number; outside a multi quest the defaults are returned and the deck is left alone.
 */
#include "ingame/core/BattleContext.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "multiplayer/slot/PlayerDeck.h"

PlayMode DecidePlayMode(const RoomStatusNetworkObject& roomStatus, PlayerDeck& hostDeck,
                        int localActorNumber) {
    PlayMode mode;
    if (roomStatus.QuestKind != KorvoPhotonManagerDefs::QuestKind::Multi) return mode;
    std::vector<int> actors;
    for (const InitialPlayerParamNetworkObject& slot : hostDeck.initParams)
        if (slot.ActorId > 0 && std::find(actors.begin(), actors.end(), slot.ActorId) == actors.end())
            actors.push_back(slot.ActorId);
    mode.isMultiQuest = true;
    mode.isNetworkPlay = actors.size() >= 2;
    if (actors.size() == 1) {
        mode.deviceActorId = actors.front();
        return mode;
    }
    mode.deviceActorId = localActorNumber;
    if (actors.empty()) {
        std::string deck;
        for (const InitialPlayerParamNetworkObject& slot : hostDeck.initParams)
            deck += " [player " + std::to_string(slot.PlayerId) + " actor " + std::to_string(slot.ActorId) +
                    " character " + std::to_string(slot.CharacterId) + "]";
        engine::Debug::LogWarning("game man: the host deck names no actor:" + deck);
        // Comes after the warning text is built, since it overwrites the ids that text reports, in
        // the caller's own deck.
        hostDeck.SetAllActorId(localActorNumber);
    }
    return mode;
}
