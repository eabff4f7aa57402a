// The bound dash on the water bomber 346 (row 242, action 6: two dashes, each warned 0.5 s by a line
// 2 wide, then a whirl at 15 units a second for 1 s): the line from 3 units in front of the boss to
// the first wall within 50 units, the whirl launched where the boss stands with the boss riding it,
// the second dash after the first whirl is gone, the hand-back with the contact damage on again. A
// sub-attack cancelled during its ride destroys its whirl and exits once.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/attacks/BoundDash/EnemyAttackProcessBoundDash.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/player/Player.h"

namespace bosstest {
namespace {

class BossBoundDashTest : public BossTest {
  protected:
    static constexpr int kBomber = 346;
    static constexpr std::int16_t kBoundDash = 6;
    std::vector<EnemyDefs::Kind> MoreBossKinds() const override { return {EnemyDefs::Kind::BossWaterBomber}; }

    void KeepAlive() { player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2); }

    EnemySpineMiddleBossObject* StillBomber() {
        KeepAlive();
        EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        Step();
        boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        return boss;
    }
};

TEST_F(BossBoundDashTest, TwoDashesEachWarnedToTheWallThenRiddenOnTheirWhirl) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = StillBomber();
    ASSERT_NE(boss, nullptr);
    const float aim = MathMisc::CalcAngle(boss->GetCenterPosition(), player->GetCenterPosition());
    const engine::Vector3 lineStart = boss->GetCenterPosition() + MathMisc::AngleToDirection(aim) * 3.0f;
    engine::Vector3 wall = IngameUtility::Coordinate::CalcWallHitPosition(lineStart, aim);
    wall.z = lineStart.z;
    boss->ChangeAttackState(kBoundDash);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessBoundDash>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    EXPECT_FALSE(boss->UseContactDamage);
    ASSERT_EQ(process->DashLineLengths().size(), 1u);
    EXPECT_NEAR(process->DashLineLengths()[0], (wall - lineStart).magnitude(), 1e-3f);
    EXPECT_GT(process->DashLineLengths()[0], 0.0f);
    EXPECT_LE(process->DashLineLengths()[0], 50.0f + 1e-3f);
    EXPECT_EQ(process->Signs().RectCount(), 1);
    // The whirls' launch steps; the boss on the whirl while it flies.
    std::vector<int> launches;
    int handedBack = -1;
    EnemyAttackWallBoundableBullet* riding = nullptr;
    for (int step = 1; step <= 400 && handedBack < 0; ++step) {
        Step();
        KeepAlive();
        EnemyAttackWallBoundableBullet* whirl = process->Bullet();
        if (whirl && !whirl->IsReleased()) {
            if (whirl != riding) {
                launches.push_back(step);
                EXPECT_EQ(process->Signs().RectCount(), 0) << "the line goes back at the launch";
            }
            EXPECT_LT((boss->transform()->position() - whirl->transform()->position()).magnitude(), 0.5f)
                << "the boss rides its whirl";
        }
        riding = whirl && !whirl->IsReleased() ? whirl : nullptr;
        if (boss->IsMoving()) handedBack = step;
    }
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_NEAR(launches[0], 30, 2) << "after the 0.5 s warning";
    // The first whirl's second of life, the end motion, then the second warning.
    EXPECT_GE(launches[1] - launches[0], 60 + 30);
    EXPECT_EQ(process->DashLineLengths().size(), 2u);
    EXPECT_GT(handedBack, launches[1] + 59);
    EXPECT_TRUE(boss->UseContactDamage);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(BossBoundDashTest, ASubAttackCancelledDuringItsRideDestroysItsWhirlAndExitsOnce) {
    EnemySpineMiddleBossObject* boss = StillBomber();
    ASSERT_NE(boss, nullptr);
    const KorvoMasterData::MasterEnemyAttack& row =
        enemies->GetEnemyAttack(EnemyDefs::Kind::BossWaterBomber, kBoundDash);
    auto dash = std::make_shared<EnemyAttackProcessBoundDash>(*boss);
    engine::CancellationTokenSource caller;
    engine::Task<void> run = dash->RunAsSubProcessAsync(row, caller.Token());
    for (int step = 0; step < 60 && !dash->Bullet(); ++step)
        Step();
    EnemyAttackWallBoundableBullet* whirl = dash->Bullet();
    ASSERT_NE(whirl, nullptr);
    Steps(5);
    caller.Cancel();
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(dash->IsExited());
    EXPECT_TRUE(whirl->IsReleased()) << "the whirl in flight is destroyed";
    const engine::Vector3 stopped = boss->transform()->position();
    Steps(10);
    EXPECT_LT((boss->transform()->position() - stopped).magnitude(), 0.5f) << "no longer moved";
    EXPECT_TRUE(boss->UseContactDamage);
    EXPECT_TRUE(boss->IsVisible());
    dash->Exit();
    EXPECT_TRUE(boss->UseContactDamage);
}

}  // namespace
}  // namespace bosstest
