#include "ingame/enemies/core/EnemyObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "EnemyFixture.h"
#include "LogCapture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Installed.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/core/IBossHudSink.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/WallSpacerController.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Kind = EnemyDefs::Kind;

class EnemyObjectTest : public enemytest::EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        map = StartQuestWithTemplates();
        ASSERT_NE(map, nullptr);
        start = maps->GetMapStartPosition(map->GetMapId());
    }

    EnemyObject* SetUpEnemy(int enemyId = 101, int level = 1, engine::Vector3 position = {}) {
        const Kind kind = enemies->GetEnemyData(enemyId).EnemyKind();
        EnemyObject* enemy = MakeEnemy(kind, position);
        if (!enemy->Setup(Param(enemyId, map, level))) return nullptr;
        return enemy;
    }
    // Steps while the condition holds, at most `limit` steps; the steps taken.
    int StepsWhile(const std::function<bool()>& holds, int limit = 600) {
        int steps = 0;
        while (holds() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }

    // The enemy tables of the sample, spoiled by the case; kept alive while the enemies live.
    static fieldtest::WrittenTables& SpoiledEnemyTables(
        const std::function<void(fieldtest::WrittenTables&)>& spoil) {
        static std::list<fieldtest::WrittenTables> kept;
        fieldtest::WrittenTables& tables = kept.emplace_back();
        CopySampleEnemyTables(tables);
        spoil(tables);
        return tables;
    }

    MapObject* map = nullptr;
    engine::Vector3 start;
};

// HP and attack of rows 101-104 at levels 1, 3, 5 for one and two human players in both waves of
// quest 10002's first area (HP rates 1.0 and 1.2, attack rates 1.0 and 1.1), in single
// precision in the formula's grouping.
TEST_F(EnemyObjectTest, ScalesHpAndAttackByLevelPlayersAndWave) {
    struct Case {
        int enemy, level, players, wave;
        std::int64_t hp;
        int attack;
    };
    const Case cases[] = {
        {101, 1, 1, 1, 120, 15}, {101, 1, 1, 2, 144, 16}, {101, 1, 2, 1, 180, 16}, {101, 1, 2, 2, 216, 18},
        {101, 3, 1, 1, 144, 19}, {101, 3, 1, 2, 172, 20}, {101, 3, 2, 1, 216, 20}, {101, 3, 2, 2, 259, 22},
        {101, 5, 1, 1, 168, 23}, {101, 5, 1, 2, 201, 25}, {101, 5, 2, 1, 252, 25}, {101, 5, 2, 2, 302, 27},
        {102, 1, 1, 1, 80, 12},  {102, 1, 1, 2, 96, 13},  {102, 1, 2, 1, 120, 13}, {102, 1, 2, 2, 144, 14},
        {102, 3, 1, 1, 96, 14},  {102, 3, 1, 2, 115, 15}, {102, 3, 2, 1, 144, 15}, {102, 3, 2, 2, 172, 16},
        {102, 5, 1, 1, 112, 16}, {102, 5, 1, 2, 134, 17}, {102, 5, 2, 1, 168, 17}, {102, 5, 2, 2, 201, 19},
        {103, 1, 1, 1, 150, 18}, {103, 1, 1, 2, 180, 19}, {103, 1, 2, 1, 225, 19}, {103, 1, 2, 2, 270, 21},
        {103, 3, 1, 1, 180, 22}, {103, 3, 1, 2, 216, 24}, {103, 3, 2, 1, 270, 24}, {103, 3, 2, 2, 324, 26},
        {103, 5, 1, 1, 210, 26}, {103, 5, 1, 2, 252, 28}, {103, 5, 2, 1, 315, 28}, {103, 5, 2, 2, 378, 31},
        {104, 1, 1, 1, 400, 25}, {104, 1, 1, 2, 480, 27}, {104, 1, 2, 1, 600, 27}, {104, 1, 2, 2, 720, 30},
        {104, 3, 1, 1, 480, 31}, {104, 3, 1, 2, 576, 34}, {104, 3, 2, 1, 720, 34}, {104, 3, 2, 2, 864, 37},
        {104, 5, 1, 1, 560, 37}, {104, 5, 1, 2, 672, 40}, {104, 5, 2, 1, 840, 40}, {104, 5, 2, 2, 1008, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.enemy << " lv " << c.level << ", " << c.players << " players, wave " << c.wave);
        const auto& row = enemies->GetEnemyData(c.enemy);
        const auto& balance = enemies->GetAdjustBattleBalance(c.players);
        EXPECT_EQ(EnemyObject::CalcMaxHp(row, balance, c.level, map->GetMapHpAddjustRate(c.wave)), c.hp);
        EXPECT_EQ(
            EnemyObject::CalcBaseAttackPower(row, balance, c.level, map->GetMapAttackAddjustRate(c.wave)),
            c.attack);
    }
    // Area 2 (attack rate 1.05), three players (1.2), 103 at level 17 (base 50): 1.2 x (50 x 1.05)
    // is 62.99998 in single precision; (1.2 x 1.05) x 50 would give 63.
    MapObject* second = maps->GetMapObject(2);
    ASSERT_NE(second, nullptr);
    const float rate = second->GetMapAttackAddjustRate(1);
    const auto& balance = enemies->GetAdjustBattleBalance(3);
    EXPECT_EQ(EnemyObject::CalcBaseAttackPower(enemies->GetEnemyData(103), balance, 17, rate), 62);
    EXPECT_EQ(static_cast<int>((static_cast<float>(balance.attack) / 10000.0f * rate) * 50.0f), 63);
}

// Setup takes the solo balance row and the spawner's wave, lends a history and takes an attack id.
TEST_F(EnemyObjectTest, SetsUpFromTheSpawnersRecord) {
    EnemyObject* enemy = SetUpEnemy(101, 3, start);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->GetIsStable());
    EXPECT_EQ(enemy->GetHp(), 144);
    EXPECT_EQ(enemy->GetMaxHp(), 144);
    EXPECT_EQ(enemy->AttackPower(), 19);
    EXPECT_EQ(enemy->GetMapId(), map->GetMapId());
    EXPECT_EQ(enemy->GetEnemyAttackId(), 1);
    ASSERT_NE(enemy->DamageHistories(), nullptr);
    EXPECT_TRUE(enemy->DamageHistories()->IsLent());
    EXPECT_EQ(enemy->GetMovementKind(), EnemyDefs::MovementKind::Ground);
    EXPECT_EQ(enemy->GetEnemyCategory(), EnemyDefs::Category::Common);
    EXPECT_EQ(enemy->GetIdAsDamageExecutor(), std::make_pair(IDamageExecutor::Side::Enemy, 1));
}

// A missing enemy, race or balance row: one error naming spawner, enemy and table, the enemy not
// stable and holding no history.
TEST_F(EnemyObjectTest, RefusesARowThatDoesNotExistNamingSpawnerEnemyAndTable) {
    struct Case {
        int enemy;
        const char* expected;
        std::function<void(fieldtest::WrittenTables&)> spoil;
    };
    const std::vector<Case> cases = {
        {999, "Spawner 4, enemy 999: The table master_enemies has no id 999", [](auto&) {}},
        {101, "Spawner 4, enemy 101: The table master_enemy_races has no id 999",
         [](auto& t) {
             for (auto& row : *t.lists.masterDataEnemies)
                 if (row.id == 101) row.race_id = 999;
         }},
        {101, "Spawner 4, enemy 101: The table master_adjust_battle_balances has no id 1",
         [](auto& t) {
             std::erase_if(*t.lists.masterDataAdjustBattleBalances, [](const auto& r) { return r.id == 1; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        enemies->SetupMasterTables(SpoiledEnemyTables(c.spoil));
        EnemyObject* enemy = MakeEnemy(Kind::FireSlime, start);
        testsupport::LogCapture log({c.expected});
        EXPECT_FALSE(enemy->Setup(Param(c.enemy, map)));
        EXPECT_FALSE(enemy->GetIsStable());
        EXPECT_EQ(enemy->DamageHistories(), nullptr);
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    }
}

// What a boss asks of the header, in order.
class RecordingBossHud final : public IBossHudSink {
  public:
    void ShowBossHeader() override { calls.push_back("show"); }
    void AddEnemyData(const InGameBossHeaderStatusPanelDefs::Parameter& parameter) override {
        calls.push_back("add spawner " + std::to_string(parameter.SpawnerId) + ", enemy " +
                        std::to_string(parameter.EnemyId) + ", HP " +
                        std::to_string(parameter.GaugeReferenceHp));
    }
    std::vector<std::string> calls;
};

class HeaderIngameManager final : public IngameManagerBase {};

// A slave boss (row 104 made one) shows the boss header and adds itself with the area's largest
// boss HP; a common enemy and a middle boss (whose gauge floats over it) leave the header alone.
TEST_F(EnemyObjectTest, ABossOfTheHeaderShowsItWithTheAreasLargestBossHp) {
    enemies->SetupMasterTables(SpoiledEnemyTables([](auto& t) {
        for (auto& row : *t.lists.masterDataEnemies)
            if (row.id == 104) row.category = static_cast<int>(EnemyDefs::Category::SlaveBoss);
    }));
    auto* ingame = engine::GameObject::Create("Ingame")->AddComponent<HeaderIngameManager>();
    ingame->startQuestId = 10002;
    Step();
    RecordingBossHud hud;
    engine::Installed<IBossHudSink>::Set(hud);
    const float hpRate = static_cast<float>(enemies->GetAdjustBattleBalance(1).hp) / 10000.0f;
    const std::int64_t reference = maps->CalcMaxHPInArea(10002, *map, hpRate, true);
    EXPECT_GT(reference, 0);
    const std::string added = "add spawner 4, enemy 1, HP " + std::to_string(reference);
    const std::pair<int, std::vector<std::string>> cases[] = {{101, {}}, {105, {}}, {104, {"show", added}}};
    for (const auto& [enemyId, expected] : cases) {
        SCOPED_TRACE(enemyId);
        hud.calls.clear();
        EnemyObject* enemy = MakeEnemy(Kind::FireSlime, start);
        EXPECT_TRUE(enemy->Setup(Param(enemyId, map)));
        EXPECT_EQ(hud.calls, expected);
    }
    engine::Installed<IBossHudSink>::Remove(&hud);
}

// 0 before the manager runs in game, the action clock after; a dead enemy runs on the action clock
// whatever the factor.
TEST_F(EnemyObjectTest, RunsOnTheEnemyClock) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    Step();
    EXPECT_EQ(enemy->GetEnemyDT(), 0.0f);
    EXPECT_EQ(enemy->LiveTime(), 0.0f);
    EnemyObject* dead = SetUpEnemy(102, 1, start);
    dead->KillWithoutCount();
    EXPECT_EQ(dead->GetEnemyDT(), 1.0f);
    enemies->StartIngame();
    Step();
    EXPECT_EQ(enemy->GetEnemyDT(), 1.0f);
    Steps(9);
    EXPECT_FLOAT_EQ(enemy->LiveTime(), 10.0f);
}

// A time-stop debuff: the common enemy's clock is 0 and it does not age; the middle boss's clock
// goes on. (The sample has no time-stop buff: the stun buff's effect row is taken with the
// time-stop effect kind.)
TEST_F(EnemyObjectTest, ATimeStopStopsACommonEnemyButNotABoss) {
    EnemyObject* common = SetUpEnemy(101, 1, start);
    ASSERT_NE(common, nullptr);
    EnemyObject* boss = MakeEnemy(Kind::FireSlime, start);  // the red cap's row on a stand-in body
    ASSERT_TRUE(boss->Setup(Param(105, map)));
    const KorvoMasterData::MasterInGameBuff* stun = nullptr;
    for (const auto& row : *Sample().GetMasterInGameBuffs())
        if (row.id == 9) stun = &row;
    ASSERT_NE(stun, nullptr);
    KorvoMasterData::MasterInGameBuffEffectSet timeStop;
    for (const auto& row : *Sample().GetMasterInGameBuffEffectSets())
        if (row.in_game_buff_id == 9) timeStop = row;
    timeStop.buff_kind = static_cast<int>(InGameBuffEffectDetailDefs::Kind::TimeStop);
    enemies->StartIngame();
    Step();
    for (EnemyObject* enemy : {common, boss})
        ASSERT_TRUE(enemy->BuffProcesser().AddInGameBuffEffect(nullptr, *stun, timeStop, false, nullptr));
    const float commonAge = common->LiveTime();
    const float bossAge = boss->LiveTime();
    Steps(10);
    EXPECT_EQ(common->GetEnemyDT(), 0.0f);
    EXPECT_EQ(common->LiveTime(), commonAge);
    EXPECT_EQ(boss->GetEnemyDT(), 1.0f);
    EXPECT_FLOAT_EQ(boss->LiveTime(), bossAge + 10.0f);
}

TEST_F(EnemyObjectTest, DelaysOnTheEnemyClockAndRefusesTheActionClockDelays) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    enemies->StartIngame();
    Step();
    engine::Task<void> delay = enemy->DelayFrameByEnemyDeltaTime(30.0f, 12.0f);
    EXPECT_EQ(StepsWhile([&] { return !delay.IsCompleted(); }), 18);

    std::pair<engine::Task<void>, const char*> refused[] = {
        {enemy->DelaySecondByActionDeltaTime(1.0f), "Do not use DelaySecondByActionDeltaTime in EnemyObject"},
        {enemy->DelayFrameByActionDeltaTime(1.0f), "Do not use DelayFrameByActionDeltaTime in EnemyObject"},
    };
    for (auto& [task, text] : refused) {
        ASSERT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), text);
        }
    }
}

// Knockback 3 of the sample (0.3 s) lasts 18 enemy frames; nothing moves or counts down while
// the clock is 0, and a move on the body goes once it runs.
TEST_F(EnemyObjectTest, KnocksBackForTheRowsTimeAndStandsStillAtClockZero) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    enemy->StartKnockback(EnemyObject::KnockbackType::Large, 0.0f);
    for (int i = 0; i < 5; ++i) {
        enemy->Move(3.0f, engine::Vector3(1, 0, 0), false);
        Step();
    }
    EXPECT_FLOAT_EQ(enemy->GetKnockback().Time, 18.0f);
    EXPECT_EQ(enemy->transform()->position(), start);
    enemies->StartIngame();
    EXPECT_EQ(StepsWhile([&] { return enemy->GetKnockback().Time > 0.0f; }), 18);
    for (int i = 0; i < 5; ++i) {
        enemy->Move(3.0f, engine::Vector3(1, 0, 0), false);
        Step();
    }
    EXPECT_GT(enemy->transform()->position().x, start.x);
    EXPECT_FLOAT_EQ(enemy->transform()->position().y, start.y);
}

// The transform strategy moves dir x speed x dt x dt / 60 a step: exact at dt 1, a quarter at 0.5.
TEST_F(EnemyObjectTest, TheTransformStrategyScalesBySquaredEnemyTime) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    enemy->SetMovingByTransform();
    enemies->StartIngame();
    Step();
    enemy->Move(6.0f, engine::Vector3(1, 0, 0), false);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, start.x + 0.1f);
    enemies->StopEnemyByPlayerLevelUp(2.0f, 0.0f, 1.0f);  // the factor falls to 0.5 in one step
    Step();
    ASSERT_FLOAT_EQ(enemies->EnemyFixedActionDT(), 0.5f);
    enemy->Move(6.0f, engine::Vector3(1, 0, 0), false);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, start.x + 0.125f);
}

// An enemy put in a wall of Map00001 is on walkable ground within 60 frames; a flying one stays.
TEST_F(EnemyObjectTest, PullsAnEnemyInAWallBackOntoTheMap) {
    const MapAnalyzer* analyzer = map->GetMapAnalyzer();
    ASSERT_NE(analyzer, nullptr);
    engine::Vector3 wall = start;
    while (analyzer->IsWalkablePosition(wall, MapAnalyzer::WallKind::WallOnly) && wall.x > start.x - 200.0f)
        wall.x -= 0.25f;
    wall.x -= 0.3f;
    ASSERT_FALSE(analyzer->IsWalkablePosition(wall, MapAnalyzer::WallKind::WallOnly));
    enemies->StartIngame();
    EnemyObject* ground = SetUpEnemy(101, 1, wall);
    EnemyObject* flying = SetUpEnemy(102, 1, wall);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(flying, nullptr);
    flying->gameObject()->SetLayer(static_cast<int>(InGameLayer::Value::FlyingEnemy));
    EXPECT_TRUE(ground->CheckOutsideOfMap());
    const int steps = StepsWhile([&] { return ground->CheckOutsideOfMap(); }, 300);
    EXPECT_LE(steps, 60);
    Steps(120);
    EXPECT_TRUE(flying->CheckOutsideOfMap());
}

// Through the real enemy pool: lent, set up, turned, scaled and layered, returned and lent again,
// it faces left at unit scale on its default layer, and no wait of its first life resumes.
TEST_F(EnemyObjectTest, ComesBackFromItsPoolClean) {
    EnemyPools pools;
    pools.RegisterEach(enemies->GetLoadedEnemyObject(Kind::FireSlime), Kind::FireSlime, 1);
    auto* enemy = dynamic_cast<EnemyObject*>(pools.GetObject(Kind::FireSlime));
    ASSERT_NE(enemy, nullptr);
    const engine::ObjectRef<EnemyObject> first(enemy);
    ASSERT_TRUE(enemy->Setup(Param(101, map)));
    enemies->StartIngame();
    Step();
    engine::Task<void> wait = enemy->DelayFrameByEnemyDeltaTime(600.0f);
    enemy->UpdateFlipByDirection(engine::Vector3(1, 0, 0));
    EXPECT_FALSE(enemy->FlipLeft());
    enemy->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    enemy->gameObject()->SetLayer(static_cast<int>(InGameLayer::Value::FlyingEnemy));
    pools.ReleaseObject(Kind::FireSlime, enemy);
    EXPECT_EQ(enemies->DamageHistoryPool().LentCount(), 0);
    Step();

    auto* again = dynamic_cast<EnemyObject*>(pools.GetObject(Kind::FireSlime));
    ASSERT_EQ(again, enemy);  // the pool's one instance
    EXPECT_TRUE(again->FlipLeft());
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(again->gameObject()->layer(), static_cast<int>(InGameLayer::Value::Enemy));
    ASSERT_NE(again->GetSignPool(), nullptr);
    EXPECT_EQ(again->GetSignPool()->CircleCount() + again->GetSignPool()->RectCount(), 0);
    Steps(3);
    EXPECT_TRUE(wait.IsCanceled());
    ASSERT_TRUE(again->Setup(Param(101, map)));
    EXPECT_EQ(again->GetEnemyAttackId(), 2);
    pools.Dispose();
}

// Facing: small x components keep it; the tint goes through the renderer's own property block.
TEST_F(EnemyObjectTest, TurnsByDirectionAndTintsThroughItsRenderer) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->FlipLeft()) << "a regular monster faces right after its setup";
    enemy->UpdateFlipByDirection(engine::Vector3(-0.5f, 0, 0));
    EXPECT_TRUE(enemy->FlipLeft());
    enemy->UpdateFlipByDirection(engine::Vector3(0.005f, 1, 0));
    EXPECT_TRUE(enemy->FlipLeft());
    enemy->UpdateFlipByDirection(engine::Vector3(0.5f, 0, 0));
    EXPECT_FALSE(enemy->FlipLeft());
    auto* renderer = enemy->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->flipX());
    enemy->SetMaterialColor(engine::Color(1.0f, 0.2f, 0.2f, 1.0f));
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(1.0f, 0.2f, 0.2f, 1.0f));
    // The trigger of a hash the kind lacks sets nothing and is remembered as none.
    enemy->SetSpriteAnimTrigger(engine::SpriteAnimator::StringToHash("ToWalk"), 1.0f, false);
    EXPECT_EQ(enemy->SpriteAnimator()->GetCurrentAnimatorStateInfo(0).name, "Walk");
}

}  // namespace

namespace {

// The animator runs while the enemy is inside the camera's view grown by its scale.
TEST_F(EnemyObjectTest, RunsItsAnimatorOnlyInsideTheCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(2.0f);
    cameraObject->transform()->SetPosition(engine::Vector3(start.x, start.y, -10.0f));
    EnemyObject* inside = SetUpEnemy(101, 1, start + engine::Vector3(0, 2.4f, 0));   // within 2 + 0.5
    EnemyObject* outside = SetUpEnemy(102, 1, start + engine::Vector3(0, 2.6f, 0));  // beyond
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(outside, nullptr);
    enemies->StartIngame();
    Steps(2);
    EXPECT_TRUE(inside->SpriteAnimator()->enabled());
    EXPECT_FALSE(outside->SpriteAnimator()->enabled());
    cameraObject->transform()->SetPosition(engine::Vector3(start.x, start.y + 1.0f, -10.0f));
    Step();
    EXPECT_TRUE(outside->SpriteAnimator()->enabled());
}

}  // namespace

namespace {

// A taunt sets the forced and the current hate and counts down on the enemy clock, never below 0;
// the chased player's id is 0 for none.
TEST_F(EnemyObjectTest, ATauntHatesThePlayerForItsTimeOnTheEnemyClock) {
    // The taunting player exists and can be targeted: a regular monster drops the taunt of a
    // player that is gone.
    auto* players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    Steps(2);
    players->InstancePlayers({}, 0, PlayerManager::MaxPlayers);
    auto* taunter = engine::GameObject::Create("Player2")->AddComponent<Player>();
    taunter->PlayerId = 2;
    taunter->statuses.SetCurrentHp(100);
    players->AddPlayer(taunter);
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    enemy->SetForceHatePlayer(2, 30.0f);
    EXPECT_EQ(enemy->ForceHatePlayerId(), 2);
    EXPECT_EQ(enemy->HatePlayerId(), 2);
    Steps(5);
    EXPECT_FLOAT_EQ(enemy->HateTimer(), 30.0f);  // clock 0 before the game runs
    enemies->StartIngame();
    Steps(10);
    EXPECT_FLOAT_EQ(enemy->HateTimer(), 20.0f);
    Steps(25);
    EXPECT_FLOAT_EQ(enemy->HateTimer(), 0.0f);
    enemy->SetChasingPlayer(nullptr);
    EXPECT_EQ(enemy->GetChasingPlayerId(), 0);
}

// The pull is force x (1 - distance / (2 x radius)) toward the point, none beyond twice the radius,
// and leaves the body at most 15 units per second.
TEST_F(EnemyObjectTest, AVacuumPullsTowardThePointAndCapsTheSpeed) {
    struct Case {
        float force, radius, distance;
        float speed;  // x velocity after the pull, times the mass
    };
    const Case cases[] = {
        {4.0f, 2.0f, 2.0f, 2.0f},  // half way to twice the radius
        {4.0f, 2.0f, 1.0f, 3.0f},  // a quarter
        {4.0f, 2.0f, 5.0f, 0.0f},  // beyond twice the radius
        {4.0f, 1.0f, 0.5f, 3.0f},  // the radius doubles
    };
    enemies->StartIngame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "force " << c.force << ", radius " << c.radius << ", distance " << c.distance);
        EnemyObject* enemy = SetUpEnemy(101, 1, start);
        ASSERT_NE(enemy, nullptr);
        Step();
        auto* body = enemy->GetComponent<engine::Rigidbody2D>();
        body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        enemy->VacuumStep(start + engine::Vector3(c.distance, 0, 0), c.force, c.radius);
        EXPECT_NEAR(body->velocity().x * body->mass(), c.speed, 1e-4f);
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
        enemy->gameObject()->SetActive(false);
    }
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    Step();
    auto* body = enemy->GetComponent<engine::Rigidbody2D>();
    body->SetVelocity(engine::Vector2(0.0f, 0.0f));
    enemy->VacuumStep(start + engine::Vector3(0, -1.0f, 0), 1000.0f, 4.0f);
    EXPECT_NEAR(body->velocity().y, -15.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
}

// Only spawner rows with a wake-up distance sleep; lost HP wakes the enemy with no player near.
TEST_F(EnemyObjectTest, ASleepingEnemyWakesWhenHit) {
    int sleeping = 0;
    for (const auto& spawner : *Sample().GetEnemySpawners())
        if (spawner.WakeUpDistance > 0.0f && sleeping == 0) sleeping = spawner.id;
    ASSERT_NE(sleeping, 0) << "the sample has a sleeping spawner row";
    EnemyObject* awake = SetUpEnemy(101, 1, start);
    ASSERT_NE(awake, nullptr);
    EXPECT_FALSE(awake->IsWaitWakeUp());
    EnemyObject* enemy = MakeEnemy(Kind::FireSlime, start);
    ASSERT_TRUE(enemy->Setup(Param(101, map, 1, sleeping)));
    EXPECT_TRUE(enemy->IsWaitWakeUp());
    EXPECT_GT(enemy->GetWakeUpDistance(), 0.0f);
    EXPECT_FALSE(enemy->CheckWakeUp());
    enemy->SetHpWithRate(0.9f);  // what a hit leaves
    EXPECT_TRUE(enemy->CheckWakeUp());
}

// A flying layer skips the map-outside check until the enemy is back on its home layer.
TEST_F(EnemyObjectTest, ChangesItsLayerAndComesBackToItsOwn) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->CurrentInGameLayer(), InGameLayer::Value::Enemy);
    EXPECT_TRUE(enemy->NeedMapOutsideCheck());
    enemy->SetInGameLayer(InGameLayer::Value::NonOverlapFlyingEnemy, true);
    EXPECT_EQ(enemy->gameObject()->layer(), 26);
    EXPECT_FALSE(enemy->NeedMapOutsideCheck());
    enemy->SetOriginalObjectLayer(true);
    EXPECT_EQ(enemy->CurrentInGameLayer(), InGameLayer::Value::Enemy);
}

// With the wall spacer synced, a flying layer switches the spacer off and any other layer on;
// unsynced changes leave it; a new lending drops it.
TEST_F(EnemyObjectTest, AWallSpacerFollowsTheLayerWhenSynced) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->HasWallSpacer());
    enemy->SetInGameLayer(InGameLayer::Value::FlyingEnemy, true);  // nothing to sync
    engine::GameObject* wallObject = engine::GameObject::Create("Wall", enemy->transform());
    auto* wall = wallObject->AddComponent<engine::CircleCollider2D>();
    auto spacer = std::make_unique<WallSpacerController>();
    spacer->RegisterOwner(*enemy, *wall);
    enemy->SetWallSpacerController(std::move(spacer));
    ASSERT_TRUE(enemy->HasWallSpacer());
    struct Case {
        const char* change;
        std::function<void()> run;
        InGameLayer::Value layer;
        bool spacerOn;
    };
    using V = InGameLayer::Value;
    const Case cases[] = {
        {"home, synced", [&] { enemy->SetOriginalObjectLayer(true); }, V::Enemy, true},
        {"flying, synced", [&] { enemy->SetInGameLayer(V::FlyingEnemy, true); }, V::FlyingEnemy, false},
        {"blown up, not synced", [&] { enemy->SetInGameLayer(V::EnemyBlowup, false); }, V::EnemyBlowup,
         false},
        {"blown up, synced", [&] { enemy->SetInGameLayer(V::EnemyBlowup, true); }, V::EnemyBlowup, true},
        {"non-overlap flying, synced", [&] { enemy->SetInGameLayer(V::NonOverlapFlyingEnemy, true); },
         V::NonOverlapFlyingEnemy, false},
        {"home, not synced", [&] { enemy->SetOriginalObjectLayer(false); }, V::Enemy, false},
        {"home again, synced: already there", [&] { enemy->SetOriginalObjectLayer(true); }, V::Enemy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.run();
        EXPECT_EQ(enemy->CurrentInGameLayer(), c.layer);
        EXPECT_EQ(enemy->GetWallSpacerController()->IsActive(), c.spacerOn);
    }
    enemy->Reset();
    EXPECT_FALSE(enemy->HasWallSpacer());
}

// A fade of 10 frames steps the alpha each frame on the enemy clock and ends at the full value;
// at clock 0 it stands still; the enemy's return to its pool ends it.
TEST_F(EnemyObjectTest, FadesOnTheEnemyClock) {
    EnemyObject* enemy = SetUpEnemy(101, 1, start);
    ASSERT_NE(enemy, nullptr);
    engine::Task<void> still = enemy->FadeOutAsync(10.0f);
    Steps(5);
    EXPECT_FLOAT_EQ(enemy->BaseColor.a, 1.0f);
    EXPECT_FALSE(still.IsCompleted());
    enemy->Release();
    Step();
    // Ended quietly by the cancellation of the enemy's life, without writing the end value.
    EXPECT_TRUE(still.IsCompleted());
    EXPECT_FALSE(still.IsFaulted());
    EXPECT_FLOAT_EQ(enemy->BaseColor.a, 1.0f);

    struct Case {
        bool fadeIn;
        float afterFour, last;
    };
    const Case cases[] = {{true, 0.4f, 1.0f}, {false, 0.6f, 0.0f}};
    enemies->StartIngame();
    Step();  // the manager's clock runs from its next step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeIn ? "in" : "out");
        EnemyObject* fading = SetUpEnemy(102, 1, start);
        ASSERT_NE(fading, nullptr);
        engine::Task<void> fade = c.fadeIn ? fading->FadeInAsync(10.0f) : fading->FadeOutAsync(10.0f);
        Steps(3);
        EXPECT_NEAR(fading->BaseColor.a, c.afterFour, 1e-5f);
        // Frames 5 to 10, the frame past the end (held within 0 to 1) and its wait, then the full
        // value.
        const int steps = StepsWhile([&] {
            EXPECT_GE(fading->BaseColor.a, 0.0f);
            EXPECT_LE(fading->BaseColor.a, 1.0f);
            return !fade.IsCompleted();
        });
        EXPECT_EQ(steps, 8);
        EXPECT_FLOAT_EQ(fading->BaseColor.a, c.last);
    }
}

}  // namespace
