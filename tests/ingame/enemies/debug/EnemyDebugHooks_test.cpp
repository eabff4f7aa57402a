// The enemy's debug hook on the real parts: the hook the set-up makes hands both move-speed
// calculations back unchanged, and a hook that halves the speed halves what a regular monster
// really walks; each hit's final damage reaches the hook with its skill kind.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "EnemyHitFixture.h"
#include "ZakoFixture.h"
#include "ingame/enemies/debug/EnemyDebugFunction.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

// Overrides the speed call alone. Both speeds the test reads, with and without the spawner's rate,
// come out halved through this one override.
class HalvingHook final : public IEnemyDebugable {
  public:
    float ApplyMoveSpeed(float moveSpeed) override { return moveSpeed * 0.5f; }
};

class DamageRecordingHook final : public IEnemyDebugable {
  public:
    void AddDamageHistroy(SkillDefs::Kind skillKind, int damageInt) override {
        hits.emplace_back(skillKind, damageInt);
    }
    // In order of arrival, so the test can tell the hits apart by index.
    std::vector<std::pair<SkillDefs::Kind, int>> hits;
};

class EnemyMoveSpeedHook : public enemytest::ZakoTest {};
class EnemyDamageHook : public enemytest::EnemyHitTest {};

// Two monsters of the same row start 0.6 above and below the same point and walk through the same
// 30 steps, so the hook is what sets their speeds apart.
TEST_F(EnemyMoveSpeedHook, TheSetUpsHookKeepsTheSpeedAndAHalvingHookHalvesTheWalk) {
    AddPlayer(1, start + engine::Vector3(8.0f, 0.0f, 0.0f));
    EnemySpriteSmallObject* plain = Lend(101, start + engine::Vector3(0.0f, 0.6f, 0.0f), 12, 1);
    EnemySpriteSmallObject* halved = Lend(101, start + engine::Vector3(0.0f, -0.6f, 0.0f), 12, 2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(halved, nullptr);
    EXPECT_NE(dynamic_cast<EnemyDebugFunctionNull*>(&plain->EnemyDebugable()), nullptr);
    // Put in before Play, so the whole measured walk is at half speed.
    halved->SetEnemyDebugable(std::make_unique<HalvingHook>());
    plain->Play();
    halved->Play();
    const engine::Vector3 plainFrom = plain->transform()->position();
    const engine::Vector3 halvedFrom = halved->transform()->position();
    Steps(30);

    const float base = enemies->GetEnemyData(101).BaseMoveSpeed;
    // MoveSpeed carries the spawner row's rate; CalcMoveSpeedWithoutSpawnerSpeed leaves it out and
    // is compared with the bare base speed.
    const float expected = Row(12).MoveSpeedRate * base;
    EXPECT_FLOAT_EQ(plain->MoveSpeed, expected);
    EXPECT_FLOAT_EQ(plain->CalcMoveSpeedWithoutSpawnerSpeed(), base);
    EXPECT_FLOAT_EQ(halved->MoveSpeed, expected * 0.5f);
    EXPECT_FLOAT_EQ(halved->CalcMoveSpeedWithoutSpawnerSpeed(), base * 0.5f);
    const float plainWalk = (plain->transform()->position() - plainFrom).magnitude();
    const float halvedWalk = (halved->transform()->position() - halvedFrom).magnitude();
    // Also guards the division below: a monster that stood still would give a ratio without
    // meaning.
    ASSERT_GT(plainWalk, 0.1f) << "the monster walks toward the player";
    // The walked distances are compared loosely, from 0.45 to 0.55, where the speeds above must
    // match as floats.
    EXPECT_NEAR(halvedWalk / plainWalk, 0.5f, 0.05f);

    halved->SetEnemyDebugable(nullptr);
    // MoveSpeed is a stored value, so it is read again after a step without the halving hook.
    Step();
    EXPECT_FLOAT_EQ(halved->MoveSpeed, expected) << "none puts the no-op hook back";
}

TEST_F(EnemyDamageHook, EachHitsFinalDamageReachesTheHookWithItsSkillKind) {
    EnemyObject* enemy = Enemy(101);
    ASSERT_NE(enemy, nullptr);
    auto hook = std::make_unique<DamageRecordingHook>();
    // Taken before the move empties the pointer; it stays valid as long as the enemy keeps the
    // hook.
    DamageRecordingHook& recorded = *hook;
    enemy->SetEnemyDebugable(std::move(hook));
    const std::int64_t before = enemy->GetHp();
    Hit(*enemy, 3201, 10);
    Hit(*enemy, 501, 10);
    // Stops the test here on a missing hit, before the indexing below.
    ASSERT_EQ(recorded.hits.size(), 2u);
    EXPECT_EQ(recorded.hits[0].first, SkillDefs::Kind::ExSpear);
    EXPECT_EQ(recorded.hits[1].first, SkillDefs::Kind::Thunder);
    // Ties the recorded numbers to the hit points really lost: with 7 for the second hit, the
    // first must be the whole loss less 7.
    EXPECT_EQ(recorded.hits[0].second + recorded.hits[1].second, before - enemy->GetHp());
    EXPECT_EQ(recorded.hits[1].second, 7) << "the resisted thunder's final damage";
}

TEST_F(EnemyDamageHook, TheDebugFunctionKnowsItsEnemyAndNoMiddleBossInARegularMonster) {
    EnemyObject* enemy = Enemy(101);
    ASSERT_NE(enemy, nullptr);
    // Built directly on the enemy and not installed as its hook, as only its two lookups are
    // tested.
    const EnemyDebugFunction debug(*enemy);
    EXPECT_EQ(debug.Enemy(), enemy);
    EXPECT_EQ(debug.SpineMiddleBoss(), nullptr);
}

}  // namespace
