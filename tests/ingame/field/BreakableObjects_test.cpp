// The breakable spawners and their breakables on the map, frame-stepped: the spawn timing, the
// regeneration rule, the waves, the ids, the drop lottery, the breaking (fixed, rolling into a
// wall, twice, by another device's "bros") and the registry's range queries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FieldObjectsFixture.h"
#include "SkillTestAudio.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/InGameTimeLimitObject.h"
#include "ingame/core/MathMisc.h"
#include "support/LogCapture.h"

namespace fieldobjectstest {
namespace {

// The steps (counted from the wave's start) at which the spawner made an attempt, over `steps`.
template <class Test>
std::vector<int> AttemptSteps(Test& test, const BreakableObjectSpawnProcesser& spawner, int steps,
                              int* spawnedAt = nullptr) {
    // A step is listed as often as the attempts made in it, so three attempts in step 61 give {61,
    // 61, 61}. The numbering starts at 1 with the first step taken here, so call this before any
    // other step if the numbers are to count from the wave's start.
    std::vector<int> at;
    for (int step = 1; step <= steps; ++step) {
        const int before = spawner.Attempts();
        test.StepFrame();
        for (int i = before; i < spawner.Attempts(); ++i)
            at.push_back(step);
        // The caller sets *spawnedAt to 0 beforehand. Zero means "not yet", so the first step with
        // a spawn is kept and later ones do not overwrite it.
        if (spawnedAt && *spawnedAt == 0 && spawner.Spawned() > 0) *spawnedAt = step;
    }
    return at;
}

// Fixture for the breakable tests: it adds the wait for a breakable's sign and a log of the breaks
// to the shared map set-up.
class Breakables : public FieldObjectsTest {
  public:
    // Public because AttemptSteps is a free function and cannot reach the protected members of the
    // fixture.
    void StepFrame() { Step(); }

  protected:
    // Spawner 2's first breakable, once its sign has run out (none when it is not there).
    BreakableObject* FirstActiveBreakable(MapObject& map) {
        // A spawner due at once makes its breakable in step 1, but inactive while its sign shows.
        // 93 steps are enough for it to become active, the same total as the 1 + 92 steps of the
        // tilt test below.
        for (int i = 0; i < 93; ++i)
            Step();
        BreakableObject* breakable = map.GetBreakableObjectById(2, 1);
        return breakable && breakable->gameObject()->activeSelf() ? breakable : nullptr;
    }
    // The breakable's record of its break, once.
    std::vector<BreakableObject::BrokenRecord> broken;
    // The callback appends to this fixture's list, so each test holds the returned subscription in
    // a local, which goes out of scope before the fixture does.
    engine::Subscription WatchBreaks() {
        return BreakableObjectManager::Instance()->Broken().Subscribe(
            [this](const BreakableObject::BrokenRecord& record) { broken.push_back(record); });
    }
};

// At 60 frames a second the start is frame 60 and the work time 180 frames. Three attempts share
// it at 180 / 3 = 60 frames apart, the first one a full interval after the start: 60 + 60 = 120,
// then 180 and 240.
TEST_F(Breakables, ThreeAttemptsOverThreeSecondsFromOneSecondComeAtFrames120_180_240AndTheLaterFail) {
    AddSpawner({.start = 1.0f, .work = 3.0f, .count = 3});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    BreakableObjectSpawnProcesser* spawner = SpawnerOf(*map, 2);
    ASSERT_NE(spawner, nullptr) << "the first spawner id of a map is 2";
    EXPECT_FLOAT_EQ(spawner->StartFrame(), 60.0f);
    EXPECT_FLOAT_EQ(spawner->WorkFrame(), 180.0f);
    EXPECT_EQ(AttemptSteps(*this, *spawner, 260), (std::vector<int>{120, 180, 240}));
    // A failed attempt still counts in Attempts() but not in Spawned(), so the two diverge while a
    // breakable occupies the spot.
    EXPECT_EQ(spawner->Spawned(), 1) << "the first breakable still stands";
    EXPECT_NE(map->GetBreakableObjectById(2, 1), nullptr) << "the first breakable id is 1";
    EXPECT_TRUE(spawner->isFinished);
}

// workFrame 1: the whole cycle is due in the first frame after startFrame.
TEST_F(Breakables, AWorkTimeOfZeroMakesEveryAttemptOfTheCycleInOneFrame) {
    AddSpawner({.start = 1.0f, .work = 0.0f, .count = 3});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(AttemptSteps(*this, *SpawnerOf(*map, 2), 80), (std::vector<int>{61, 61, 61}));
}

// The spawner's schedule runs from the start of its own wave, not from the opening of the map. The
// wait of 100 seconds between cycles keeps a second cycle out of the 100 steps spent in wave 2.
TEST_F(Breakables, AWaveTwoSpawnerWaitsThroughWaveOneAndFinishesInTheFirstStepOfWaveThree) {
    AddSpawner({.wave = 2, .repeat = 5, .repeatWait = 100.0f, .count = 1});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    BreakableObjectSpawnProcesser* spawner = SpawnerOf(*map, 2);
    ASSERT_NE(spawner, nullptr);
    for (int i = 0; i < 100; ++i)
        Step();
    EXPECT_FALSE(spawner->isStarted);
    EXPECT_EQ(spawner->Attempts(), 0);
    // A wave change is these three calls in this order: close the current wave, advance the
    // number, then start the battle.
    map->FinishToCurrentWave();
    map->SetNextWave();
    map->StartWaveBattle();
    Step();
    EXPECT_TRUE(spawner->isStarted);
    EXPECT_EQ(spawner->Spawned(), 1);
    for (int i = 0; i < 100; ++i)
        Step();
    BreakableObject* standing = map->GetBreakableObjectById(2, 1);
    ASSERT_NE(standing, nullptr);
    map->FinishToCurrentWave();
    map->SetNextWave();
    map->StartWaveBattle();
    // Starting wave 3 does not itself finish the spawner. It finds out in its next step, hence the
    // check on both sides of Step().
    EXPECT_FALSE(spawner->isFinished);
    Step();
    EXPECT_TRUE(spawner->isFinished) << "the first step of wave 3";
    EXPECT_EQ(map->GetBreakableObjectById(2, 1), standing) << "its breakable stays";
    EXPECT_FALSE(standing->IsBroken());
}

// A lying drop blocks its spawner as a standing breakable does, up to a distance of 0.5. The test
// tries a drop at distance 0 and then one at 0.51.
TEST_F(Breakables, NoBreakableRegeneratesWithinHalfAUnitOfItsSpawnersLyingDrop) {
    AddLotteryRow(1, 1, 10, 1, 1);
    AddSpawner({.repeat = 5, .repeatWait = 2.0f, .count = 1, .lottery = 1});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    BreakableObjectSpawnProcesser* spawner = SpawnerOf(*map, 2);
    Step();
    ASSERT_EQ(spawner->Spawned(), 1);
    // Long enough for the sign to run out, so that the break hits an active breakable.
    for (int i = 0; i < 95; ++i)
        Step();
    BreakableObject* first = map->GetBreakableObjectById(2, 1);
    ASSERT_NE(first, nullptr);
    first->BreakObject(1);
    Step();
    const std::vector<DropItemObject*> drops = engine::FindObjectsByType<DropItemObject>();
    ASSERT_EQ(drops.size(), 1u);
    // The breakable stood at the centre of its cell, half a unit past the spawner's whole-number
    // coordinates, and the drop lies where it broke.
    EXPECT_EQ(drops[0]->transform()->localPosition(), engine::Vector3(5.5f, 5.5f, 0.0f));
    // The next cycle's attempt finds the drop on its spot.
    while (spawner->RepeatCount() < 2)
        Step();
    EXPECT_GE(spawner->Attempts(), 2);
    EXPECT_EQ(spawner->Spawned(), 1);
    // 6.01 - 5.5 = 0.51, just past the limit, so the attempt of the next cycle succeeds.
    drops[0]->transform()->SetLocalPosition(engine::Vector3(6.01f, 5.5f, 0.0f));
    while (spawner->RepeatCount() < 3)
        Step();
    EXPECT_EQ(spawner->Spawned(), 2) << "the drop lies 0.51 away";
    // The second breakable gets id 2 although an attempt failed in between: ids are used up by
    // spawns, not by attempts.
    EXPECT_NE(map->GetBreakableObjectById(2, 2), nullptr);
}

// Two map objects of one seed: the same lottery rows, the drop item ids 2, 3, 4 in spawn order.
TEST_F(Breakables, TwoMapObjectsOfOneSeedDrawTheSameRowsAndDropIds) {
    for (int row = 1; row <= 4; ++row)
        AddLotteryRow(row, 1, 10 * row, 1, row);
    // The spawners stand 3 units apart, at x 3, 6 and 9, so none blocks another. On the map they
    // get the ids 2, 3 and 4.
    for (int id = 1; id <= 3; ++id)
        AddSpawner({.id = id, .x = 3.0f * static_cast<float>(id), .count = 1, .lottery = 1});
    auto draws = [this] {
        std::vector<std::pair<int, int>> drawn;
        MapObject* map = Open(11);
        if (!map) return drawn;
        // One step is enough because the lottery row and the drop id are fixed at the spawn, while
        // the breakable is still hidden, and not at the break.
        Step();
        for (int spawnerId = 2; spawnerId <= 4; ++spawnerId)
            if (const BreakableObject* breakable = map->GetBreakableObjectById(spawnerId, 1))
                drawn.emplace_back(breakable->HitDropItemLotteryId(), breakable->DropItemId());
        return drawn;
    };
    const std::vector<std::pair<int, int>> first = draws();
    // A map that fails to open yields an empty list. Without this size check two failed opens
    // would compare as equal below.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].second, 2);
    EXPECT_EQ(first[1].second, 3);
    EXPECT_EQ(first[2].second, 4);
    EXPECT_EQ(draws(), first);
}

TEST_F(Breakables, AFixedOneStandsTiltedAndAMovableOneHeadsAtItsTarget) {
    AddSpawner({.id = 1, .moveType = 1, .x = 5.0f, .y = 5.0f, .count = 1, .scale = 1.5f});
    AddSpawner(
        {.id = 2, .moveType = 2, .x = 15.0f, .y = 22.0f, .targetX = 19.0f, .targetY = 26.0f, .count = 1});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    Step();
    BreakableObject* fixed = map->GetBreakableObjectById(2, 1);
    BreakableObject* movable = map->GetBreakableObjectById(3, 1);
    ASSERT_NE(fixed, nullptr);
    ASSERT_NE(movable, nullptr);
    EXPECT_FALSE(fixed->gameObject()->activeSelf()) << "hidden behind its sign";
    // The UUID stays 0 until the breakable is active. The registry lookup after the sign shows
    // that it has been registered by then.
    EXPECT_EQ(fixed->GetObjectUUID(), 0);
    for (int i = 0; i < 92; ++i)
        Step();
    ASSERT_TRUE(fixed->gameObject()->activeSelf());
    EXPECT_NE(BreakableObjectManager::Instance()->GetBreakableObject(fixed->GetObjectUUID()), nullptr);
    // A quaternion and its negative are the same rotation, so the absolute value of their dot
    // product is compared with 1 instead of the components.
    const engine::Quaternion tilt = fixed->transform()->localRotation();
    const engine::Quaternion expected = engine::Quaternion::Euler(-20.0f, 0.0f, 0.0f);
    EXPECT_NEAR(
        std::fabs(tilt.x * expected.x + tilt.y * expected.y + tilt.z * expected.z + tilt.w * expected.w),
        1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fixed->GetObjectScale(), 1.5f);
    EXPECT_EQ(fixed->myRigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    // The half-cell offset applies to start and target alike, so the direction is (4, 4) and the
    // angle 45 degrees.
    EXPECT_FLOAT_EQ(movable->Angle(), 45.0f) << "from (15.5, 22.5) toward (19.5, 26.5)";
    const engine::Vector3 before = movable->transform()->localPosition();
    Step();
    const engine::Vector3 moved = movable->transform()->localPosition() - before;
    SCOPED_TRACE(testing::Message() << "moved " << moved.x << ", " << moved.y);
    // 57.29578 turns radians into degrees. The length checked next shows that kRollingSpeed is a
    // distance per step, not per second.
    EXPECT_NEAR(std::atan2(moved.y, moved.x) * 57.29578f, 45.0f, 0.01f);
    EXPECT_NEAR(moved.magnitude(), BreakableObject::kRollingSpeed, 1e-4f);
}

TEST_F(Breakables, ARollingDrumBreaksAtTheWallWithItsBreakSoundAndDropsWhereItBroke) {
    // Only the drum's break sound (420200) has a clip: nothing else it plays is heard.
    skillprocesstest::SkillTestAudio audio;
    audio.Register(KorvoAudioDefinition::InGameCommonSound::Kind::BreakableObject_DrumDestruction);
    AddLotteryRow(1, 2, 10, 1, 3);
    // The sample map has a wall at x 24 from y 2 to 7.
    AddSpawner({.kind = 2,
                .moveType = 2,
                .x = 20.0f,
                .y = 5.0f,
                .targetX = 30.0f,
                .targetY = 5.0f,
                .count = 1,
                .lottery = 2});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    const engine::Subscription watch = WatchBreaks();
    // The limit covers the sign and the roll from x 20.5 to the wall. The silence is checked
    // before each step, so the step that breaks the drum is left out and its sound is checked
    // after the loop.
    for (int i = 0; i < 400 && broken.empty(); ++i) {
        ASSERT_EQ(audio.PlayingSounds(), 0) << "before the break, at step " << i;
        Step();
    }
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(audio.PlayingSounds(), 1) << "the drum's break sound";
    EXPECT_EQ(broken[0].cause, BreakableObject::BreakCause::Wall);
    EXPECT_EQ(broken[0].kind, BreakableObject::BreakableObjectKind::Drum);
    EXPECT_EQ(broken[0].dropItemId, 2);
    EXPECT_EQ(broken[0].dropItemLotteryRowId, 1);
    Step();
    EXPECT_EQ(map->GetBreakableObjectById(2, 1), nullptr);
    const std::vector<DropItemObject*> drops = engine::FindObjectsByType<DropItemObject>();
    ASSERT_EQ(drops.size(), 1u);
    const engine::Vector3 at = drops[0]->transform()->localPosition();
    EXPECT_GT(at.x, 23.0f);
    EXPECT_LT(at.x, 24.0f) << "the wall's cells begin at x 24";
    EXPECT_NEAR(at.y, 5.5f, 0.01f);
    EXPECT_EQ(engine::FindObjectsByType<InGameTimeLimitObject>().size(), 1u) << "the drum's break effect";
    // An entry packs the spawner id from bit 16 up, the breakable id in bits 8 to 15 and the
    // status in the low byte, where 1 is broken. Spawner 2, breakable 1, broken gives 131072 + 256
    // + 1 = 131329.
    EXPECT_EQ(map->BreakableObjectStatusArray(), (std::vector<std::int32_t>{(2 << 16) | (1 << 8) | 1}));
}

TEST_F(Breakables, ASecondBreakDoesNothing) {
    AddLotteryRow(1, 1, 10, 1, 1);
    AddSpawner({.count = 1, .lottery = 1});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    const engine::Subscription watch = WatchBreaks();
    BreakableObject* breakable = FirstActiveBreakable(*map);
    ASSERT_NE(breakable, nullptr);
    breakable->BreakObject(1);
    // No step lies between the two calls, so the second one reaches an object that is broken but
    // may not be gone yet. It must add no record, drop or status entry.
    breakable->BreakObject(1);
    EXPECT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].playerId, 1);
    Step();
    EXPECT_EQ(engine::FindObjectsByType<DropItemObject>().size(), 1u);
    EXPECT_EQ(map->BreakableObjectStatusArray().size(), 1u);
}

TEST_F(Breakables, AnotherDevicesBreakBreaksItHereWithTheSameDropAndRecordsItInThisDevicesBros) {
    AddLotteryRow(1, 1, 10, 1, 1);
    AddLotteryRow(2, 1, 30, 1, 2);
    AddSpawner({.count = 1, .lottery = 1});
    JoinRoom(1, {1, 2}, 1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    const engine::Subscription watch = WatchBreaks();
    BreakableObject* breakable = FirstActiveBreakable(*map);
    ASSERT_NE(breakable, nullptr);
    // The row was drawn at the spawn. It is kept here to show that a break reported by a peer uses
    // this same row and draws no new one.
    const int row = breakable->HitDropItemLotteryId();
    // The first entry names spawner 5, which this map does not have. It must be passed over
    // without stopping the entry after it, and it must not turn up in this device's own array.
    SetOtherPlayer(2, "bros1", std::vector<std::int32_t>{(5 << 16) | (1 << 8) | 1, (2 << 16) | (1 << 8) | 1});
    Step();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].cause, BreakableObject::BreakCause::OtherDevice);
    EXPECT_EQ(broken[0].dropItemLotteryRowId, row);
    EXPECT_EQ(broken[0].dropItemId, 2);
    Step();
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->PlayerProperties(1).at("bros1")),
              (std::vector<std::int32_t>{(2 << 16) | (1 << 8) | 1}));
}

// The peers' arrays are indexed once a refresh of the members' list found them changed.
TEST_F(Breakables, APeersBrosIsReadAgainWhenItChangesAndForgottenWhenThePeerLeaves) {
    AddSpawner({.count = 2});
    JoinRoom(1, {1, 2, 3}, 1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    const engine::Subscription watch = WatchBreaks();
    ASSERT_NE(FirstActiveBreakable(*map), nullptr);
    // Breakable 9 does not exist on this device, so the entry breaks nothing here. Its status is
    // still remembered, as the query further down shows.
    SetOtherPlayer(2, "bros1", std::vector<std::int32_t>{(2 << 16) | (9 << 8) | 1});
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_TRUE(broken.empty());
    // The old entry stays and a new one is appended, so an array that was already read has to be
    // read again to find breakable 1.
    SetOtherPlayer(2, "bros1", std::vector<std::int32_t>{(2 << 16) | (9 << 8) | 1, (2 << 16) | (1 << 8) | 1});
    Step();
    ASSERT_EQ(broken.size(), 1u) << "the grown array";
    EXPECT_EQ(broken[0].cause, BreakableObject::BreakCause::OtherDevice);
    EXPECT_EQ(map->GetBreakableObjectStatusOtherPlayer(2, 9), MapObject::BreakableObjectStatus::Broken);
    room->Leave(2);
    Step();
    EXPECT_EQ(map->GetBreakableObjectStatusOtherPlayer(2, 9), MapObject::BreakableObjectStatus::None)
        << "the member that left reports nothing";
}

// Bad peer data must break nothing and must not flood the log: each bad value stays in place for
// three steps and is reported once.
TEST_F(Breakables, ABrosStatusOtherThanNoneOrBrokenIsSkippedWithOneWarningAndNoArrayWithOneError) {
    AddSpawner({.count = 1});
    JoinRoom(1, {1, 2}, 1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    BreakableObject* breakable = FirstActiveBreakable(*map);
    ASSERT_NE(breakable, nullptr);
    testsupport::LogCapture log({"\"bros1\" of actor 2 is not an int array"});
    SetOtherPlayer(2, "bros1", std::vector<std::int32_t>{(2 << 16) | (1 << 8) | 7});
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_FALSE(breakable->IsBroken());
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    // The property changes from an int array to a string, a wrong type for the whole value, which
    // is logged as an error where a single bad status was a warning.
    SetOtherPlayer(2, "bros1", std::string("2:1:1"));
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_FALSE(breakable->IsBroken());
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

// Without a drawn row the breakable still spawns, with lottery row 0. No drop id is used up, so
// the map's last one stays at its starting value of 1 and the first real drop would get 2.
TEST_F(Breakables, ALotteryIdWithoutRowsWarnsOnceAndHoldsNoDrop) {
    AddSpawner({.count = 1, .lottery = 9});
    AddSpawner({.id = 2, .x = 9.0f, .count = 1, .lottery = 9});
    testsupport::LogCapture log;
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    Step();
    ASSERT_NE(map->GetBreakableObjectById(2, 1), nullptr);
    EXPECT_EQ(map->GetBreakableObjectById(2, 1)->HitDropItemLotteryId(), 0);
    EXPECT_EQ(map->LastDropItemId(), 1);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 2u) << "one per spawner";
}

TEST_F(Breakables, AfterBreakableId255ASpawnerStopsWithOneWarningPerMap) {
    AddSpawner({.repeat = 1000, .count = 1});
    AddSpawner({.id = 2, .x = 9.0f, .repeat = 1000, .count = 1});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    testsupport::LogCapture log;
    BreakableObjectSpawnProcesser* first = SpawnerOf(*map, 2);
    BreakableObjectSpawnProcesser* second = SpawnerOf(*map, 3);
    // The step limit ends the test should a spawner fail to stop. The repeat count of 1000 is far
    // above 255, so it is the id limit that finishes them.
    for (int step = 0; step < 1200 && !(first->isFinished && second->isFinished); ++step) {
        Step();
        // Clears each spot after every step, as a standing breakable would make the next attempt
        // fail. The next id minus 1 is the one handed out last.
        for (int spawnerId = 2; spawnerId <= 3; ++spawnerId)
            map->DestoryBreakableObject(spawnerId, SpawnerOf(*map, spawnerId)->NextBreakableObjectId() - 1);
    }
    EXPECT_TRUE(first->isFinished);
    EXPECT_TRUE(second->isFinished);
    // 255 is the largest id that fits the eight bits it gets in a "bros" entry; 256 would run into
    // the spawner id.
    EXPECT_EQ(first->Spawned(), 255);
    EXPECT_EQ(first->NextBreakableObjectId(), 256);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

// A breakable registered at a fixed place, as the range queries see it.
class Standing final : public IBreakableObject {
  public:
    // The position is set before the registration, so the registry receives an object that can
    // already answer its queries.
    explicit Standing(engine::Vector3 at) : at_(at) {
        id_ = BreakableObjectManager::Instance()->AddBreakableObject(*this);
    }
    // The registry refers to this object without owning it, so the entry has to go before the
    // object does.
    ~Standing() override { BreakableObjectManager::Instance()->RemoveBreakableObject(id_); }
    engine::Vector3 GetWorldPosition() const override { return at_; }
    engine::Vector3 GetLocalPosition() const override { return at_; }
    std::uint16_t GetObjectUUID() const override { return id_; }
    float GetObjectScale() const override { return 1.0f; }
    void SetVisible(bool) override {}

  private:
    engine::Vector3 at_;
    std::uint16_t id_ = 0;
};

// The four objects sit on or near the limits: onX and onY on the box's edges, onRadius on the
// circle of radius 2, and inside within both.
TEST_F(Breakables, TheBoxQueryLeavesTheEdgeOutAndTheRadiusQueryTakesItIn) {
    BreakableObjectManager* registry = BreakableObjectManager::Instance();
    const Standing onX({2.0f, 0.0f, 0.0f}), onY({0.0f, 3.0f, 0.0f}), inside({1.0f, 1.0f, 0.0f}),
        onRadius({0.0f, 2.0f, 0.0f});
    // The 2 and 3 are half sizes around the origin. onX at x 2 and onY at y 3 lie on the edges and
    // drop out; the others follow in the order they were registered.
    EXPECT_EQ(registry->GetObjectPositionsInRange({}, 2.0f, 3.0f),
              (std::vector<engine::Vector3>{{1.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}}));
    // onX and onRadius are exactly 2 away and count, inside is about 1.41 away, and onY at 3 is
    // out. Registration order puts onX first and onRadius last.
    const std::vector<IBreakableObject*> inRadius = registry->GetObjectInRange({}, 2.0f);
    ASSERT_EQ(inRadius.size(), 3u);
    EXPECT_EQ(inRadius[0]->GetObjectUUID(), onX.GetObjectUUID());
    EXPECT_EQ(inRadius[2]->GetObjectUUID(), onRadius.GetObjectUUID());
    // The pairs are the x range 0 to 2 and the y range 0 to 3. The minimum belongs to the range,
    // which is why onRadius at x 0 can be drawn.
    registry->SetAvailableRange({0.0f, 2.0f}, {0.0f, 3.0f});
    // The pick is random, so it is repeated to give a wrongly admitted edge object a good chance
    // to show up.
    for (int i = 0; i < 20; ++i) {
        const IBreakableObject* drawn = registry->GetRandomBreakableObject();
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn == &inside || drawn == &onRadius) << "the max edges are outside";
    }
}

}  // namespace
}  // namespace fieldobjectstest
