#include "ingame/enemies/core/EnemyManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EnemyFixture.h"
#include "LogCapture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "ingame/enemies/core/EnemyObjectNames.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using enemytest::EnemyTest;
using Kind = EnemyDefs::Kind;
using Piece = EnemyManager::ExpPieceKind;

// The first row once more at the end.
template <class Rows>
void Repeat(Rows& rows) {
    rows->push_back(rows->front());
}

// The step past the largest int goes on through the negative values; 0 is skipped.
TEST(EnemyManagerAttackIds, RunThroughTheNegativeValuesAndSkipZero) {
    struct Case {
        std::uint32_t counter;
        int next;
    };
    const Case cases[] = {{0u, 1},
                          {2147483646u, 2147483647},
                          {2147483647u, std::numeric_limits<int>::min()},
                          {0xfffffffeu, -1},
                          {0xffffffffu, 1}};
    for (const Case& c : cases) {
        std::uint32_t counter = c.counter;
        EXPECT_EQ(EnemyManager::NextEnemyAttackId(counter), c.next) << c.counter;
    }
}

TEST_F(EnemyTest, BecomesStableOnTheSampleTablesAndHandsOutIdsFromOne) {
    EXPECT_TRUE(enemies->IsStable());
    EXPECT_EQ(enemies->GetNewEnemyAttackId(), 1);
    EXPECT_EQ(enemies->GetNewEnemyAttackId(), 2);
    EXPECT_EQ(enemies->GetEnemyData(104).EnemyKind(), Kind::FirePoisonCobra);
    EXPECT_EQ(enemies->GetAdjustBattleBalance(2).hp, 15000);
    EXPECT_EQ(enemies->DamageHistoryPool().Count(), EnemyManager::MaxDamageHistories);
}

// The find answers the row the lookup answers, or none where the lookup throws.
TEST_F(EnemyTest, FindsAnEnemyRowOrNoneWhereTheLookupThrows) {
    EXPECT_EQ(enemies->FindEnemyData(104), &enemies->GetEnemyData(104));
    EXPECT_EQ(enemies->FindEnemyData(999999), nullptr);
    EXPECT_THROW(enemies->GetEnemyData(999999), std::out_of_range);
    auto* unbuilt = engine::GameObject::Create("Unbuilt")->AddComponent<EnemyManager>();
    EXPECT_EQ(unbuilt->FindEnemyData(104), nullptr) << "no tables yet";
    EXPECT_THROW(unbuilt->GetEnemyData(104), std::out_of_range);
}

// The main camera's view is read once a step: a camera made or moved within a step shows from
// the next one on.
TEST_F(EnemyTest, ReadsTheMainCameraViewOnceAStep) {
    EXPECT_FALSE(enemies->MainCameraViewOfStep().has_value()) << "no camera";
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(2.0f);
    cameraObject->transform()->SetPosition(engine::Vector3(3.0f, 4.0f, -10.0f));
    EXPECT_FALSE(enemies->MainCameraViewOfStep().has_value()) << "the step's reading stays";
    Step();
    ASSERT_TRUE(enemies->MainCameraViewOfStep().has_value());
    EXPECT_EQ(enemies->MainCameraViewOfStep()->center, camera->ViewBounds().center);
    EXPECT_EQ(enemies->MainCameraViewOfStep()->extents, camera->ViewBounds().extents);
    cameraObject->transform()->SetPosition(engine::Vector3(5.0f, 4.0f, -10.0f));
    EXPECT_EQ(enemies->MainCameraViewOfStep()->center, engine::Vector3(3.0f, 4.0f, 0.0f));
    Step();
    EXPECT_EQ(enemies->MainCameraViewOfStep()->center, engine::Vector3(5.0f, 4.0f, 0.0f));
    engine::Destroy(cameraObject);
    Step();
    EXPECT_FALSE(enemies->MainCameraViewOfStep().has_value()) << "the camera is gone";
}

// A repeated id of each unique table, or a missing piece kind: one error naming table and id,
// and the manager stays not stable.
TEST_F(EnemyTest, RefusesARepeatedIdOrAMissingPieceKindNamingTableAndId) {
    struct Case {
        const char* expected;
        std::function<void(fieldtest::WrittenTables&)> spoil;
    };
    const std::vector<Case> cases = {
        {"master_enemies repeats the id 101", [](auto& t) { Repeat(t.lists.masterDataEnemies); }},
        {"master_enemy_attacks repeats the id 1", [](auto& t) { Repeat(t.lists.masterEnemyAttacks); }},
        {"master_exp_pieces repeats the id 1", [](auto& t) { Repeat(t.lists.masterDataExpPieces); }},
        {"master_exp_pieces has no id 4",
         [](auto& t) {
             std::erase_if(*t.lists.masterDataExpPieces, [](const auto& r) { return r.id == 4; });
         }},
        {"master_adjust_battle_balances repeats the id 1",
         [](auto& t) { Repeat(t.lists.masterDataAdjustBattleBalances); }},
        {"master_enemy_shield_levels repeats the id 1",
         [](auto& t) { Repeat(t.lists.masterEnemyShieldLevels); }},
        {"master_enemy_shield_damage_rates repeats the id 1",
         [](auto& t) { Repeat(t.lists.masterEnemyShieldDamageRates); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        fieldtest::WrittenTables tables;
        tables.lists.masterDataEnemies = *Sample().GetEnemies();
        tables.lists.masterEnemyAttacks = *Sample().GetEnemyAttacks();
        tables.lists.masterDataExpPieces = *Sample().GetExpPieces();
        tables.lists.masterDataAdjustBattleBalances = *Sample().GetAdjustBattleBalances();
        tables.lists.masterEnemyShieldLevels = *Sample().GetEnemyShieldLevels();
        tables.lists.masterEnemyShieldDamageRates = *Sample().GetEnemyShieldDamageRates();
        c.spoil(tables);
        auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<EnemyManager>();
        try {
            fresh->SetupMasterTables(tables);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_FALSE(fresh->IsStable());
        engine::Destroy(fresh->gameObject());
        Step();
    }
}

TEST_F(EnemyTest, PicksThePieceKindOfAnExperiencePoint) {
    // Sample pieces 1, 5, 10, 50, 100, 500: the first kind worth strictly more, BigRed at the top.
    const std::pair<int, Piece> cases[] = {
        {0, Piece::Blue},     {1, Piece::BigBlue},    {4, Piece::BigBlue},
        {5, Piece::Purple},   {49, Piece::BigPurple}, {100, Piece::BigRed},
        {499, Piece::BigRed}, {500, Piece::BigRed},   {100000, Piece::BigRed}};
    for (const auto& [point, kind] : cases)
        EXPECT_EQ(enemies->GetExpPieceKindByExpPoint(point), kind) << point;
    EXPECT_EQ(enemies->GetExpPointByKind(Piece::Blue), 1);
}

// 316 addresses, one per kind but None; bosses under Spine, the rest under Sprite, six named
// otherwise.
TEST(EnemyObjectNames, HoldsOneAddressPerKindWithTheSixExceptions) {
    const auto& table = EnemyObjectNames::Table();
    EXPECT_EQ(table.size(), 316u);
    EXPECT_FALSE(table.contains(Kind::None));
    const std::pair<Kind, const char*> cases[] = {
        {Kind::FireArcher, "Sprite/EnemyFireArcher"},
        {Kind::FireSlime, "Sprite/EnemyFireSlime"},
        {Kind::BossFireLich, "Spine/EnemyBossFireLich"},
        {Kind::BossWaterRareCityBoss, "Spine/EnemyBossWaterRareCityBoss"},
        {Kind::BossFireWildBoar, "Sprite/EnemyFireWildBoar"},
        {Kind::BossFireBird, "Sprite/EnemyFireBird"},
        {Kind::BossDesertAdminBoss, "Spine/EnemyBossFireDesertAdminBoss"},
        {Kind::BossDesertSlaveShortBoss, "Spine/EnemyBossFireDesertShortBoss"},
        {Kind::BossDesertSlaveLongBoss, "Spine/EnemyBossFireDesertLongBoss"},
        {Kind::BossWoodRarePandaBoss, "Spine/EnemyBossWoodRarePanda"},
    };
    for (const auto& [kind, path] : cases)
        EXPECT_EQ(EnemyObjectNames::PathOf(kind), path) << NameOf(kind);
    int spine = 0, sprite = 0;
    for (const auto& [kind, path] : table)
        (path.starts_with("Spine/") ? spine : sprite) += 1;
    EXPECT_EQ(spine, 48 + 4);
    EXPECT_EQ(sprite, 262 + 2);
}

// Quest 10002: FirePoisonCobra is both a spawner's enemy and area 2's lich, and is requested
// once; each pool holds the spawnable maximum plus the lich count.
TEST_F(EnemyTest, RequestsEachKindOfTheQuestOnceAndSizesThePools) {
    ASSERT_NE(StartQuestWithTemplates(), nullptr);
    const std::vector<Kind> expected = {Kind::WaterBird, Kind::FireSlime, Kind::FirePoisonCobra,
                                        Kind::WoodRabbit, Kind::BossFireRedCap};
    const auto& areas = maps->GetSelectedQuestAreaResourceList();
    EXPECT_EQ(EnemyManager::BuildLoadEnemyList(areas, *maps, *enemies), expected);
    const EnemyManager::KindCounts spawnable = enemies->GetEnemiesSpawnableMaxNum(areas, *maps);
    const EnemyManager::KindCounts liches = enemies->GetLichEnemiesMaxNumByQuestAreaResources(areas);
    ASSERT_EQ(liches.Count(), 1u);
    EXPECT_EQ(*liches.Find(Kind::FirePoisonCobra), 2);  // lich_appear_second "40:70"
    const EnemyManager::KindCounts capacities = enemies->GetEnemyPoolCapacities(areas, *maps);
    std::vector<Kind> order;
    for (const auto& [kind, capacity] : capacities) {
        SCOPED_TRACE(NameOf(kind));
        order.push_back(kind);
        const int* spawnableCount = spawnable.Find(kind);
        ASSERT_NE(spawnableCount, nullptr);
        const int* lich = liches.Find(kind);
        EXPECT_EQ(capacity, *spawnableCount + (lich ? *lich : 0));
        EXPECT_LE(*spawnableCount, maps->MaxInGameMapEnemies());
        EXPECT_GT(*spawnableCount, 0);
    }
    // The spawners' kinds in order of first appearance (the lich's kind is also a spawner's).
    EXPECT_EQ(order, expected);
    // The templates' facts: the four triggers and the circle's radius.
    EXPECT_TRUE(enemies->HasTriggerHash(Kind::FireSlime, engine::SpriteAnimator::StringToHash("ToWalk")));
    EXPECT_TRUE(enemies->HasTriggerHash(Kind::FireSlime, engine::SpriteAnimator::StringToHash("ToDead")));
    EXPECT_FALSE(enemies->HasTriggerHash(Kind::FireSlime, engine::SpriteAnimator::StringToHash("ToFly")));
    EXPECT_FALSE(enemies->HasTriggerHash(Kind::WaterSlime, engine::SpriteAnimator::StringToHash("ToWalk")));
    EXPECT_FLOAT_EQ(enemies->GetEnemyCollsionRadiusOnUnitScale(Kind::FireSlime), 0.3f);
}

TEST_F(EnemyTest, ReadsTheColliderRadiusAtUnitScale) {
    auto* circle = engine::GameObject::Create("Circle");
    circle->AddComponent<engine::CircleCollider2D>()->SetRadius(0.7f);
    auto* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(2.0f, 1.0f));
    auto* none = engine::GameObject::Create("None");
    EXPECT_FLOAT_EQ(EnemyManager::ColliderRadiusOnUnitScale(*circle), 0.7f);
    EXPECT_FLOAT_EQ(EnemyManager::ColliderRadiusOnUnitScale(*box), std::sqrt(5.0f) / 2.0f);
    EXPECT_FLOAT_EQ(EnemyManager::ColliderRadiusOnUnitScale(*none), 0.5f);
}

// The factor is 0 until the manager runs in game, then reaches 1 over one frame unit; a level-up
// stop ramps it down, holds it and ramps it back.
TEST_F(EnemyTest, TheClockFactorRisesOverTheFirstFrameUnitInGame) {
    Step();
    EXPECT_EQ(enemies->EnemyFixedActionDT(), 0.0f);
    enemies->StartIngame();
    Step();
    EXPECT_EQ(enemies->EnemyFixedActionDT(), 1.0f);

    float timer = 0.0f, factor = 1.0f;
    const float toStop = 4.0f, toNormal = 2.0f;
    timer = toStop + 2.0f;
    // Down over 4 frames, held while the timer (6) runs, up over 2.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f};
    for (float want : expected) {
        EnemyManager::StepClock(1.0f, timer, factor, toStop, toNormal);
        EXPECT_FLOAT_EQ(factor, want);
    }
}

}  // namespace

namespace {

// Quest 10002's kinds, its red cap among them, load; a kind without a template (the water red cap
// of no sample quest) fails the load naming kind and address.
TEST_F(EnemyTest, AQuestKindWithoutATemplateFailsTheLoadNamingKindAndAddress) {
    maps = Manager(Sample());
    ASSERT_NE(StartQuest(maps, 10002), nullptr);
    engine::Task<void> quest =
        enemies->LoadEnemyObjectsAsync(maps->GetSelectedQuestAreaResourceList(), *maps);
    ASSERT_TRUE(StepUntil([&] { return quest.IsCompleted(); }));
    EXPECT_NO_THROW(quest.GetResult());
    EXPECT_NE(enemies->GetLoadedEnemyObject(Kind::BossFireRedCap), nullptr);
    testsupport::LogCapture log;
    engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossWaterRedCap});
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    try {
        load.GetResult();
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("BossWaterRedCap"), std::string::npos) << text;
        EXPECT_NE(text.find("InGameEnemy/Spine/EnemyBossWaterRedCap"), std::string::npos) << text;
    }
}

}  // namespace
