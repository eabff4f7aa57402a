#pragma once
// The enumerations of the room gateway that its records carry; KorvoPhotonManager brings them in
// with `using` (KorvoPhotonManager::RoomPhase, ...).
#include <cstdint>

namespace KorvoPhotonManagerDefs {

enum class RoomPhase : std::uint8_t {
    None = 0,
    Matching = 1,
    CharacterSelect = 2,
    InitializeInGame = 3,
    QuickMatthPreparing = 4,
    Ingame = 5,
};

enum class QuestKind : std::uint8_t {
    None = 0,
    Solo = 1,
    Multi = 2,
};

// Ordered: a status "at or beyond" another compares greater or equal.
enum class MatchingStatus : std::uint8_t {
    None = 0,
    Matching = 1,
    ReachedInGameScene = 2,
    InGameInitialized = 3,
    InGamePlaying = 4,
    PreparedResultAPI = 5,
};

}  // namespace KorvoPhotonManagerDefs
