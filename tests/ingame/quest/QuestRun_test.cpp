// The quest's run: the finishing task, the unload, the background time and the camera box.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "NetworkQuestFixture.h"
#include "QuestFixture.h"
#include "engine/render/Camera.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/PlayerManager.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace questtest {
namespace {

TEST_F(QuestTest, TheExitFlagReloadsOnceAndTheQuestNeverFinishes) {
    ASSERT_TRUE(StartQuest(90001, 7));
    // The exit is requested before the flow ends, and both are pending when the frames run. The
    // exit must win: one reload, and no way to the outgame scene.
    GameManager::Instance()->PushExitButton();
    Manager()->QuestFlow()->SetFinished();
    Frames(30);
    // A second press after the reload was asked for must not ask for another, so the count below
    // stays at 1.
    GameManager::Instance()->PushExitButton();
    Frames(30);
    EXPECT_EQ(services_.Count("reload ingame"), 1);
    EXPECT_NE(Manager()->GetPhase(), IngameManager::Phase::Finished);
    EXPECT_EQ(services_.Count("outgame"), 0);
}

TEST_F(QuestTest, TheQuestFlowsEndFinishesOnceAndLeavesForTheOutgameScene) {
    ASSERT_TRUE(StartQuest(90001, 7));
    Manager()->QuestFlow()->SetFinished();
    ASSERT_TRUE(StepUntil([this] { return Manager()->IsFinished(); }, 60));
    // Ten frames beyond the finish would reveal a scene change that is requested again on every
    // frame.
    Frames(10);
    EXPECT_EQ(services_.Count("outgame"), 1);
    EXPECT_EQ(services_.Count("reload ingame"), 0);
}

TEST_F(QuestTest, PreFinalizeStopsTheEnemiesAndTheUnloadEmptiesTheQuestsSounds) {
    ASSERT_TRUE(StartQuest(90001, 7));
    IngameManager* manager = Manager();
    EXPECT_FALSE(manager->loadedCharacterVoiceList.empty());
    EXPECT_FALSE(manager->loadedNormalMapBgmList.empty());
    // A copy, because Unload empties the manager's own list and the voices still have to be looked
    // up afterwards.
    const auto voices = manager->loadedCharacterVoiceList;
    // A loaded voice has a positive length, and after the unload the same lookup gives a negative
    // one. Checking both sides shows that the unload made the difference.
    for (const auto kind : voices)
        EXPECT_GT(audio_->GetInGameVoiceLength(kind), 0.0f) << static_cast<int>(kind);
    // The two checks after this call run before any frame is stepped, so the enemies and the
    // inhale state must stop within the call itself and not later in the task.
    engine::Task<void> pre = manager->PreFinalizeAsync();
    EXPECT_EQ(EnemyManager::Instance()->GetStatus(), EnemyRunStatus::Status::Stopped);
    EXPECT_FALSE(manager->GetEnemyInhaleStateManager().IsInitialized());
    // The rest of the task needs frames to complete. Unload is called once it is done.
    Frames(3);
    EXPECT_TRUE(pre.IsCompleted());
    manager->Unload();
    for (const auto kind : voices)
        EXPECT_LT(audio_->GetInGameVoiceLength(kind), 0.0f) << "still loaded: " << static_cast<int>(kind);
    EXPECT_TRUE(manager->loadedCharacterVoiceList.empty());
    EXPECT_TRUE(manager->loadedEnemySoundKindList.empty());
    EXPECT_TRUE(manager->loadedNormalMapBgmList.empty());
    EXPECT_EQ(manager->loadedBossMapBgm, IngameManager::InGameBGM::Kind::None);
    EXPECT_EQ(photon_->GetRoomPhase(), KorvoPhotonManager::RoomPhase::None);
}

TEST_F(QuestTest, BeforeTheFirstLateUpdateTheCameraBoxIsEmptyThenItIsTheCamerasView) {
    WriteSoloRoom(90001, 7);
    BuildIngameScene();
    EXPECT_EQ(Manager()->CameraBounds().extents, engine::Vector3());
    EXPECT_EQ(Manager()->CameraBounds().center, engine::Vector3());
    // One step brings the first late update, which fills the box.
    Step();
    const engine::Camera* camera = engine::Camera::main();
    // The orthographic size is half the view's height, and extents are half sizes too. With a size
    // of 5 and an aspect of 0.5 the height is 10, and the extents are 2.5 by 5.
    const float height = 2.0f * camera->orthographicSize();
    EXPECT_FLOAT_EQ(Manager()->CameraBounds().extents.y, height * 0.5f);
    EXPECT_FLOAT_EQ(Manager()->CameraBounds().extents.x, height * camera->aspect() * 0.5f);
    EXPECT_EQ(Manager()->CameraBounds().extents.z, 0.0f);
}

// The battle's observer also shortens the room service's keep-alive in the background to 10 s.
TEST_F(NetworkQuestTest, TwoBackgroundStaysOfSixSecondsDisconnectAtTheStepAfterTheSecond) {
    ASSERT_TRUE(StartQuest(90001, 7));
    // Makes sure that the 10 s seen below were set by the observer and were not there from the
    // start.
    ASSERT_NE(room_->KeepAliveInBackground(7), std::chrono::seconds(10));
    IngameManager* manager = StartObserving();
    EXPECT_EQ(room_->KeepAliveInBackground(7), std::chrono::seconds(10));
    // Six seconds stay under the limit of ten, so the room is kept. The second stay brings the
    // total to twelve, which shows that stays add up and are not judged one by one.
    StayInBackground(manager, 6.0);
    EXPECT_TRUE(photon_->InRoom());
    StayInBackground(manager, 6.0);
    EXPECT_FALSE(photon_->InRoom());
}

TEST_F(NetworkQuestTest, AStayOfExactlyTenSecondsKeepsTheRoom) {
    ASSERT_TRUE(StartQuest(90001, 7));
    IngameManager* manager = StartObserving();
    // The limit itself is still allowed, and the room is given up only beyond it. The extra frames
    // leave time for a disconnect that comes a step late.
    StayInBackground(manager, 10.0);
    Frames(5);
    EXPECT_TRUE(photon_->InRoom());
}

TEST_F(NetworkQuestTest, TheGamingStatesResetForgetsEarlierStays) {
    ASSERT_TRUE(StartQuest(90001, 7));
    IngameManager* manager = StartObserving();
    StayInBackground(manager, 8.0);
    // Without the reset the two stays would total 16 s and cost the room. With it each counts
    // alone, at 8 s.
    manager->ResetTotalBackgroundTicks();
    StayInBackground(manager, 8.0);
    EXPECT_TRUE(photon_->InRoom());
}

// The wave battle's start forgets the time spent in the background before it in network play
// only; a solo quest keeps its count.
TEST_F(NetworkQuestTest, TheGamingStateForgetsTheBackgroundTimeOnlyInNetworkPlay) {
    constexpr std::int64_t eightSeconds = 8 * IngameManager::TicksPerSecond;
    for (const bool network : {true, false}) {
        SCOPED_TRACE(network ? "network" : "solo");
        // Each turn gets a new room with both devices joined, because destroying the scene at the
        // end of the turn also unloads the quest.
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(7));
        other_ = room_->Join(9);
        // The other device has initialised its battle: the host's opening goes on at once.
        MatchingInfoNetworkObject reached;
        reached.Status = KorvoPhotonManager::MatchingStatus::InGameInitialized;
        room_->PlayerProperties(9)["mi"] = reached;
        photon_->UpdateHostRoomStatus(
            KorvoPhotonManager::RoomPhase::InitializeInGame,
            network ? KorvoPhotonManager::QuestKind::Multi : KorvoPhotonManager::QuestKind::Solo,
            network ? 2 : 1, 3, 0, 90001, 1, 1, 7);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            // In network play the first player belongs to this device, actor 7, and the others to
            // actor 9. In the solo turn all of them belong to actor 7.
            deck[i].ActorId = network && i != 0 ? 9 : 7;
            photon_->GetHostPlayerDeck().SetParams(deck[i]);
        }
        BuildIngameScene();
        ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsRunning(); }));
        ASSERT_EQ(PlayerManager::Instance()->IsNetworkPlay(), network);
        // The stay below has to fall before the battle starts, or there would be nothing for the
        // start to forget.
        ASSERT_FALSE(Manager()->IsGaming());
        Manager()->SetTickClock([this] { return ticks_; });
        // Eight seconds remain below the limit of ten, so the network turn keeps its room and can
        // go on to the battle.
        StayInBackground(Manager(), 8.0);
        ASSERT_EQ(Manager()->TotalBackgroundTicks(), eightSeconds);
        ASSERT_TRUE(StepUntil([this] { return Manager()->IsGaming(); }, 2000));
        EXPECT_EQ(Manager()->TotalBackgroundTicks(), network ? 0 : eightSeconds);
        DestroyIngameScene();
    }
}

TEST_F(NetworkQuestTest, ASoloQuestStartsNoObserverAndKeepsItsRoomThroughThirtySeconds) {
    // Solo room status: no network play, so the start leaves the observer out.
    ASSERT_TRUE(StartQuest(90001, 7));
    ASSERT_FALSE(PlayerManager::Instance()->IsNetworkPlay());
    IngameManager* manager = Manager();
    manager->SetTickClock([this] { return ticks_; });
    // Three times the limit that would end a network quest, in a single stay.
    StayInBackground(manager, 30.0);
    Frames(5);
    EXPECT_TRUE(photon_->InRoom());
}

// The start of a network quest waits for every device to reach the in-game scene, at most 30 s of
// the game clock; a device still missing then counts as gone. The quest's unload leaves the room,
// so each start joins a room of its own; the starts run one after the other in one process.
TEST_F(NetworkQuestTest, TheStartWaitsForEveryDeviceAtMostThirtySecondsThenCountsTheMissingAsGone) {
    struct Case {
        const char* name;
        bool otherReaches;
    };
    for (const Case c : {Case{"every device in the scene goes on at once", true},
                         Case{"a missing device holds the start 30 s", false},
                         Case{"a later start in a new room goes on at once", true}}) {
        SCOPED_TRACE(c.name);
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(7));
        other_ = room_->Join(9);
        testsupport::LogCapture log;
        // In the missing case the other device has joined the room but posts no status, so the
        // start cannot see it in the scene.
        if (c.otherReaches) {
            MatchingInfoNetworkObject reached;
            reached.Status = KorvoPhotonManager::MatchingStatus::ReachedInGameScene;
            room_->PlayerProperties(9)["mi"] = reached;
        }
        photon_->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                      KorvoPhotonManager::QuestKind::Multi, 2, 3, 0, 90001, 1, 1, 7);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            deck[i].ActorId = i == 0 ? 7 : 9;
            photon_->GetHostPlayerDeck().SetParams(deck[i]);
        }
        BuildIngameScene();
        const auto running = [this] { return Manager() && Manager()->IsRunning(); };
        // At 60 frames a second this is 29 s, just short of the limit. StepUntil gives true if the
        // quest got running by then, which is expected only when the other device has reported.
        EXPECT_EQ(StepUntil(running, 29 * 60), c.otherReaches);
        // Three more seconds carry a held start past the 30 s mark. A quest that already runs
        // passes at once.
        ASSERT_TRUE(StepUntil(running, 3 * 60));
        EXPECT_TRUE(PlayerManager::Instance()->IsNetworkPlay());
        EXPECT_EQ(PlayerManager::Instance()->CurrentPlayer()->PhotonActorId, 7);
        // The warning belongs to the timeout alone, so a start that did not have to wait must not
        // log it.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "within 30 s"), !c.otherReaches);
        DestroyIngameScene();
        // The unload left the room: a start in it would find no player of this device.
        EXPECT_FALSE(photon_->InRoom());
    }
}

}  // namespace
}  // namespace questtest
