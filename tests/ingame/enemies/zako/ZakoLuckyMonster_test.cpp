// The lucky slime of row 147 (code rows 283-285) against the sample player: its countdown in action
// frames, the passes, the escape over the map's edge without a defeat, the escape angle solo and in
// network play, its aura, and the rows and templates it refuses.
#include <gtest/gtest.h>

#include "ZakoKindFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemySpriteLuckyMonsterObject.h"
#include "ingame/enemies/zako/LuckyMonster/EnemyZakoProcessLuckyMonster.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/EnemyTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;
using Lucky = EnemyZakoProcessLuckyMonster;

class ZakoLuckyMonsterTest : public ZakoKindTest {
  protected:
    // A lucky slime of the row 5 units right and 4 up of the player, stepped past its entrance.
    EnemySpriteSmallObject* Acting(int row) {
        PlacePlayer(player, start() + Vec(4, 5, 0));
        Step();
        EnemySpriteSmallObject* made = Spawn(row, player->GetCenterPosition() + Vec(5, 4, 0));
        behaviour = BehaviourOf<Lucky>(made);
        if (!behaviour) return nullptr;
        if (!StepUntil([&] { return behaviour->IsProcessing; }, 400)) return nullptr;
        return made;
    }

    bool OnMap() const { return map->GetEnemyObjectById(kSpawnerId, 1) != nullptr; }

    static std::string Motion(const EnemySpriteSmallObject& monster) {
        const engine::SpriteAnimator* animator = monster.SpriteAnimator();
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
    }

    Lucky* behaviour = nullptr;
};

// life_time 600: one frame counted at the entry and one at each fixed step in the action phase, so
// the escape comes 600 action frames in; the frames of a fear in between are not counted.
TEST_F(ZakoLuckyMonsterTest, TheCountdownRunsOnlyInActionFrames) {
    EnemySpriteSmallObject* monster = Acting(283);
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(behaviour->WithdrawlStartDelayFrame(), 599.0f);
    Steps(199);
    EXPECT_FLOAT_EQ(behaviour->WithdrawlStartDelayFrame(), 400.0f);
    monster->SetDamageActionState(player->PlayerId, 1, DamageDefs::Enemy::Fear,
                                  EnemyObject::KnockbackType::None, player->GetCenterPosition(), 0.0f, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return !behaviour->IsProcessing; }, 5)) << "in its fear";
    const float atExit = behaviour->WithdrawlStartDelayFrame();
    int feared = 0;
    for (; feared < 600 && !behaviour->IsProcessing; ++feared)
        Step();
    ASSERT_GT(feared, 10);
    EXPECT_FLOAT_EQ(behaviour->WithdrawlStartDelayFrame(), atExit - 1.0f) << "only the entry's frame";
    const int left = static_cast<int>(behaviour->WithdrawlStartDelayFrame());
    int acting = 0;
    for (; acting < 1000 && !behaviour->IsAlreadyStartWithdrawl(); ++acting)
        Step();
    EXPECT_EQ(acting, left);
    ASSERT_TRUE(
        StepUntil([&] { return monster->CurrentInGameLayer() == InGameLayer::Value::FlyingEnemy; }, 1))
        << "the escape starts";
    EXPECT_EQ(Motion(*monster), "Withdrawl");
}

// Its fields from the row: life_time raw, the escape rate, the pass (3.0 when 0, 2.5 at 25000).
TEST_F(ZakoLuckyMonsterTest, ReadsItsRow) {
    struct Case {
        int row;
        float life;
        float rate;
        float pass;
    };
    for (const Case& c : {Case{147, 900.0f, 2.0f, 2.5f}, Case{283, 600.0f, 2.0f, 3.0f}}) {
        SCOPED_TRACE(c.row);
        ASSERT_NE(Acting(c.row), nullptr);
        EXPECT_FLOAT_EQ(behaviour->WithdrawlStartDelayFrame(), c.life - 1.0f) << "one frame counted";
        EXPECT_FLOAT_EQ(behaviour->WithdrawlMoveSpeedRate(), c.rate);
        EXPECT_FLOAT_EQ(behaviour->PassingLimitDistance(), c.pass);
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
    }
}

// It runs at the player and on past it by about its pass distance, then back.
TEST_F(ZakoLuckyMonsterTest, RunsAtThePlayerAndPassesIt) {
    EnemySpriteSmallObject* monster = Acting(147);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(Motion(*monster), "Walk");
    const Vec playerAt = player->GetCenterPosition();
    ASSERT_TRUE(
        StepUntil([&] { return (monster->GetCenterPosition() - playerAt).sqrMagnitude() < 0.1f; }, 400));
    float farthest = 0.0f;
    for (int step = 0; step < 90; ++step) {
        Step();
        farthest = std::max(farthest, (monster->GetCenterPosition() - playerAt).magnitude());
    }
    EXPECT_GT(farthest, 1.5f) << "on past the player";
    EXPECT_LT(farthest, 2.5f + 0.4f) << "about 2.5 units at most";
    EXPECT_EQ(monster->GetChasingPlayerId(), player->PlayerId);
    EXPECT_EQ(map->GetTotalKillCount(), 0);
}

// life_time 0: the first action is the escape; it ends in the first step outside the bounds grown
// by one, removed without a kill and back in its pool.
TEST_F(ZakoLuckyMonsterTest, EscapesOverTheEdgeWithoutADefeat) {
    EnemySpriteSmallObject* monster = Acting(284);
    ASSERT_NE(monster, nullptr);
    const EnemyDefs::Kind pool = monster->EnemyData()->EnemyKind();
    const int kills = map->GetTotalKillCount();
    const engine::BoundsInt bounds = map->GetMapAnalyzer()->GetMapCellBounds();
    Step();
    EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::FlyingEnemy);
    EXPECT_EQ(Motion(*monster), "Withdrawl");
    const Vec direction = behaviour->EscapeDirectionOfLastWithdrawl();
    EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
    Vec last = monster->GetCenterPosition();
    int steps = 0;
    for (; steps < 3000 && OnMap(); ++steps) {
        ASSERT_TRUE(Lucky::IsInsideMap(last, map->GetPosition(), bounds))
            << "removed at the first step outside";
        last = monster->GetCenterPosition();
        Step();
    }
    ASSERT_FALSE(OnMap()) << "it left the map";
    EXPECT_FALSE(Lucky::IsInsideMap(monster->GetCenterPosition(), map->GetPosition(), bounds));
    EXPECT_EQ(map->GetTotalKillCount(), kills) << "no kill counted";
    EXPECT_EQ(Lent(pool), 0) << "back in its pool";
}

// An escape rate of 0: it never leaves and stays until defeated.
TEST_F(ZakoLuckyMonsterTest, AnEscapeRateOfZeroStaysUntilDefeated) {
    EnemySpriteSmallObject* monster = Acting(285);
    ASSERT_NE(monster, nullptr);
    Steps(2);
    ASSERT_TRUE(behaviour->IsAlreadyStartWithdrawl());
    const Vec at = monster->GetCenterPosition();
    Steps(600);
    EXPECT_TRUE(OnMap());
    EXPECT_LT((monster->GetCenterPosition() - at).magnitude(), 0.05f);
    monster->KillWithoutCount();
    Steps(2);
    EXPECT_FALSE(OnMap());
}

// One cell of margin on every side, lower edges in, upper edges out; bounds of a negative size as
// their mirror; z ignored.
TEST(LuckyMonsterMapBounds, IsInsideMapGrowsTheCellBoundsByOne) {
    const engine::BoundsInt bounds({0, 0, 0}, {10, 8, 0});
    const engine::BoundsInt mirrored({10, 8, 0}, {-10, -8, 0});
    const Vec map(100, 50, 0);
    struct Case {
        Vec p;
        bool inside;
    };
    for (const Case& c :
         {Case{{99.0f, 50.0f, 0}, true}, Case{{98.99f, 50.0f, 0}, false}, Case{{110.99f, 50.0f, 0}, true},
          Case{{111.0f, 50.0f, 0}, false}, Case{{105.0f, 49.0f, 0}, true}, Case{{105.0f, 48.99f, 0}, false},
          Case{{105.0f, 58.99f, 0}, true}, Case{{105.0f, 59.0f, 0}, false},
          Case{{105.0f, 55.0f, -40.0f}, true}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y << ", " << c.p.z);
        EXPECT_EQ(Lucky::IsInsideMap(c.p, map, bounds), c.inside);
        EXPECT_EQ(Lucky::IsInsideMap(c.p, map, mirrored), c.inside);
    }
}

// Network play: every draw the same (seed 1234); solo: draws differ. The direction is the unit
// vector of the angle.
TEST_F(ZakoLuckyMonsterTest, TheEscapeAngleIsSharedInNetworkPlayOnly) {
    players->SetMultiPlayFlag(true, true, 1);
    const float first = Lucky::LotteryRandomEscapeAngle();
    EXPECT_EQ(Lucky::LotteryRandomEscapeAngle(), first);
    MyRandom seeded(1234);
    EXPECT_EQ(first, seeded.Rangef1000(0.0f, 360.0f));
    players->SetMultiPlayFlag(false, false, 0);
    const float a = Lucky::LotteryRandomEscapeAngle();
    const float b = Lucky::LotteryRandomEscapeAngle();
    EXPECT_NE(a, b);
    for (float angle : {a, b}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 360.0f);
    }
    const Vec up = Lucky::EscapeDirection(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
}

// The aura from Play: a child of the monster at its origin that follows it; gone at the release. A
// monster released before its Play has none and releases as any other.
TEST_F(ZakoLuckyMonsterTest, TheAuraFollowsTheMonsterUntilItsRelease) {
    auto* monster = dynamic_cast<EnemySpriteLuckyMonsterObject*>(Acting(147));
    ASSERT_NE(monster, nullptr);
    engine::ObjectRef<EnemyLuckyMonsterAuraEffect> aura = monster->AuraEffect();
    ASSERT_TRUE(aura);
    EXPECT_EQ(aura->transform()->parent(), monster->transform());
    monster->SetDamageActionState(player->PlayerId, 1, DamageDefs::Enemy::BlowUpByFlash,
                                  EnemyObject::KnockbackType::None, player->GetCenterPosition(), 0.0f, 0.0f);
    Steps(2);
    ASSERT_EQ(monster->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::BlownUp));
    const Vec before = monster->transform()->position();
    Steps(10);
    EXPECT_GT((monster->transform()->position() - before).magnitude(), 0.01f) << "thrown";
    EXPECT_LT((aura->transform()->position() - monster->transform()->position()).magnitude(), 1e-5f);
    map->DisappearEnemy(kSpawnerId, 1);
    Step();
    EXPECT_FALSE(aura) << "destroyed at the release";
    EXPECT_EQ(monster->AuraEffect(), nullptr);

    EnemyObject::SetupParam param = Param(147, map, 1, kSpawnerId);
    param.newEnemyId = 2;
    auto* unplayed = dynamic_cast<EnemySpriteLuckyMonsterObject*>(map->InstanceMapEnemy(param));
    ASSERT_NE(unplayed, nullptr);
    EXPECT_EQ(unplayed->AuraEffect(), nullptr);
    EXPECT_TRUE(map->DisappearEnemy(kSpawnerId, 2));
    Step();
    EXPECT_EQ(map->GetEnemyObjectById(kSpawnerId, 2), nullptr);
}

// A lucky row on a body that is no EnemySpriteLuckyMonsterObject, or with a negative life or
// escape rate, is refused naming enemy, kind and field.
TEST_F(ZakoLuckyMonsterTest, RefusesItsRowsAndTemplates) {
    const KorvoMasterData::MasterEnemy& lucky = enemies->GetEnemyData(147);
    engine::GameObject* slime =
        enemies->GetLoadedEnemyObject(EnemyDefs::Kind::FireSlime)->Instantiate(registry_, nullptr);
    engine::GameObject* own =
        enemies->GetLoadedEnemyObject(EnemyDefs::Kind::FireEliteLuckySlime)->Instantiate(registry_, nullptr);
    ExpectUnmet(EnemyZakoProcess::CheckTemplate(lucky, slime),
                "enemy 147 (LuckyMonster): its template has no EnemySpriteLuckyMonsterObject");
    ExpectUnmet(EnemyZakoProcess::CheckTemplate(lucky, own), nullptr);
    engine::Destroy(slime);
    engine::Destroy(own);
    struct Case {
        int life;
        int rate;
        const char* expected;
    };
    for (const Case& c :
         {Case{-1, 20000, "enemy 147 (LuckyMonster): life_time -1 is outside"},
          Case{900, -1, "enemy 147 (LuckyMonster): versatile_value1 -1 is outside"}, Case{0, 0, nullptr}}) {
        SCOPED_TRACE(c.life);
        KorvoMasterData::MasterEnemy row = lucky;
        row.life_time = c.life;
        row.versatile_value1 = c.rate;
        row.Initialize();
        ExpectUnmet(EnemyZakoProcess::Check(row, nullptr), c.expected);
    }
}

}  // namespace
}  // namespace zakokinds
