#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "EnemyHitFixture.h"
#include "core/singletons/Installed.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/ExpObject.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"

namespace {

using enemytest::EnemyHitTest;
using ExpPieceKind = EnemyManagerDefs::ExpPieceKind;

int CountPieces() {
    int count = 0;
    for (const ExpObject* piece : engine::FindObjectsByType<ExpObject>())
        count += piece->phase != ExpObject::Phase::None ? 1 : 0;
    return count;
}

ExpObject* LyingPiece() {
    for (ExpObject* piece : engine::FindObjectsByType<ExpObject>())
        if (piece->phase != ExpObject::Phase::None) return piece;
    return nullptr;
}

// Only the HP path drops and counts; every other death only sets the dead state (spawner 6 drops a
// big purple piece; the map without spawners has no wave table, so the defeats show the count).
TEST_F(EnemyHitTest, OnlyADeathByDamageDropsAndCounts) {
    struct Case {
        const char* name;
        std::function<void(EnemyObject&)> kill;
        bool drops;
    };
    const Case cases[] = {
        {"HP down to 0", [this](EnemyObject& e) { Hit(e, 3201, 100000); }, true},
        {"HP lost through a received record",
         [](EnemyObject& e) {
             e.ReflectRPCDamage(nullptr, 100000, false, DamageDefs::Enemy::Direct, 0.0f,
                                EnemyObject::KnockbackType::None, InGameBuffDefs::Kind::None);
         },
         true},
        {"killed without count", [](EnemyObject& e) { e.KillWithoutCount(); }, false},
        {"self destruction", [](EnemyObject& e) { e.SelfDestruction(45.0f); }, false},
        {"a safe area",
         [](EnemyObject& e) {
             e.KillBySafeArea({-1.0f, 0.0f, 0.0f});
         },
         false},
        {"died", [](EnemyObject& e) { e.Die(); }, false},
    };
    std::uint16_t instance = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyObject* cobra = Enemy(104, 6, {}, instance++);
        ASSERT_NE(cobra, nullptr);
        const int pieces = map->ExpObjectCount;
        const int kills = map->GetDefeatEnemyCount();
        c.kill(*cobra);
        EXPECT_TRUE(cobra->isDead);
        EXPECT_EQ(cobra->GetHp(), c.drops || std::string(c.name) != "died" ? 0 : cobra->GetMaxHp());
        EXPECT_EQ(map->ExpObjectCount - pieces, c.drops ? 1 : 0);
        EXPECT_EQ(map->GetDefeatEnemyCount() - kills, c.drops ? 1 : 0);
    }
    EXPECT_EQ(attacker->GetEnemyKillCount(EnemyDefs::Category::EliteZako), 1) << "the local player's kill";
}

// The edge of death by damage: the fire spear deals its raw damage on the fire slime (rate 1), a
// first hit of 3 leaves some HP, then a hit of the remaining HP plus the case's excess. Exactly the
// remaining HP kills with its drop and its counts, one less leaves the slime at 1 HP with nothing,
// more kills once: a further hit or record on the dead changes nothing.
TEST_F(EnemyHitTest, AHitOfExactlyTheRemainingHpKillsAndOneLessLeavesOneHp) {
    struct Case {
        const char* name;
        int excess;  // damage of the second hit minus the remaining HP
        bool byReceivedRecord;
        bool dies;
    };
    const Case cases[] = {
        {"exactly the remaining HP", 0, false, true},
        {"the remaining HP minus one", -1, false, false},
        {"more than the remaining HP", 7, false, true},
        {"a received record of exactly the remaining HP", 0, true, true},
    };
    const auto hit = [this](EnemyObject& enemy, bool byRecord, int damage) {
        if (byRecord)
            enemy.ReflectRPCDamage(nullptr, damage, false, DamageDefs::Enemy::Direct, 0.0f,
                                   EnemyObject::KnockbackType::None, InGameBuffDefs::Kind::None);
        else
            Hit(enemy, 3201, damage);
    };
    std::uint16_t instance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyObject* slime = SlimeApart(++instance);
        ASSERT_NE(slime, nullptr);
        const std::int64_t full = slime->GetHp();
        ASSERT_GT(full, 4);
        Hit(*slime, 3201, 3);
        const std::int64_t remaining = slime->GetHp();
        ASSERT_EQ(remaining, full - 3) << "the spear deals its raw damage on the slime";
        const int pieces = map->ExpObjectCount;
        const int defeats = map->GetDefeatEnemyCount();
        const int kills = attacker->GetEnemyKillCount(slime->Category());

        hit(*slime, c.byReceivedRecord, static_cast<int>(remaining) + c.excess);
        EXPECT_EQ(slime->isDead, c.dies);
        EXPECT_EQ(slime->GetHp(), c.dies ? 0 : 1);
        EXPECT_EQ(map->ExpObjectCount - pieces, c.dies ? 1 : 0) << "the drop";
        EXPECT_EQ(map->GetDefeatEnemyCount() - defeats, c.dies ? 1 : 0) << "the map's defeat";
        EXPECT_EQ(attacker->GetEnemyKillCount(slime->Category()) - kills,
                  c.dies && !c.byReceivedRecord ? 1 : 0)
            << "the local player's kill";
        if (!c.dies) continue;
        Hit(*slime, 3201, 5);
        hit(*slime, true, 5);
        EXPECT_EQ(slime->GetHp(), 0);
        EXPECT_EQ(map->ExpObjectCount - pieces, 1) << "no second drop";
        EXPECT_EQ(map->GetDefeatEnemyCount() - defeats, 1) << "no second defeat";
        EXPECT_EQ(attacker->GetEnemyKillCount(slime->Category()) - kills, c.byReceivedRecord ? 0 : 1);
    }
}

// A spawner row with a life time: its enemy dies once its life reaches the row's frames, with
// neither a drop nor a count.
TEST_F(EnemyHitTest, ALifeTimeEndsTheEnemyWithoutDropsOrCount) {
    KorvoMasterData::MasterEnemySpawner row = Row(6);
    row.life_time_second = 1;
    row.LifeTimeFrame = 30.0f;
    EnemyObject* cobra = MakeEnemy(EnemyDefs::Kind::FirePoisonCobra);
    EnemyObject::SetupParam param = Param(104, map, 1, 6);
    param.spawnerMaster = &row;
    param.isSubjectToDefeatRate = true;
    ASSERT_TRUE(cobra->Setup(param));
    const int pieces = map->ExpObjectCount;
    const int kills = map->GetDefeatEnemyCount();
    StepUntil([&] { return cobra->isDead; }, 100);
    ASSERT_TRUE(cobra->isDead);
    EXPECT_GE(cobra->LiveTime(), 30.0f);
    EXPECT_LT(cobra->LiveTime(), 33.0f);
    EXPECT_EQ(cobra->GetHp(), cobra->GetMaxHp());
    EXPECT_EQ(map->ExpObjectCount, pieces);
    EXPECT_EQ(map->GetDefeatEnemyCount(), kills);
}

// A regular monster brought to 0 HP tells the installed achievement collector of its race; other
// deaths and a boss's do not.
TEST_F(EnemyHitTest, ADeathByDamageCountsTheRaceForTheAchievements) {
    AchievementSystem achievements;
    achievements.Initialize();
    Installed<IAchievementCollector>::Scope installed{achievements};
    EnemyObject* slime = Enemy(101, 4, {}, 1);
    EnemyObject* rabbit = Enemy(103, 4, {2.0f, 0.0f, 0.0f}, 2);
    EnemyObject* red = Enemy(105, 4, {4.0f, 0.0f, 0.0f}, 3);
    ASSERT_TRUE(red->GetIsBossKind());
    Hit(*slime, 3201, 100000);
    rabbit->KillWithoutCount();
    Hit(*red, 3201, 100000);
    ASSERT_TRUE(red->isDead);
    const IAchievementCollector::RaceCounts& counts = *achievements.GetEnemyDestroyCountByEnemyRace();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.begin()->first, slime->EnemyRace());
    EXPECT_EQ(counts.begin()->second, 1);
}

TEST_F(EnemyHitTest, ASafeAreaAimsTheDeathAwayFromTheWarpZone) {
    EnemyObject* cobra = Enemy(104, 6, {2.0f, 0.0f, 0.0f});
    cobra->KillBySafeArea({0.0f, 0.0f, 0.0f});
    cobra->StartDeadDropAction();
    EXPECT_FLOAT_EQ(cobra->GetKnockback().Angle, 90.0f) << "angle 0 from the warp zone, plus 90";
}

// Pieces above the map's limit are stocked; the next piece created carries the stock.
TEST_F(EnemyHitTest, PiecesAboveTheLimitAreStockedAndCarriedByTheNext) {
    ASSERT_EQ(map->MaxExpPiecesOnMap(), 300);
    const int bigPurple = enemies->GetExpPointByKind(ExpPieceKind::BigPurple);
    map->ExpObjectCount = 300;
    Hit(*Enemy(104, 6, {}, 1), 3201, 100000);
    Hit(*Enemy(104, 6, {}, 2), 3201, 100000);
    EXPECT_EQ(enemies->StockExpPoint, 2 * bigPurple);
    EXPECT_EQ(CountPieces(), 0);
    map->ExpObjectCount = 0;
    Hit(*Enemy(104, 6, {}, 3), 3201, 100000);
    EXPECT_EQ(enemies->StockExpPoint, 0);
    int carried = 0;
    for (const ExpObject* piece : engine::FindObjectsByType<ExpObject>())
        if (piece->phase != ExpObject::Phase::None) carried = piece->Exp;
    EXPECT_EQ(carried, 3 * bigPurple);
}

// Spawner 4 names no piece kind; quest 10002's first wave (90 s) regulates its experience: the
// area row's weights (Blue 6, BigBlue 3, Purple 1) are drawn on the device's random source while
// the party is within the regulation, and a Blue piece drops once the pieces lying on the map are
// over it.
TEST_F(EnemyHitTest, ARegulatedTimedWaveDrawsThePieceKindOrBlueWhenOver) {
    ASSERT_TRUE(map->IsExpRegulatedWave());
    ASSERT_EQ(Row(4).ExpPieceKind(), ExpPieceKind::None);
    engine::Random::InitState(3);
    std::map<int, int> byExp;
    for (std::uint16_t instance = 1; instance <= 300; ++instance) {
        Hit(*Enemy(102, 4, {}, instance), 3201, 100000);
        ExpObject* piece = LyingPiece();
        ASSERT_NE(piece, nullptr);
        ++byExp[piece->Exp];
        piece->ReleaseObject();
    }
    const auto count = [&](ExpPieceKind kind) { return byExp[enemies->GetExpPointByKind(kind)]; };
    EXPECT_EQ(count(ExpPieceKind::Blue) + count(ExpPieceKind::BigBlue) + count(ExpPieceKind::Purple), 300);
    EXPECT_NEAR(count(ExpPieceKind::Blue), 180, 30);
    EXPECT_NEAR(count(ExpPieceKind::BigBlue), 90, 25);
    EXPECT_NEAR(count(ExpPieceKind::Purple), 30, 15);

    Hit(*Enemy(102, 4, {}, 301), 3201, 100000);
    const ExpObject* lying = LyingPiece();
    ASSERT_NE(lying, nullptr);
    for (std::uint16_t instance = 302; instance <= 340; ++instance)
        Hit(*Enemy(102, 4, {}, instance), 3201, 100000);
    int blue = 0;
    for (const ExpObject* piece : engine::FindObjectsByType<ExpObject>())
        if (piece != lying && piece->phase != ExpObject::Phase::None &&
            piece->Exp == enemies->GetExpPointByKind(ExpPieceKind::Blue))
            ++blue;
    EXPECT_EQ(blue, 39) << "over the regulation every piece is Blue";
}

// The tap-item chance is drawn at set-up on the spawner's generator (row 12: 30 %); a box is left
// on the map, registered as a tap-item box.
TEST_F(EnemyHitTest, TheTapItemChanceIsTheSpawnersDrawAndLeavesABox) {
    const KorvoMasterData::MasterEnemySpawner& row = Row(12);
    random = MyRandom(11);
    MyRandom replay(11);
    EnemyObject* dropper = nullptr;
    for (std::uint16_t instance = 1; instance <= 40 && !dropper; ++instance) {
        EnemyObject* enemy = MakeEnemy(EnemyDefs::Kind::FireSlime);
        ASSERT_TRUE(enemy->Setup(Param(101, map, 1, 12)));
        const bool expected = row.LotTapItem([&replay](int min, int max) { return replay.Range(min, max); });
        EXPECT_EQ(enemy->GetIsDropTapItem(), expected);
        if (enemy->GetIsDropTapItem()) dropper = enemy;
    }
    ASSERT_NE(dropper, nullptr);
    const DropItemObjecctManager* drops = DropItemObjecctManager::Instance();
    const int boxes = drops->GetTapItemBoxCount(0);
    Hit(*dropper, 3201, 100000);
    EXPECT_EQ(drops->GetTapItemBoxCount(0), boxes + 1);
    const auto found = engine::FindObjectsByType<TapItemMapObject>();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back()->spawnerId, 12);
    EXPECT_EQ(found.back()->transform()->parent(), map->transform());
}

// The fall of a dead monster: up at 0.15 a step, slowing by 0.01 a step, sideways away from the
// hit, for 180 frames of action time.
TEST_F(EnemyHitTest, ADeadMonsterFallsAwayFromTheHit) {
    EnemyObject* slime = Enemy(101, 4, {0.0f, 0.0f, 0.0f});
    slime->SelfDestruction(200.0f);
    slime->StartDeadDropAction();
    const engine::Vector3 start = slime->transform()->position();
    int steps = 0;
    float highest = start.y;
    while (!slime->IsFinishedDeadDropAction() && steps < 400) {
        slime->DeadDropActionProgress();
        highest = std::max(highest, slime->transform()->position().y);
        ++steps;
    }
    EXPECT_EQ(steps, 180);
    const engine::Vector3 end = slime->transform()->position();
    EXPECT_NEAR(end.x - start.x, -18.0f, 0.01f) << "angle 290: to the left";
    EXPECT_NEAR(highest - start.y, 1.05f, 0.01f) << "14 steps up";
    EXPECT_LT(end.y, start.y - 100.0f);
}

}  // namespace
