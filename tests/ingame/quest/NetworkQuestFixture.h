#pragma once
// The quest fixture in network play on the test room (this device is actor 7, the other one 9).
#include <cstdint>
#include <memory>
#include <vector>

#include "QuestFixture.h"
#include "ingame/player/PlayerManager.h"
#include "support/TestRoom.h"

namespace questtest {

// Network play in a test room: two devices whose actors are both in the host deck.
class NetworkQuestTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(7));
        other_ = room_->Join(9);
    }
    // The background observer of a running quest, on a game clock stepped by hand.
    IngameManager* StartObserving() {
        IngameManager* manager = Manager();
        manager->SetTickClock([this] { return ticks_; });
        manager->ObserveApplicationPauseTimeAsync(manager->GetCancellationTokenOnDestroy()).Forget();
        return manager;
    }
    void StayInBackground(IngameManager* manager, double seconds) {
        manager->OnApplicationPause(true);
        ticks_ += static_cast<std::int64_t>(seconds * IngameManager::TicksPerSecond);
        manager->OnApplicationPause(false);
        Step();
    }

    // The co-op room status of quest questId: the host's first deck slot on this device, the others
    // on the second device, which has reached the in-game scene and initialised its battle.
    void WriteNetworkRoom(int questId, int seed) {
        MatchingInfoNetworkObject reached;
        reached.Status = KorvoPhotonManager::MatchingStatus::InGameInitialized;
        room_->PlayerProperties(9)["mi"] = reached;
        photon_->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                      KorvoPhotonManager::QuestKind::Multi, 2, 3, 0, questId, 1, 1, seed);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            deck[i].ActorId = i == 0 ? 7 : 9;
            photon_->GetHostPlayerDeck().SetParams(deck[i]);
        }
    }

    std::shared_ptr<roomtest::TestRoom> room_;
    std::shared_ptr<IRoomService> other_;
    std::int64_t ticks_ = 1'000'000'000;
};

}  // namespace questtest
