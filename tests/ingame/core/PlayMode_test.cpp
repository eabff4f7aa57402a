// The play mode a room status and its host deck decide.
#include <gtest/gtest.h>

#include <array>

#include "ingame/core/BattleContext.h"
#include "multiplayer/slot/PlayerDeck.h"
#include "support/LogCapture.h"

namespace {

using QuestKind = KorvoPhotonManagerDefs::QuestKind;

// Runs DecidePlayMode over a table of quest kinds and four-slot decks, and checks the mode it
// returns, the warning it logs and what it leaves in the slots. A room and a deck are built anew
// for each case, because the call may write actor ids into the deck.
struct PlayModeCase {
    const char* name;
    QuestKind kind;
    std::array<int, 4> actors;
    PlayMode expected;
    bool allSlotsTakeTheLocalActor;
};

// Differs from the ids in the table, so a 42 in a result can only have come from this argument.
constexpr int kLocalActor = 42;

const PlayModeCase kCases[] = {
    {"solo", QuestKind::Solo, {7, 9, 0, 0}, {false, false, 0}, false},
    {"none", QuestKind::None, {7, 9, 9, 0}, {false, false, 0}, false},
    {"one actor everywhere", QuestKind::Multi, {7, 7, 7, 7}, {false, true, 7}, false},
    {"one actor and empty slots", QuestKind::Multi, {7, 0, 7, 0}, {false, true, 7}, false},
    {"two actors", QuestKind::Multi, {7, 9, 9, 0}, {true, true, kLocalActor}, false},
    {"no actor", QuestKind::Multi, {0, 0, 0, 0}, {false, true, kLocalActor}, true},
};

TEST(PlayModeTest, TheTableOfRoomStatusesAndDecks) {
    for (const PlayModeCase& test : kCases) {
        SCOPED_TRACE(test.name);
        RoomStatusNetworkObject room;
        room.QuestKind = test.kind;
        PlayerDeck deck;
        deck.Initialize();
        for (int i = 0; i < 4; ++i)
            deck.initParams[i].ActorId = test.actors[i];
        testsupport::LogCapture log;
        EXPECT_EQ(DecidePlayMode(room, deck, kLocalActor), test.expected);
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "game man"), test.allSlotsTakeTheLocalActor);
        // The deck is an output too: in a Multi room with no actor {0, 0, 0, 0} becomes {42, 42,
        // 42, 42}, otherwise it stays as given.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(deck.initParams[i].ActorId,
                      test.allSlotsTakeTheLocalActor ? kLocalActor : test.actors[i]);
    }
}

}  // namespace
