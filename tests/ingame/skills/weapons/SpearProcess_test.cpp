// The spear's process on sample player 1 with the sample rows: ExSpear 3201-3205 with their balls
// 3251-3255, ExEvolvedSpear 3301 with 3350-3353.
#include <algorithm>
#include <cmath>
#include <optional>

#include "FireWandBuffs.h"
#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillEvolvedExSpearFlameWheel.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"

namespace skillprocesstest {
namespace {

using Ball = EquipmentSkillSpearBallAttack;

class SpearProcessTest : public SkillProcessTest {
  protected:
    // The level is set and the host synced before the process is looked up, so the process
    // returned is the one for that level. The cast gives null when there is no process or it is of
    // another class, which is why callers check the result first.
    PlayerSkillProcessSpear* Own(SkillKind kind, int level) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<PlayerSkillProcessSpear*>(Process(kind));
    }
    // Leaves out released objects, since a search by type can still return them after their use.
    // The result is a list of its own, so a caller may end the objects while walking it.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> live;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased()) live.push_back(object);
        return live;
    }
    // A running count of objects lent for the kind. It covers the thrust as well as the balls, so
    // a cycle with three balls adds 4, and a rise after a cycle means that the next one has begun.
    int Lent(SkillKind kind) const { return Host()->GetTally(kind).lent; }
};

TEST_F(SpearProcessTest, ThreeBallsStartEvenlyAt0_120And240DegreesBesideTheThrust) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::ExSpear, 3), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Active<Ball>().size() == 3; }, 120));
    EXPECT_EQ(Active<EquipmentSkillSpearSlashAttack>().size(), 1u);
    // Direction 0 is clockwise: each ball has turned the same d in [0, one step] below its start.
    const float speed = (*Params(SkillKind::ExSpear, 3).SubEffectParams())[0].SpeedRate();
    // How far each ball has turned below the nearest multiple of 120. A ball at 355 gives 1075,
    // which leaves 115 over 120, so 5; balls at 115 and 235 give 5 too. Adding 720 keeps the
    // remainder positive for angles down to -720, and the outer fmod turns 120 into 0 for a ball
    // that has not moved.
    std::vector<float> below;
    for (const Ball* ball : Active<Ball>())
        below.push_back(std::fmod(120.0f - std::fmod(ball->positionAngle() + 720.0f, 120.0f), 120.0f));
    // Equal values mean that the balls are exactly 120 degrees apart, and the upper bound means
    // that they were caught within one step of their start.
    for (float d : below) {
        EXPECT_NEAR(d, below.front(), 0.01f);
        EXPECT_LE(d, speed + 0.01f);
    }
    // Adding the common turn back gives the starting angles: 115 + 5 + 720 is 840, which is 120
    // past two full turns. Rounding removes the float error so that the list can be compared
    // exactly.
    std::vector<float> starts;
    for (const Ball* ball : Active<Ball>())
        starts.push_back(std::round(std::fmod(ball->positionAngle() + below.front() + 720.0f, 360.0f)));
    // Sorted because the order in which the search finds the balls carries no meaning here.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<float>{0.0f, 120.0f, 240.0f}));
    EXPECT_EQ(Lent(SkillKind::ExSpear), 4);
}

TEST_F(SpearProcessTest, TheNextThrustWaitsForTheBallsAndCoolTimeAndABallEndedOutsidePlayEndsItsWait) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    PlayerSkillProcessSpear* process = Own(SkillKind::ExSpear, 5);
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Active<Ball>().size() == 4; }, 120));
    const int firstCycle = Lent(SkillKind::ExSpear);
    // One thrust and the four balls of level 5. The later wait uses this count as its base.
    EXPECT_EQ(firstCycle, 5);
    // A game over mid-cycle: the balls end while the quest is not in play.
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    // The balls are ended from outside, not by their own life time, so the process has to notice
    // it by itself to leave its wait.
    for (Ball* ball : Active<Ball>())
        ball->Disappear();
    Steps(200);
    // The continue: the same process attacks again.
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    // Any count above the first cycle's 5 shows a new lend after play resumed. If the process
    // still waited for the lost balls, this would run out of its 400 steps.
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) > firstCycle; }, 400));
    EXPECT_EQ(Process(SkillKind::ExSpear), process);
}

// Ball row 3251 with no balls, and an audio manager on the null device that plays the spear's
// ball sound from a ten-second clip.
class SpearNoBallTest : public SpearProcessTest {
  protected:
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

    // Row 3251 holds the balls of level 1, so the test below has to own the spear at that level.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 0 WHERE id = 3251;";
    }
    void SetUp() override {
        SpearProcessTest::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this check the
        // audio would be built on a half-made fixture.
        if (HasFatalFailure()) return;
        audio_.emplace();
        audio_->Register(Sound::EquipmentSkill_Spear_AppearFireBall);
    }
    // The fixture is taken down while the audio manager still exists, and the manager goes last.
    // Resetting is harmless when the set-up stopped before making it.
    void TearDown() override {
        SpearProcessTest::TearDown();
        audio_.reset();
    }
    int PlayingSounds() const { return audio_->PlayingSounds(); }

    std::optional<SkillTestAudio> audio_;
};

TEST_F(SpearNoBallTest, ABallCountOf0LendsNoBallPlaysTheBallSoundAndTheCycleGoesOnWhenTheThrustEnds) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_TRUE(PlayerOf()->IsCurrentPlayer());
    // Silence at the start, so that the one sound counted later can only come from the cycle.
    EXPECT_EQ(PlayingSounds(), 0);
    ASSERT_NE(Own(SkillKind::ExSpear, 1), nullptr);
    const Skill::LevelParams& row = Params(SkillKind::ExSpear, 1);
    // The single lend is the thrust alone, since the patched row asks for no balls.
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) == 1; }, 60));
    Steps(2);
    EXPECT_EQ(PlayingSounds(), 1) << "the ball sound of a cycle without balls";
    // The length of a full cycle in frames. The wait below allows ten more, so a process held up
    // by balls that were never lent would miss the limit.
    const int cycle = static_cast<int>(row.LifeTime() + row.CoolTime());
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) == 2; }, cycle + 10));
    EXPECT_TRUE(Active<Ball>().empty());
}

TEST_F(SpearProcessTest, TheEvolvedThrustBoostsLaysARoadPieceEveryUnitAndEndsInTheExplosion) {
    AddEnemy(Center() + Vector3(4.0f, 6.0f, 0.0f));
    PlayerSkillProcessSpear* process = Own(SkillKind::ExEvolvedSpear, 1);
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillSpearSlashAttack>().empty(); }, 120));
    EXPECT_TRUE(process->IsActiveDamageRoad());
    // The owner walks 0.1 a step for 35 steps: 3.5 units, three road pieces.
    Vector3 at = PlayerOf()->transform()->position();
    // The positions pass 1, 2 and 3 units from the start but stop at 3.5, short of a fourth piece.
    // The owner moves before each step so that the process sees a change every time.
    for (int i = 0; i < 35; ++i) {
        at.x += 0.1f;
        PlayerOf()->transform()->SetPosition(at);
        Step();
    }
    EXPECT_EQ(Active<EquipmentSkillSpearRoadAttack>().size(), 3u);
    EXPECT_FLOAT_EQ(process->StopCounter(), 0.0f);
    // Standing still counts action frames.
    Steps(10);
    // One less than the ten steps taken, which leaves room for the step in which the standstill is
    // first noticed.
    EXPECT_GE(process->StopCounter(), 9.0f);
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillSpearExplotion>().empty(); }, 300));
    EXPECT_FALSE(process->IsActiveDamageRoad());
    const EquipmentSkillSpearExplotion* explosion = Active<EquipmentSkillSpearExplotion>().front();
    // Checked first because reading an empty optional is undefined.
    ASSERT_TRUE(explosion->landedDamageRate.has_value());
    EXPECT_FLOAT_EQ(*explosion->landedDamageRate, 1.5f);
}

// The evolved spear's rarity buffs on buff skills 1311 (mode 98, gods rare: the flame wheel in place
// of the balls) and 1312 (mode 71, legend rare: each ball's end releases a flying ball), with the
// flame wheel's rows the sample lacks: 3354 (held 0.5 s, particles twice as fast) and its bullet
// 3355, copies of the beam explosion's row 3353.
class SpearRarityTest : public SpearProcessTest {
  protected:
    // Runs in order: the modes, the buff skills that refer to them, the copied effect rows, and
    // last the list on row 3301 that makes the copies reachable.
    std::string Patch() const override {
        std::string rows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (98, 'GodsRareForEvolvedExSpear', 'Flame wheel', 1, 0, 1, 0),
    (71, 'FireBulletForEvolvedBurningFlare', 'Released balls', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1311, 1, 'g1', 0, 1, 3, 'Flame wheel', '', 98, 2, 2, 0, 0, 1, 2, 0),
    (1312, 1, 'g1', 0, 1, 3, 'Released balls', '', 71, 2, 2, 0, 0, 1, 2, 0);
)";
        // Copying through a temporary table changes the id and the versatile value without naming
        // the other columns. The table is dropped on each pass because the second pass creates it
        // again under the same name. In the first string 5000 stands for 0.5 s and 20000 for a
        // rate of 2.
        for (const auto& [id, versatile] : {std::pair{3354, "5000:20000"}, std::pair{3355, ""}})
            rows +=
                "CREATE TEMP TABLE copied AS SELECT * FROM master_skill_effects WHERE id = 3353; "
                "UPDATE copied SET id = " +
                std::to_string(id) + ", versatile_string_value = '" + versatile +
                "'; INSERT INTO master_skill_effects SELECT * FROM copied; DROP TABLE copied; ";
        return rows +
               "UPDATE master_skill_effects SET sub_effect_ids = '3350:3351:3352:3353:3354:3355' WHERE id = "
               "3301;";
    }
    // Tests pass an empty list for a player without buffs.
    void OwnBuffs(const std::vector<int>& buffs) {
        firewandtest::OwnBuffs(*PlayerOf(), buffs, players->PartyBuffParams());
    }
};

TEST_F(SpearRarityTest, TheGodsRareThrustShootsAFlameWheelInPlaceOfTheBallsThenExplodes) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    // Owned before the process is made, so that its first thrust is already under the buff.
    OwnBuffs({1311});
    ASSERT_NE(Own(SkillKind::ExEvolvedSpear, 1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillEvolvedExSpearFlameWheel>().empty(); }, 120));
    EquipmentSkillEvolvedExSpearFlameWheel* wheel = Active<EquipmentSkillEvolvedExSpearFlameWheel>().front();
    EXPECT_TRUE(Active<Ball>().empty());
    EXPECT_FLOAT_EQ(wheel->RotationSpeedRate(), 2.0f);
    EXPECT_FALSE(wheel->IsShot());
    // Half a second is 30 frames, so 40 steps leave ten to spare.
    ASSERT_TRUE(StepUntil([&] { return wheel->IsShot(); }, 40)) << "held 0.5 s";
    EXPECT_TRUE(Active<Ball>().empty());
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillSpearExplotion>().empty(); }, 600));
}

TEST_F(SpearRarityTest, UnderTheLegendRareEachEvolvedBallReleasesAFlyingBallAtItsEnd) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::ExEvolvedSpear, 1), nullptr);
    // A cycle without the buff, then (the buff read as each ball is lent) a cycle with it.
    for (const bool legend : {false, true}) {
        SCOPED_TRACE(legend ? "legend rare" : "no buff");
        // The buffs change while the same process runs on. Each pass ends with no ball left, so
        // the change falls between two cycles.
        OwnBuffs(legend ? std::vector<int>{1312} : std::vector<int>{});
        ASSERT_TRUE(StepUntil([&] { return !Active<Ball>().empty(); }, 600));
        // Counted at the first appearance, because the flying balls are compared with it after
        // these have gone.
        const std::size_t balls = Active<Ball>().size();
        ASSERT_TRUE(StepUntil([&] { return Active<Ball>().empty(); }, 600));
        // One more step after the last ball ends, before the flying balls are counted.
        Step();
        EXPECT_EQ(Active<EquipmentSkillSpearReleasedBallAttack>().size(), legend ? balls : 0u);
    }
}

}  // namespace
}  // namespace skillprocesstest
