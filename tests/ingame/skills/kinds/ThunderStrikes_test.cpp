// The thunder's strikes on the sample rows 501-505 (Thunder), 2001 (ThunderStorm) and 17201 with its
// small strikes 17251-17254 (AssistEvolvedThunder), against sample enemies.
#include "AttackFixture.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Thunder/AttackSkillThunder.h"

namespace attacktest {
namespace {

// Leaves Patch empty and so runs on the sample rows as they are, unlike ThunderScaleTest.
class ThunderStrikesTest : public AttackTest {};

TEST_F(ThunderStrikesTest, AStrikeHitsFromFrame12Or9ForLifeTimeFramesAndLeavesRightAfter) {
    struct Case {
        SkillDefs::Kind skill;
        int level;
        Kind kind;
        int start;
    };
    const engine::Vector3 at(12.0f, 12.0f, 0.0f);
    EnemyObject* enemy = MakeEnemy(at, 1);
    ASSERT_NE(enemy, nullptr);
    for (const Case& c : {Case{SkillDefs::Kind::Thunder, 1, Kind::AttackSkillThunder, 12},
                          Case{SkillDefs::Kind::Thunder, 5, Kind::AttackSkillThunder, 12},
                          Case{SkillDefs::Kind::ThunderStorm, 1, Kind::AttackSkillThunderStorm, 9}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.skill)) + " level " + std::to_string(c.level));
        const Skill::LevelParams& params = Params(c.skill, c.level);
        const int life = static_cast<int>(params.LifeTime());
        auto* strike = Lend<AttackSkillThunder>(c.kind, at);
        ASSERT_NE(strike, nullptr);
        strike->Setup(1, &params, 10.0f, 1.0f);
        std::vector<int> hitFrames;
        int frame = 0;
        // The callback captures frame by reference, so a hit is stamped with the loop frame whose
        // Step caused it. It has to be in place before the first Step, or early hits would be
        // lost.
        strike->onDamage = [&](AttackSkillObject&, EnemyObject&) { hitFrames.push_back(frame); };
        int firstEnabled = -1, lastEnabled = -1, left = -1;
        // The loop ends at the strike's release. The limit of 400 keeps a strike that stays from
        // hanging the test: left is then still -1 and the checks below fail.
        for (frame = 1; frame < 400 && left < 0; ++frame) {
            Step();
            // Put back after each step, so that whatever moves the enemy cannot carry it out of
            // the strike's reach.
            enemy->transform()->SetPosition(at);
            if (strike->IsReleased()) {
                left = frame;
            } else if (strike->IsEnableDamage()) {
                if (firstEnabled < 0) firstEnabled = frame;
                lastEnabled = frame;
            }
        }
        EXPECT_EQ(firstEnabled, c.start);
        // Both ends count, hence the - 1: with a start of 12 and a LifeTime of 10 the damage is on
        // in frames 12 to 21, and the strike is found released at 22.
        EXPECT_EQ(lastEnabled, c.start + life - 1);
        EXPECT_EQ(left, c.start + life);
        ASSERT_FALSE(hitFrames.empty());
        for (int hit : hitFrames) {
            EXPECT_GE(hit, c.start);
            EXPECT_LE(hit, c.start + life - 1);
        }
        Steps(40);  // past the enemy's re-hit guard for the next case
    }
}

class ThunderScaleTest : public AttackTest {
  protected:
    std::string Patch() const override {
        // The column holds ten-thousandths, so 15000 is a rate of 1.5.
        return "UPDATE master_skill_effects SET scale_rate = 15000 WHERE id = 501;";
    }
};

TEST_F(ThunderScaleTest, AStrikeOfScaleRate1Point5ShowsAt2Point25) {
    const Skill::LevelParams& params = Params(SkillDefs::Kind::Thunder, 1);
    auto* strike = Lend<AttackSkillThunder>(Kind::AttackSkillThunder, engine::Vector3(5.0f, 5.0f, 0.0f));
    ASSERT_NE(strike, nullptr);
    strike->Setup(1, &params, 10.0f, 1.0f);
    Steps(2);
    // 2.25 is 1.5 x 1.5: the rate counts twice in the shown size. A rate applied once would give
    // 1.5 and fail here.
    EXPECT_NEAR(strike->transform()->localScale().x, 2.25f, 1e-5f);
    EXPECT_NEAR(strike->transform()->localScale().y, 2.25f, 1e-5f);
}

TEST_F(ThunderStrikesTest, AnAssistStrikesColliderIsOffForAQuarterSecondThenOnForLifeTimeThenFades) {
    const Skill::LevelParams& params = Params(SkillDefs::Kind::AssistEvolvedThunder, 1);
    const int life = static_cast<int>(params.LifeTime());
    auto* mega = Lend<AttackAssistSkillEvolvedThunder>(Kind::AttackAssistSkillEvolvedThunderMegaThunder,
                                                       engine::Vector3(5.0f, 5.0f, 0.0f));
    ASSERT_NE(mega, nullptr);
    mega->Setup(1, &params, 10.0f, 1.0f);
    int firstOn = -1, lastOn = -1, left = -1;
    // Frame 1, in which the strike plays, is left out of the collider readings. A collider that
    // still reads as enabled there would otherwise set firstOn to 1 and hide the 15 frames of
    // waiting.
    for (int frame = 1; frame < 600 && left < 0; ++frame) {
        Step();
        if (mega->IsReleased()) {
            left = frame;
        } else if (mega->IsAttackColliderEnabled() && frame > 1) {
            if (firstOn < 0) firstOn = frame;
            lastOn = frame;
        }
    }
    // Played at frame 1: 15 frames off, LifeTime on, 60 frames of fade.
    EXPECT_EQ(firstOn, 1 + 15);
    EXPECT_EQ(lastOn - firstOn + 1, life);
    // The fade takes the 60 frames after lastOn and the release is seen in the one after them.
    // With a LifeTime of 30 the collider is on from 16 to 45 and the strike is gone at 106.
    EXPECT_EQ(left, lastOn + 60 + 1);
}

}  // namespace
}  // namespace attacktest
