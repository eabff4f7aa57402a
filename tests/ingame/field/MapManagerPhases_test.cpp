// The map manager's phases on the real loader and the sample map, the stable-map handshake and
// the host's progress record on the test room, and a guest's wave timings.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/render/Light2D.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/field/MapItemOwners.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace {

using fieldtest::Area;
using fieldtest::Enemy;
using fieldtest::Light;
using Phase = MapManager::Phase;

// Adds nothing to the base fixture. The cases on it set up no room service and drive the manager
// directly, while those on RoomPhases and Guest go through a test room.
class Phases : public fieldtest::FieldTest {};

TEST_F(Phases, TheSampleQuestReachesStableAndItsFirstMapBecomesCurrent) {
    testsupport::LogCapture log;
    MapManager* manager = Manager(Sample());
    EXPECT_EQ(manager->GetStatus(), Phase::Empty);
    // The seed and the quest's area list are set before the map objects are requested. Loading
    // then goes on over later frames, which is why the status is polled while stepping instead of
    // read at once.
    manager->SetRandomSeed(3);
    manager->SetupQuestAreaResourceList(10002);
    manager->SetMapObjectByQuestId(false);
    ASSERT_TRUE(StepUntil([&] { return manager->GetStatus() == Phase::Stable; }))
        << static_cast<int>(manager->GetStatus());
    EXPECT_FALSE(manager->GetLoadError());
    // Stable only means that the quest's maps are loaded. Until a progress record names a map,
    // lookups by id give null and StabledMapId stays 0, so callers must not take Phase::Stable as
    // a sign that a map can be used.
    EXPECT_EQ(manager->GetMapObject(2), nullptr) << "no map is current yet";
    EXPECT_FALSE(manager->HasMapObject(2));
    EXPECT_EQ(manager->StabledMapId(), 0);
    // The first argument is the map to change to. The change completes over later frames, and
    // StabledMapId turning 1 is the signal that the map can be used.
    manager->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
    ASSERT_TRUE(StepUntil([&] { return manager->StabledMapId() == 1; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MapManager] Map 1 stable"));
    MapObject* first = manager->GetCurrentMapObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // Both maps exist from now on but only the current one is active, so a non-null map object
    // does not mean that its map is on show.
    EXPECT_FALSE(manager->GetMapObject(2)->gameObject()->activeSelf());
    EXPECT_TRUE(manager->HasMapObject(2));
    EXPECT_FALSE(manager->HasMapObject(999)) << "a map of no object answers false, not a throw";
    // Maps are placed 100 units apart in y by their id: map 1 at 100, map 2 at 200. Positions the
    // manager gives out, such as the start position's y of 104.5 on map 1, include this offset.
    EXPECT_EQ(first->GetPosition(), engine::Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(manager->GetMapObject(2)->GetPosition(), engine::Vector3(0.0f, 200.0f, 0.0f));
    EXPECT_EQ(first->GetMaxWave(), 0) << "enemies off: no spawner";
    // With no spawners the wave count is 0, and a map of no waves has to answer that it is on its
    // last one.
    EXPECT_TRUE(first->IsLastWave());
    EXPECT_EQ(first->GetPhase(), MapObject::Phase::Opening);
    EXPECT_EQ(manager->GetMapStartPosition(1), engine::Vector3(12.5f, 104.5f, 0.0f));
    EXPECT_EQ(first->MapCameraSize(), 6.0f);
}

TEST_F(Phases, EachPlacedMapAnswersWorldQueriesWhereTheManagerPutIt) {
    MapManager* manager = Manager(Sample());
    ASSERT_NE(StartQuest(manager, 90001), nullptr);
    // Map 1 is the current map here and map 2 is not, so the queries must hold for a placed map
    // that is still waiting its turn.
    for (const int mapId : {1, 2}) {
        SCOPED_TRACE(mapId);
        const MapObject* map = manager->GetMapObject(mapId);
        const MapAnalyzer* analyzer = map->GetMapAnalyzer();
        ASSERT_NE(analyzer, nullptr);
        // The map was analysed where its template was made, then placed; one analysis serves.
        const engine::Vector3 start = manager->GetMapStartPosition(mapId);
        EXPECT_TRUE(analyzer->IsWalkablePosition(start, MapAnalyzer::WallKind::WallAndDitch));
        EXPECT_TRUE(analyzer->IsInBoundsByPosition(start));
        // Subtracting the map's position gives the same point relative to the map's own origin. It
        // must fall outside, which shows that the analyzer works in world coordinates and not in
        // those of the template.
        EXPECT_FALSE(analyzer->IsInBoundsByPosition(start - map->GetPosition()));
        EXPECT_TRUE(analyzer->GetWalkableGlobalBounds().Contains(start));
    }
}

TEST_F(Phases, TimeTrialChangesMapsAndLights) {
    MapManager* manager = Manager(Sample());
    engine::Light2D* global = engine::GameObject::Create("Global Light")->AddComponent<engine::Light2D>();
    engine::Light2D* spot = engine::GameObject::Create("Spot Light")->AddComponent<engine::Light2D>();
    // The lights are handed over before the quest starts, so the first map's settings reach them
    // too: white global light and the spot switched off.
    manager->SetLights(global, spot);
    MapObject* first = StartQuest(manager, 90001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(global->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(spot->gameObject()->activeSelf());
    manager->SetMapProgressInfoByHost(2, 0, 0, MapManager::MapSyncPhase::ChangeMap);
    ASSERT_TRUE(StepUntil([&] { return manager->StabledMapId() == 2; }));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(global->color, engine::Color(0.6f, 0.5f, 0.7f, 1.0f));
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    // The spot light sits in world space as well: its y of 210 is map 2's offset of 200 plus 10
    // within the map.
    EXPECT_EQ(spot->transform()->position(), engine::Vector3(15.0f, 210.0f, 0.0f));
    EXPECT_FLOAT_EQ(spot->pointLightOuterRadius, 6.0f);
}

TEST_F(Phases, AMissingMapTemplateFailsNamingItsAddress) {
    fieldtest::WrittenTables tables;
    tables.lists.masterMapLights = {Light(1, false)};
    // The last argument, 12, picks the map resource and turns up in the address as the five digits
    // 00012.
    tables.lists.masterQuestAreaResources = {Area(1, 100, 1, "T:1", 1, 12)};
    testsupport::LogCapture log({"InGameMap/Map00012"});
    MapManager* manager = Manager(tables);
    manager->SetupQuestAreaResourceList(100);
    manager->SetMapObjectByQuestId(false);
    ASSERT_TRUE(StepUntil([&] { return manager->GetLoadError().has_value(); }));
    EXPECT_NE(manager->GetLoadError()->find("InGameMap/Map00012"), std::string::npos)
        << *manager->GetLoadError();
    // A failed load leaves the status where it was instead of moving to a phase of its own. Code
    // that waits for Stable must also look at GetLoadError, or it would wait forever.
    EXPECT_EQ(manager->GetStatus(), Phase::WaitLoadMapObjects);
}

// A device in a room of the test room; the host is actor 1.
class RoomPhases : public fieldtest::FieldTest {
  protected:
    // Publishes a stable map id in another player's name. The gateway reads the other players from
    // its own copy, so the copy is refreshed after the write; photon must be set before this is
    // called.
    void SetSmid(int actor, int mapId) {
        room->PlayerProperties(actor)["smid"] = std::int32_t{mapId};
        photon->UpdateOtherPlayerCustomPropertyList();
    }

    // The test keeps the room itself besides the service given to the gateway, so it can write
    // properties as other actors and read what this device sent.
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
};

TEST_F(RoomPhases, TheHostWaitsOnlyForPlayersWhoPublishedAnotherMap) {
    photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    photon->SetRoomService(room->Join(1));
    room->Join(2);
    room->Join(3);
    engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    MapManager* manager = Manager(Sample());
    EXPECT_FALSE(manager->CheckOtherMapStableByHost()) << "no current map";
    ASSERT_NE(StartQuest(manager, 90001), nullptr);
    // Brings the gateway's list of players 2 and 3 up to date. They have no \"smid\" yet, and a
    // player without one does not hold the host back.
    photon->UpdateOtherPlayerCustomPropertyList();
    EXPECT_TRUE(manager->CheckOtherMapStableByHost()) << "nobody has published";
    SetSmid(2, 1);
    // A published 0 differs from a missing value: it counts as another map and blocks the host
    // until it becomes 1.
    SetSmid(3, 0);
    EXPECT_FALSE(manager->CheckOtherMapStableByHost()) << "one stale";
    SetSmid(3, 1);
    EXPECT_TRUE(manager->CheckOtherMapStableByHost()) << "all current";
    // The host published its record and its own stable map (the stocks go out each late frame).
    ASSERT_TRUE(room->RoomProperties().contains("mpi"));
    // The record is four ints with the map id first and the sync phase last, where 1 is ChangeMap.
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("mpi")),
              (std::vector<std::int32_t>{1, 0, 0, 1}));
    EXPECT_EQ(std::get<std::int32_t>(room->PlayerProperties(1).at("smid")), 1);
}

// The host of a room: skill points dropped per wave ("mvds{map:00}_{wave:00}") and the map item
// owners ("mtbw" + map id) go to the room; a guest takes both back.
TEST_F(RoomPhases, TheHostPublishesDropCountsAndItemOwnersAndAGuestTakesThem) {
    fieldtest::WrittenTables tables;
    tables.lists.masterMapLights = {Light(1, false)};
    auto area = Area(1, 100, 1, "T:99");
    // Caps the wave at three skill points, so the fourth drop of the loop below must leave the
    // published count at 3.
    area.max_drop_skill_point = "3";
    tables.lists.masterQuestAreaResources = {area};
    photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    photon->SetRoomService(room->Join(1));
    engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    MapObject* map = StartQuest(Manager(tables), 100);
    ASSERT_NE(map, nullptr);
    map->SetStartWave(1);
    MapManager* maps = MapManager::Instance();
    for (int drop = 1; drop <= 4; ++drop) {
        // Dropped positions travel as ints in hundredths, cut and not rounded: x 1.239 becomes
        // 123, and y goes -50, -100, -150 over the three drops that count.
        map->DropSkillPointItem({1.239f, -0.5f * static_cast<float>(drop), 0.0f});
        Step();
        EXPECT_EQ(std::get<std::int32_t>(room->RoomProperties().at("mvds01_01")), std::min(drop, 3)) << drop;
    }
    EXPECT_FALSE(map->IsPossibleDropSkillPoint());
    // The three drops' effects for the other devices, once.
    EXPECT_EQ(maps->PullOutDropSkillPointEffectInfo(),
              (std::vector<std::int32_t>{1, 1, 123, -50, 1, 1, 123, -100, 1, 1, 123, -150}));
    // Pulling the effects empties the list, so each drop is handed on once; with nothing left the
    // answer is no value instead of an empty array.
    EXPECT_FALSE(maps->PullOutDropSkillPointEffectInfo().has_value());
    PlayerManager* players = PlayerManager::Instance();
    EXPECT_EQ(players->GetTeamSkillPoint(), 3);
    EXPECT_EQ(std::get<std::int32_t>(room->RoomProperties().at("tds")), 3);
    EXPECT_EQ(KorvoPhotonCustomProperty::Room::GetMapWaveDropSkillPointKey(3, 1), "mvds03_01");
    EXPECT_EQ(KorvoPhotonCustomProperty::Room::GetMapWaveDropSkillPointKey(12, 10), "mvds12_10");
    // Two players claim coin 40 in turn. The first claim stands, so the published array holds a
    // single entry with owner 2.
    map->SetMapItemOwnerInfoByHost(2, MapItem::Kind::Coins, 40);
    map->SetMapItemOwnerInfoByHost(3, MapItem::Kind::Coins, 40);
    Step();
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("mtbw1")),
              std::vector<std::int32_t>{MapItemOwners::Pack(MapItem::Kind::Coins, 2, 40)});
    // The same room seen from a guest.
    photon->SetRoomService(room->Join(2));
    // Map and player manager are the ones from the host's part and still hold its values, 3 points
    // and coin 40 of player 2. The room's values therefore differ from the local ones, to show
    // which side wins.
    room->RoomProperties()["mvds01_01"] = std::int32_t{2};
    room->RoomProperties()["mtbw1"] =
        std::vector<std::int32_t>{MapItemOwners::Pack(MapItem::Kind::HealItem, 4, 7)};
    room->RoomProperties()["tds"] = std::int32_t{5};
    Step();
    players->AddTotalSkillPoint(1);
    EXPECT_EQ(players->GetTeamSkillPoint(), 3) << "a guest adds nothing";
    // The team total follows the room only through this call: it was still 3 after the step,
    // although \"tds\" already said 5.
    players->ReflectTotalDropSkillPoint();
    EXPECT_EQ(players->GetTeamSkillPoint(), 5);
    EXPECT_EQ(map->GetNumDroppedSkillPoint(), 2);
    EXPECT_EQ(map->GetMapItemOwnerPlayerId(MapItem::Kind::HealItem, 7), 4);
    // The room's new array names only the heal item, yet the owner of coin 40 is still known:
    // incoming owners are added to the local ones and do not replace them.
    EXPECT_EQ(map->GetMapItemOwnerPlayerId(MapItem::Kind::Coins, 40), 2);
}

// A guest: actor 2 of a room whose host is actor 1.
class Guest : public RoomPhases {
  protected:
    void SetUp() override {
        RoomPhases::SetUp();
        room->Join(1);
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(2));
        engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        // One second after the 5000 that the records and wave stamps below use as their start.
        room->SetServerTime(6000);
    }
    // The guest's manager following the room's record to map 1.
    MapObject* Follow(const KorvoMasterData::MasterDataListLookups& tables, int questId, bool enemies) {
        MapManager* manager = Manager(tables);
        manager->SetRandomSeed(9);
        manager->SetupQuestAreaResourceList(questId);
        manager->SetMapObjectByQuestId(enemies);
        // A timeout is reported as null, which the tests assert on. ASSERT macros cannot be used
        // here because they return without a value.
        if (!StepUntil([&] { return manager->GetStatus() == Phase::Stable; })) return nullptr;
        EXPECT_EQ(manager->GetCurrentMapObject(), nullptr) << "no record in the room yet";
        // Written only after loading is done, so that the check above sees a guest with loaded
        // maps and no record. The last value, 1, is ChangeMap to map 1.
        room->RoomProperties()["mpi"] = std::vector<std::int32_t>{1, 5000, 0, 1};
        if (!StepUntil([&] { return manager->StabledMapId() == 1; })) return nullptr;
        return manager->GetCurrentMapObject();
    }
};

TEST_F(Guest, ABadProgressRecordIsIgnoredWithOneWarning) {
    MapManager* manager = Manager(Sample());
    manager->SetRandomSeed(9);
    manager->SetupQuestAreaResourceList(90001);
    manager->SetMapObjectByQuestId(false);
    ASSERT_TRUE(StepUntil([&] { return manager->GetStatus() == Phase::Stable; }));
    testsupport::LogCapture log;
    // Three values where the record has four. It is read again on each of the five steps but must
    // warn only once.
    room->RoomProperties()["mpi"] = std::vector<std::int32_t>{1, 5000, 0};
    for (int i = 0; i < 5; ++i)
        Step();
    // Right length, but map 7 is none of the quest's maps. As a different bad record it gets a
    // warning of its own, which makes two in all.
    room->RoomProperties()["mpi"] = std::vector<std::int32_t>{7, 5000, 0, 1};
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 2u);
    EXPECT_EQ(manager->GetCurrentMapObject(), nullptr);
    // A good record is still taken after the bad ones. Its last value, 2, is the phase StartMap.
    room->RoomProperties()["mpi"] = std::vector<std::int32_t>{1, 5000, 0, 2};
    ASSERT_TRUE(StepUntil([&] { return manager->StabledMapId() == 1; }));
    EXPECT_EQ(manager->GetMapProgressInfo().Phase, MapManager::MapSyncPhase::StartMap);
}

TEST_F(Guest, WaveTimingsFromALateCopyStartAndEndTheWave) {
    fieldtest::WrittenTables tables;
    tables.lists.masterMapLights = {Light(1, false)};
    tables.lists.masterQuestAreaResources = {Area(1, 100, 1, "E1:1>E1:1", 2)};
    tables.lists.masterDataEnemies = {Enemy(1)};
    tables.lists.masterDataEnemySpawners.emplace();
    for (int wave = 1; wave <= 2; ++wave) {
        KorvoMasterData::MasterEnemySpawner spawner;
        spawner.id = wave;
        spawner.quest_id = 100;
        spawner.area = 1;
        spawner.wave = wave;
        spawner.enemy_id = 1;
        spawner.repeat_count = 1;
        tables.lists.masterDataEnemySpawners->push_back(spawner);
    }
    MapObject* map = Follow(tables, 100, true);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetMaxWave(), 2);
    // One marker and a start and end stamp for each wave: 1 + 2 x 2 = 5.
    EXPECT_EQ(map->WaveTimingsData().WaveTimingArray().size(), 5u);
    EXPECT_TRUE(map->IsCurrentWaveStamped());
    map->SetStartWave(2);
    EXPECT_EQ(map->WaveTimingsData().WaveTimingArray()[0], 0) << "a guest writes no marker";
    Step();
    EXPECT_FALSE(map->RecievedTimestampToStartWaveBattle()) << "nothing in the room";
    // The host's array after it started at wave 2, then finished it: start and end in one copy.
    room->RoomProperties()["mwt1"] = std::vector<std::int32_t>{4, 0, 0, 5000, 5900};
    // Wave 2's stamps are the last two values, start 5000 and end 5900; the zeros before them are
    // wave 1, which the host skipped. The copy reaches the map on this step.
    Step();
    EXPECT_TRUE(map->RecievedTimestampToStartWaveBattle());
    // Counted in frames from the start stamp to the room's present time: 6000 - 5000 is 1 s, so 60
    // frames. The end stamp at 5900 does not shorten it.
    EXPECT_FLOAT_EQ(map->GetWaveElapsedTime(2), 60.0f);
    map->StartWaveBattle();
    // The end stamp is already there, so the condition holds as soon as the battle starts, though
    // no enemy was beaten here. The wave counts as cleared after the next step.
    EXPECT_TRUE(map->IsCompleteConditionCurrentWave());
    Step();
    EXPECT_TRUE(map->WaveClearProcesser()->WaveCleared()) << "cleared by the host";
}

// A map without spawners has no slots for the host's stamps: a guest's wave ends by its own
// conditions (quest 90001's first area: 3 s), while a wave with slots waits for the host's end.
TEST_F(Guest, AWaveWithoutStampSlotsEndsByItsOwnConditions) {
    MapObject* map = Follow(Sample(), 90001, false);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetMaxWave(), 0);
    EXPECT_FALSE(map->IsCurrentWaveStamped());
    map->SetStartWave(1);
    map->SetStartWaveTime(0);
    map->Startup(5000, 0);
    map->StartWaveBattle();
    int steps = 0;
    // The limit of 400 makes a wave that does not end fail on the step count below instead of
    // hanging the test.
    while (!map->IsCompleteConditionCurrentWave() && steps < 400) {
        Step();
        ++steps;
    }
    // 3 s at 60 frames a second.
    EXPECT_EQ(steps, 180);
    EXPECT_TRUE(map->WaveClearProcesser()->WaveCleared());
}

// In network play the spawners take their timers from the room's server time: a start into the
// wave records no past frames (the flow passes 0 there; a value that comes anyway changes nothing).
TEST_F(Guest, AStartIntoTheWaveGivesTheSpawnersNoPastFramesInNetworkPlay) {
    fieldtest::WrittenTables tables;
    tables.lists.masterMapLights = {Light(1, false)};
    tables.lists.masterQuestAreaResources = {Area(1, 100, 1, "E1:1")};
    KorvoMasterData::MasterEnemySpawner spawner;
    spawner.id = 1;
    spawner.quest_id = 100;
    spawner.area = 1;
    spawner.wave = 1;
    spawner.activate_type = 1;
    // Times in spawner rows are in ten-thousandths of a second, so this is 20 s.
    spawner.start_time = 20 * 10000;
    spawner.enemy_id = 1;
    spawner.repeat_count = 1;
    tables.lists.masterDataEnemies = {Enemy(1)};
    tables.lists.masterDataEnemySpawners = {spawner};
    MapObject* map = Follow(tables, 100, true);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->EnemySpawners().size(), 1u);
    map->SetStartWave(1);
    // A start 10 into the wave, which must leave the spawner's past frames at 0 because the room's
    // clock already accounts for the time gone by.
    map->SetStartWaveTime(10);
    const EnemySpawner& made = *map->EnemySpawners().begin()->second.Get();
    EXPECT_FALSE(made.finished);
    EXPECT_FLOAT_EQ(made.spawnerProcesser->WavePastFrame(), 0.0f);
}

TEST_F(Guest, WaveTimingsOfAnotherLengthAreIgnoredWithOneWarning) {
    MapObject* map = Follow(Sample(), 90001, false);
    ASSERT_NE(map, nullptr);
    testsupport::LogCapture log;
    room->RoomProperties()["mwt1"] = std::vector<std::int32_t>{2, 5000, 6000};
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    // This map has no wave slots, so its array is the marker alone. The room's three values do not
    // fit it, and the local array stays as it was.
    EXPECT_EQ(map->WaveTimingsData().WaveTimingArray(), std::vector<std::int32_t>{0});
}

}  // namespace
