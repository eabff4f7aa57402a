#pragma once
// A party deck of four slots, slot i holding player id i + 1, with a change flag that SetParams
// raises when a stored slot differs from the one it replaces.
#include <array>

#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class PlayerDeck {
  public:
    static constexpr int SlotCount = 4;

    std::array<InitialPlayerParamNetworkObject, SlotCount> initParams;
    bool changeFlag = false;

    // Four slots with empty names and user ids, player ids 1 to 4, actor -1, level 1, status 0;
    // the change flag cleared.
    void Initialize();
    // A copy of slot playerId (1 to 4); ArgumentOutOfRangeException for another id.
    InitialPlayerParamNetworkObject GetOneParam(int playerId) const;
    // A copy of the first slot whose PlayerId is playerId; the empty record when none is.
    InitialPlayerParamNetworkObject GetOneParamByPlayerId(int playerId) const;
    // Stores the record in slot record.PlayerId (1 to 4; ArgumentOutOfRangeException otherwise);
    // while the flag is clear, raises it when the record differs from the stored one.
    void SetParams(const InitialPlayerParamNetworkObject& record);
    void SetAllActorId(int actorId);
    std::array<InitialPlayerParamNetworkObject, SlotCount> GetInitialParametersForMultiPlay() const {
        return initParams;
    }
    void ResetChangeFlag() { changeFlag = false; }
};
