// The rock's process for player 1 on the sample rows (attack range 5, scatter range 1.5) against
// sample enemies on quest 10002's first map.
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"
#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"

namespace skillprocesstest {
namespace {

// Distance in the x-y plane only, so a difference in z between a rock and an enemy centre never
// counts against a test.
float Planar(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class PlayerSkillProcessRockTest : public SkillProcessTest {
  protected:
    // The level has to be set before the sync, which brings the host's processes in line with it.
    // The cast gives null when there is no process or one of another type, so callers assert the
    // result before relying on it.
    PlayerSkillProcessRock* Follow(int level) {
        Skills().SetAttackSkillLevel(SkillKind::Rock, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<PlayerSkillProcessRock*>(Process(SkillKind::Rock));
    }
    // Released rocks are still found by type and must be filtered out. The set is ordered by
    // address, so its order says nothing about which rock was lent first.
    static std::set<AttackSkillRock*> RocksInPlay() {
        std::set<AttackSkillRock*> rocks;
        for (AttackSkillRock* rock : engine::FindObjectsByType<AttackSkillRock>())
            if (!rock->IsReleased()) rocks.insert(rock);
        return rocks;
    }
};

TEST_F(PlayerSkillProcessRockTest, ARockWaitsWhileNothingOnScreenIsInRange) {
    // 8 units away is beyond the attack range of 5; the later move to 3 units brings the same
    // enemy inside it.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(8.0f, 0.0f, 0.0f));
    ASSERT_NE(Follow(1), nullptr);
    Steps(120);
    EXPECT_TRUE(Host()->IsPossibleSkillAttack()) << "the far enemy keeps the loop past its first wait";
    EXPECT_EQ(Host()->GetTally(SkillKind::Rock).lent, 0);
    MoveEnemy(*enemy, Center() + Vector3(3.0f, 0.0f, 0.0f));
    // The limit of three steps shows that the waiting process notices a target almost at once,
    // without sitting out another long wait.
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Rock).lent == 1; }, 3));
    Step();  // a lent object is active from the next frame
    const std::set<AttackSkillRock*> rocks = RocksInPlay();
    ASSERT_EQ(rocks.size(), 1u);
    EXPECT_LT(Planar((*rocks.begin())->transform()->position(), enemy->GetCenterPosition()), 1e-4f);
}

TEST_F(PlayerSkillProcessRockTest, TheFirstRockLandsOnACandidateAndTheOthersWithinTheScatterRange) {
    const Vector3 at = Center() + Vector3(2.0f, 1.0f, 0.0f);
    EnemyObject* enemy = AddEnemy(at);
    ASSERT_NE(Follow(5), nullptr);  // three rocks a cycle
    std::set<AttackSkillRock*> seen;
    std::vector<float> offsets;
    // Each rock is measured once, on the first frame it is found, because the insert succeeds only
    // for a new pointer. The loop ends at three offsets or after 20 frames.
    for (int frame = 0; frame < 20 && offsets.size() < 3; ++frame) {
        Step();
        for (AttackSkillRock* rock : RocksInPlay())
            if (seen.insert(rock).second)
                offsets.push_back(Planar(rock->transform()->position(), enemy->GetCenterPosition()));
    }
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_LT(offsets[0], 1e-4f);
    for (std::size_t i = 1; i < offsets.size(); ++i)
        EXPECT_LE(offsets[i], 1.5f + 1e-4f) << "rock " << i;
    // Distances cannot be negative, so the sum is zero only if both later rocks landed exactly on
    // the enemy. One of them alone may do so.
    EXPECT_GT(offsets[1] + offsets[2], 0.0f) << "the later rocks are scattered";
}

TEST_F(PlayerSkillProcessRockTest, BreakablesInRangeCompeteWithEnemiesAndOthersAreLeftOut) {
    PlayerSkillProcessRock* rock = Follow(1);
    ASSERT_NE(rock, nullptr);
    EXPECT_FALSE(rock->CalcSkillTargetPosition(map, 5.0f).first);
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    // At exactly 5 units this breakable still counts, so the range limit is inclusive; the next
    // one, at 5.5, must never be drawn.
    const Vector3 inRange = AddBreakable(Center() + Vector3(0.0f, 5.0f, 0.0f)).GetWorldPosition();
    AddBreakable(Center() + Vector3(0.0f, 5.5f, 0.0f));
    int enemies = 0, breakableHits = 0;
    // An even draw between the two candidates gives about 100 each in 200 tries, so requiring more
    // than 50 leaves ample room for chance.
    for (int i = 0; i < 200; ++i) {
        const auto [found, position] = rock->CalcSkillTargetPosition(map, 5.0f);
        ASSERT_TRUE(found);
        if (position == enemy->GetCenterPosition())
            ++enemies;
        else if (position == inRange)
            ++breakableHits;
        else
            ADD_FAILURE() << "a candidate beyond the range";
    }
    EXPECT_GT(enemies, 50);
    EXPECT_GT(breakableHits, 50);
    EXPECT_TRUE(rock->CalcSkillTargetPosition(nullptr, 5.0f).first) << "a breakable alone is a candidate";
}

TEST_F(PlayerSkillProcessRockTest, TheScatterStaysWithinItsRange) {
    const Vector3 from(3.0f, 4.0f, 0.0f);
    float farthest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        const Vector3 to = PlayerSkillProcessRock::CalcScatterSpawnPosition(from, 1.5f);
        EXPECT_EQ(to.z, 0.0f);
        farthest = std::max(farthest, Planar(to, from));
    }
    EXPECT_LE(farthest, 1.5f + 1e-4f);
    // Guards against a scatter that passes the upper limit merely by staying close to its origin.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_EQ(PlayerSkillProcessRock::CalcScatterSpawnPosition(from, 0.0f), from);
}

TEST_F(PlayerSkillProcessRockTest, TheEvolvedFormLendsTheBigRock) {
    AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedBigRock, 1);
    Host()->BeginProcessorsSync();
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::EvolvedBigRock).lent == 2; }, 6));
    EXPECT_EQ(Idle(Kind::AttackSkillBigRock), 3);
    // The ordinary rocks all stay idle, so the evolved form draws on its own kind.
    EXPECT_EQ(Idle(Kind::AttackSkillRock), 5);
}

TEST_F(PlayerSkillProcessRockTest, TheVersatileParametersOfTheSampleRow) {
    const PlayerSkillProcessRock::ExtraParam extra =
        PlayerSkillProcessRock::CreateExtraParam(Params(SkillKind::Rock, 5).VersatileParams());
    // The distances in the tests above are chosen around these two ranges and must change with
    // them.
    EXPECT_FLOAT_EQ(extra.AttackRange, 5.0f);
    EXPECT_FLOAT_EQ(extra.ScatterRange, 1.5f);
    EXPECT_FLOAT_EQ(extra.Until2ndAttackStartDelayFrame, 24.0f);
    EXPECT_EQ(extra.SecondAttackDamageType, DamageDefs::Enemy::BlowUpByRock);
}

}  // namespace
}  // namespace skillprocesstest
