// The wild boar on its row (36) against the sample player: the slow-down of its charge, a target
// dying in the wind-up, its dust, a spawner speed rate of 0, and the rows it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "ZakoKindFixture.h"
#include "ingame/enemies/zako/WildBoar/EnemyZakoProcessWildBoar.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;
using Motion = EnemyZakoProcessWildBoar::BoarMotion;

class ZakoWildBoarTest : public ZakoKindTest {
  protected:
    // A boar 3 units left of the player (inside its charge distance), its behaviour kept.
    EnemySpriteSmallObject* Boar(const KorvoMasterData::MasterEnemySpawner* spawner = nullptr) {
        PlacePlayer(player, start() + Vec(6, 5, 0));
        Step();
        EnemySpriteSmallObject* made = Spawn(260, player->GetCenterPosition() + Vec(-3, 0, 0), 1, 1, spawner);
        behaviour = BehaviourOf<EnemyZakoProcessWildBoar>(made);
        return behaviour ? made : nullptr;
    }

    bool StepUntilMotion(Motion motion, int limit) {
        return StepUntil([&] { return behaviour->Motion() == motion; }, limit);
    }

    EnemyZakoProcessWildBoar* behaviour = nullptr;
};

// Speed 3, reduce 0.05 a frame, 60 frames: the slow-down starts just below 3 and reaches 0 at its
// 60th frame, moving the boar MoveSpeed x the rate / 60 each frame.
TEST_F(ZakoWildBoarTest, TheSlowDownReachesZeroAtItsEnd) {
    EnemySpriteSmallObject* boar = Boar();
    ASSERT_NE(boar, nullptr);
    ASSERT_TRUE(StepUntilMotion(Motion::Stop, 300));
    EXPECT_NEAR(behaviour->DashRate(), 2.95f, 1e-4f) << "its first frame";
    int frames = 1;
    float last = behaviour->DashRate();
    for (; frames < 120 && behaviour->Motion() == Motion::Stop; ++frames) {
        last = behaviour->DashRate();
        Step();
    }
    EXPECT_EQ(frames, 61) << "60 frames, then the walk";
    EXPECT_NEAR(last, 0.0f, 1e-4f);
    EXPECT_EQ(behaviour->Motion(), Motion::Walk);
}

// A target that dies in the wind-up fails it: the boar approaches again (and fails its wind-ups
// while its target stays dead), and charges once its target lives.
TEST_F(ZakoWildBoarTest, ATargetDyingInTheWindUpSendsItBackToItsApproach) {
    EnemySpriteSmallObject* boar = Boar();
    ASSERT_NE(boar, nullptr);
    ASSERT_TRUE(StepUntilMotion(Motion::Save, 60));
    SetTargetable(false);
    ASSERT_TRUE(player->IsDead());
    ASSERT_TRUE(StepUntilMotion(Motion::Walk, 10)) << "the wind-up failed";
    for (int step = 0; step < 60; ++step) {
        Step();
        ASSERT_NE(behaviour->Motion(), Motion::Dash) << "no charge at a dead target, step " << step;
    }
    SetTargetable(true);
    ASSERT_TRUE(StepUntilMotion(Motion::Save, 60)) << "a new wind-up";
    ASSERT_TRUE(StepUntilMotion(Motion::Dash, 120)) << "and its charge";
}

// The dash raises its dust at the boar, turned to its facing; the exit destroys it.
TEST_F(ZakoWildBoarTest, TheDashRaisesDustThatTheExitDestroys) {
    EnemySpriteSmallObject* boar = Boar();
    ASSERT_NE(boar, nullptr);
    ASSERT_TRUE(StepUntilMotion(Motion::Dash, 200));
    EnemyBoarDashEffect* dust = behaviour->Dust();
    ASSERT_NE(dust, nullptr);
    Step();
    EXPECT_NEAR((dust->transform()->position() - boar->GetCenterPosition()).magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(dust->transform()->localScale().x > 0.0f, !boar->FlipLeft()) << "turned to its facing";
    const engine::ObjectRef<engine::GameObject> made(dust->gameObject());
    boar->KillWithoutCount();
    Steps(2);
    EXPECT_EQ(made.Get(), nullptr) << "destroyed";
}

// A spawner speed rate of 0 holds the boar: it winds up and dashes at 0, never to a NaN position.
TEST_F(ZakoWildBoarTest, ASpawnerRateOfZeroDashesAtZero) {
    KorvoMasterData::MasterEnemySpawner still;
    for (const auto& spawner : *Sample().GetEnemySpawners())
        if (spawner.id == kSpawnerId) still = spawner;
    still.MoveSpeedRate = 0.0f;
    EnemySpriteSmallObject* boar = Boar(&still);
    ASSERT_NE(boar, nullptr);
    const Vec placed = boar->GetCenterPosition();
    ASSERT_TRUE(StepUntilMotion(Motion::Dash, 200));
    EXPECT_FLOAT_EQ(boar->MoveSpeedRateBySpawner(), 0.0f);
    EXPECT_FLOAT_EQ(behaviour->DashSpeed(), 0.0f);
    Steps(30);
    const Vec now = boar->GetCenterPosition();
    ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
    EXPECT_LT((now - placed).magnitude(), 0.05f);
}

TEST_F(ZakoWildBoarTest, ABoarRefusesAChargeWithoutSpeedOrEntries) {
    struct Case {
        int speed;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {0, "500:10000", "enemy 260 (WildBoar): attack 17 speed 0 is outside [1, "},
        {30000, "500", "enemy 260 (WildBoar): attack 17 versatile_string_value entry 1 is missing"},
        {30000, "500:10000", nullptr},
    };
    const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(260);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        attack.speed = c.speed;
        attack.versatile_string_value = c.text;
        attack.Initialize({});
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, &attack), c.expected);
    }
}

}  // namespace
}  // namespace zakokinds
