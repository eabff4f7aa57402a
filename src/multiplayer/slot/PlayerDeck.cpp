/*
 * Keeps four slot records in one array and answers questions about them by position, by stored
 * player id or by actor. Initialize and SetParams keep slot i at player id i + 1, while the array
 * handed out by GetInitialParameters can be changed without touching the change flag. One actor
 * may hold several slots, which is why the actor queries work on first appearances in slot order.
 */
#include "multiplayer/slot/PlayerDeck.h"

#include <algorithm>
#include <vector>

#include "core/errors/StandardErrors.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Debug.h"

namespace {

// The mask of the character ids in the production log.
constexpr std::int32_t kCharacterIdMask = 0x5A3C96E1;

std::string ShortHash(const std::string& text) {
    return engine::crypto::Sha256HexLower(text).substr(0, 8);
}

// Turns a player id into an array index, 1 to 0 and 4 to 3; an id such as 0 or 5 throws before any
// slot is read or written.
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
        slot.CharacterId = 101001;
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
        // Compares the id stored in the record, not the position, so an unknown id gives an empty
        // record instead of the exception of GetOneParam.
        if (slot.PlayerId == playerId) return slot;
    }
    return {};
}

void PlayerDeck::SetParams(const InitialPlayerParamNetworkObject& record) {
    InitialPlayerParamNetworkObject& stored = initParams[SlotIndex(record.PlayerId)];
    // The comparison has to come before the assignment below, which would make both sides equal.
    // Once raised, the flag stays up through later equal records until it is reset.
    if (!changeFlag && !(stored == record)) changeFlag = true;
    stored = record;
}

void PlayerDeck::SetAllActorId(int actorId) {
    for (auto& slot : initParams)
        slot.ActorId = actorId;
}

// With actors 5, 5, -1, 7 the distinct list is 5, 7: indexes 1 and 2 give 1, index 4 gives 2, and
// index 3 gives 0 because -1 is not listed.
int PlayerDeck::CalcPNumber(int index) const {
    if (index < 1 || index > SlotCount) return 0;
    std::vector<int> actors;
    for (const auto& slot : initParams)
        if (slot.ActorId != -1 && std::find(actors.begin(), actors.end(), slot.ActorId) == actors.end())
            actors.push_back(slot.ActorId);
    const auto found =
        std::find(actors.begin(), actors.end(), initParams[static_cast<std::size_t>(index - 1)].ActorId);
    return found == actors.end() ? 0 : static_cast<int>(found - actors.begin()) + 1;
}

bool PlayerDeck::IsLeaderPlayerByActorId(int actorId, int index) const {
    for (int i = 0; i < SlotCount; ++i)
        if (initParams[static_cast<std::size_t>(i)].ActorId == actorId) return i + 1 == index;
    return false;
}

std::string PlayerDeck::ProductionLogText(const std::string& caption) const {
    std::string text = caption + "\n";
    for (int i = 0; i < SlotCount; ++i) {
        const InitialPlayerParamNetworkObject& slot = initParams[static_cast<std::size_t>(i)];
        text += " deck " + std::to_string(i) + " pid " + std::to_string(slot.PlayerId) + " n " +
                ShortHash(slot.PlayerName) + " aid " + std::to_string(slot.ActorId) + " cid " +
                std::to_string(slot.CharacterId ^ kCharacterIdMask) + " sts " + std::to_string(slot._Status) +
                " uid " + ShortHash(slot.UserId) + "\n";
    }
    return text;
}

void PlayerDeck::DebugOutputForProductionLog(const std::string& caption, int logLevel) const {
    const std::string text = ProductionLogText(caption);
    if (logLevel == 1)
        engine::Debug::Log(text);
    else
        engine::Debug::LogWarning(text);
}
