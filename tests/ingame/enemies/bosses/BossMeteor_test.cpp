// The meteors on the water bomber 346 (row 238, action 5: three meteors 1 s apart from +y, 10
// units a second for 1 s; 239 the core, 2.5 across its radius, warned over the flight; 240 and 241
// the inner and outer rings, 8 and 12 across and 1 wide, each warned 0.5 s): the boss is handed back
// after its 0.6 s motion while the meteors still fall, each on where the player stood when it was
// called, then the core, the inner and the outer ring there. As a sub-attack without the motion the
// run ends at once. The preload refuses a row short of its three sub rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/bosses/attacks/Meteor/EnemyAttackProcessMeteor.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/player/Player.h"

namespace bosstest {
namespace {

template <class T>
std::optional<engine::Vector3> LiveAt() {
    for (T* object : engine::FindObjectsByType<T>())
        if (!object->IsReleased()) return object->transform()->position();
    return std::nullopt;
}

std::optional<engine::Vector3> LiveRing(bool outer) {
    for (EnemyAttackMeteorShockAround* ring : engine::FindObjectsByType<EnemyAttackMeteorShockAround>())
        if (!ring->IsReleased() && (ring->gameObject()->name().find("Outer") != std::string::npos) == outer)
            return ring->transform()->position();
    return std::nullopt;
}

class BossMeteorTest : public BossTest {
  protected:
    static constexpr int kBomber = 346;
    static constexpr std::int16_t kMeteors = 5;
    // The stand-in's "attack" motion: 0.6 s.
    static constexpr int kMotionFrames = 36;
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

TEST_F(BossMeteorTest, MeteorsFallFromAboveOnWhereThePlayerStoodThenTheCoreAndBothRingsStrikeThere) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = StillBomber();
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(kMeteors);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessMeteor>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    // The step of each event of the first meteor, and where.
    int handedBack = -1, appeared = -1, landed = -1, core = -1, inner = -1, outer = -1;
    engine::Vector3 target, meteorStart;
    float heading = 0.0f;
    for (int step = 1; step <= 400 && outer < 0; ++step) {
        Step();
        KeepAlive();
        if (handedBack < 0 && boss->IsMoving()) handedBack = step;
        const auto meteor = LiveAt<EnemyAttackStraightBullet>();
        if (appeared < 0 && meteor) {
            appeared = step;
            target = player->GetCenterPosition();
            meteorStart = *meteor;
            for (EnemyAttackStraightBullet* shot : engine::FindObjectsByType<EnemyAttackStraightBullet>())
                if (!shot->IsReleased()) heading = shot->Angle();
            EXPECT_EQ(boss->GetSignPool()->CircleCount(), 1) << "the core's warning";
            // The next meteors fall where the player stands then.
            PlacePlayer(player, start() + engine::Vector3(3.0f, 0.0f, 0.0f));
        }
        if (appeared > 0 && landed < 0 && !meteor) landed = step;
        if (core < 0 && LiveAt<EnemyAttackMeteorShockCore>()) {
            core = step;
            EXPECT_LT((*LiveAt<EnemyAttackMeteorShockCore>() - target).magnitude(), 0.01f);
        }
        if (inner < 0 && LiveRing(false)) {
            inner = step;
            EXPECT_LT((*LiveRing(false) - target).magnitude(), 0.01f);
        }
        if (outer < 0 && LiveRing(true)) {
            outer = step;
            EXPECT_LT((*LiveRing(true) - target).magnitude(), 0.01f);
        }
    }
    EXPECT_NEAR(handedBack, kMotionFrames, 2);
    EXPECT_EQ(appeared, handedBack + 1) << "the first meteor a fixed step after the motion";
    // Seen after its first step down (10 / 60 units) from 10 above the target.
    EXPECT_NEAR(meteorStart.x, target.x, 0.01f);
    EXPECT_NEAR(meteorStart.y, target.y + 10.0f - 10.0f / 60.0f, 0.01f);
    EXPECT_NEAR(heading, -90.0f, 0.01f);
    EXPECT_NEAR(landed - appeared, 60, 2);
    EXPECT_NEAR(core, landed, 1);
    // The core's 0.3 s, then the inner ring's 0.5 s warning; its 0.3 s, then the outer's warning.
    EXPECT_NEAR(inner - core, 18 + 30, 3);
    EXPECT_NEAR(outer - inner, 18 + 30, 3);
    for (int step = 0; step < 200 && process->TargetIds().size() < 3; ++step) {
        Step();
        KeepAlive();
    }
    EXPECT_EQ(process->TargetIds(), (std::vector<int>{player->PlayerId, player->PlayerId, player->PlayerId}));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Without the motion the run ends at once and exits the process; the meteors fall all the same.
TEST_F(BossMeteorTest, AsASubAttackWithoutTheMotionTheRunEndsAtOnceAndTheMeteorsStillFall) {
    EnemySpineMiddleBossObject* boss = StillBomber();
    ASSERT_NE(boss, nullptr);
    const KorvoMasterData::MasterEnemyAttack& row =
        enemies->GetEnemyAttack(EnemyDefs::Kind::BossWaterBomber, kMeteors);
    auto meteor = std::make_shared<EnemyAttackProcessMeteor>(*boss, false);
    engine::CancellationTokenSource caller;
    engine::Task<void> run = meteor->RunAsSubProcessAsync(row, caller.Token());
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(meteor->IsExited());
    Step();
    KeepAlive();
    EXPECT_EQ(meteor->TargetIds().size(), 1u);
    EXPECT_TRUE(LiveAt<EnemyAttackStraightBullet>().has_value());
}

TEST_F(BossMeteorTest, AMeteorRowShortOfItsThreeSubRowsIsRefused) {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    const Attack& sample = enemies->GetEnemyAttack(EnemyDefs::Kind::BossWaterBomber, kMeteors);
    ASSERT_EQ(sample.id, 238);
    EXPECT_EQ(BossEnemyTable::CheckAttackRow(sample, "EnemySpineMiddleBossBomber"), std::nullopt);
    Attack shorter = sample;
    shorter.sub_attack_ids = "239:240";
    KorvoMasterData::MasterDictionary<int, Attack> byId;
    for (int id : {239, 240})
        byId.emplace(id, sample.GetSubAttackMaster(id - 239));
    shorter.Initialize(byId);
    const auto unmet = BossEnemyTable::CheckAttackRow(shorter, "EnemySpineMiddleBossBomber");
    ASSERT_TRUE(unmet.has_value());
    EXPECT_NE(unmet->find("row 238 (Meteor, EnemyAttackProcessMeteor): sub_attack_ids entry 2 names no row"),
              std::string::npos)
        << *unmet;
}

}  // namespace
}  // namespace bosstest
