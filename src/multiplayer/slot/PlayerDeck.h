#pragma once
// A party deck of four slots, slot i holding player id i + 1, with a change flag that SetParams
// raises when a stored slot differs from the one it replaces.
#include <array>
#include <string>

#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class PlayerDeck {
  public:
    static constexpr int SlotCount = 4;

    std::array<InitialPlayerParamNetworkObject, SlotCount> initParams;
    bool changeFlag = false;

    // Four slots with empty names and user ids, player ids 1 to 4, actor -1, character 101001,
    // level 1, status 0; the change flag cleared.
    void Initialize();
    // A copy of slot playerId (1 to 4); ArgumentOutOfRangeException for another id.
    InitialPlayerParamNetworkObject GetOneParam(int playerId) const;
    // A copy of the first slot whose PlayerId is playerId; the empty record when none is.
    InitialPlayerParamNetworkObject GetOneParamByPlayerId(int playerId) const;
    // Stores the record in slot record.PlayerId (1 to 4; ArgumentOutOfRangeException otherwise);
    // while the flag is clear, raises it when the record differs from the stored one.
    void SetParams(const InitialPlayerParamNetworkObject& record);
    void SetAllActorId(int actorId);
    // The slot array itself.
    std::array<InitialPlayerParamNetworkObject, SlotCount>& GetInitialParameters() { return initParams; }
    std::array<InitialPlayerParamNetworkObject, SlotCount> GetInitialParametersForMultiPlay() const {
        return initParams;
    }
    bool ChangeFlag() const { return changeFlag; }
    void ResetChangeFlag() { changeFlag = false; }
    // For a 1-based slot index 1 to 4: the position (from 1) of the slot's actor among the
    // distinct actors other than -1 in slot order; 0 for another index or an actor not found.
    int CalcPNumber(int index) const;
    // The first slot (1-based) holding actorId is index.
    bool IsLeaderPlayerByActorId(int actorId, int index) const;
    // One log text: the caption, then per slot its player id, player name, actor, masked character
    // id, status and user id; the user id and the player name appear as short hashes (the first 8
    // hex digits of their SHA-256), never in the clear. logLevel 1 logs, any other level warns.
    void DebugOutputForProductionLog(const std::string& caption, int logLevel) const;
    // The text DebugOutputForProductionLog writes.
    std::string ProductionLogText(const std::string& caption) const;
};
