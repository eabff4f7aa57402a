// The cactus, the seahorse and the terrible physalia of attack rows 34, 36 and 37 (code rows 272,
// 273, 275) against the sample player: the cactus's inclusive range, its fan and its dog wind-up;
// the seahorse's muzzle by facing and the volley it finishes when the player leaves; the
// physalia's field riding on it, taken by a hit stop and made anew; the rows they refuse.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/zako/Cactus/EnemyZakoProcessCactus.h"
#include "ingame/enemies/zako/Seahorse/EnemyZakoProcessSeahorse.h"
#include "ingame/enemies/zako/TerriblePhysalia/EnemyZakoProcessTerriblePhysalia.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;
using ZakoFanShooterTest = ZakoShooterTest;

// The straight shots of a kind lent now.
std::vector<EnemyAttackStraightBullet*> LiveOf(Loaded kind) {
    std::vector<EnemyAttackStraightBullet*> found;
    for (auto* shot : Live<EnemyAttackStraightBullet>())
        if (shot->LoadedObjects() == kind) found.push_back(shot);
    return found;
}

// Exactly at its 4 units it fires without a step: three needles at the aim and 30 degrees either
// side, each 0.3 out from its centre.
TEST_F(ZakoFanShooterTest, ACactusAtItsRangeFiresItsFanWithoutAStep) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* cactus = Spawn(272, player->GetCenterPosition() + Vec(-4, 0, 0));
    ASSERT_NE(cactus, nullptr);
    ASSERT_NE(BehaviourOf<EnemyZakoProcessCactus>(cactus), nullptr);
    Step();
    const Vec from = cactus->GetCenterPosition();
    ASSERT_NEAR((player->GetCenterPosition() - from).magnitude(), 4.0f, 1e-4f);
    std::vector<EnemyAttackStraightBullet*> needles;
    for (int step = 0; step < 120 && needles.empty(); ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        needles = LiveOf(Loaded::EnemyAttackCactusNeedle);
    }
    ASSERT_EQ(needles.size(), 3u);
    EXPECT_LT((cactus->GetCenterPosition() - from).magnitude(), 1e-3f) << "no step";
    std::multiset<int> angles;
    for (auto* needle : needles) {
        angles.insert(static_cast<int>(std::lround(Wrapped(needle->Angle()))));
        const Vec out = needle->transform()->position() - cactus->GetCenterPosition();
        EXPECT_NEAR(out.magnitude(), 0.3f, 0.11f);
    }
    EXPECT_EQ(angles, (std::multiset<int>{0, 30, 330}));
    Clear();
}

// A cactus turned into a dog during its 30-frame wind-up fires nothing.
TEST_F(ZakoFanShooterTest, ACactusDoggedInItsWindUpFiresNothing) {
    const Buff dog = MakeBuff(43, Detail::Dogify, 0);
    EnemySpriteSmallObject* cactus = Standing(272, Vec(-3, 0, 0));
    ASSERT_NE(cactus, nullptr);
    ASSERT_TRUE(StepUntil([&] { return cactus->ActionProcesser()->IsProcessing; }, 60));
    Steps(10);
    Give(*cactus, dog);
    int fired = 0;
    for (int step = 0; step < 100; ++step) {
        Step();
        fired += static_cast<int>(LiveOf(Loaded::EnemyAttackCactusNeedle).size());
    }
    EXPECT_EQ(fired, 0);
    Clear();
}

// Left of the player (facing right) the bullets leave (-0.4, 0.1) from its centre, right of it
// (facing left) (0.4, 0.1), each 0.3 further along its aim.
TEST_F(ZakoFanShooterTest, ASeahorseFiresFromItsMuzzleByItsFacing) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* seahorse = Standing(273, Vec(-3.0f * side, 0, 0));
        ASSERT_NE(seahorse, nullptr);
        std::vector<EnemyAttackStraightBullet*> bullets;
        for (int step = 0; step < 200 && bullets.empty(); ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            bullets = LiveOf(Loaded::EnemyAttackSeaHorseWaterBullet);
        }
        ASSERT_EQ(bullets.size(), 1u);
        EXPECT_EQ(seahorse->FlipLeft(), side < 0.0f);
        const Vec muzzle = seahorse->GetCenterPosition() + Vec(-0.4f * side, 0.1f, 0);
        const float aim = MathMisc::CalcAngle(muzzle, player->GetCenterPosition());
        const Vec expected = muzzle + MathMisc::AngleToDirection(aim) * 0.3f;
        EXPECT_NEAR((bullets[0]->transform()->position() - expected).magnitude(), 0.0f, 0.12f);
        Clear();
    }
}

// A player who leaves after the first shot still gets the other two, 30 frames apart, and the
// seahorse stands until the volley is over; then it follows.
TEST_F(ZakoFanShooterTest, ASeahorseFinishesItsVolleyWhenThePlayerLeaves) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* seahorse = Spawn(273, player->GetCenterPosition() + Vec(-3, 0, 0));
    ASSERT_NE(seahorse, nullptr);
    std::set<int> seen;
    std::vector<int> shots;
    Vec stood;
    bool left = false;
    for (int step = 0; step < 400 && shots.size() < 3; ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        for (auto* bullet : LiveOf(Loaded::EnemyAttackSeaHorseWaterBullet))
            if (seen.insert(bullet->EnemyAttackId()).second) shots.push_back(step);
        if (shots.size() == 1 && !left) {
            left = true;
            stood = seahorse->GetCenterPosition();
            PlacePlayer(player, Ground() + Vec(6, 0, 0));
        }
    }
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], 30);
    EXPECT_EQ(shots[2] - shots[1], 30);
    EXPECT_LT((seahorse->GetCenterPosition() - stood).magnitude(), 1e-3f) << "it stood through the volley";
    Steps(60);
    EXPECT_GT((seahorse->GetCenterPosition() - stood).magnitude(), 0.3f) << "then it follows";
    Clear();
}

// The shock field rides on the drifting physalia; a hit stop takes it at once, and back in its
// action phase the physalia shocks again at once.
TEST_F(ZakoFanShooterTest, APhysaliasFieldGoesWithAHitStopAndComesBackAfter) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* physalia = Spawn(275, player->GetCenterPosition() + Vec(-5, 0, 0));
    ASSERT_NE(physalia, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessTerriblePhysalia>(physalia);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(StepUntil([&] { return behaviour->LastElectricShock() != nullptr; }, 200));
    EnemyAttackSimpleBulletBaseObject* field = behaviour->LastElectricShock();
    EXPECT_EQ(field->transform()->parent(), physalia->transform()) << "it rides on the body";
    const Vec from = physalia->GetCenterPosition();
    Steps(10);
    EXPECT_GT((physalia->GetCenterPosition() - from).magnitude(), 0.05f) << "it drifts on";
    EXPECT_NEAR((field->transform()->position() - physalia->GetCenterPosition()).magnitude(), 0.0f, 1e-3f);
    ASSERT_EQ(LentAttacks(Loaded::EnemyAttackTerriblePhysalia), 1);
    physalia->actionByDamageType = physalia->referenceActionByDamageType = DamageDefs::Enemy::Direct;
    physalia->HitStopFrame = 10;
    Step();
    EXPECT_EQ(physalia->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
    EXPECT_EQ(behaviour->LastElectricShock(), nullptr);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackTerriblePhysalia), 0) << "the field is gone";
    int again = 0;
    while (behaviour->LastElectricShock() == nullptr && again < 60) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        ++again;
    }
    EXPECT_LT(again, 20) << "a new field once the hit stop is over";
    Clear();
}

// Without their attack rows they are refused; a seahorse string of one entry is refused, one
// without a string is fit.
TEST_F(ZakoFanShooterTest, TheFanShootersRefuseIncompleteRows) {
    struct Case {
        int row;
        bool noAttack;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {127, true, nullptr, "enemy 127 (Cactus): zako_action_id 1 names no attack row"},
        {129, true, nullptr, "enemy 129 (Seahorse): zako_action_id 1 names no attack row"},
        {129, false, "3000", "enemy 129 (Seahorse): attack 36 versatile_string_value entry 1"},
        {129, false, "", nullptr},
        {129, false, nullptr, nullptr},
        {127, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << (c.text ? c.text : "-"));
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        if (c.text) attack.versatile_string_value = c.text;
        attack.Initialize({});
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, c.noAttack ? nullptr : &attack), c.expected);
    }
}

}  // namespace
}  // namespace enemyattacks
