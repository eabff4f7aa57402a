// The spawner side of the map object on written tables and the test room: the spawner ids (liches
// first), the rows it refuses, the id limit, and the activation stamps shared with the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace {

using fieldtest::Area;
using fieldtest::Enemy;
using fieldtest::Light;
using KorvoMasterData::MasterEnemySpawner;

// Cases fill the tables with AddSpawner, adjust the returned row or the area, and then call Open,
// which builds the manager and starts the quest with enemies on. Changes have to come before Open
// to count.
class MapSpawners : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        tables.lists.masterMapLights = {Light(1, false)};
        tables.lists.masterDataEnemies = {Enemy(101), Enemy(300, 2)};
        // The table is optional and has to exist before AddSpawner can append to it.
        tables.lists.masterDataEnemySpawners.emplace();
        area = Area(1, 100, 1, "E101:1>E101:1", 2);
    }
    // Gives back the new row so a case can change single columns. Use the reference before the
    // next call, because appending can move the rows.
    MasterEnemySpawner& AddSpawner(int id, int wave = 1) {
        tables.lists.masterDataEnemySpawners->push_back(fieldtest::EnemySpawner(id, wave));
        return tables.lists.masterDataEnemySpawners->back();
    }
    // Puts the area into the tables as it is at this moment, so later edits of the member have no
    // effect on the opened map. Each call builds a new manager and can be repeated on the same
    // tables.
    MapObject* Open() {
        tables.lists.masterQuestAreaResources = {area};
        return StartQuest(Manager(tables), 100, true);
    }
    // Lists the table row ids in the order of the spawner ids, which shows both which rows were
    // kept and the order in which they got their ids.
    static std::vector<int> RowsById(const MapObject& map) {
        std::vector<int> rows;
        for (const auto& [id, spawner] : map.EnemySpawners())
            rows.push_back(spawner->GetProcesser()->spawnerMaster->id);
        return rows;
    }

    fieldtest::WrittenTables tables;
    KorvoMasterData::MasterQuestAreaResource area;
};

// A lich of three appear seconds holds ids 2-4, so the first row takes 5; without one, 2.
TEST_F(MapSpawners, LichSpawnersComeFirst) {
    AddSpawner(1);
    AddSpawner(2, 2);
    area.lich_id = 300;
    area.lich_level = 4;
    area.lich_appear_second = "10:20:30";
    // Runs after the lich columns are set and before Open copies the area, so that whatever it
    // works out from them is in the copy.
    area.Initialize({});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MaxLichSpawnerId(), 4);
    ASSERT_NE(map->LichSpawnerRows(), nullptr);
    ASSERT_EQ(map->LichSpawnerRows()->size(), 3u);
    std::vector<int> ids;
    for (const auto& [id, spawner] : map->EnemySpawners())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 6}));
    // Ids 2, 3 and 4 belong to the appear seconds 10, 20 and 30 in turn, so id 3 is the one of 20
    // s, stored as 200000 ten-thousandths.
    const EnemySpawner& lich = *map->EnemySpawners().at(3).Get();
    EXPECT_EQ(lich.GetWave(), 2) << "the area's last wave";
    EXPECT_EQ(lich.GetProcesser()->spawnerMaster->enemy_id, 300);
    EXPECT_EQ(lich.GetProcesser()->spawnerMaster->warning_time, 20 * 10000);
    EXPECT_EQ(map->EnemySpawners().at(5)->GetProcesser()->spawnerMaster->id, 1);
}

TEST_F(MapSpawners, WithoutALichTheRowsStartAtTwo) {
    AddSpawner(1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    // The value is the last id before the ordinary rows, not a count. With no lich it is 1, so the
    // rows begin at 1 + 1 = 2 as they begin at 4 + 1 = 5 above.
    EXPECT_EQ(map->MaxLichSpawnerId(), 1);
    EXPECT_EQ(map->LichSpawnerRows(), nullptr);
    EXPECT_EQ(map->EnemySpawners().begin()->first, 2);
}

// Each refused row: one error naming quest, area, row and column; the area runs without it.
TEST_F(MapSpawners, RowsTheSpawningCannotUseAreRefused) {
    AddSpawner(1);
    AddSpawner(2).appear_area_type = 6;
    AddSpawner(3).activate_type = 8;
    AddSpawner(4).crowd_type = 2;
    AddSpawner(5).target_type = 6;
    AddSpawner(6).num_min_enemy = 3;
    AddSpawner(7).repeat_count = 0;
    // No enemy row has the id 555, so the spawner could make nothing.
    AddSpawner(8).enemy_id = 555;
    MasterEnemySpawner& scripted = AddSpawner(9);
    // A repeat count of 0 gets row 7 refused, but with this appear type the row is kept.
    scripted.appear_type = 3;
    scripted.repeat_count = 0;
    // Below each enumeration as well.
    AddSpawner(10).appear_area_type = -1;
    AddSpawner(11).activate_type = -1;
    AddSpawner(12).crowd_type = -1;
    AddSpawner(13).target_type = -1;
    const std::vector<std::string> expected = {"quest 100 area 1, spawner row 2: appear_area_type",
                                               "quest 100 area 1, spawner row 3: activate_type",
                                               "quest 100 area 1, spawner row 4: crowd_type",
                                               "quest 100 area 1, spawner row 5: target_type",
                                               "quest 100 area 1, spawner row 6: num_min_enemy",
                                               "quest 100 area 1, spawner row 7: repeat_count",
                                               "quest 100 area 1, spawner row 8: enemy_id",
                                               "quest 100 area 1, spawner row 10: appear_area_type",
                                               "quest 100 area 1, spawner row 11: activate_type",
                                               "quest 100 area 1, spawner row 12: crowd_type",
                                               "quest 100 area 1, spawner row 13: target_type"};
    // The capture has to be in place before Open, since the rows are checked while the quest
    // starts.
    testsupport::LogCapture log(expected);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    const std::vector<testsupport::LogEntry> errors = log.OfType(engine::LogType::Error);
    // Eleven errors for eleven refused rows, so no row is reported twice, and rows 1 and 9 cause
    // none.
    ASSERT_EQ(errors.size(), expected.size());
    for (const std::string& fragment : expected)
        EXPECT_TRUE(log.Contains(engine::LogType::Error, fragment)) << fragment;
    EXPECT_EQ(RowsById(*map), (std::vector<int>{1, 9})) << "a row others drive needs no play";
    // Ids are given only to accepted rows and leave no gaps: row 1 takes 2 and row 9 the next one,
    // 3.
    EXPECT_EQ(map->EnemySpawners().at(3)->GetProcesser()->spawnerMaster->id, 9) << "refused rows take no id";
}

// 260 rows: the first 254 take the ids 2-255, one error names the six left out.
TEST_F(MapSpawners, RowsBeyondTheLastSpawnerIdAreLeftOutWithOneError) {
    for (int id = 1; id <= 260; ++id)
        AddSpawner(id);
    testsupport::LogCapture log(
        {"quest 100 area 1 has more spawner rows than spawner ids 2-255; rows left out: "
         "255, 256, 257, 258, 259, 260"});
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    // Ids 2 to 255 make 254 places. Row n takes id n + 1, so row 254 gets the last id and rows 255
    // to 260 find none.
    EXPECT_EQ(map->EnemySpawners().size(), 254u);
    EXPECT_EQ(map->EnemySpawners().rbegin()->first, 255);
    EXPECT_EQ(map->EnemySpawners().rbegin()->second->GetProcesser()->spawnerMaster->id, 254);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

// The same tables and seed give every spawner the same seed on every device, each its own.
TEST_F(MapSpawners, SpawnerSeedsFollowTheMapsSeed) {
    AddSpawner(1);
    AddSpawner(2);
    // Opens the quest anew on each call. A failed start gives an empty list, which the size check
    // below catches before the elements are read.
    auto seeds = [this] {
        std::vector<std::uint32_t> made;
        if (MapObject* map = Open())
            for (const auto& [id, spawner] : map->EnemySpawners())
                made.push_back(spawner->GetProcesser()->RandomSeed);
        return made;
    };
    const std::vector<std::uint32_t> first = seeds();
    ASSERT_EQ(first.size(), 2u);
    // Two spawners of one map must not share a seed, or they would draw the same random numbers.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(seeds(), first);
}

class Stamps : public MapSpawners {
  protected:
    void SetUp() override {
        MapSpawners::SetUp();
        // The gateway and the player manager are set up before Open, so the map starts as part of
        // a room. This device is actor 1; actors 2 and 3 only supply properties.
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(1));
        room->Join(2);
        room->Join(3);
        engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        AddSpawner(1);
        // A failed start leaves null here, so each case checks the map before using it.
        map = Open();
    }
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
    MapObject* map = nullptr;
};

// "esat" + map id: the pairs this device activated, in order; a second stamp of a spawner keeps
// the first and publishes nothing.
TEST_F(Stamps, AnActivationIsPublishedOnce) {
    ASSERT_NE(map, nullptr);
    // The map's one spawner has id 2, yet a stamp for 4 is recorded too: ids are not matched
    // against the spawners. The pairs keep the order of activation and are not sorted by id.
    map->NoticeActivateEnemySpawnerForOtherDevice(4, 1000);
    map->NoticeActivateEnemySpawnerForOtherDevice(2, 1500);
    ASSERT_TRUE(photon->PlayerCustomPropertiesStock().contains("esat1"));
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(photon->PlayerCustomPropertiesStock().at("esat1")),
              (std::vector<std::int32_t>{4, 1000, 2, 1500}));
    // Sends what has gathered in the stock at once, without waiting for a frame to do it.
    photon->SendCustomPropertiesStock();
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->PlayerProperties(1).at("esat1")).size(), 4u);
    // Forgets the first send, so that the empty list below speaks for the second stamp alone.
    room->ClearSends();
    map->NoticeActivateEnemySpawnerForOtherDevice(4, 2000);
    photon->SendCustomPropertiesStock();
    EXPECT_TRUE(room->Sends().empty()) << "nothing published";
    EXPECT_EQ(map->SpawnerActivateTimestamps().front().second, 1000);
}

// The first other player's table lacks the spawner, the second has it: its stamp is adopted.
// Malformed values (not an int array, a half pair) are passed over.
TEST_F(Stamps, AnotherPlayersStampIsFoundInOrder) {
    ASSERT_NE(map, nullptr);
    // One whole pair, spawner 3 at 700, and a 9 with no time after it. The half pair must not
    // spoil the whole one before it.
    room->PlayerProperties(2)["esat1"] = std::vector<std::int32_t>{3, 700, 9};
    room->PlayerProperties(3)["esat1"] = std::vector<std::int32_t>{2, 900};
    // This is map 2's key, while the open map is map 1, so its spawner 5 must not be found.
    room->PlayerProperties(3)["esat2"] = std::vector<std::int32_t>{5, 1};
    photon->UpdateOtherPlayerCustomPropertyList();
    std::int32_t stamp = -1;
    EXPECT_TRUE(map->CheckActivateEnemySpawnOtherDevice(2, stamp));
    EXPECT_EQ(stamp, 900);
    EXPECT_TRUE(map->CheckActivateEnemySpawnOtherDevice(3, stamp));
    EXPECT_EQ(stamp, 700);
    EXPECT_FALSE(map->CheckActivateEnemySpawnOtherDevice(9, stamp)) << "a half pair";
    // A failed lookup sets the output to 0 and does not keep the 700 of the call before, so the
    // time means something only when the answer is true.
    EXPECT_EQ(stamp, 0);
    EXPECT_FALSE(map->CheckActivateEnemySpawnOtherDevice(5, stamp)) << "another map's key";
    // A string where an int array is expected. Player 2 is skipped and the search goes on to
    // player 3, who still has spawner 2.
    room->PlayerProperties(2)["esat1"] = std::string("bad");
    photon->UpdateOtherPlayerCustomPropertyList();
    EXPECT_TRUE(map->CheckActivateEnemySpawnOtherDevice(2, stamp));
}

// A spawner whose condition does not hold activates at another device's stamp without
// publishing it again.
TEST_F(Stamps, ASpawnerAdoptsAnotherDevicesStamp) {
    ASSERT_NE(map, nullptr);
    EnemySpawnProcesser* processer = map->EnemySpawners().at(2)->GetProcesser();
    room->SetServerTime(10000);
    // Device 2 activated spawner 2 at 9000, and the room's clock stands at 10000: 1000 ms, or 60
    // frames, have already passed and must be on the timer.
    room->PlayerProperties(2)["esat1"] = std::vector<std::int32_t>{2, 9000};
    photon->UpdateOtherPlayerCustomPropertyList();
    processer->CheckActivate();
    ASSERT_TRUE(processer->IsActivated()) << "wave 1 not started here, but device 2 has it";
    EXPECT_NEAR(processer->Timer(), 60.0f, 1e-3f) << "1 s since device 2's stamp";
    // An adopted stamp is not entered among this device's own, which are the ones it publishes.
    EXPECT_TRUE(map->SpawnerActivateTimestamps().empty());
}

}  // namespace
