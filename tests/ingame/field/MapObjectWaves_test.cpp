// A map object's wave loop on the host path with enemies off, its clock, zoom and fog.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/render/Camera.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "support/LogCapture.h"

namespace {

// Player 1 is registered and made current before a quest starts, so that map startup has a player
// to place: the first test reads that player's map id and position straight after Open.
class Waves : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        Player* player = engine::GameObject::Create("Player")->AddComponent<Player>();
        player->PlayerId = 1;
        players->AddPlayer(player);
        players->CurrentPlayerId = 1;
    }
    // The opening of the flow's first area, then its first wave.
    MapObject* Open(int questId) {
        // The start wave and its time are set before Startup, and the battle is left unstarted, so
        // each test calls StartWaveBattle itself when its log capture is ready. A failed
        // StartQuest gives null, which the callers assert on before they touch the map.
        MapObject* map = StartQuest(Manager(Sample()), questId);
        if (!map) return nullptr;
        map->SetStartWave(1);
        map->SetStartWaveTime(0);
        map->Startup(0, 0);
        return map;
    }
    PlayerManager* players = nullptr;
};

TEST_F(Waves, ATimedWaveClearsWhenItsSecondsHavePassed) {
    MapObject* map = Open(90001);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(players->GetPlayerById(1)->CurrentMapId, 1);
    // The map's start position (12.5, 104.5) and player 1's party-slot offset (-0.75, 0.75).
    EXPECT_EQ(players->GetPlayerById(1)->transform()->position(), engine::Vector3(11.75f, 105.25f, 0.0f));
    // The capture has to exist before StartWaveBattle, because the "started" line is expected as
    // soon as that call returns.
    testsupport::LogCapture log;
    map->StartWaveBattle();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MapObject] Map 1 wave 1 started at frame"));
    EXPECT_EQ(map->GetRemainTimeSecondForDisplay(), 2);
    int steps = 0;
    // The limit of 400 keeps a wave that fails to clear from hanging the run; the exact count
    // below then reports it. At 60 steps a second, 180 steps are the 3 seconds that the progress
    // clock shows.
    while (!map->IsCompleteConditionCurrentWave() && steps < 400) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 180);
    EXPECT_EQ(map->GetMapProgressTime(), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MapObject] Map 1 wave 1 cleared at frame"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "(time)"));
    // Asked again (the flow and every lying piece ask each step), the clear is logged once.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(map->IsCompleteConditionCurrentWave());
    // Contains would pass on a repeated line as well, so the matching entries are counted one by
    // one.
    int clearedLines = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log))
        clearedLines += entry.message.find("wave 1 cleared at frame") != std::string::npos ? 1 : 0;
    EXPECT_EQ(clearedLines, 1);
    EXPECT_EQ(map->GetRemainTimeSecondForDisplay(), 0);
    // The two questions differ in scope: wave 1 ends this map, while the quest still has waves
    // after it.
    EXPECT_TRUE(map->IsLastWave());
    EXPECT_FALSE(map->IsLastWaveOfQuest());
    map->FinishToCurrentWave();
    EXPECT_EQ(map->GetPhase(), MapObject::Phase::Endinig);
    EXPECT_FALSE(map->EnableSpawnerProgress());
    // One element is the marker alone, the same array that a WaveTimings built for zero waves
    // holds, so there is no slot a start or end time could go into.
    EXPECT_EQ(map->WaveTimingsData().WaveTimingArray(), std::vector<std::int32_t>{0})
        << "solo: nothing recorded";
}

TEST_F(Waves, TheProgressClockTruncatesToSeconds) {
    MapObject* map = Open(90001);
    ASSERT_NE(map, nullptr);
    map->StartWaveBattle();
    // 119 steps are 1.98 seconds. Rounding would give 2, truncation gives 1.
    for (int i = 0; i < 119; ++i)
        Step();
    EXPECT_EQ(map->GetMapProgressTime(), 1);
}

TEST_F(Waves, TimeOutIsAGameOverByTime) {
    MapObject* map = Open(90002);
    ASSERT_NE(map, nullptr);
    testsupport::LogCapture log;
    map->StartWaveBattle();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MapObject] Map 1 wave 1 cannot clear with enemies off"));
    // 15 * 60 + 2 steps are 15 seconds and two spare steps. The loop leaves early at game over, so
    // the check after it fails only if the time-out comes later than that.
    for (int i = 0; i < 15 * 60 + 2 && !map->IsGameOver(); ++i)
        Step();
    EXPECT_TRUE(map->IsGameOver());
    // Running out of time ends the map without counting as a cleared wave.
    EXPECT_FALSE(map->IsCompleteConditionCurrentWave());
    Step();  // the map object logs at its next fixed step
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MapObject] Map 1 game over by time at frame"));
}

TEST_F(Waves, TheFogOfTheForestClimbsAfterItsStartTime) {
    MapObject* map = Open(10002);
    ASSERT_NE(map, nullptr);
    MapManager* manager = MapManager::Instance();
    // The fog is already enabled by the opening, before the wave battle starts.
    EXPECT_TRUE(manager->IsPoisonFogEnabled());
    map->StartWaveBattle();
    EXPECT_EQ(map->PoisonFog().CurrentPositionY(), 92.0f);
    // 3600 steps use up the 60 seconds before the fog starts, and 300 more are 5 of the 10 seconds
    // of its climb. Half of a one-unit climb takes the line from 92.0 to 92.5.
    for (int i = 0; i < 60 * 60 + 5 * 60; ++i)
        Step();
    EXPECT_FLOAT_EQ(map->PoisonFog().CurrentPositionY(), 92.5f) << "halfway through its 10 s climb";
    EXPECT_TRUE(map->IsInPoision({0.0f, 92.0f, 0.0f}));
    // Height 92.0 was level with the line at the start and is now half a unit below it, so it
    // takes damage. Height 92.5 is level with the line now and takes none.
    EXPECT_EQ(map->PoisonFogDamage({0.0f, 92.0f, 0.0f}), 20);
    EXPECT_EQ(map->PoisonFogDamage({0.0f, 92.5f, 0.0f}), 0);
}

TEST(CameraZoom, MovesOnePointTwoUnitsPerSecondAndStopsExactly) {
    float size = 6.0f;
    int steps = 0;
    // An empty result means the target is reached, and it is the only way out of this loop. The
    // last step therefore has to land on 8.4 itself, not on a float close to it, which is why the
    // size is compared with EXPECT_EQ below.
    while (const std::optional<float> next = MapObject::StepCameraZoom(size, 8.4f, 1.0f)) {
        size = *next;
        ++steps;
    }
    EXPECT_EQ(size, 8.4f);
    EXPECT_EQ(steps, 120) << "2.4 units at 1.2 a second";
    // 60 frames are one second, so the size shrinks by 1.2, from 8.4 to 7.2; the same speed holds
    // in both directions.
    EXPECT_EQ(MapObject::StepCameraZoom(8.4f, 6.0f, 60.0f), 7.2f);
    EXPECT_FALSE(MapObject::StepCameraZoom(5.0f, 5.0f, 1.0f));
}

class CameraFollowers : public looptest::LoopTest {};

// Counts its updates after the camera and the order they came in.
class Follower : public CameraAfterUpdateObject {
  public:
    void UpdateAfterCamera() override { order.push_back(id); }
    // The list is shared by all followers so that it shows their order relative to each other.
    // Being static it outlives a test, so it must be cleared before the frame that is measured.
    static inline std::vector<int> order;
    int id = 0;
};

TEST_F(CameraFollowers, ThePlayerCameraUpdatesTheChildrenInOrderAndSizesTheView) {
    engine::GameObject* after = engine::GameObject::Create("CameraAfterUpdateManager");
    after->AddComponent<CameraAfterUpdateManager>();
    for (int id : {1, 2}) {
        engine::GameObject* child = engine::GameObject::Create("Follower", after->transform());
        child->AddComponent<Follower>()->id = id;
    }
    // A child without a CameraAfterUpdateObject must be passed over without disturbing the others;
    // the expected order still has just two entries.
    engine::GameObject::Create("Plain", after->transform());
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    PlayerCamera* follower = cameraObject->AddComponent<PlayerCamera>();
    Follower::order.clear();
    Frame();
    EXPECT_EQ(Follower::order, (std::vector<int>{1, 2}));
    follower->SetMapCameraSize(6.0f);
    // The map camera size is a full width while the orthographic size is half a height. Width 6
    // gives half a width of 3, and dividing by the aspect gives the half height: 2 at an aspect of
    // 1.5.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f / camera->aspect());
    // The completion flag lasts until the next camera update: it is set right after the reset and
    // gone one frame later.
    follower->ResetCompletion();
    EXPECT_TRUE(follower->IsResetCompletion());
    Frame();
    EXPECT_FALSE(follower->IsResetCompletion());
    after->GetComponent<CameraAfterUpdateManager>()->ClearChilden();
    // The children are counted after another frame, so the check does not depend on their being
    // gone the moment ClearChilden returns.
    Frame();
    EXPECT_EQ(after->transform()->childCount(), 0);
}

}  // namespace
