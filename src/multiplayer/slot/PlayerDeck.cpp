#include "multiplayer/slot/PlayerDeck.h"

#include "core/errors/StandardErrors.h"

namespace {
std::size_t SlotIndex(int playerId) {
    if (playerId < 1 || playerId > PlayerDeck::SlotCount) {
        throw ArgumentOutOfRangeException("playerId", "[PlayerDeck] no slot " + std::to_string(playerId));
    }
    return static_cast<std::size_t>(playerId - 1);
}
}  // namespace

void PlayerDeck::Initialize() {
    for (int i = 0; i < SlotCount; ++i) {
        InitialPlayerParamNetworkObject slot;
        slot.PlayerId = i + 1;
        slot.ActorId = -1;
        slot.CharacterLevel = 1;
        initParams[static_cast<std::size_t>(i)] = slot;
    }
    changeFlag = false;
}

InitialPlayerParamNetworkObject PlayerDeck::GetOneParam(int playerId) const {
    return initParams[SlotIndex(playerId)];
}

InitialPlayerParamNetworkObject PlayerDeck::GetOneParamByPlayerId(int playerId) const {
    for (const auto& slot : initParams) {
        if (slot.PlayerId == playerId) return slot;
    }
    return {};
}

void PlayerDeck::SetParams(const InitialPlayerParamNetworkObject& record) {
    InitialPlayerParamNetworkObject& stored = initParams[SlotIndex(record.PlayerId)];
    if (!changeFlag && !(stored == record)) changeFlag = true;
    stored = record;
}

void PlayerDeck::SetAllActorId(int actorId) {
    for (auto& slot : initParams)
        slot.ActorId = actorId;
}
