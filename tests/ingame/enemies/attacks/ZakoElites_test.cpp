// The elite merman, spider, scorpion, yeti, hammer and coelacanth of rows 141-146 (attack rows 51-59; code
// rows 281 and 282 of the variants 47 and 48) on their own bodies against the sample player: the range with
// its minimum distance, the motions' frames, the dog state, the follow-ups left after the monster died, the
// needle's break, the hammer's flight and the rows they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteScorpionNeedle.h"
#include "ingame/enemies/attacks/straight/EnemyAttackEliteSpiderBullet.h"
#include "ingame/enemies/zako/EliteCoelacanth/EnemyZakoProcessEliteCoelacanth.h"
#include "ingame/enemies/zako/EliteHammer/EnemyZakoProcessEliteHammer.h"
#include "ingame/enemies/zako/EliteMerman/EnemyZakoProcessEliteMerman.h"
#include "ingame/enemies/zako/EliteScorpion/EnemyZakoProcessEliteScorpion.h"
#include "ingame/enemies/zako/EliteSpider/EnemyZakoProcessEliteSpider.h"
#include "ingame/enemies/zako/EliteYeti/EnemyZakoProcessEliteYeti.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;

class ZakoEliteTest : public ZakoShooterTest {
  protected:
    // The motion the monster's animator shows.
    static std::string Motion(const EnemySpriteSmallObject& monster) {
        const engine::SpriteAnimator* animator = monster.SpriteAnimator();
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
    }

    // One step with the player's HP kept full.
    void Breathe() {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
    }

    // Steps until the monster's behaviour runs (past the elite's entrance); false after 400.
    bool UntilActing(const EnemySpriteSmallObject& monster) {
        for (int step = 0; step < 400; ++step) {
            if (monster.ActionProcesser()->IsProcessing) return true;
            Breathe();
        }
        return false;
    }

    // The steps (from the first) until pred holds, at most limit; -1 when it never does.
    template <class Pred>
    int StepsUntil(Pred pred, int limit) {
        for (int step = 0; step < limit; ++step) {
            if (pred()) return step;
            Breathe();
        }
        return -1;
    }
};

// Squared distance 0.09 is out of range for the merman and the spider and in range for the
// hammer; 2.49 units is within the merman's 2.5, 2.52 units is not.
TEST_F(ZakoEliteTest, TheMinimumDistanceIsOutOfRangeButForTheHammer) {
    struct Case {
        int row;
        Vec offset;
        bool inRange;
    };
    for (const Case& c : {Case{141, Vec(0.3f, 0, 0), false}, Case{142, Vec(0.3f, 0, 0), false},
                          Case{145, Vec(0.3f, 0, 0), true}, Case{141, Vec(2.49f, 0, 0), true},
                          Case{141, Vec(2.52f, 0, 0), false}}) {
        SCOPED_TRACE(testing::Message() << c.row << " at " << c.offset.x);
        EnemySpriteSmallObject* monster = Standing(c.row, c.offset);
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(UntilActing(*monster));
        Breathe();
        Breathe();
        auto* range = dynamic_cast<EnemyZakoRangeAttacker*>(monster->ActionProcesser());
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->IsInAttackRange(), c.inRange);
        Clear();
    }
}

// Num 0 (row 281): no motion, no thrust; the monster is never seen attacking.
TEST_F(ZakoEliteTest, AMermanOfNumZeroPlaysNoMotion) {
    EnemySpriteSmallObject* merman = Standing(281, Vec(-2, 0, 0));
    ASSERT_NE(merman, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEliteMerman>(merman);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(UntilActing(*merman));
    for (int step = 0; step < 300; ++step) {
        Breathe();
        ASSERT_FALSE(behaviour->IsAttacking()) << "step " << step;
        ASSERT_NE(Motion(*merman), "Attack") << "step " << step;
    }
    EXPECT_TRUE(behaviour->IsInAttackRange());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackEliteMermanThrustAttack), 0);
    Clear();
}

// The thrust stands 60 frames into its motion, 0.5 units along the aim from where the merman stood,
// turned to the aim and 8 x the row's scale large; a merman dogged in its wind-up still plays both
// motions (300 frames) and thrusts nothing.
TEST_F(ZakoEliteTest, TheMermanThrustsAfterItsWindUpUnlessDogged) {
    const Buff dog = MakeBuff(43, Detail::Dogify, 0);
    for (bool dogged : {false, true}) {
        SCOPED_TRACE(dogged);
        EnemySpriteSmallObject* merman = Standing(141, Vec(2, 0, 0));
        ASSERT_NE(merman, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessEliteMerman>(merman);
        ASSERT_NE(behaviour, nullptr);
        ASSERT_TRUE(UntilActing(*merman));
        ASSERT_GE(StepsUntil([&] { return behaviour->IsAttacking(); }, 200), 0);
        const Vec base = merman->GetCenterPosition();
        if (dogged) Give(*merman, dog);
        const int thrust =
            StepsUntil([&] { return !Live<EnemyAttackSimpleBulletBaseObject>().empty(); }, 100);
        if (dogged) {
            EXPECT_EQ(thrust, -1);
            const int attacking = StepsUntil([&] { return !behaviour->IsAttacking(); }, 400);
            EXPECT_NEAR(attacking + 100, 300, 2) << "both motions play";
            EXPECT_EQ(LentAttacks(Loaded::EnemyAttackEliteMermanThrustAttack), 0);
        } else {
            EXPECT_NEAR(thrust, 60, 2);
            const auto shots = Live<EnemyAttackSimpleBulletBaseObject>();
            ASSERT_EQ(shots.size(), 1u);
            const Vec at = shots.front()->transform()->position();
            EXPECT_NEAR((at - (base + Vec(-0.5f, 0, 0))).magnitude(), 0.0f, 0.05f);
            EXPECT_NEAR(shots.front()->transform()->localScale().x, 8.0f, 1e-4f);
        }
        Clear();
    }
}

// Num 3 at 0.5 s: "ToIdle" 3 x (60 + 30) = 270 frames after the attack began, a thread 48 frames
// into each motion; a thread that reaches the player leaves a web, also after the spider died.
TEST_F(ZakoEliteTest, TheSpidersThreadsAndTheirWebs) {
    EnemySpriteSmallObject* spider = Standing(142, Vec(3, 0, 0));
    ASSERT_NE(spider, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEliteSpider>(spider);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(UntilActing(*spider));
    EXPECT_FLOAT_EQ(behaviour->RepeatTimeSec(), 0.5f);
    ASSERT_GE(StepsUntil([&] { return behaviour->IsAttacking(); }, 200), 0);
    std::vector<int> threads;
    std::set<int> seen;
    int idle = -1;
    for (int step = 1; step <= 400 && idle < 0; ++step) {
        Breathe();
        for (auto* thread : Live<EnemyAttackEliteSpiderBullet>())
            if (seen.insert(thread->EnemyAttackId()).second) threads.push_back(step);
        if (!behaviour->IsAttacking()) idle = step;
    }
    EXPECT_NEAR(idle, 270, 2);
    EXPECT_EQ(Motion(*spider), "Idle");
    ASSERT_EQ(threads.size(), 3u);
    for (std::size_t i = 0; i < threads.size(); ++i)
        EXPECT_NEAR(threads[i], 48 + 90 * static_cast<int>(i), 2);
    EXPECT_GT(LentAttacks(Loaded::EnemyAttackEliteSpiderWeb), 0) << "the threads ended on the player";
    Clear();

    // The spider dies while its thread flies: the web comes all the same.
    EnemySpriteSmallObject* again = Standing(142, Vec(3, 0, 0));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(UntilActing(*again));
    ASSERT_GE(StepsUntil([&] { return !Live<EnemyAttackEliteSpiderBullet>().empty(); }, 300), 0);
    const int webs = LentAttacks(Loaded::EnemyAttackEliteSpiderWeb);
    again->KillWithoutCount();
    ASSERT_GE(StepsUntil([&] { return Live<EnemyAttackEliteSpiderBullet>().empty(); }, 200), 0);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackEliteSpiderWeb), webs + 1);
    Steps(240);
}

// Num 2 at 1 s: snowballs 54 and 192 frames after the first "ToAttack", "ToIdle" at 276.
TEST_F(ZakoEliteTest, TheYetiThrowsItsSeries) {
    EnemySpriteSmallObject* yeti = Standing(144, Vec(3, 0, 0));
    ASSERT_NE(yeti, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEliteYeti>(yeti);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(UntilActing(*yeti));
    EXPECT_FLOAT_EQ(behaviour->RepeatTimeSec(), 1.0f);
    EXPECT_FLOAT_EQ(behaviour->RotationDegreePerFrame(), 5.0f);
    ASSERT_GE(StepsUntil([&] { return Motion(*yeti) == "Attack"; }, 200), 0);
    std::vector<int> throws;
    std::set<int> seen;
    int idle = -1;
    for (int step = 1; step <= 400 && idle < 0; ++step) {
        Breathe();
        for (auto* ball : Live<EnemyAttackStraightBullet>())
            if (seen.insert(ball->EnemyAttackId()).second) throws.push_back(step);
        if (Motion(*yeti) == "Idle") idle = step;
    }
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_NEAR(throws[0], 54, 2);
    EXPECT_NEAR(throws[1], 192, 2);
    EXPECT_NEAR(idle, 276, 2);
    Clear();
}

// A main needle that expires breaks at its last position about its own angle; one that hurts the
// player or that a wall destroys stays whole. The fan: Versatile2 60 and Num 3 at -30, 0, +30;
// 360 sends all along the angle; Num 0 breaks into nothing.
TEST_F(ZakoEliteTest, ANeedleBreaksOnlyWhenItExpires) {
    const KorvoMasterData::MasterEnemyAttack& main = ZakoAttack(35);
    struct Case {
        const char* name;
        Vec from;
        bool wall;
        bool breaks;
    };
    PlacePlayer(player, Ground());
    Step();
    const Vec centre = player->GetCenterPosition();
    for (const Case& c : {Case{"expires", centre + Vec(0, 2, 0), false, true},
                          Case{"hurts", centre + Vec(0, -1, 0), false, false},
                          Case{"wall", centre + Vec(2, -1, 0), true, false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* wall =
            c.wall ? MakeWall(c.from + Vec(0, 1, 0), engine::Vector2(2, 0.4f)) : nullptr;
        auto* needle = EnemyZakoProcessBase::LendAttack<EnemyAttackEliteScorpionNeedle>(
            Loaded::EnemyAttackEliteScorpionNeedle, c.from);
        ASSERT_NE(needle, nullptr);
        int breaks = 0;
        Vec at;
        float angle = 0.0f;
        needle->Setup(90.0f, nullptr, main, [&](Vec position, float base) {
            ++breaks;
            at = position;
            angle = base;
        });
        Vec last = c.from;
        for (int step = 0; step < 200 && needle->gameObject()->activeInHierarchy() && !needle->IsReleased();
             ++step) {
            last = needle->transform()->position();
            Step();
        }
        EXPECT_EQ(breaks, c.breaks ? 1 : 0);
        if (c.breaks) {
            EXPECT_NEAR((at - last).magnitude(), 0.0f, 0.2f);
            EXPECT_FLOAT_EQ(angle, 90.0f);
        }
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        if (wall) engine::Destroy(wall);
        Steps(5);
    }
    struct Fan {
        int n;
        float spread;
        std::vector<float> angles;
    };
    for (const Fan& f : {Fan{3, 60.0f, {60.0f, 90.0f, 120.0f}}, Fan{3, 360.0f, {90.0f, 90.0f, 90.0f}},
                         Fan{1, 60.0f, {90.0f}}, Fan{0, 60.0f, {}}}) {
        SCOPED_TRACE(testing::Message() << f.n << " over " << f.spread);
        const std::vector<float> angles = EnemyZakoProcessEliteScorpion::BreakAngles(90.0f, f.n, f.spread);
        ASSERT_EQ(angles.size(), f.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], f.angles[i], 1e-4f);
    }
}

// The scorpion fires its needle 48 frames into its motion and "ToIdle" comes at 90; when the
// player steps aside the needle expires and breaks into the sub row's three small needles, which
// break no more.
TEST_F(ZakoEliteTest, TheScorpionsNeedleBreaksIntoItsFan) {
    EnemySpriteSmallObject* scorpion = Standing(143, Vec(0, -3, 0));
    ASSERT_NE(scorpion, nullptr);
    ASSERT_TRUE(UntilActing(*scorpion));
    ASSERT_GE(StepsUntil([&] { return Motion(*scorpion) == "Attack"; }, 200), 0);
    const int fired = StepsUntil([&] { return !Live<EnemyAttackEliteScorpionNeedle>().empty(); }, 100);
    EXPECT_NEAR(fired, 48, 2);
    // Out of the needle's way: it flies on and expires.
    PlacePlayer(player, Ground() + Vec(-6, 0, 0));
    const auto main = Live<EnemyAttackEliteScorpionNeedle>();
    ASSERT_EQ(main.size(), 1u);
    const float aim = main.front()->Angle();
    const int idle = StepsUntil([&] { return Motion(*scorpion) == "Idle"; }, 100);
    EXPECT_NEAR(fired + idle, 90, 2);
    ASSERT_GE(StepsUntil([&] { return Live<EnemyAttackEliteScorpionNeedle>().size() == 3u; }, 200), 0);
    std::vector<float> around;
    for (auto* small : Live<EnemyAttackEliteScorpionNeedle>()) {
        around.push_back(AngleBetween(small->Angle(), aim));
        EXPECT_FALSE(small->RequireBreakNeedle());
    }
    std::sort(around.begin(), around.end());
    ASSERT_EQ(around.size(), 3u);
    EXPECT_NEAR(around[0], -30.0f, 1e-3f);
    EXPECT_NEAR(around[1], 0.0f, 1e-3f);
    EXPECT_NEAR(around[2], 30.0f, 1e-3f);
    Clear();
}

// A hammer (a dog, which never throws) walking into range goes from "Walk" to "Idle" once and
// stands; thrown, the hammer comes back to the hand it left even when the monster turned meanwhile;
// a row without a string ends the hammer at its far point.
TEST_F(ZakoEliteTest, TheHammersThrowAndReturn) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* walker = Spawn(145, player->GetCenterPosition() + Vec(6, 0, 0));
    ASSERT_NE(walker, nullptr);
    Give(*walker, MakeBuff(43, Detail::Dogify, 0));
    auto* behaviour = BehaviourOf<EnemyZakoProcessEliteHammer>(walker);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(UntilActing(*walker));
    std::vector<std::string> motions;
    for (int step = 0; step < 400; ++step) {
        Breathe();
        const std::string now = Motion(*walker);
        if (motions.empty() || motions.back() != now) motions.push_back(now);
    }
    EXPECT_TRUE(behaviour->IsInAttackRange());
    EXPECT_FALSE(behaviour->IsThrowingHammer());
    const auto walk = std::find(motions.begin(), motions.end(), "Walk");
    ASSERT_NE(walk, motions.end());
    EXPECT_EQ(std::vector<std::string>(walk, motions.end()), (std::vector<std::string>{"Walk", "Idle"}));
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackEliteHammerBullet), 0);
    Clear();

    for (int row : {145, 282}) {
        SCOPED_TRACE(row);
        EnemySpriteSmallObject* hammer = Standing(row, Vec(3, 0, 0));
        ASSERT_NE(hammer, nullptr);
        auto* thrower = BehaviourOf<EnemyZakoProcessEliteHammer>(hammer);
        ASSERT_NE(thrower, nullptr);
        ASSERT_TRUE(UntilActing(*hammer));
        ASSERT_GE(StepsUntil([&] { return !Live<EnemyAttackBoomerangBullet>().empty(); }, 300), 0);
        const Vec start = Live<EnemyAttackBoomerangBullet>().front()->transform()->position();
        // Turned the other way while the hammer is out.
        hammer->SetFlipLeft(!hammer->FlipLeft());
        Vec last = start;
        float farthest = 0.0f;
        for (int step = 0; step < 600 && !Live<EnemyAttackBoomerangBullet>().empty(); ++step) {
            last = Live<EnemyAttackBoomerangBullet>().front()->transform()->position();
            farthest = std::max(farthest, (last - start).magnitude());
            Breathe();
        }
        ASSERT_TRUE(Live<EnemyAttackBoomerangBullet>().empty()) << "the hammer ended";
        EXPECT_GT(farthest, 1.0f);
        if (row == 145) {
            EXPECT_FLOAT_EQ(thrower->Extra().HammerRotationSpeed, 15.0f);
            EXPECT_NEAR((last - start).magnitude(), 0.0f, 0.35f) << "back at the hand it left";
        } else {
            EXPECT_FLOAT_EQ(thrower->Extra().ReturnSpeed, 0.0f);
            EXPECT_NEAR((last - start).magnitude(), farthest, 0.05f) << "ended at its far point";
        }
        Breathe();
        EXPECT_FALSE(thrower->IsThrowingHammer());
        Clear();
    }
}

// Num 2: "ToAttack" at 0 and 120, volleys of three at 60 and 180 along the aim of frame 0 (the
// player moves away meanwhile), "ToWalk" and the cool time at 240; every bullet ends in an
// explosion, also after the monster died.
TEST_F(ZakoEliteTest, TheCoelacanthsVolleysAndTheirExplosions) {
    EnemySpriteSmallObject* fish = Standing(146, Vec(3, 0, 0));
    ASSERT_NE(fish, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEliteCoelacanth>(fish);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(UntilActing(*fish));
    ASSERT_GE(StepsUntil([&] { return Motion(*fish) == "Attack"; }, 200), 0);
    const float aim = MathMisc::CalcAngle(fish->GetCenterPosition(), player->GetCenterPosition());
    // Off to one side: the volleys keep the first aim.
    PlacePlayer(player, Ground() + Vec(0, 3, 0));
    std::vector<int> volleys;
    std::set<int> seen;
    std::vector<float> angles;
    int walk = -1;
    int explosions = 0;
    for (int step = 1; step <= 300 && walk < 0; ++step) {
        Breathe();
        bool fresh = false;
        for (auto* bullet : Live<EnemyAttackStraightBullet>())
            if (bullet->LoadedObjects() == Loaded::EnemyAttackCoelacanthEnergyBullet &&
                seen.insert(bullet->EnemyAttackId()).second) {
                fresh = true;
                angles.push_back(AngleBetween(bullet->Angle(), aim));
            }
        if (fresh) volleys.push_back(step);
        explosions = std::max(explosions, LentAttacks(Loaded::EnemyAttackCoelacanthEnergyExplosion));
        if (Motion(*fish) == "Walk") walk = step;
    }
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(volleys[0], 60, 2);
    EXPECT_NEAR(volleys[1], 180, 2);
    EXPECT_NEAR(walk, 240, 2);
    EXPECT_FALSE(behaviour->IsPossibleAttack()) << "cooling down";
    ASSERT_EQ(angles.size(), 6u);
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -15.0f + 15.0f * static_cast<float>(i / 2), 1e-3f);
    // The bullets fly out their 2 s and explode, the monster dead meanwhile.
    fish->KillWithoutCount();
    ASSERT_GE(StepsUntil([&] { return LentAttacks(Loaded::EnemyAttackCoelacanthEnergyBullet) == 0; }, 200),
              0);
    int blasts = 0;
    for (auto* blast : Live<EnemyAttackSimpleBulletBaseObject>())
        if (blast->LoadedObjects() == Loaded::EnemyAttackCoelacanthEnergyExplosion) ++blasts;
    EXPECT_GE(blasts + explosions, 3) << "the second volley's three at least";
    EXPECT_GT(blasts, 0) << "explosions after the death";
    Steps(120);
}

// An elite row without its attack row, a spider or scorpion without sub-row 0, a hammer string of
// one or two entries are refused; the hammer without a string is fit.
TEST_F(ZakoEliteTest, TheElitesRefuseIncompleteRows) {
    struct Case {
        int row;
        bool noAttack;
        const char* subs;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {141, true, nullptr, nullptr, "enemy 141 (EliteMerman): zako_action_id 1 names no attack row"},
        {142, true, nullptr, nullptr, "enemy 142 (EliteSpider): zako_action_id 1 names no attack row"},
        {143, true, nullptr, nullptr, "enemy 143 (EliteScorpion): zako_action_id 1 names no attack row"},
        {144, true, nullptr, nullptr, "enemy 144 (EliteYeti): zako_action_id 1 names no attack row"},
        {145, true, nullptr, nullptr, "enemy 145 (EliteHammer): zako_action_id 1 names no attack row"},
        {142, false, "", nullptr, "enemy 142 (EliteSpider): attack 52 sub_attack_ids entry 0 names no row"},
        {143, false, "", nullptr, "enemy 143 (EliteScorpion): attack 54 sub_attack_ids entry 0 names no row"},
        {145, false, nullptr, "150000", "enemy 145 (EliteHammer): attack 57 versatile_string_value entry 1"},
        {145, false, nullptr, "150000:0",
         "enemy 145 (EliteHammer): attack 57 versatile_string_value entry 2"},
        {146, true, nullptr, nullptr, "enemy 146 (EliteCoelacanth): zako_action_id 1 names no attack row"},
        {146, false, "", nullptr,
         "enemy 146 (EliteCoelacanth): attack 58 sub_attack_ids entry 0 names no row"},
        {146, false, nullptr, nullptr, nullptr},
        {145, false, nullptr, "", nullptr},
        {141, false, nullptr, nullptr, nullptr},
        {142, false, nullptr, nullptr, nullptr},
        {143, false, nullptr, nullptr, nullptr},
        {144, false, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << (c.text ? c.text : "-"));
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        const KorvoMasterData::MasterEnemyAttack* sub = attack.GetSubAttackMaster(0);
        if (c.subs) attack.sub_attack_ids = c.subs;
        if (c.text) attack.versatile_string_value = c.text;
        KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> index;
        if (sub) index.emplace(sub->id, sub);
        attack.Initialize(index);
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, c.noAttack ? nullptr : &attack), c.expected);
    }
}

}  // namespace
}  // namespace enemyattacks
