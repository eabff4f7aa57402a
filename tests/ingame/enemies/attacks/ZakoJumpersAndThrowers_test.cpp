// The jackalope, the minotaur and the giant mummy of attack rows 31-33 and 39 (code rows 269-271,
// 274) against the sample player: the fans of the jackalope's spray, standing in range, the landing
// at the shadow, the dog that never jumps, the axe and the hit stop that takes it away, the mummy's
// dash with and without its pass, and the rows they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"
#include "ingame/enemies/zako/GiantMummy/EnemyZakoProcessGiantMummy.h"
#include "ingame/enemies/zako/Jackalope/EnemyZakoProcessJackalope.h"
#include "ingame/enemies/zako/Minotaur/EnemyZakoProcessMinotaur.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;
using ZakoJumperTest = ZakoShooterTest;

TEST(ZakoJumperFans, TheSprayIsAFanOrARingWrappedIntoOneTurn) {
    struct Case {
        float aim;
        int ways;
        float width;
        std::vector<float> angles;
    };
    const Case cases[] = {{90.0f, 3, 60.0f, {60.0f, 90.0f, 120.0f}},
                          {90.0f, 4, 360.0f, {90.0f, 180.0f, 270.0f, 0.0f}},
                          {90.0f, 1, 60.0f, {60.0f}},
                          {90.0f, 2, 0.0f, {90.0f, 90.0f}},
                          {90.0f, 0, 60.0f, {}},
                          {10.0f, 2, 60.0f, {340.0f, 40.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim << " " << c.ways << " " << c.width);
        const std::vector<float> angles = EnemyZakoProcessJackalope::GetWinderDegrees(c.aim, c.ways, c.width);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.angles[i], 1e-4f);
    }
    EXPECT_FLOAT_EQ(MathMisc::WrapDegree360(360.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathMisc::WrapDegree360(400.0f), 40.0f);
    EXPECT_FLOAT_EQ(MathMisc::WrapDegree360(-30.0f), 330.0f);
}

// Within its 3 units (row 125) or within squared distance 0.1 of a 0.1-unit range (row 269) it
// takes no step, jumping or not; 6 units away it walks up.
TEST_F(ZakoJumperTest, AJackalopeInRangeOrCloseByTakesNoStep) {
    struct Case {
        int row;
        Vec offset;
        bool walks;
    };
    for (const Case& c : {Case{270, Vec(2, 0, 0), false}, Case{269, Vec(0.25f, 0, 0), false},
                          Case{270, Vec(6, 0, 0), true}}) {
        SCOPED_TRACE(c.row);
        PlacePlayer(player, Ground());
        Step();
        EnemySpriteSmallObject* jackalope = Spawn(c.row, player->GetCenterPosition() + c.offset);
        ASSERT_NE(jackalope, nullptr);
        ASSERT_NE(BehaviourOf<EnemyZakoProcessJackalope>(jackalope), nullptr);
        Steps(5);
        const Vec from = jackalope->GetCenterPosition();
        for (int step = 0; step < 150; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
        }
        const float moved = (jackalope->GetCenterPosition() - from).magnitude();
        if (c.walks)
            EXPECT_GT(moved, 1.0f);
        else
            EXPECT_LT(moved, 0.02f);
        Clear();
    }
}

// 1.4 s into its jump the shockwave stands at its shadow and five dumplings leave it 0.5 units out,
// 30 degrees apart about straight up.
TEST_F(ZakoJumperTest, AJackalopeLandsItsShockwaveAndDumplingsAtItsShadow) {
    EnemySpriteSmallObject* jackalope = Standing(270, Vec(-2, 0, 0));
    ASSERT_NE(jackalope, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessJackalope>(jackalope);
    ASSERT_NE(behaviour, nullptr);
    int jumped = -1;
    int landed = -1;
    for (int step = 0; step < 300 && landed < 0; ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        if (jumped < 0 && behaviour->IsJumping()) jumped = step;
        if (!Live<EnemyAttackJackalopeMudDumpling>().empty()) landed = step;
    }
    ASSERT_GE(jumped, 0);
    ASSERT_GE(landed, 0);
    EXPECT_NEAR(landed - jumped, 84, 2) << "1.4 s of the enemy clock";
    // The shadow's point (the body's foot without a shadow object).
    const Vec shadow = jackalope->Shadow() ? jackalope->Shadow()->transform()->position()
                                           : jackalope->transform()->position();
    int shockwaves = 0;
    for (auto* shot : Live<EnemyAttackSimpleBulletBaseObject>())
        if (shot->LoadedObjects() == Loaded::EnemyAttackJackalopeShockwave) {
            ++shockwaves;
            EXPECT_NEAR((shot->transform()->position() - shadow).magnitude(), 0.0f, 1e-3f);
        }
    EXPECT_EQ(shockwaves, 1);
    std::vector<float> angles;
    for (auto* dumpling : Live<EnemyAttackJackalopeMudDumpling>()) {
        const Vec out = dumpling->transform()->position() - shadow;
        EXPECT_NEAR(out.magnitude(), 0.5f, 0.1f);
        angles.push_back(MathMisc::CalcAngle(out));
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 5u);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], 30.0f + 30.0f * static_cast<float>(i), 3.0f);
    Clear();
}

// A dog-state jackalope stands at the edge of its range and never jumps.
TEST_F(ZakoJumperTest, ADogJackaloopeNeverJumps) {
    const Buff dog = MakeBuff(43, Detail::Dogify, 0);
    EnemySpriteSmallObject* jackalope = Standing(270, Vec(-2, 0, 0));
    ASSERT_NE(jackalope, nullptr);
    Give(*jackalope, dog);
    auto* behaviour = BehaviourOf<EnemyZakoProcessJackalope>(jackalope);
    ASSERT_NE(behaviour, nullptr);
    for (int step = 0; step < 400; ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        ASSERT_FALSE(behaviour->IsJumping()) << "step " << step;
    }
    EXPECT_TRUE(behaviour->IsInAttackRange());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackJackalopeMudDumpling), 0);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackJackalopeShockwave), 0);
    Clear();
}

// In range, the minotaur throws 0.93 s into its wind-up; a hit stop takes the flying axe away, and
// back in its action phase it throws again.
TEST_F(ZakoJumperTest, AHitStopTakesTheMinotaursAxeAway) {
    EnemySpriteSmallObject* minotaur = Standing(271, Vec(-3, 0, 0));
    ASSERT_NE(minotaur, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessMinotaur>(minotaur);
    ASSERT_NE(behaviour, nullptr);
    int winding = -1;
    int thrown = -1;
    for (int step = 0; step < 300 && thrown < 0; ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        if (winding < 0 && behaviour->IsThrowingAxe()) winding = step;
        if (LentAttacks(Loaded::EnemyAttackMinotaurAxe) > 0) thrown = step;
    }
    ASSERT_GE(thrown, 0);
    EXPECT_NEAR(thrown - winding, 56, 2) << "0.93 s of the enemy clock";
    EXPECT_FLOAT_EQ(behaviour->Extra().AxeRotationSpeed, 15.0f);
    EXPECT_FLOAT_EQ(behaviour->Extra().ReturnSpeed, 10.0f);
    Steps(5);
    ASSERT_EQ(LentAttacks(Loaded::EnemyAttackMinotaurAxe), 1) << "still flying";
    minotaur->actionByDamageType = minotaur->referenceActionByDamageType = DamageDefs::Enemy::Direct;
    minotaur->HitStopFrame = 10;
    Steps(2);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackMinotaurAxe), 0) << "the hit stop took it";
    EXPECT_TRUE(StepUntil([&] { return LentAttacks(Loaded::EnemyAttackMinotaurAxe) > 0; }, 300))
        << "it throws again";
    Clear();
}

// Near the player the mummy dashes once 1 s has passed since its chase began, reaches the player and
// runs on past it (3 units at most, for at most 60 frames: a monster row without a passing distance
// takes 3); a dash the player outruns ends at its 2 s without a pass.
TEST_F(ZakoJumperTest, AGiantMummyPassesOnlyAfterADashThatReached) {
    for (bool outrun : {false, true}) {
        SCOPED_TRACE(outrun);
        PlacePlayer(player, Ground());
        Step();
        EnemySpriteSmallObject* mummy = Spawn(274, player->GetCenterPosition() + Vec(2, 0, 0));
        ASSERT_NE(mummy, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessGiantMummy>(mummy);
        ASSERT_NE(behaviour, nullptr);
        int chased = -1;
        int dashed = -1;
        for (int step = 0; step < 200 && dashed < 0; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            if (chased < 0 && mummy->ActionProcesser()->IsProcessing) chased = step;
            if (behaviour->IsDashing()) dashed = step;
        }
        ASSERT_GE(dashed, 0);
        EXPECT_NEAR(dashed - chased, 60, 2) << "the dash cool time counts from the chase";
        EXPECT_FLOAT_EQ(behaviour->PassingLimitDistance(), 3.0f);
        if (outrun) PlacePlayer(player, Ground() + Vec(-9, 0, 0));
        int dashFrames = 0;
        while (behaviour->IsDashing() && dashFrames < 200) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            ++dashFrames;
        }
        if (outrun) {
            EXPECT_NEAR(dashFrames, 120, 2) << "cut by its running time";
            EXPECT_EQ(behaviour->Passes(), 0);
            EXPECT_FALSE(behaviour->IsPassing());
        } else {
            EXPECT_EQ(behaviour->Passes(), 1);
            const Vec from = mummy->GetCenterPosition();
            int passFrames = 0;
            while (behaviour->IsPassing() && passFrames < 100) {
                Step();
                ++passFrames;
            }
            EXPECT_LE(passFrames, 61);
            EXPECT_LE((mummy->GetCenterPosition() - from).magnitude(), 3.0f);
        }
        Clear();
    }
}

// A row of these kinds without its attack row, a jackalope without its mud row, a minotaur string
// of one or two entries are refused; a minotaur row without a string is fit.
TEST_F(ZakoJumperTest, TheJumpersAndThrowersRefuseIncompleteRows) {
    struct Case {
        int row;
        bool noAttack;
        const char* subs;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {125, true, nullptr, nullptr, "enemy 125 (Jackalope): zako_action_id 1 names no attack row"},
        {126, true, nullptr, nullptr, "enemy 126 (Minotaur): zako_action_id 1 names no attack row"},
        {125, false, "", nullptr, "enemy 125 (Jackalope): attack 31 sub_attack_ids entry 0 names no row"},
        {126, false, nullptr, "150000", "enemy 126 (Minotaur): attack 33 versatile_string_value entry 1"},
        {126, false, nullptr, "150000:0", "enemy 126 (Minotaur): attack 33 versatile_string_value entry 2"},
        {126, false, nullptr, "", nullptr},
        {125, false, nullptr, nullptr, nullptr},
        {126, false, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << (c.text ? c.text : "-"));
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        const KorvoMasterData::MasterEnemyAttack* mud = attack.GetSubAttackMaster(0);
        if (c.subs) attack.sub_attack_ids = c.subs;
        if (c.text) attack.versatile_string_value = c.text;
        KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyAttack> index;
        if (mud) index.emplace(mud->id, mud);
        attack.Initialize(index);
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, c.noAttack ? nullptr : &attack), c.expected);
    }
}

}  // namespace
}  // namespace enemyattacks
