// The map object's enemy registry with the real pools and enemies of quest 10003: taking and
// returning enemies, the slot order, the quest-area uid lookups, a spawner made after the opening,
// the kills and the drawing orders.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SpawnerFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/records/RPCRecords.h"

namespace {

using Kind = EnemyDefs::Kind;

class Registry : public enemytest::SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
        AddPlayer(1, map->GetPosition() + engine::Vector3(12.5f, 4.5f, 0.0f));
        slimes = map->GetEnemySpanwerProcesserByQuestAreaUID(3);
        birds = map->GetEnemySpanwerProcesserByQuestAreaUID(2);
        ASSERT_NE(slimes, nullptr);
        ASSERT_NE(birds, nullptr);
    }
    std::vector<std::uint16_t> IdsOf(int spawnerId) const {
        std::vector<std::uint16_t> ids;
        for (const auto& [id, enemy] : *map->GetEnemyDictionary().Find(spawnerId))
            ids.push_back(id);
        return ids;
    }

    MapObject* map = nullptr;
    EnemySpawnProcesser* slimes = nullptr;
    EnemySpawnProcesser* birds = nullptr;
};

// Taken from the kind's pool, registered, placed under the map; given back once, counted as
// cleared; a freed slot takes the next enemy in its place.
TEST_F(Registry, EnemiesComeFromTheirPoolAndGoBackOnce) {
    const int lent = Lent(Kind::FireSlime);
    const int sid = slimes->GetSpawnerId();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(slimes->AppearEnemy({3.0f, 3.0f, 0.0f}), nullptr);
    EXPECT_EQ(Lent(Kind::FireSlime), lent + 3);
    EXPECT_EQ(map->GetEnemyCount(), 3);
    EnemyObject* second = map->GetEnemyObjectById(sid, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), map->transform());
    EXPECT_EQ(second->GetSpawnerId(), sid);
    second->Disappear();
    EXPECT_FALSE(map->DisappearEnemy(sid, 2)) << "gone already";
    EXPECT_EQ(Lent(Kind::FireSlime), lent + 2);
    EXPECT_EQ(map->GetEnemyObjectById(sid, 2), nullptr);
    ASSERT_NE(slimes->AppearEnemy({3.0f, 3.0f, 0.0f}), nullptr);
    EXPECT_EQ(IdsOf(sid), (std::vector<std::uint16_t>{1, 4, 3}));
    for (std::uint16_t id : {1, 3, 4})
        map->GetEnemyObjectById(sid, id)->Disappear();
    EXPECT_FALSE(slimes->IsAllClear()) << "4 of 5 removed";
    ASSERT_NE(map->GetEnemyDictionaryByQuestAreaUid(3), nullptr) << "an empty table, not none";
    EXPECT_EQ(map->GetEnemyDictionaryByQuestAreaUid(3)->Count(), 0u);
    EXPECT_TRUE(map->GetAliveEnemyPositiosByQuestAreaUid(3).empty());
    EXPECT_EQ(Lent(Kind::FireSlime), lent);
    slimes->AppearEnemy({});
    map->GetEnemyObjectById(sid, 5)->Disappear();
    EXPECT_TRUE(slimes->IsAllClear());
}

TEST_F(Registry, QuestAreaUidLookupsAnswerNoneForZeroAndUnknownUids) {
    for (int uid : {0, 99}) {
        EXPECT_EQ(map->GetEnemySpanwerProcesserByQuestAreaUID(uid), nullptr);
        EXPECT_FALSE(map->IsSpawnerAllKill(uid));
        EXPECT_FALSE(map->IsSpawnerAllClear(uid));
        EXPECT_EQ(map->GetEnemyDictionaryByQuestAreaUid(uid), nullptr);
        EXPECT_EQ(map->GetAliveEnemyCountByQuestAreaUid(uid), 0);
        EXPECT_TRUE(map->GetAliveEnemyObjectsByQuestAreaUid(uid).empty());
        EXPECT_EQ(map->AppearEnemyFromSpecifiedSpawner(uid, {}), nullptr);
        map->KillEnemyByQuestAreaUid(uid);
    }
    EXPECT_EQ(map->GetEnemyDictionaryByQuestAreaUid(3), nullptr) << "no enemy yet";
}

// Quest 10003's spawners (rows 12 to 18) by row id in registry order: the processer of each row,
// none for an id the quest lacks. The cobras' spawner (row 17) names the ring's slimes (uid 1) for
// a specified appearance: solo, it returns the new slime (behind its appear sign, registered) at the
// spawner's position on the map; a
// uid no spawner has is refused with one warning naming the quest and the uid, nothing spawned.
TEST_F(Registry, SpecifiedAppearancesAndTheSpawnerLookupsByRowId) {
    EXPECT_EQ(map->GetSpawnerMasterDataIdList(), (std::vector<int>{12, 13, 14, 15, 16, 17, 18}));
    for (int row : {12, 15, 18}) {
        EnemySpawnProcesser* processer = map->GetSpawnProcesserBySpawnerMasterId(row);
        ASSERT_NE(processer, nullptr) << row;
        EXPECT_EQ(processer->spawnerMaster->id, row);
        EXPECT_EQ(processer, SpawnerOfRow(*map, row).GetProcesser());
    }
    EXPECT_EQ(map->GetSpawnProcesserBySpawnerMasterId(19), nullptr) << "the boss drill's";
    const int target =
        map->GetSpawnProcesserBySpawnerMasterId(17)->spawnerMaster->spawn_target_quest_area_uid;
    ASSERT_EQ(target, 1);
    EnemySpawnProcesser* ring = map->GetEnemySpanwerProcesserByQuestAreaUID(target);
    ASSERT_NE(ring, nullptr);
    // In the wave battle: outside it an appear sign is cut short and its enemy goes at once.
    map->StartWaveBattle();
    const int before = map->GetEnemyCountBySpawnerId(ring->GetSpawnerId());
    EnemyObject* slime = map->AppearEnemyFromSpecifiedSpawnerBySoloQuest(target, ring->GetAppearPosition());
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->EnemyData()->id, 101);
    const engine::Vector3 expected = map->GetPosition() + ring->GetAppearPosition();
    EXPECT_NEAR(slime->transform()->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(slime->transform()->position().y, expected.y, 1e-4f);
    EXPECT_EQ(map->GetEnemyObjectById(ring->GetSpawnerId(), slime->GetEnemyId()), slime);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(ring->GetSpawnerId()), before + 1);

    testsupport::LogCapture log;
    const int count = map->GetEnemyCount();
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(map->AppearEnemyFromSpecifiedSpawnerBySoloQuest(42, {}), nullptr);
    EXPECT_EQ(map->GetEnemyCount(), count) << "nothing spawned";
    ASSERT_EQ(log.OfType(engine::LogType::Warning).size(), 1u) << "one warning";
    EXPECT_NE(log.OfType(engine::LogType::Warning).front().message.find("quest 10003"), std::string::npos);
    EXPECT_NE(log.OfType(engine::LogType::Warning).front().message.find("uid 42"), std::string::npos);
}

// A spawner made from a row after the map opened takes the next spawner id and its row's uid: the
// specified appearances of that uid come from it; a row the map refuses makes none.
TEST_F(Registry, ASpawnerMadeAfterTheOpeningServesItsUid) {
    EnemySpawnProcesser* ring = map->GetEnemySpanwerProcesserByQuestAreaUID(1);
    ASSERT_NE(ring, nullptr);
    // The spawner keeps its row for the map's life.
    static KorvoMasterData::MasterEnemySpawner row;
    row = *ring->spawnerMaster;
    row.id = 950;
    row.quest_area_uid = 77;
    ASSERT_EQ(map->GetEnemySpanwerProcesserByQuestAreaUID(77), nullptr);
    EnemySpawner* made = map->InstanceSpecifiedEnemySpawner(row);
    ASSERT_NE(made, nullptr);
    EnemySpawnProcesser* processer = map->GetEnemySpanwerProcesserByQuestAreaUID(77);
    ASSERT_EQ(processer, made->GetProcesser());
    EXPECT_GT(processer->GetSpawnerId(), ring->GetSpawnerId());
    EXPECT_EQ(map->GetSpawnProcesserBySpawnerMasterId(950), processer);
    map->StartWaveBattle();
    EnemyObject* slime = map->AppearEnemyFromSpecifiedSpawner(77, {2.0f, 2.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->GetSpawnerId(), processer->GetSpawnerId());

    static KorvoMasterData::MasterEnemySpawner refused;
    refused = row;
    refused.id = 951;
    refused.quest_area_uid = 78;
    refused.enemy_id = 424242;
    testsupport::LogCapture log({"spawner row 951: enemy_id cannot be used"});
    EXPECT_EQ(map->InstanceSpecifiedEnemySpawner(refused), nullptr);
    EXPECT_EQ(map->GetEnemySpanwerProcesserByQuestAreaUID(78), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

// The living of a uid, in registry order; the kill takes them all at once.
TEST_F(Registry, AUidsLivingEnemiesAreListedAndKilled) {
    for (int i = 0; i < 3; ++i)
        map->AppearEnemyFromSpecifiedSpawner(2, {static_cast<float>(i), 1.0f, 0.0f});
    map->GetEnemyObjectById(birds->GetSpawnerId(), 2)->isDead = true;
    EXPECT_EQ(map->GetAliveEnemyCountByQuestAreaUid(2), 2);
    const std::vector<engine::Vector3> positions = map->GetAliveEnemyPositiosByQuestAreaUid(2);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_FLOAT_EQ(positions[1].x, map->GetPosition().x + 2.0f);
    map->KillEnemyByQuestAreaUid(2);
    EXPECT_EQ(map->GetAliveEnemyCountByQuestAreaUid(2), 0);
    EXPECT_EQ(map->GetEnemyObjectById(birds->GetSpawnerId(), 3)->GetHp(), 0);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(birds->GetSpawnerId()), 3) << "dead, still registered";
}

// Screen-out death: on once an enemy has lived more than 300 frames; an enemy more than 12 units
// across or up from every player goes, once; one near either of two players stays.
TEST_F(Registry, EnemiesFarFromEveryPlayerAreRemovedOnceAfterTheirFirst300Frames) {
    Player* first = players->GetPlayerById(1);
    ASSERT_NE(first, nullptr);
    const engine::Vector3 aboveFirst(0.0f, 60.0f, 0.0f);
    AddPlayer(2, first->transform()->position() + aboveFirst);
    struct Case {
        const char* name;
        engine::Vector3 offset;
        bool removed;
    };
    const Case cases[] = {{"11 across of player 1", {11.0f, 0.0f, 0.0f}, false},
                          {"13 across of player 1", {13.0f, 0.0f, 0.0f}, true},
                          {"11.9 up and across of player 1", {11.9f, 11.9f, 0.0f}, false},
                          {"13 down of player 1", {0.0f, -13.0f, 0.0f}, true},
                          {"11 across of player 2", aboveFirst + engine::Vector3(11.0f, 0.0f, 0.0f), false}};
    std::vector<EnemyObject*> made;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        made.push_back(slimes->AppearEnemy({}));
        ASSERT_NE(made.back(), nullptr);
    }
    EnemyObject* oldest = made.front();
    ASSERT_TRUE(StepUntil([&] { return oldest->LiveTime() >= 299.0f; }));
    EXPECT_FALSE(oldest->IsEnableScreenOutDeath());
    ASSERT_TRUE(StepUntil([&] { return oldest->IsEnableScreenOutDeath(); }));
    EXPECT_GT(oldest->LiveTime(), 300.0f);
    EXPECT_LT(oldest->LiveTime(), 302.0f);
    const engine::Vector3 centre = first->GetCenterPosition();
    const int sid = slimes->GetSpawnerId();
    std::vector<std::uint16_t> ids;
    for (std::size_t i = 0; i < made.size(); ++i) {
        EnemyObject* enemy = made[i];
        enemy->transform()->SetPosition(enemy->transform()->position() + centre + cases[i].offset -
                                        enemy->GetCenterPosition());
        ids.push_back(enemy->GetEnemyId());
    }
    const int lent = Lent(Kind::FireSlime);
    map->KillEnemyByScreenOut();
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(map->GetEnemyObjectById(sid, ids[i]) == nullptr, cases[i].removed) << cases[i].name;
    EXPECT_EQ(Lent(Kind::FireSlime), lent - 2) << "each back in its pool once";
    map->KillEnemyByScreenOut();
    EXPECT_EQ(Lent(Kind::FireSlime), lent - 2);
}

// The screen test: no player within 10 units across and 15 up or down, both strictly.
TEST_F(Registry, AnEnemyIsOffScreenAt10AcrossOr15Up) {
    Player* first = players->GetPlayerById(1);
    EnemyObject* enemy = slimes->AppearEnemy({});
    ASSERT_NE(enemy, nullptr);
    const struct {
        engine::Vector3 offset;
        bool out;
    } cases[] = {{{9.9f, 14.9f, 0.0f}, false},
                 {{10.1f, 0.0f, 0.0f}, true},
                 {{0.0f, -15.1f, 0.0f}, true},
                 {{-9.9f, -14.9f, 0.0f}, false}};
    for (const auto& c : cases) {
        enemy->transform()->SetPosition(enemy->transform()->position() + first->GetCenterPosition() +
                                        c.offset - enemy->GetCenterPosition());
        players->CachePlayerList();
        EXPECT_EQ(enemy->IsScreenOut(), c.out) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(Registry, KillsDefeatsAndRescuesAreCounted) {
    map->AddKillEnemyCount(101, 1, slimes->GetSpawnerId(), 2);
    map->AddKillEnemyCount(106, 2, 0, 3);
    EXPECT_EQ(map->GetTotalKillCount(), 5);
    EXPECT_EQ(map->GetKillCountByEnmeyKind(2, 106), 3);
    map->AddDefeatEnemyCount();
    EXPECT_EQ(map->GetDefeatEnemyCount(), 1);
    int total = 0;
    for (const auto& [id, spawner] : map->EnemySpawners())
        total += spawner->GetProcesser()->IsSubjectToDefeatRateSpawner()
                     ? spawner->GetProcesser()->TotalAppCount()
                     : 0;
    EXPECT_EQ(map->GetDefeatEnemyTotalCount(), total);
    EXPECT_GT(total, 0);
    map->AddRescueVillagerCount(7, 2);
    map->AddRescueVillagerCount(7, 1);
    EXPECT_EQ(map->GetRescueCountByVillagerKind(7), 3);
    EXPECT_EQ(map->GetRescueCountByVillagerKind(8), 0);
}

// Each master id draws at one order: walking commons from 0, flying commons from 100; the 51st
// walking common id of an area runs into the walking bosses' 50.
TEST_F(Registry, DrawingOrdersArePerMasterIdAndType) {
    EnemyObject* slime = slimes->AppearEnemy({});
    EnemyObject* bird = birds->AppearEnemy({});
    EnemyObject* secondSlime = slimes->AppearEnemy({});
    auto orderOf = [](EnemyObject* enemy) {
        return enemy->AnimationRoot()->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder();
    };
    EXPECT_EQ(orderOf(slime), 0);
    EXPECT_EQ(orderOf(secondSlime), 0);
    EXPECT_EQ(orderOf(bird), 100);
    int order = 0;
    for (int i = 0; i < 50; ++i)
        order = map->GetSortingOrder(*slime);
    EXPECT_EQ(order, 50) << "the 51st walking common";
    EXPECT_EQ(map->GetSortingOrder(*bird), 101);
}

// A slime returned to its pool while its entry stays (the return renews its handle) and lent
// again, targetable where it stood, is not reached through the old entry: not as the nearest, not
// by its id, not in the lists or the live count, until it is registered anew.
TEST_F(Registry, AnEnemyLentAgainIsNotReachedThroughItsOldEntry) {
    const int sid = slimes->GetSpawnerId();
    const int liveBefore = map->CountLiveEnemy();
    EnemyObject* slime = slimes->AppearEnemy({3.0f, 3.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    const std::uint16_t id = slime->GetEnemyId();
    const engine::Vector3 centre = slime->GetCenterPosition();
    ASSERT_EQ(map->GetEnemyObjectById(sid, id), slime);
    EXPECT_EQ(map->CountLiveEnemy(), liveBefore + 1);
    const auto nearest = [&] {
        return map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, centre,
                                      0.01f, false);
    };

    catalogue->Pool()->ReleaseEnemy(Kind::FireSlime, slime);
    auto* again = dynamic_cast<EnemyObject*>(catalogue->Pool()->GetEnemy(Kind::FireSlime));
    ASSERT_EQ(again, slime) << "the pool lends the last one returned first";
    ASSERT_TRUE(again->Setup(Param(slimes->spawnerMaster->enemy_id, map, 1, sid)));
    again->transform()->SetPosition(centre);
    ASSERT_TRUE(again->IsSkillTarget()) << "the old entry would find it";
    ASSERT_EQ(again->GetCenterPosition(), centre);
    EXPECT_EQ(map->GetEnemyCountBySpawnerId(sid), 1) << "the old entry is still there";
    EXPECT_EQ(nearest(), nullptr);
    EXPECT_EQ(map->GetEnemyObjectById(sid, id), nullptr);
    EXPECT_TRUE(map->GetAliveEnemyList(centre, 0.01f, nullptr).empty());
    EXPECT_EQ(map->CountLiveEnemy(), liveBefore);

    const auto newId = static_cast<std::uint16_t>(id + 100);
    map->GetEnemyDictionary().GetOrAdd(sid).Set(newId, again);
    EXPECT_EQ(nearest(), again);
    EXPECT_EQ(map->GetEnemyObjectById(sid, newId), again);
    EXPECT_EQ(map->GetAliveEnemyList(centre, 0.01f, nullptr), std::vector<EnemyObject*>{again}) << "once";
    EXPECT_EQ(map->CountLiveEnemy(), liveBefore + 1);
}

TEST_F(Registry, AKindWithoutAPoolMakesNoEnemy) {
    KorvoMasterData::MasterEnemySpawner row = Row(12);
    row.enemy_id = 104;
    row.Initialize();
    EnemySpawnProcesser processer;
    processer.Setup(map, map->GetMapId(), 200, row, enemies->GetEnemyData(104), 1);
    testsupport::LogCapture log({"no enemy pool of kind FirePoisonCobra for spawner 200"});
    EXPECT_EQ(processer.AppearEnemy({}), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(map->GetEnemyCount(), 0);
}

// An enemy whose race row is missing is refused at its set-up: it goes back to its pool and is
// not registered.
TEST_F(Registry, AnEnemyRefusedAtSetupGoesBackToItsPool) {
    static fieldtest::WrittenTables tables;
    tables.lists = {};
    CopySampleEnemyTables(tables);
    const int enemyId = slimes->spawnerMaster->enemy_id;
    for (auto& row : *tables.lists.masterDataEnemies)
        if (row.id == enemyId) row.race_id = 999;
    enemies->SetupMasterTables(tables);
    const int lent = Lent(Kind::FireSlime);
    testsupport::LogCapture log({"The table master_enemy_races has no id 999"});
    EXPECT_EQ(slimes->AppearEnemy({3.0f, 3.0f, 0.0f}), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(Lent(Kind::FireSlime), lent);
    EXPECT_EQ(map->GetEnemyCount(), 0);
    const auto* registered = map->GetEnemyDictionary().Find(slimes->GetSpawnerId());
    EXPECT_TRUE(!registered || registered->Count() == 0u);
}

}  // namespace

namespace {

// A fire slime that records the slave bosses registered with it; as a slave boss (row 192) it
// shares a boss state (state event 7) and records the state events it receives.
class LinkRecordingEnemy final : public EnemyObject {
  public:
    void RegisterSlave(EnemyObject& slave) override { slaves.push_back(&slave); }
    bool Setup(const SetupParam& param) override {
        RpcType = param.masterdataEnemyId == 192 ? RPCType::BossState : RPCType::None;
        return EnemyObject::Setup(param);
    }
    RPCBossEnemyStateNetworkObject GetBossEnemyRPCState() const override {
        RPCBossEnemyStateNetworkObject state;
        state.MapId = static_cast<std::uint8_t>(GetMapId());
        state.SpawnerId = static_cast<std::uint8_t>(GetSpawnerId());
        state.EnemyId = GetEnemyId();
        state.StateEventId = 7;
        return state;
    }
    bool ReflectRPCBossState(const RPCBossEnemyStateNetworkObject& state) override {
        received.push_back(state.StateEventId);
        return true;
    }
    std::vector<EnemyObject*> slaves;
    std::vector<int> received;
};

// The fire slimes' pool warmed from the sample template with the recording enemy in place of the
// enemy component (the admin and slave rows 191 and 192 are fire slimes).
class BossLinks : public enemytest::SpawnerTest {
  protected:
    void SetUp() override {
        registry_.Register<LinkRecordingEnemy>("LinkRecordingEnemy");
        SpawnerTest::SetUp();
        if (HasFatalFailure()) return;
        map = OpenQuest();
        ASSERT_NE(map, nullptr);
    }
    std::shared_ptr<const engine::ObjectTemplate> TemplateOfPool(Kind kind) override {
        if (kind != Kind::FireSlime) return SpawnerTest::TemplateOfPool(kind);
        std::ifstream file(std::string(KORVO_SOURCE_DIR) +
                           "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/EnemyFireSlime.prefab");
        std::stringstream text;
        text << file.rdbuf();
        std::string json = text.str();
        const std::string from = "\"type\": \"EnemySpriteSmallObject\"";
        const std::size_t at = json.find(from);
        if (at == std::string::npos) return nullptr;
        json.replace(at, from.size(), "\"type\": \"LinkRecordingEnemy\"");
        return std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate::Parse("EnemyFireSlime", json));
    }
    LinkRecordingEnemy* Take(int enemyId, std::uint16_t instanceId) {
        EnemySetupParam param;
        param.masterdataEnemyId = enemyId;
        param.mapObj = map;
        param.spawnerId = 2;
        param.newEnemyId = instanceId;
        param.enemyLevel = 1;
        return dynamic_cast<LinkRecordingEnemy*>(map->InstanceMapEnemy(param));
    }

    MapObject* map = nullptr;
};

// The host sends the records of the enemies that share a boss state, in registry order; a
// received record reaches the enemy its ids name, and one naming no enemy or map is dropped.
TEST_F(BossLinks, BossStatesGoOutInRegistryOrderAndComeBackToTheirEnemy) {
    LinkRecordingEnemy* first = Take(192, 1);
    LinkRecordingEnemy* common = Take(101, 2);
    LinkRecordingEnemy* second = Take(192, 4);
    ASSERT_TRUE(first && common && second);
    std::vector<RPCBossEnemyStateNetworkObject> states = maps->GetRPCBossEnemyStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].EnemyId, 1);
    EXPECT_EQ(states[1].EnemyId, 4);
    for (const RPCBossEnemyStateNetworkObject& state : states) {
        EXPECT_EQ(state.MapId, map->GetMapId());
        EXPECT_EQ(state.SpawnerId, 2);
    }
    states[1].StateEventId = 9;
    RPCBossEnemyStateNetworkObject noEnemy = states[1];
    noEnemy.EnemyId = 99;
    RPCBossEnemyStateNetworkObject noMap = states[1];
    noMap.MapId = 77;
    maps->ReflectRPCBossEnemyStateList({states[1], noEnemy, noMap, states[0]}, 2);
    EXPECT_EQ(second->received, (std::vector<int>{9}));
    EXPECT_EQ(first->received, (std::vector<int>{7}));
    EXPECT_TRUE(common->received.empty());
}

// A slave boss that comes before its admin boss and one that comes after are each registered with
// it once; a common enemy is neither.
TEST_F(BossLinks, SlavesAndTheirAdminFindEachOtherWhicheverComesFirst) {
    LinkRecordingEnemy* early = Take(192, 1);
    ASSERT_NE(early, nullptr);
    LinkRecordingEnemy* common = Take(101, 2);
    ASSERT_NE(common, nullptr);
    LinkRecordingEnemy* admin = Take(191, 3);
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(map->AdminBoss(), admin);
    EXPECT_EQ(admin->slaves, (std::vector<EnemyObject*>{early}));
    LinkRecordingEnemy* late = Take(192, 4);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(admin->slaves, (std::vector<EnemyObject*>{early, late}));
    for (LinkRecordingEnemy* other : {early, common, late})
        EXPECT_TRUE(other->slaves.empty());
}

}  // namespace
