// The behaviour family against the rows: every built kind with the sample rows that name it (the
// code-built rows for kinds no sample row names) acts on Map00001 against the sample player; every
// sample enemy row meets its kind's requirements, but for the kinds not built yet.
#include <gtest/gtest.h>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestTornadoes.h"
#include "ZakoKindFixture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/services/Installed.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;
using ZakoKind = EnemyZakoProcessDefs::Kind;

// The rows the sweeps run: every built kind, with the sample rows that name it and the code-built
// rows for kinds no sample row names.
struct SweptRow {
    int row;
    // Where it starts from the player's centre; formation crossers are placed around the spawner's
    // target player.
    Vec offset;
    bool spawnerPlayer = false;
    // A main camera over the player: a kind that times its attack on its motion, which plays in
    // the camera's view only.
    bool inView = false;
    // The steps its death takes to leave the map (the pudding plays its own and explodes first).
    int leaveSteps = 2;
};
std::vector<SweptRow> SweptRows(float reach) {
    std::vector<SweptRow> rows = {
        {101, {3, 2, 0}},       {103, {3, 2, 0}}, {191, {3, 2, 0}},
        {192, {3, 2, 0}},       {193, {3, 2, 0}}, {194, {3, 2, 0}},
        {102, {3, 2, 0}},       {205, {3, 2, 0}}, {206, {-reach - 0.1f, 0, 0}},
        {207, {0, 0, 0}, true}, {208, {3, 2, 0}}, {209, {0, 0, 0}, true},
        {227, {3, 2, 0}},       {104, {3, 2, 0}}, {106, {3, 2, 0}},
        {215, {3, 2, 0}},       {231, {3, 2, 0}},
    };
    // Regular monsters II (the piranha lands by the player, where its contact reaches).
    const std::vector<SweptRow> monstersII = {{251, {3, 2, 0}}, {252, {3, 2, 0}}, {253, {3, 2, 0}},
                                              {254, {3, 2, 0}}, {256, {3, 2, 0}}, {258, {0.3f, 0, 0}},
                                              {260, {3, 2, 0}}};
    rows.insert(rows.end(), monstersII.begin(), monstersII.end());
    // The loopers from beyond their 5 units of attack distance, so that they walk before they
    // shoot; the armor in the camera's view.
    const std::vector<SweptRow> loopers = {
        {261, {5, 4, 0}}, {262, {5, 4, 0}}, {268, {3, 2, 0}}, {264, {3, 2, 0}, false, true},
        {265, {3, 2, 0}}, {266, {5, 4, 0}}, {267, {5, 4, 0}}};
    rows.insert(rows.end(), loopers.begin(), loopers.end());
    // Regular monsters III from beyond their start distances (3 to 4 units; the mummy's dash 3).
    const std::vector<SweptRow> monstersIII = {{270, {5, 4, 0}},
                                               {271, {5, 4, 0}},
                                               {272, {5, 4, 0}},
                                               {273, {5, 4, 0}},
                                               {274, {5, 4, 0}},
                                               {275, {5, 4, 0}},
                                               // The bouncers (the anemone lands beside the player).
                                               {276, {6, 4, 0}},
                                               {131, {5, 4, 0}},
                                               {278, {0.3f, 0, 0}},
                                               // The pudding, in view: its death motion plays.
                                               {279, {5, 4, 0}, false, true, 120}};
    rows.insert(rows.end(), monstersIII.begin(), monstersIII.end());
    // The elites from beyond their start distances (2.5 to 5 units), and the lucky slime.
    const std::vector<SweptRow> elites = {{141, {5, 4, 0}}, {142, {5, 4, 0}}, {143, {5, 4, 0}},
                                          {144, {5, 4, 0}}, {145, {5, 4, 0}}, {146, {6, 4, 0}},
                                          {147, {5, 4, 0}}};
    rows.insert(rows.end(), elites.begin(), elites.end());
    return rows;
}

// A main camera over the centre.
engine::GameObject* ViewOver(Vec centre) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
    view->transform()->SetPosition(centre + Vec(0, 0, -10.0f));
    return view;
}

class ZakoSweep : public ZakoKindTest {
  protected:
    const KorvoMasterData::MasterEnemyAttack* AttackOf(const KorvoMasterData::MasterEnemy& row) const {
        return enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
    }
    void Pause(bool pause) {
        GameManager::Instance()->RequestPauseStatus(pause);
        Step();
    }
};

// Created from its pool, set up and played, 600 steps against the sample player: it moves, its
// contact reaches the player, it stands in the action pause, it goes back to its pool and is lent
// and acts again, and nothing is logged.
TEST_F(ZakoSweep, EveryBuiltKindActsOnItsRows) {
    std::set<ZakoKind> swept;
    for (const SweptRow& c : SweptRows(player->GetDamageRadius() + 0.5f)) {
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        SCOPED_TRACE(testing::Message() << "row " << c.row << " (" << NameOf(row.ZakoAIKind()) << ")");
        ASSERT_TRUE(EnemyZakoProcess::IsExistProcesser(row.ZakoAIKind()));
        EXPECT_EQ(EnemyZakoProcess::Check(row, AttackOf(row)), std::nullopt);
        swept.insert(row.ZakoAIKind());
        PlacePlayer(player, start() + Vec(4.0f, 5.0f, 0.0f));
        Step();
        testsupport::LogCapture log;
        engine::GameObject* view = c.inView ? ViewOver(player->GetCenterPosition()) : nullptr;
        const Vec from = player->GetCenterPosition() + c.offset;
        EnemySpriteSmallObject* monster = Spawn(c.row, from);
        ASSERT_NE(monster, nullptr) << "created";
        ASSERT_NE(monster->ActionProcesser(), nullptr);
        if (c.spawnerPlayer) monster->SetupTargetPlayer(player);
        const EnemyDefs::Kind pool = row.EnemyKind();
        EXPECT_EQ(Lent(pool), 1);
        float farthest = 0.0f;
        bool touched = false;
        // The shooters' shots count as their reach.
        auto shooting = [&] {
            for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
                if (entry.pooled && LentAttacks(entry.kind) > 0) return true;
            return false;
        };
        for (int step = 0; step < 600 && map->GetEnemyObjectById(kSpawnerId, 1); ++step) {
            Step();
            farthest = std::max(farthest, (monster->GetCenterPosition() - from).magnitude());
            touched = touched || Touches(*monster) || shooting();
        }
        ASSERT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), monster) << "on the map after 600 steps";
        EXPECT_GT(farthest, 0.05f) << "it moves";
        EXPECT_TRUE(touched) << "its contact or its shots reach the player";

        Pause(true);
        // Out of the player's way (the bodies would part), and its body coasts to rest.
        PlacePlayer(player, start() + Vec(9.0f, 9.0f, 0.0f));
        Steps(10);
        const Vec paused = monster->GetCenterPosition();
        Steps(30);
        EXPECT_LT((monster->GetCenterPosition() - paused).magnitude(), 5e-3f) << "it stands in the pause";
        Pause(false);

        monster->KillWithoutCount();
        Steps(c.leaveSteps);
        EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), nullptr);
        EXPECT_EQ(Lent(pool), 0) << "back in its pool";
        PlacePlayer(player, start() + Vec(4.0f, 5.0f, 0.0f));
        Step();
        EnemySpriteSmallObject* again = Spawn(c.row, player->GetCenterPosition() + c.offset);
        ASSERT_EQ(again, monster) << "lent again from its pool";
        EXPECT_EQ(again->GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2(0.0f, 0.0f))
            << "nothing of its last life's motion";
        if (c.spawnerPlayer) again->SetupTargetPlayer(player);
        const Vec restart = again->GetCenterPosition();
        bool shotAgain = false;
        // An elite's fade-in entrance takes its first 150 frames.
        for (int step = 0; step < 300; ++step) {
            Step();
            shotAgain = shotAgain || shooting();
        }
        EXPECT_EQ(again->ActionProcesser()->EnterCount, 1) << "a fresh behaviour";
        EXPECT_TRUE((again->GetCenterPosition() - restart).magnitude() > 0.005f || shotAgain)
            << "it acts again";
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
        EXPECT_EQ(Lent(pool), 0);
        // Shots and blasts of the monster end by themselves and go back to their pools.
        Steps(240);
        for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
            if (entry.pooled) {
                EXPECT_EQ(LentAttacks(entry.kind), 0) << entry.className;
            }
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        if (view) engine::Destroy(view);
    }
    for (const EnemyZakoProcessEntry& entry : EnemyZakoProcess::Entries()) {
        if (entry.factory) {
            EXPECT_TRUE(swept.contains(entry.kind)) << NameOf(entry.kind) << " is swept";
        }
    }
}

// Every built kind takes each damage reaction through the real paths (the dispatch of a local
// player's hit, the tornado's catch) and comes back from it: the monster goes to the reaction's
// phase with its behaviour exited, back to its action phase with its behaviour entered again and
// its registration in the inhale registry gone; the bosses of the slime bodies take no recorded
// reaction, a slave boss's blow-up and an attraction of the hidden admin boss end at once.
// Released, it gives its damage history back.
TEST_F(ZakoSweep, EveryBuiltKindTakesEachReactionAndComesBackFromIt) {
    using Type = DamageDefs::Enemy;
    using Phase = EnemySpriteSmallObject::Phase;
    constexpr int ActionPhase = EnemySpriteSmallObject::ActionPhase;
    EnemyInhaleStateManager registry;
    registry.Initialize();
    engine::Installed<EnemyInhaleStateManager>::Scope registryScope(registry);
    enemytest::TestTornadoes tornadoes;
    engine::Installed<IEnemyTatsumakiRegistry>::Scope tornadoScope(tornadoes);
    struct Reaction {
        const char* name;
        Type type;
        int phase;
        EnemyInhaleStateManager::InhaleKind kind;
    };
    using Kind = EnemyInhaleStateManager::InhaleKind;
    const Reaction reactions[] = {
        {"blow-up", Type::BlowUpByFlash, static_cast<int>(Phase::BlownUp), Kind::BlowUpByFlash},
        {"push-up", Type::PushUp, static_cast<int>(Phase::PushUp), Kind::None},
        {"capture", Type::WaterBarrier, static_cast<int>(Phase::WaterBarrierAction), Kind::WaterBarrier},
        {"fear", Type::Fear, EnemySpriteSmallObject::FearPhase, Kind::None},
        {"bite", Type::Bitten, EnemySpriteSmallObject::BittenPhase, Kind::Bitten},
        {"attraction", Type::Attraction, EnemySpriteSmallObject::AttractionPhase, Kind::Attraction},
        {"tornado", Type::Tatsumaki, static_cast<int>(Phase::Tatsumaki), Kind::Tatsumaki},
    };
    constexpr int kTornadoId = 5;
    int instance = 100;
    for (const SweptRow& c : SweptRows(player->GetDamageRadius() + 0.5f)) {
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        SCOPED_TRACE(testing::Message() << "row " << c.row << " (" << NameOf(row.ZakoAIKind()) << ")");
        PlacePlayer(player, start() + Vec(4.0f, 5.0f, 0.0f));
        Step();
        testsupport::LogCapture log;
        engine::GameObject* view = c.inView ? ViewOver(player->GetCenterPosition()) : nullptr;
        const int historiesLent = enemies->DamageHistoryPool().LentCount();
        EnemySpriteSmallObject* monster = Spawn(c.row, player->GetCenterPosition() + c.offset);
        ASSERT_NE(monster, nullptr);
        if (c.spawnerPlayer) monster->SetupTargetPlayer(player);
        EXPECT_EQ(enemies->DamageHistoryPool().LentCount(), historiesLent + 1);
        // Past its entrance (an elite fades in for 150 frames).
        for (int step = 0; step < 200 && monster->GetPhase() != ActionPhase; ++step)
            Step();
        Steps(2);
        for (const Reaction& reaction : reactions) {
            SCOPED_TRACE(reaction.name);
            ASSERT_EQ(monster->GetPhase(), ActionPhase);
            ASSERT_TRUE(monster->ActionProcesser()->IsProcessing);
            const int entered = monster->ActionProcesser()->EnterCount;
            ++instance;
            if (reaction.type == Type::Tatsumaki) {
                enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[kTornadoId];
                tornado = {};
                tornado.position = monster->GetCenterPosition();
                tornado.blowUpStartTime = 10.0f;
                monster->StartTatsumakiByLocal(player->PlayerId, kTornadoId);
            } else {
                monster->SetDamageActionState(player->PlayerId, instance, reaction.type,
                                              EnemyObject::KnockbackType::None, player->GetCenterPosition(),
                                              0.0f, 0.0f);
            }
            // Bosses never take recorded reactions nor map and slave bosses blow-ups; the attraction
            // draws only common and elite monsters.
            bool endsAtOnce = monster->GetIsBossKind() && reaction.type != Type::Tatsumaki;
            if (reaction.type == Type::BlowUpByFlash) endsAtOnce = monster->IsMapBossKind();
            if (reaction.type == Type::Attraction)
                endsAtOnce = endsAtOnce || !(monster->IsCommon() || monster->IsEliteZako());
            Steps(2);
            if (endsAtOnce) {
                EXPECT_EQ(monster->GetPhase(), ActionPhase) << "no reaction for this body";
                EXPECT_EQ(monster->actionByDamageType, Type::None);
                continue;
            }
            EXPECT_EQ(monster->GetPhase(), reaction.phase);
            EXPECT_FALSE(monster->ActionProcesser()->IsProcessing) << "the behaviour exited";
            const int instanceId = reaction.type == Type::Tatsumaki ? kTornadoId : instance;
            if (reaction.kind != Kind::None) {
                EXPECT_EQ(registry.GetInhaledEnemyCount(reaction.kind, instanceId), 1);
            }
            ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == ActionPhase; }, 600)) << "it ends";
            EXPECT_EQ(monster->actionByDamageType, Type::None);
            EXPECT_EQ(monster->enemyInhaleParams, nullptr);
            EXPECT_EQ(monster->currentDamageReactionProcesser, nullptr);
            EXPECT_EQ(registry.GetInhaledEnemyCount(reaction.kind, instanceId), 0);
            Step();
            EXPECT_TRUE(monster->ActionProcesser()->IsProcessing) << "the behaviour is back";
            EXPECT_EQ(monster->ActionProcesser()->EnterCount, entered + 1);
        }
        monster->KillWithoutCount();
        Steps(c.leaveSteps);
        EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 1), nullptr);
        EXPECT_EQ(enemies->DamageHistoryPool().LentCount(), historiesLent) << "its history given back";
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        if (view) engine::Destroy(view);
    }
}

// Each kind of Regular monsters II that fires refuses its row without an attack row, naming enemy,
// kind and column; the falling arrivals need none.
TEST_F(ZakoSweep, TheShootingKindsRefuseARowWithoutItsAttackRow) {
    struct Case {
        int row;
        const char* kind;
    };
    const Case needing[] = {{251, "Boomer"},     {252, "Archer"},    {253, "Lizardman"},
                            {254, "Hedgehoge"},  {260, "WildBoar"},  {261, "Treant"},
                            {262, "Drake"},      {263, "KillerAnt"}, {264, "LesserArmor"},
                            {265, "GrimReaper"}, {266, "HellHound"}, {267, "GrandDragon"}};
    for (const Case& c : needing) {
        SCOPED_TRACE(c.row);
        const std::string expected =
            "enemy " + std::to_string(c.row) + " (" + c.kind + "): zako_action_id 1 names no attack row";
        ExpectUnmet(EnemyZakoProcess::Check(enemies->GetEnemyData(c.row), nullptr), expected.c_str());
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        EXPECT_EQ(EnemyZakoProcess::Check(row, AttackOf(row)), std::nullopt) << "with it";
    }
    for (int arrival : {256, 257, 258, 259}) {
        SCOPED_TRACE(arrival);
        EXPECT_EQ(EnemyZakoProcess::Check(enemies->GetEnemyData(arrival), nullptr), std::nullopt);
    }
}

// Every sample enemy row with its behaviour kind: each meets its kind's requirements; the kinds
// still without a class (their rows stand still, with a warning) would be listed here, and the
// list only shrinks: a kind built leaves it.
TEST_F(ZakoSweep, EverySampleRowMeetsItsKindsRequirements) {
    const std::set<int> unbuilt = {};
    const std::map<int, int> kindOfRow = {{101, 1},
                                          {102, 2},
                                          {103, 1},
                                          {104, 16},
                                          {105, 0},
                                          {106, 16},
                                          {111, 3},
                                          {112, 4},
                                          {113, 10},
                                          {114, 12},
                                          {115, 13},
                                          {116, 14},
                                          {117, 22},
                                          {118, 26},
                                          {119, 11},
                                          {120, 18},
                                          {121, 24},
                                          {122, 19},
                                          {123, 20},
                                          {124, 21},
                                          {125, 28},
                                          {126, 29},
                                          {127, 32},
                                          {128, 33},
                                          {129, 37},
                                          {130, 30},
                                          {131, 17},
                                          {132, 23},
                                          {133, 25},
                                          {134, 34},
                                          {141, 38},
                                          {142, 39},
                                          {143, 35},
                                          {144, 36},
                                          {145, 40},
                                          {146, 41},
                                          {147, 42},
                                          {191, 1},
                                          {192, 1},
                                          {193, 1},
                                          {194, 1},
                                          {301, 0},
                                          {302, 0},
                                          // The middle-boss drills.
                                          {311, 0},
                                          {312, 0},
                                          {313, 0},
                                          {314, 0},
                                          // The snow mountain's boss, crystals and geyser.
                                          {321, 0},
                                          {322, 0},
                                          {323, 0},
                                          {324, 0},
                                          {325, 0},
                                          // The city bosses.
                                          {331, 0},
                                          {332, 0},
                                          {333, 0},
                                          // The desert drill's bomber.
                                          {346, 0}};
    std::map<int, int> sample;
    for (const auto& row : *Sample().GetEnemies())
        sample[row.id] = row.zako_ai_kind;
    EXPECT_EQ(sample, kindOfRow) << "a new sample row is listed here with its kind";
    for (int kind : unbuilt) {
        const EnemyZakoProcessEntry* entry = EnemyZakoProcess::FindEntry(static_cast<ZakoKind>(kind));
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->factory) << kind << " is built: take it off the list";
    }
    for (const auto& [id, kind] : sample) {
        SCOPED_TRACE(testing::Message() << "row " << id << ", kind " << kind);
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(id);
        EXPECT_EQ(EnemyZakoProcess::Check(row, AttackOf(row)), std::nullopt);
        const bool standsStill = kind == 0 || unbuilt.contains(kind);
        EXPECT_EQ(EnemyZakoProcess::IsExistProcesser(row.ZakoAIKind()), !standsStill);
        EXPECT_EQ(EnemyZakoProcess::StandStillWarning(row).has_value(), standsStill);
    }
}

}  // namespace
}  // namespace zakokinds
