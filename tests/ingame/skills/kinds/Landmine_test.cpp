// The landmine on the real parts: how many mines a cycle lays, how often an evolved mine goes off
// and who picks up a shell's pearl.
#include "SkillProcessFixture.h"
#include "engine/math/Random.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/skills/kinds/Landmine/LandmineAttackObjects.h"

namespace skillprocesstest {
namespace {

// MaxSkillNum 3, two mines a cycle, a second of cool time, mines that last a minute.
class LandmineCountTest : public SkillProcessTest {
  protected:
    std::string Patch() const override {
        // Times are in ten-thousandths of a second: 10000 is 60 frames of cool time and 600000 is
        // 3600 frames of life. The test steps fewer than 300 frames, so no mine can expire and
        // upset its counts.
        return "UPDATE master_skill_effects SET skill_num = 2, cool_time = 10000, life_time = 600000, "
               "versatile_string_value = '3:15000:2' WHERE id = 3601;";
    }
};

// A cycle lays the smaller of SkillNum and the room left under MaxSkillNum: 2 of 3 first, then 3 -
// 2 = 1, then 0.
TEST_F(LandmineCountTest, MaxSkillNum3WithSkillNum2Lays2Then1ThenNoneUntilAMineGoes) {
    // The spots are drawn from the shared generator: a fixed seed, the same spots each run.
    engine::Random::InitState(1);
    // The counts below need this enemy to stay clear of the mines, since a mine set off would free
    // a place early.
    AddEnemy(Center() + Vector3(0.0f, 12.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Landmine, 1);
    Host()->BeginProcessorsSync();
    auto* process = static_cast<PlayerSkillProcessLandmine*>(Process(SkillKind::Landmine));
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return process->LiveMineCount() > 0; }, 10));
    EXPECT_EQ(process->LiveMineCount(), 2) << "the first cycle";
    // Half of the 60-frame cool time; the wait of up to 40 frames after it reaches past its end.
    Steps(30);
    EXPECT_EQ(process->LiveMineCount(), 2) << "the cool time";
    ASSERT_TRUE(StepUntil([&] { return process->LiveMineCount() > 2; }, 40));
    EXPECT_EQ(process->LiveMineCount(), 3) << "the second cycle lays one";
    Steps(180);
    EXPECT_EQ(process->LiveMineCount(), 3) << "no more while three lie";
    // The tally counts every mine lent, so it also rules out one that went and was replaced unseen
    // during the 180 frames.
    EXPECT_EQ(Host()->GetTally(SkillKind::Landmine).lent, 3);
    process->LiveMines().front()->Disappear();
    EXPECT_EQ(process->LiveMineCount(), 2);
    // The cool time ran out long before, so the free place is filled without another 60-frame
    // wait.
    Steps(2);
    EXPECT_EQ(process->LiveMineCount(), 3) << "the next frame's cycle lays one again";
    for (AttackSkillLandmine* a : process->LiveMines())
        for (AttackSkillLandmine* b : process->LiveMines()) {
            if (a == b) continue;
            EXPECT_GE(Vector3::Distance(a->transform()->position(), b->transform()->position()), 2.4f)
                << "kept apart";
        }
}

class LandmineObjectTest : public SkillProcessTest {
  protected:
    // Rows 3790 + n: the evolved mine's with n explosions a second and a 3-frame re-hit window.
    std::string Patch() const override {
        // The one-row scratch table is rewritten and inserted once per value, which leaves row
        // 3701 itself unchanged. A hit_repeat_sec of 500 is 0.05 s, the 3 frames.
        std::string sql =
            "CREATE TEMP TABLE mine AS SELECT * FROM master_skill_effects WHERE id = 3701; "
            "UPDATE mine SET is_sub_effect = 1, hit_repeat_sec = 500; ";
        for (int perSecond : {0, 1, 2, 4})
            sql += "UPDATE mine SET id = " + std::to_string(3790 + perSecond) +
                   ", versatile_string_value = '5:15000:" + std::to_string(perSecond) +
                   "'; INSERT INTO master_skill_effects SELECT * FROM mine; ";
        return sql + "DROP TABLE mine;";
    }

    // An evolved mine with the explosions a second at the position.
    AttackSkillLandmine* EvolvedMine(int perSecond, Vector3 at) {
        // Only rows 3790, 3791, 3792 and 3794 exist, so perSecond must be 0, 1, 2 or 4.
        const Skill::LevelParams& params = RowParams(SampleRow(3790 + perSecond), SkillKind::EvolvedLandmine);
        auto* mine = Lend<AttackSkillLandmine>(Kind::AttackSkillEvolvedLandmine, at);
        mine->Setup(1, &params, 10.0f, 1.0f, nullptr);
        return mine;
    }
};

TEST_F(LandmineObjectTest, AnEvolvedMineUnderAStandingEnemyGoesOffAtMostHittableNumPerSecTimesASecond) {
    struct Case {
        int perSecond;
        int least;
        int most;
    };
    // Three seconds after it arms; 0 never re-arms.
    for (const Case& c : {Case{1, 3, 4}, Case{2, 5, 7}, Case{4, 10, 13}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.perSecond);
        const Vector3 at = Center() + Vector3(0.0f, 6.0f, 0.0f);
        EnemyObject* enemy = AddEnemy(at);
        AttackSkillLandmine* mine = EvolvedMine(c.perSecond, at);
        ASSERT_TRUE(StepUntil([&] { return mine->Explosions() > 0; }, 60));
        // Counting starts at the first explosion, so the upper bound is 1 + 3 * perSecond: 4, 7,
        // 13, and 1 for 0. The lower bounds leave room for re-arming that falls a few frames late.
        Steps(180);
        EXPECT_GE(mine->Explosions(), c.least);
        EXPECT_LE(mine->Explosions(), c.most);
        mine->Disappear();
        // The next case uses the same spot; an enemy left there would stand on its mine as well.
        MoveEnemy(*enemy, Center() + Vector3(30.0f, 30.0f, 0.0f));
        Step();
    }
}

TEST_F(LandmineObjectTest, AShellsPearlIsPickedUpByItsOwnerOnlyAndOnlyWhenItsRowAllowsSelfHits) {
    const Skill::LevelParams& shell = Params(SkillKind::AssistEvolvedLandmine, 1);
    ASSERT_TRUE(shell.CanUseSubEffectIndex(1));
    const KorvoMasterData::MasterSkillEffect& sample = (*shell.SubEffectParams())[1].Master();
    struct Case {
        const char* name;
        int standsOn;
        int canSelfHit;
        bool pickedUp;
    };
    // The pick-up comes last because it buffs the owner, and the case before it expects the owner
    // unbuffed.
    const Case cases[] = {
        {"the partner touches it", 2, 1, false},
        {"the owner, where its row forbids self hits", 1, 0, false},
        {"the owner touches it", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so can_self_hit never carries over through the shared
        // sample.
        KorvoMasterData::MasterSkillEffect row = sample;
        row.can_self_hit = c.canSelfHit;
        const Skill::LevelParams& params = RowParams(row, SkillKind::AssistEvolvedLandmine);
        auto* pearl =
            Lend<AttackAssistSkillEvolvedLandminePearl>(Kind::AttackAssistSkillEvolvedLandminePearl);
        bool told = false;
        pearl->Setup(1, &params, Center(c.standsOn), [&told] { told = true; });
        Steps(5);
        EXPECT_EQ(pearl->IsReleased(), c.pickedUp);
        EXPECT_EQ(told, c.pickedUp);
        EXPECT_EQ(PlayerOf(c.standsOn)->GetInGameBuffProcesser()->GetCalcParams().IsBuffed(), c.pickedUp);
        // A pearl left lying would still be under the owner in the next case, and its callback
        // refers to this pass's local flag.
        if (!pearl->IsReleased()) pearl->Disappear();
    }
}

}  // namespace
}  // namespace skillprocesstest
