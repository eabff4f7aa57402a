// Boss deaths ("bds" + map id) and tornado hits between the devices of a room, in solo play and on
// the test room; the live count of the host's wipe-out check; the favourite food list, the light id,
// the bosses' jump point and the spawnable cells of a map.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FieldFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/enemies/core/IEnemyFavouriteFood.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace {

using fieldtest::Area;
using fieldtest::Light;

// An enemy that records the tornadoes other devices report.
class CaughtEnemy : public EnemyObject {
  public:
    // Appends the id and nothing more, in call order and with duplicates, so a test can compare
    // the exact sequence. The base class's own reaction to a tornado does not run.
    void StartTatsumakiByRPC(int tatsumakiId) override { tornadoes.push_back(tatsumakiId); }
    std::vector<int> tornadoes;
};

// A test that calls JoinRoom before Open plays as a member of the room. Without JoinRoom the
// photon member stays null and the map runs as solo play.
class PeerRecords : public fieldtest::FieldTest {
  protected:
    // Replaces the light and area rows and then starts quest 100, so other rows a test needs go in
    // before this call. Lights 1 and 3 both have a row, so an area may name either. The result can
    // be null, hence the assert after each call.
    MapObject* Open(KorvoMasterData::MasterQuestAreaResource area = Area(1, 100, 1, "T:99")) {
        tables.lists.masterMapLights = {Light(1, false), Light(3, false)};
        tables.lists.masterQuestAreaResources = {area};
        return StartQuest(Manager(tables), 100);
    }
    // This device as actor 1 (the host) of a room with actor 2.
    void JoinRoom() {
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        // Actor 1 joins first and hands its service to the manager. The result of the second Join
        // is dropped because actor 2 has no device here, only a property table that the tests
        // write to.
        photon->SetRoomService(room->Join(1));
        room->Join(2);
        engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    }
    void SetOtherPlayer(const std::string& key, PropertyValue value) {
        // Writes straight into actor 2's table and then has the manager refresh its list of the
        // other members' properties. A test that fills another member's table by hand does so
        // before calling this, so that one refresh covers both writes.
        room->PlayerProperties(2)[key] = std::move(value);
        photon->UpdateOtherPlayerCustomPropertyList();
    }
    CaughtEnemy* Register(MapObject* map, int spawnerId, std::uint16_t id) {
        auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<CaughtEnemy>();
        // The key has two levels, spawner id and then enemy id, the same pair that the tornado
        // records pack into one int. GetOrAdd makes the spawner's inner table on first use, so two
        // enemies can share a spawner id.
        map->GetEnemyDictionary().GetOrAdd(spawnerId).Set(id, enemy);
        return enemy;
    }

    fieldtest::WrittenTables tables;
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
};

TEST_F(PeerRecords, SoloPlayQueuesNoTornadoAndKnowsNoBossDeadElsewhere) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    map->RegisterTatsumakiHit(2, 1, 9);
    EXPECT_EQ(map->PullOutTatsumakiHitInfo(), std::nullopt);
    map->RegisterBossDead(2, 1);
    // Stays false even for the boss registered on the line above: the query answers from the other
    // players' properties, and solo play has none.
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(2, 1));
}

TEST_F(PeerRecords, BossDeathsArePublishedOnceAndReadFromTheOtherPlayers) {
    JoinRoom();
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    map->RegisterBossDead(3, 7);
    map->RegisterBossDead(3, 7);
    map->RegisterBossDead(4, 1);
    Step();
    // A death is one int, the first argument times 65536 plus the second: (3, 7) gives 196608 + 7
    // = 196615 and (4, 1) gives 262145. The repeated (3, 7) appears once and the order of
    // registration is kept.
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->PlayerProperties(1).at("bds1")),
              (std::vector<std::int32_t>{3 * 65536 + 7, 4 * 65536 + 1}));
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(5, 2)) << "nobody reports it";
    SetOtherPlayer("bds2", std::vector<std::int32_t>{5 * 65536 + 2});
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(5, 2)) << "another map's key";
    // The matching record is the second of the list, so a read that stopped at the first entry
    // would miss it.
    SetOtherPlayer("bds1", std::vector<std::int32_t>{6 * 65536 + 1, 5 * 65536 + 2});
    EXPECT_TRUE(map->IsDeadBossByCustomProperty(5, 2));
    // The halves are not interchangeable: (2, 5) packs to 131077, while the reported (5, 2) is
    // 327682.
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(2, 5));
}

// A member that leaves within the frame takes its table with it: the read looks each member up
// as it stands, not the list the frame started with (the sanitizer build sees a freed table read).
TEST_F(PeerRecords, AMemberLeavingWithinTheFrameTakesItsBossDeathsWithIt) {
    JoinRoom();
    // Actor 3 stays to the end, which shows that a departure drops the leaver's records and nobody
    // else's.
    room->Join(3);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    // Written before SetOtherPlayer on purpose, because the refresh inside that call follows both
    // writes.
    room->PlayerProperties(3)["bds1"] = std::vector<std::int32_t>{6 * 65536 + 1};
    SetOtherPlayer("bds1", std::vector<std::int32_t>{5 * 65536 + 2});
    EXPECT_TRUE(map->IsDeadBossByCustomProperty(5, 2));
    // Neither a refresh nor a frame step comes between this and the reads below, so the lookup
    // itself has to notice that actor 2 is gone.
    room->Leave(2);
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(5, 2)) << "reported only by the member that left";
    EXPECT_TRUE(map->IsDeadBossByCustomProperty(6, 1)) << "the member that stays";
}

TEST_F(PeerRecords, ABossDeadValueThatIsNoIntArrayIsIgnoredWithOneWarning) {
    JoinRoom();
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    testsupport::LogCapture log;
    // The number is the right record for (5, 2), but as a bare int and not in an array, so it must
    // not count as a report.
    SetOtherPlayer("bds1", std::int32_t{5 * 65536 + 2});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(map->IsDeadBossByCustomProperty(5, 2));
    SetOtherPlayer("bds1", std::string("5:2"));
    EXPECT_FALSE(map->IsDeadBossByCustomProperty(5, 2));
    // Four reads over two wrong types, an int and then a string, share a single warning. A warning
    // per read would flood the log, since the check can be asked again and again.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(PeerRecords, TornadoHitsGoOutInPairsAndComeBackToTheRegisteredEnemies) {
    JoinRoom();
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    map->RegisterTatsumakiHit(3, 7, 11);
    // The low half is at its 16-bit maximum: 255 * 65536 + 65535 = 16777215. One more in the
    // second argument would spill into the first.
    map->RegisterTatsumakiHit(255, 65535, 12);
    // The pull gives a flat list of pairs, the packed enemy and then the tornado id, in the order
    // of registration.
    EXPECT_EQ(map->PullOutTatsumakiHitInfo(),
              (std::vector<std::int32_t>{3 * 65536 + 7, 11, 255 * 65536 + 65535, 12}));
    EXPECT_EQ(map->PullOutTatsumakiHitInfo(), std::nullopt) << "emptied by the pull";
    CaughtEnemy* caught = Register(map, 3, 7);
    CaughtEnemy* other = Register(map, 3, 8);
    testsupport::LogCapture log;
    // Three pairs. The middle one names (9, 1), which is not registered, so 22 is dropped without
    // a warning and the pair after it still reaches (3, 7).
    map->ReflectTatsumakiHitInfo({3 * 65536 + 7, 21, 9 * 65536 + 1, 22, 3 * 65536 + 7, 23});
    EXPECT_EQ(caught->tornadoes, (std::vector<int>{21, 23})) << "the unregistered enemy is skipped";
    EXPECT_TRUE(other->tornadoes.empty());
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    // Five ints do not split into pairs. The leading pair for (3, 8) is complete, yet it is not
    // applied either, so the length has to be checked before the first pair is used.
    map->ReflectTatsumakiHitInfo({3 * 65536 + 8, 24, 3 * 65536 + 7});
    EXPECT_TRUE(other->tornadoes.empty()) << "an odd batch is ignored whole";
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    // An empty batch has an even length, so it passes quietly and the warning count stays at 1.
    map->ReflectTatsumakiHitInfo({});
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

// The host's wipe-out check: the wave's spawners all finished and no live enemy left.
TEST_F(PeerRecords, AWaveIsWipedOutOnlyOnceNoLiveEnemyIsLeft) {
    // The enemy and spawner tables are optional and start without a list, so each is emplaced
    // before a row is pushed.
    tables.lists.masterDataEnemies.emplace();
    KorvoMasterData::MasterEnemy row;
    row.id = 101;
    row.category = 1;
    tables.lists.masterDataEnemies->push_back(row);
    tables.lists.masterDataEnemySpawners.emplace();
    KorvoMasterData::MasterEnemySpawner spawner;
    spawner.id = 1;
    spawner.enable = 1;
    spawner.quest_id = 100;
    spawner.area = 1;
    spawner.wave = 1;
    spawner.enemy_id = 101;
    spawner.activate_type = 1;
    spawner.repeat_count = 1;
    tables.lists.masterDataEnemySpawners->push_back(spawner);
    auto area = Area(1, 100, 1, "E101:1");
    area.enable_wipeout_wave_clear = 1;
    tables.lists.masterMapLights = {Light(1, false)};
    tables.lists.masterQuestAreaResources = {area};
    MapObject* map = StartQuest(Manager(tables), 100, true);
    ASSERT_NE(map, nullptr);
    map->SetStartWave(1);
    map->StartWaveBattle();
    CaughtEnemy* enemy = Register(map, 2, 1);
    // With the spawners stopped, the registered enemy is the one thing left that can hold back the
    // wipe-out.
    for (const auto& [id, made] : map->EnemySpawners())
        made->StopSpawn();
    map->HostWaveProgress();
    EXPECT_FALSE(map->IsWipedOut()) << "one enemy lives";
    enemy->isDead = true;
    // A dead enemy with this flag still counts as live. Clearing the flag below is the only change
    // before the check passes, so the flag alone made the difference.
    enemy->WithoutWipeoutCheck = true;
    map->HostWaveProgress();
    EXPECT_FALSE(map->IsWipedOut()) << "its death makes another spawner spawn";
    enemy->WithoutWipeoutCheck = false;
    map->HostWaveProgress();
    EXPECT_TRUE(map->IsWipedOut());
}

// The list tests compare addresses only, so the bite does nothing and the position is a default
// one.
class Food : public IEnemyFavouriteFood {
  public:
    void Bite() override {}
    engine::Vector3 GetPosition() const override { return {}; }
};

TEST_F(PeerRecords, FavouriteFoodIsListedOnceAndAnEmptiedListReadsAsNone) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    using FavouriteFood = EnemyDefs::FavouriteFood;
    Food first, second;
    // A kind with nothing listed reads as null and not as an empty list, so a caller must check
    // before it dereferences.
    EXPECT_EQ(map->GetFavouriteFoodList(FavouriteFood::Carrot), nullptr);
    map->PutEnemyFavouriteFood(FavouriteFood::Carrot, &first);
    map->PutEnemyFavouriteFood(FavouriteFood::Carrot, &second);
    // The repeated put neither adds a second entry nor moves the first one to the end.
    map->PutEnemyFavouriteFood(FavouriteFood::Carrot, &first);
    ASSERT_NE(map->GetFavouriteFoodList(FavouriteFood::Carrot), nullptr);
    EXPECT_EQ(*map->GetFavouriteFoodList(FavouriteFood::Carrot),
              (std::vector<IEnemyFavouriteFood*>{&first, &second}));
    EXPECT_EQ(map->GetFavouriteFoodList(FavouriteFood::None), nullptr);
    // Removing under None must leave the Carrot list as it is, although the same food is listed
    // there.
    map->RemoveEnemyFavouriteFood(FavouriteFood::None, &first);
    map->RemoveEnemyFavouriteFood(FavouriteFood::Carrot, &first);
    EXPECT_EQ(*map->GetFavouriteFoodList(FavouriteFood::Carrot), std::vector<IEnemyFavouriteFood*>{&second});
    map->RemoveEnemyFavouriteFood(FavouriteFood::Carrot, &second);
    EXPECT_EQ(map->GetFavouriteFoodList(FavouriteFood::Carrot), nullptr);
}

TEST_F(PeerRecords, TheAreaRowGivesTheLightAndTheBossesJumpPoint) {
    auto area = Area(1, 100, 1, "T:99", 1, 1, 3);
    area.boss_special_attack_x = 4;
    area.boss_special_attack_y = -2;
    MapObject* map = Open(area);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetMapLightId(), 3);
    // The row holds whole numbers and the map adds 0.5 on both axes before adding its own
    // position: 4 becomes 4.5 and -2 becomes -1.5.
    EXPECT_EQ(map->GetBossSpecialPosition(), map->GetPosition() + engine::Vector3(4.5f, -1.5f, 0.0f));
    const MapAnalyzer& analyzer = *map->GetMapAnalyzer();
    // IsSpawnable takes a position relative to the map, so the map's own position is subtracted
    // from the world position of the start.
    const engine::Vector3 startOffset = MapManager::Instance()->GetMapStartPosition(1) - map->GetPosition();
    EXPECT_TRUE(map->IsSpawnable(startOffset));
    EXPECT_EQ(map->IsSpawnable(startOffset), analyzer.IsSpawnable(startOffset));
    EXPECT_FALSE(map->IsSpawnable({-500, -500, 0}));
}

}  // namespace
