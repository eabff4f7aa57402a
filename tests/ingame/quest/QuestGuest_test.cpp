// A network quest on a guest device: this device (actor 7) plays the second deck slot and the
// test, as the host device (actor 9, the master client), publishes the room values a host would.
// The guest opens the area only after the host's room phase, area and map start, aligns its start
// on the host's stamp, starts a wave only after the host's start stamp, and at the quest's end
// takes the host's achievement counts, or its own after 10 s or once the room or its host is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkQuestFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/hud/InGameStartCharaDirection.h"
#include "ingame/hud/QuestStartCaptionsUI.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;
using RoomKey = KorvoPhotonCustomProperty::Room::Key;
using SyncPhase = MapManager::MapSyncPhase;

constexpr std::int32_t kServerTime = 100000;
constexpr int kHostActor = 9;
constexpr int kGuestActor = 7;

class QuestGuestTest : public NetworkQuestTest {
  protected:
    // A new room in which the other device is the host and this one the guest of the quest.
    // The guest's quest past the room phase and the host's map start, in its first area's wave
    // battle state; the map object, or nullptr when it did not get there.
    MapObject* StartGuestAtItsFirstWave(int questId = 90001, int enableEnemy = 1) {
        StartGuestQuest(questId, enableEnemy);
        if (HasFatalFailure()) return nullptr;
        PublishRoomPhaseIngame();
        PublishMapProgress(1, kServerTime, SyncPhase::StartMap);
        EXPECT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 1200));
        return Flow() && Flow()->IsGaming() ? MapManager::Instance()->GetCurrentMapObject() : nullptr;
    }
    void StartGuestQuest(int questId = 90001, int enableEnemy = 1) {
        room_ = std::make_shared<roomtest::TestRoom>();
        photon_->SetRoomService(room_->Join(kGuestActor));
        other_ = room_->Join(kHostActor);
        room_->SetMasterClient(kHostActor);
        room_->SetServerTime(kServerTime);
        MatchingInfoNetworkObject initialised;
        initialised.Status = KorvoPhotonManager::MatchingStatus::InGameInitialized;
        room_->PlayerProperties(kHostActor)["mi"] = initialised;
        status_ = {};
        status_.Phase = KorvoPhotonManager::RoomPhase::InitializeInGame;
        status_.InitialActorCount = 2;
        status_.MaxCom = 3;
        // With enemies a quest's areas have the waves of their spawners, and the waves their stamps.
        status_.EnableEnemy = enableEnemy;
        status_.QuestKind = KorvoPhotonManager::QuestKind::Multi;
        status_.QuestId = questId;
        status_.AreaId = 1;
        status_.WaveId = 1;
        status_.RandomSeed = 7;
        room_->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::RoomStatus)] = status_;
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            deck[i].ActorId = i == 1 ? kGuestActor : kHostActor;
            photon_->GetHostPlayerDeck().SetParams(deck[i]);
        }
        // The gateway mirrors the host's room status before the scene starts the quest.
        Step();
        BuildIngameScene();
        ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsRunning(); }));
        ASSERT_TRUE(PlayerManager::Instance()->IsNetworkPlay());
        ASSERT_FALSE(PlayerManager::Instance()->IsHost());
    }
    void EndQuest() {
        DestroyIngameScene();
        room_.reset();
        other_.reset();
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }

    // --- What the host publishes.
    void PublishRoomPhaseIngame() {
        status_.Phase = KorvoPhotonManager::RoomPhase::Ingame;
        room_->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::RoomStatus)] = status_;
    }
    void PublishMapProgress(int area, std::int32_t stamp, SyncPhase phase) {
        const MapManager::MapProgressInfo info{area, stamp, 0, phase};
        room_->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::MapProgressInfo)] = info.Serialize();
    }
    // The host's wave timing array of the current map with the slot of the wave stamped.
    void PublishWaveStamp(MapObject& map, int index) {
        std::vector<std::int32_t> timings = map.WaveTimingsData().WaveTimingArray();
        const auto found = room_->RoomProperties().find(WaveTimingKey(map));
        if (found != room_->RoomProperties().end())
            timings = std::get<std::vector<std::int32_t>>(found->second);
        // Slot 0 marks the last slot written.
        timings.at(static_cast<std::size_t>(index)) = kServerTime;
        timings[0] = std::max(timings[0], index);
        room_->RoomProperties()[WaveTimingKey(map)] = timings;
    }
    static std::string WaveTimingKey(const MapObject& map) {
        using MapKey = KorvoPhotonCustomProperty::Room::MapKey;
        return MapKey::GetKey(map.GetMapId(), MapKey::Kind::WaveTimings);
    }
    // The integer array under the room key; empty without one.
    std::vector<std::int32_t> RoomArray(RoomKey::Kind kind) const {
        const auto found = room_->RoomProperties().find(RoomKey::GetKey(kind));
        if (found == room_->RoomProperties().end()) return {};
        const auto* values = std::get_if<std::vector<std::int32_t>>(&found->second);
        return values ? *values : std::vector<std::int32_t>{};
    }
    // Until the area's map is started: the party presentation of the first area is on screen.
    bool Opened() const {
        return engine::FindFirstObjectByType<InGameStartCharaDirection>() != nullptr || Flow()->IsGaming();
    }
    // The first area's opening with the host's StartMap stamped ageMs before the server's now: the
    // frames from the end of the party presentation to the quest name's captions, which hold the
    // alignment; 0 when the quest did not start.
    int FramesFromPresentationToCaptions(std::int32_t ageMs) {
        StartGuestQuest();
        if (HasFatalFailure()) return 0;
        PublishRoomPhaseIngame();
        PublishMapProgress(1, kServerTime - ageMs, SyncPhase::StartMap);
        const auto presenting = [] {
            return engine::FindFirstObjectByType<InGameStartCharaDirection>() != nullptr;
        };
        EXPECT_TRUE(StepUntil(presenting, 300));
        EXPECT_TRUE(StepUntil([&] { return !presenting(); }, 600));
        int frames = 0;
        while (frames < 200 && !engine::FindFirstObjectByType<QuestStartCaptionsUI>()) {
            Step();
            ++frames;
        }
        EXPECT_LT(frames, 200);
        EndQuest();
        return frames;
    }

    RoomStatusNetworkObject status_;
};

// Each of the host's values in turn: the guest goes on only once the last of them has arrived.
TEST_F(QuestGuestTest, TheGuestOpensTheAreaOnlyAfterTheHostsRoomPhaseAreaAndMapStart) {
    ASSERT_NO_FATAL_FAILURE(StartGuestQuest());
    struct Publication {
        const char* name;
        std::function<void()> publish;
        bool opens;
    };
    const Publication publications[] = {
        {"nothing yet", [] {}, false},
        {"the area announced before the room phase",
         [this] { PublishMapProgress(1, kServerTime, SyncPhase::ChangeMap); }, false},
        {"the room phase Ingame", [this] { PublishRoomPhaseIngame(); }, false},
        {"the map start", [this] { PublishMapProgress(1, kServerTime, SyncPhase::StartMap); }, true},
    };
    for (const Publication& p : publications) {
        SCOPED_TRACE(p.name);
        p.publish();
        if (p.opens) {
            EXPECT_TRUE(StepUntil([this] { return Opened(); }, 5));
        } else {
            Frames(120);
            EXPECT_FALSE(Opened());
            EXPECT_EQ(Flow()->CurrentState(), Id::Opening);
        }
    }
    // The guest told the host that its battle is initialised.
    const auto* published =
        std::get_if<MatchingInfoNetworkObject>(&room_->PlayerProperties(kGuestActor).at("mi"));
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->Status, KorvoPhotonManager::MatchingStatus::InGameInitialized);
    EXPECT_EQ(MapManager::Instance()->StabledMapId(), 1);
    EXPECT_TRUE(StepUntil([this] { return Flow()->IsGaming(); }, 900));
    EndQuest();
}

// The alignment: 30 fixed steps less the frame units since the host's StartMap stamp, never less
// than none.
TEST_F(QuestGuestTest, TheGuestWaitsThirtyStepsLessTheAgeOfTheHostsMapStart) {
    int fresh = 0;
    int young = 0;
    int old = 0;
    ASSERT_NO_FATAL_FAILURE(fresh = FramesFromPresentationToCaptions(0));
    EXPECT_GE(fresh, 30);
    ASSERT_NO_FATAL_FAILURE(young = FramesFromPresentationToCaptions(167));
    EXPECT_EQ(fresh - young, 10) << "167 ms are 10 frame units";
    ASSERT_NO_FATAL_FAILURE(old = FramesFromPresentationToCaptions(1000));
    EXPECT_EQ(fresh - old, 30) << "60 frame units: no wait at all";
}

// A wave starts on the guest only with the host's start stamp and ends only with its end stamp.
TEST_F(QuestGuestTest, TheGuestStartsAndEndsAWaveOnlyWithTheHostsStamps) {
    // Quest 10001's first area has two waves of spawners.
    MapObject* map = StartGuestAtItsFirstWave(10001);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsCurrentWaveStamped());
    testsupport::LogCapture log;
    Frames(120);
    EXPECT_FALSE(map->IsNowWaveBattle());
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Wave 1 started"));
    PublishWaveStamp(*map, MapObject::WaveTimings::WaveStartIndex(1));
    EXPECT_TRUE(StepUntil([map] { return map->IsNowWaveBattle(); }, 3));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Wave 1 started"));
    Frames(120);
    EXPECT_EQ(map->GetCurrentWave(), 1);
    EXPECT_TRUE(Flow()->IsGaming());
    PublishWaveStamp(*map, MapObject::WaveTimings::WaveEndIndex(1));
    EXPECT_TRUE(StepUntil([this, map] { return map->GetCurrentWave() != 1 || !Flow()->IsGaming(); }, 3));
    EndQuest();
}

// Without enemies quest 90001's areas have no spawners, so their waves have no slots for the host's
// stamps: the guest starts such a wave itself and ends it by its own conditions, as the host does.
TEST_F(QuestGuestTest, AWaveTheHostCannotStampStartsAndEndsOnTheGuestByItself) {
    MapObject* map = StartGuestAtItsFirstWave(90001, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetMaxWave(), 0);
    EXPECT_FALSE(map->IsCurrentWaveStamped());
    EXPECT_TRUE(StepUntil([map] { return map->IsNowWaveBattle(); }, 3));
    EXPECT_TRUE(StepUntil([this] { return Flow()->CurrentState() == Id::AreaClear; }, 3000));
    EXPECT_EQ(Flow()->AreaId(), 1);
    EndQuest();
}

// The guest's wait for the host's start stamp ends when the room is lost: the quest ends as a
// disconnection and the wave never starts.
TEST_F(QuestGuestTest, TheGuestsWaitForTheHostsWaveStartEndsWhenTheRoomIsLost) {
    MapObject* map = StartGuestAtItsFirstWave(10001);
    ASSERT_NE(map, nullptr);
    Frames(60);
    ASSERT_FALSE(map->IsNowWaveBattle());
    // The test scene has no popup manager for the disconnection popup.
    testsupport::LogCapture log({"no popup manager"});
    room_->Leave(kGuestActor);
    EXPECT_TRUE(StepUntil(
        [this] {
            return Flow()->CurrentState() == Id::GameOver &&
                   Flow()->GetGameOverStatus() == InGameQuestFlow::GameOverStatus::DisconnectMultiplay;
        },
        5));
    Frames(60);
    EXPECT_FALSE(map->IsNowWaveBattle());
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Wave 1 started"));
    EndQuest();
}

// The host's end stamp of a wave goes out after the batch of what its pools hold: a guest ends the
// wave at the stamp, and would otherwise end it before the host's last kill reaches it.
TEST_F(QuestGuestTest, TheHostSendsItsPendingBatchBeforeItStampsAWavesEnd) {
    WriteNetworkRoom(10001, 7);
    photon_->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                  KorvoPhotonManager::QuestKind::Multi, 2, 3, 1, 10001, 1, 1, 7);
    room_->SetServerTime(kServerTime);
    BuildIngameScene();
    ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsRunning(); }));
    ASSERT_TRUE(PlayerManager::Instance()->IsHost());
    MapObject* map = nullptr;
    ASSERT_TRUE(StepUntil(
        [&map] {
            map = MapManager::Instance() ? MapManager::Instance()->GetCurrentMapObject() : nullptr;
            return map && map->IsNowWaveBattle();
        },
        1200));
    ASSERT_TRUE(map->IsCurrentWaveStamped());
    const auto endStamped = [this, map] {
        const auto found = room_->RoomProperties().find(WaveTimingKey(*map));
        if (found == room_->RoomProperties().end()) return false;
        const auto& timings = std::get<std::vector<std::int32_t>>(found->second);
        return timings.at(static_cast<std::size_t>(MapObject::WaveTimings::WaveEndIndex(1))) != 0;
    };
    ASSERT_FALSE(endStamped());
    std::vector<bool> stampedAtBatch;
    EnemyManager::Instance()->SetEarlyBatchSender([&] { stampedAtBatch.push_back(endStamped()); });
    map->FinishToCurrentWave();
    Step();
    EXPECT_EQ(stampedAtBatch, std::vector<bool>{false});
    EXPECT_TRUE(endStamped());
    EnemyManager::Instance()->SetEarlyBatchSender(nullptr);
    DestroyIngameScene();
}

// The host publishes its counts at once; a solo quest publishes nothing and waits for nothing.
TEST_F(QuestGuestTest, TheHostPublishesItsAchievementCountsAndReturnsAtOnce) {
    WriteNetworkRoom(90001, 7);
    BuildIngameScene();
    ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->IsRunning(); }));
    ASSERT_TRUE(PlayerManager::Instance()->IsHost());
    IAchievementCollector& achievements = Manager()->AchievementCollector();
    achievements.Notify_Defeated_Boss(EnemyDefs::Category::MiddleBoss);
    achievements.Notify_Defeated_EnemyRace(static_cast<EnemyDefs::EnemyRace>(5));
    engine::Task<void> sync = Flow()->SyncAchievementDatas(Flow()->GetCancellationTokenOnDestroy());
    EXPECT_TRUE(sync.IsCompleted());
    Step();
    EXPECT_EQ(RoomArray(RoomKey::Kind::AchievementDatas), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(RoomArray(RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace),
              (std::vector<std::int32_t>{5, 1}));
    DestroyIngameScene();

    photon_->SetRoomService(nullptr);
    ASSERT_TRUE(StartQuest(90001, 7));
    engine::Task<void> solo = Flow()->SyncAchievementDatas(Flow()->GetCancellationTokenOnDestroy());
    EXPECT_TRUE(solo.IsCompleted());
    EXPECT_FALSE(
        photon_->RoomCustomPropertiesStock().contains(RoomKey::GetKey(RoomKey::Kind::AchievementDatas)));
}

// The guest's three waits: the host's arrays (kept), the 10 s time-out and the loss of the room (its
// own counts then). A host that leaves makes no loss: the guest, master now, waits out its time. Frames of
// 1/60 s; the event comes at frame 30.
TEST_F(QuestGuestTest, TheGuestTakesTheHostsAchievementCountsOrItsOwnAfterTenSecondsOrALoss) {
    struct Case {
        const char* name;
        std::function<void(roomtest::TestRoom&)> atFrame30;
        // The frame at which the wait ends, and whether the host's counts are used.
        int endFrame;
        bool hosts;
        int warnings;
        // The loss ends the quest as a disconnection.
        bool lost;
    };
    const std::vector<std::int32_t> hostCounts{0, 4, 2, 120};
    const std::vector<std::int32_t> hostRaces{5, 3, 9, 1};
    const auto publish = [](std::vector<std::int32_t> counts, std::vector<std::int32_t> races) {
        return [counts, races](roomtest::TestRoom& room) {
            room.RoomProperties()[RoomKey::GetKey(RoomKey::Kind::AchievementDatas)] = counts;
            room.RoomProperties()[RoomKey::GetKey(
                RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace)] = races;
        };
    };
    const Case cases[] = {
        {"the host's arrays", publish(hostCounts, hostRaces), 31, true, 0, false},
        {"nothing from the host", [](roomtest::TestRoom&) {}, 600, false, 0, false},
        {"an aggregate list of three", publish({0, 4, 2}, hostRaces), 600, false, 1, false},
        {"this device leaves the room", [](roomtest::TestRoom& room) { room.Leave(kGuestActor); }, 31, false,
         0, true},
        {"the host leaves: this device is the master now",
         [](roomtest::TestRoom& room) { room.Leave(kHostActor); }, 600, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartGuestQuest());
        IAchievementCollector& achievements = Manager()->AchievementCollector();
        achievements.Notify_Defeated_Boss(EnemyDefs::Category::MiddleBoss);
        achievements.Notify_Defeated_EnemyRace(static_cast<EnemyDefs::EnemyRace>(7));
        // The test scene has no popup manager for the disconnection popup.
        testsupport::LogCapture log({"no popup manager"});
        engine::Task<void> sync = Flow()->SyncAchievementDatas(Flow()->GetCancellationTokenOnDestroy());
        int frame = 0;
        while (frame < 700 && !sync.IsCompleted()) {
            if (frame == 30) c.atFrame30(*room_);
            Step();
            ++frame;
        }
        EXPECT_TRUE(sync.IsCompleted());
        EXPECT_NEAR(frame, c.endFrame, 1);
        const InGameQuestFlow::EnemyDestructionCountInfo info = Flow()->GetEnemyDestructionCountInfo();
        ASSERT_NE(info.EnemyDestroyCountByEnemyRace, nullptr);
        if (c.hosts) {
            EXPECT_EQ(info.MiddleBossDestroyCount, 4);
            EXPECT_EQ(info.MapBossDestroyCount, 2);
            EXPECT_EQ(*info.EnemyDestroyCountByEnemyRace, (std::map<int, int>{{5, 3}, {9, 1}}));
        } else {
            EXPECT_EQ(info.MiddleBossDestroyCount, 1);
            EXPECT_EQ(info.MapBossDestroyCount, 0);
            EXPECT_EQ(*info.EnemyDestroyCountByEnemyRace, (std::map<int, int>{{7, 1}}));
        }
        int warnings = 0;
        for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
            if (entry.message.find("[Achievement]") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.warnings);
        const bool disconnected = StepUntil(
            [this] {
                return Flow()->GetGameOverStatus() == InGameQuestFlow::GameOverStatus::DisconnectMultiplay;
            },
            5);
        EXPECT_EQ(disconnected, c.lost);
        EndQuest();
    }
}

}  // namespace
}  // namespace questtest
