// The boss's choice of its next attack on the sample boss 301 (order '1/2/3:4', weights 10, 0, 30,
// action 3 forcing 4), its special attacks at the HP thresholds and its hard mode.
#include <gtest/gtest.h>

#include <set>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/math/Random.h"

namespace bosstest {
namespace {

TEST(BossLotteryWeights, ADrawPicksTheFirstIndexWhoseWeightIsAboveWhatIsLeft) {
    const int weights[] = {10, 0, 30};
    for (int draw = 0; draw < 40; ++draw) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(EnemySpineMiddleBossObject::PickByWeight(weights, draw), draw < 10 ? 0u : 2u);
    }
    const int none[] = {0, 0};
    EXPECT_EQ(EnemySpineMiddleBossObject::PickByWeight(none, 0), 0u) << "a group of weight 0 gives its first";
}

TEST(BossAttackOrder, GroupsOfActionIdsSkipWhatIsNoNumberOrZero) {
    using Groups = std::vector<std::vector<int>>;
    struct Case {
        const char* text;
        Groups groups;
    };
    const Case cases[] = {
        {"1/2/3:4", {{1, 2, 3}, {4}}},
        {" 5 / x / 0 / 6 : 7", {{5, 6}, {7}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnemySpineMiddleBossObject::InitializeActionOrderList(c.text), c.groups);
    }
}

TEST(BossHardMode, TheHardModeHpStaysIn64Bits) {
    EXPECT_EQ(EnemySpineMiddleBossObject::CalcHardModeHp(0.5f, 60000), 30000);
    EXPECT_EQ(EnemySpineMiddleBossObject::CalcHardModeHp(0.5f, 6000000000LL), 3000000000LL);
}

TEST_F(BossTest, Boss301DrawsOneOrThreeThenFourAndThreeChainsFourWithoutADraw) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(7.0f));
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->ActionOrderList(), (std::vector<std::vector<int>>{{1, 2, 3}, {4}}));
    std::set<int> drawn;
    engine::Random::InitState(5);
    for (int i = 0; i < 200; ++i)
        drawn.insert(boss->LotAttackIndex());
    EXPECT_EQ(drawn, (std::set<int>{1, 3})) << "action 2 weighs 0";
    // An attack of the first group moves the order on to [4].
    boss->ChangeAttackState(1);
    Step();
    ASSERT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState");
    EXPECT_EQ(boss->ActionOrderIndex(), 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(boss->LotAttackIndex(), 4);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move));
    Step();
    // Action 3 forces 4: the order stays, and the next lottery gives 4 without a draw.
    boss->ChangeAttackState(3);
    Step();
    EXPECT_EQ(boss->ForceNextActionId(), 4);
    EXPECT_EQ(boss->ActionOrderIndex(), 1);
    engine::Random::InitState(9);
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(9);
    EXPECT_EQ(boss->LotAttackIndex(), 4);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first) << "the forced action draws nothing";
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move));
    Step();
    // The chained attack, without a successor, moves the order on (wrapping to the first group).
    boss->ChangeAttackState(boss->LotAttackIndex());
    Step();
    EXPECT_EQ(boss->GetActionId(), 4);
    EXPECT_EQ(boss->ForceNextActionId(), 0);
    EXPECT_EQ(boss->ActionOrderIndex(), 0);
}

TEST_F(BossTest, TheSpecialAttacksComeAtTheirThresholdsOneAfterTheOther) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(7.0f));
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->SpecialAttackActivateHpList().has_value());
    EXPECT_EQ(*boss->SpecialAttackActivateHpList(), (std::vector<std::int64_t>{42000, 18000}));
    boss->Hp = 45000;
    EXPECT_FALSE(boss->CheckBossSpecialAttack());
    // A hit from 45000 to 10000 makes both due: one special, then the next at once.
    boss->Hp = 10000;
    EXPECT_TRUE(boss->CheckBossSpecialAttack());
    Step();
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::Attack));
    EXPECT_EQ(boss->GetActionId(), 5);
    EXPECT_EQ(boss->SpecialAttackCount(), 1);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move));
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Attack, 3)) << "the second at once";
    EXPECT_EQ(boss->GetActionId(), 5);
    EXPECT_EQ(boss->SpecialAttackCount(), 2);
    EXPECT_FALSE(boss->CheckBossSpecialAttack()) << "every threshold is used";
}

TEST_F(BossTest, AMiddleBossWithTheSameRowsRunsNoSpecial) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(7.0f), 392);
    ASSERT_NE(boss, nullptr);
    boss->Hp = 10;
    EXPECT_FALSE(boss->CheckBossSpecialAttack());
}

// The row of boss_special_attack is missing (the preload refuses such a row, so this is a fault):
// the due special is counted as run with one error, and the boss goes on with its draws.
TEST_F(BossTest, ADueSpecialWithoutItsRowIsConsumedWithOneError) {
    testsupport::LogCapture log({"boss_special_attack 19 names no attack row"});
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(7.0f), 393);
    ASSERT_NE(boss, nullptr);
    boss->Hp = 40000;
    Step();
    EXPECT_EQ(boss->SpecialAttackCount(), 1);
    EXPECT_FALSE(boss->CheckBossSpecialAttack());
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Attack)) << "the regular attacks go on";
    EXPECT_NE(boss->GetActionId(), 19);
    boss->Hp = 10000;
    Step();
    EXPECT_EQ(boss->SpecialAttackCount(), 1) << "no special is started during an attack";
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move));
    for (int i = 0; i < 3 && boss->SpecialAttackCount() < 2; ++i)
        Step();
    EXPECT_EQ(boss->SpecialAttackCount(), 2);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

TEST_F(BossTest, HardModeHoldsAtHalfTheHpAndHalvesTheCoolTimes) {
    EnemySpineMiddleBossObject* boss = SpawnBoss(Above(7.0f));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->HardModeHp(), 30000);
    const KorvoMasterData::MasterEnemyAttack& twoSeconds = BossAttack(4);
    ASSERT_EQ(twoSeconds.min_cool_time, 20000);
    ASSERT_EQ(twoSeconds.max_cool_time, 20000);
    boss->Hp = 30001;
    EXPECT_FALSE(boss->IsHardMode());
    EXPECT_FLOAT_EQ(EnemySpineMiddleBossObject::CalcCoolTimeByEnemyAttack(*boss, twoSeconds), 120.0f);
    EXPECT_FLOAT_EQ(boss->GetBossWalkAnimSpeed(), 1.0f);
    boss->Hp = 30000;
    EXPECT_TRUE(boss->IsHardMode());
    EXPECT_FLOAT_EQ(EnemySpineMiddleBossObject::CalcCoolTimeByEnemyAttack(*boss, twoSeconds), 60.0f);
    EXPECT_FLOAT_EQ(boss->GetBossWalkAnimSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(boss->GetBossMoveSpeed(), boss->MoveSpeed * 1.5f);
}

}  // namespace
}  // namespace bosstest
