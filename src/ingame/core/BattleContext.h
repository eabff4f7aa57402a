#pragma once
// What the whole battle reads and only the in-game scene controller writes: the play mode the
// room status decides (multi quest, network play, this device's actor). Held by GameManager for
// the life of one in-game scene.
#include "engine/task/ReactiveProperty.h"
#include "multiplayer/records/RoomRecords.h"

class PlayerDeck;

struct PlayMode {
    // Two or more distinct actors in the host deck of a multi quest.
    bool isNetworkPlay = false;
    bool isMultiQuest = false;
    // This device's actor in the room; 0 in a solo quest.
    int deviceActorId = 0;

    bool operator==(const PlayMode&) const = default;
};

// The play mode of a room status and its host deck; localActorNumber is this device's actor
// number in the room (0 outside one). A multi quest whose deck carries no actor is logged as a
// warning and every slot takes the local actor number.
PlayMode DecidePlayMode(const RoomStatusNetworkObject& roomStatus, PlayerDeck& hostDeck,
                        int localActorNumber);

// The running quest's phase; the same numbers name the quest flow's events and states.
enum class QuestStateEventId : int {
    None = 0,
    Opening = 1,
    Gaming = 2,
    AreaClear = 3,
    QuestClear = 4,
    GameOver = 5
};

struct BattleContext {
    PlayMode playMode;
    // Written only by the quest flow, when its state machine takes the event; players, skills and
    // enemies subscribe to it.
    engine::ReactiveProperty<QuestStateEventId> currentStateEventId{QuestStateEventId::None};
    bool IsGaming() const { return currentStateEventId.Value() == QuestStateEventId::Gaming; }
    // The last frame-rate check found the game slow (the in-game manager's check writes it); the
    // attack objects lower their particle emission while it holds.
    bool isLowFps = false;
};
