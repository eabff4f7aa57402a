// The sample tap skills on the real parts, each cast by a player of the sample deck: the Shout of
// Elsk (player 1), the laser of Gavro (player 2), the diffusion heal given to Elsk by a patched
// character row, and the heal circle's field lent from its pool with rows written in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MovesFixture.h"
#include "engine/math/Mathf.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"
#include "ingame/tap/skills/HealCircle/TapSkillHealField.h"
#include "ingame/tap/skills/Laser/TapSkillLaser.h"
#include "ingame/tap/skills/Shout/TapSkillShoutShockwave.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

class TapSkillSampleTest : public movestest::MovesTest {
  protected:
    // A press aimed at the angle; the cast starts 60 frames later.
    void Cast(int playerId, float angle) {
        Player& caster = *PlayerOf(playerId);
        ASSERT_NO_FATAL_FAILURE(FillStock(*caster.GetTapSkillChargeStocker()));
        caster.OnTapSkillButton(false);
        caster.SetTapSkillAngle(angle);
        ASSERT_TRUE(StepUntil([&] { return !caster.IsTapSkillStarting(); }, 70));
        Step();
    }
    void Hurt(int id, int hp) { PlayerOf(id)->statuses.SetCurrentHp(hp); }
    int Hp(int id) const { return PlayerOf(id)->statuses.CurrentHp(); }
};

TEST_F(TapSkillSampleTest, TheShoutTauntsAnEnemyOncePerCastAndOnlyNetworkPlayListsIt) {
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "in a room" : "alone");
        if (network) JoinRoom(100000);
        EnemyObject* slime = AddEnemy(Center() + Vector3(1.5f, 0.0f, 0.0f));
        ASSERT_NO_FATAL_FAILURE(Cast(1, 0.0f));
        ASSERT_TRUE(StepUntil([&] { return slime->GetHp() < kEnemyHp; }, 60))
            << "the first shockwave hits it";
        EXPECT_EQ(slime->ForceHatePlayerId(), 1);
        ASSERT_TRUE(StepUntil([&] { return PlayerOf()->activeTapSkillProcessCount == 0; }, 1200));
        const auto& taunts = tapSkills->ForceHateParamsList();
        if (!network) {
            EXPECT_TRUE(taunts.empty()) << "nothing sends the list outside a room";
            continue;
        }
        const auto ofSlime = std::count_if(taunts.begin(), taunts.end(), [&](const auto& taunt) {
            return taunt.EnemyId == slime->GetEnemyId() && taunt.SpawnerId == slime->GetSpawnerId();
        });
        EXPECT_EQ(ofSlime, 1) << "three shockwaves, one taunt";
    }
}

TEST_F(TapSkillSampleTest, TheShoutsPictureTurnsOverPastNinetyDegrees) {
    for (const auto& [angle, inverted] : {std::pair{135.0f, true}, {90.0f, false}, {-135.0f, true}}) {
        SCOPED_TRACE(angle);
        ASSERT_NO_FATAL_FAILURE(Cast(1, angle));
        const std::vector<TapSkillShoutShockwave*> waves = Active<TapSkillShoutShockwave>();
        ASSERT_EQ(waves.size(), 1u);
        EXPECT_EQ(waves.front()->IsImageInverted(), inverted);
        ASSERT_TRUE(StepUntil([&] { return PlayerOf()->activeTapSkillProcessCount == 0; }, 1200));
    }
}

// Elsk carries the diffusion heal (row 8701: five bullets over 60 degrees, 20 % healed at once).
class DiffusionHealTest : public TapSkillSampleTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_characters SET tap_skill_id = 87 WHERE id = 1;";
    }
};

TEST_F(DiffusionHealTest, TheCasterHealsAtOnceAndFiveBulletsFlyAtMinusThirtyToThirty) {
    Player& caster = *PlayerOf();
    ASSERT_EQ(caster.GetTapSkillKind(), SkillKind::TapSkillDiffusionHeal);
    ASSERT_NO_FATAL_FAILURE(FillStock(*caster.GetTapSkillChargeStocker()));
    Hurt(1, 1);
    const Vector3 centre = Center();
    caster.OnTapSkillButton(false);
    caster.SetTapSkillAngle(0.0f);
    // The first heal is the cast's own; the bullets (row 8701 may heal the caster) come later.
    ASSERT_TRUE(StepUntil([&] { return Hp(1) > 1; }, 70));
    EXPECT_EQ(Hp(1), 1 + caster.CalcHealHpFromMaxHp(Player::HealType::TapSkill, caster.statuses.MaxHp, 0.2f,
                                                    0, true));
    Step();
    std::vector<float> angles;
    for (const PlayerHealBullet* bullet : Active<PlayerHealBullet>()) {
        const Vector3 away = bullet->transform()->position() - centre;
        angles.push_back(std::atan2(away.y, away.x) * engine::Mathf::Rad2Deg);
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 5u);
    const float expected[] = {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.5f) << i;
    EXPECT_EQ(PlayerOf()->activeTapSkillProcessCount, 0) << "the process ends in its first frame";
}

// The heal circle's field of row 8801 (radius 2.5, 30 % a tick) with the life and repeat of a case;
// the caster without its deck buffs (Elsk's add 5 seconds to a tap skill's life).
class HealFieldTest : public TapSkillSampleTest {
  protected:
    TapSkillHealField* Field(Vector3 position, int lifeTime10000, int repeatTime10000) {
        KorvoMasterData::MasterSkillEffect row = SampleRow(8801);
        row.life_time = lifeTime10000;
        row.repeat_time = repeatTime10000;
        const Skill::LevelParams& params = RowParams(row, SkillKind::TapSkillHealCircle);
        auto* field = Lend<TapSkillHealField>(Kind::TapSkillHealField, position);
        if (field) field->Setup(1, &params, PlayerOf()->CalculatedAttackPower, 0.0f, 0.0f, 0.0f, 0);
        return field;
    }
};

TEST_F(HealFieldTest, TheLifeOverTheRepeatTruncatedCountsTheHeals) {
    struct Case {
        int lifeTime10000;
        int expectedHeals;
    };
    // 50000 is 300 frames; 49834 is 299.004 frames; the repeat 10000 is 60 frames.
    for (const Case& c : {Case{50000, 5}, Case{49834, 4}}) {
        SCOPED_TRACE(c.lifeTime10000);
        ReplaceBuffs(*PlayerOf(), {});
        Hurt(1, 1);
        TapSkillHealField* field = Field(Center(), c.lifeTime10000, 10000);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->MaxHealCount(), c.expectedHeals);
        // Each tick heals the caster from 1 HP: the ticks are the frames whose HP rose.
        const engine::ObjectRef<TapSkillHealField> lent(field);
        const auto gone = [&] { return !lent.Get() || lent.Get()->IsReleased(); };
        int heals = 0;
        for (int frame = 0; frame < 400 && !gone(); ++frame) {
            Step();
            if (Hp(1) > 1) ++heals;
            Hurt(1, 1);
        }
        EXPECT_TRUE(gone());
        EXPECT_EQ(heals, c.expectedHeals);
    }
}

TEST_F(HealFieldTest, APlayerExactlyAtTheRadiusIsNotHealed) {
    Player& outside = *PlayerOf(2);
    outside.transform()->SetPosition(PlayerOf()->transform()->position() + Vector3(2.5f, 0.0f, 0.0f));
    Step();
    Hurt(1, 1);
    Hurt(2, 1);
    TapSkillHealField* field = Field(Center(), 50000, 10000);
    ASSERT_NE(field, nullptr);
    ASSERT_FLOAT_EQ(field->GetFieldScale(), 2.5f);
    ASSERT_FLOAT_EQ((Center(2) - Center()).magnitude(), 2.5f);
    Steps(70);
    EXPECT_GT(Hp(1), 1);
    EXPECT_EQ(Hp(2), 1);
}

TEST_F(TapSkillSampleTest, TheLaserIsItsMaximumLengthInTheOpenAndStopsAtAWallAsTheCasterWalks) {
    ASSERT_EQ(PlayerOf(2)->GetTapSkillKind(), SkillKind::TapSkillLaser);
    ASSERT_NO_FATAL_FAILURE(Cast(2, 0.0f));
    std::vector<TapSkillLaser*> beams = Active<TapSkillLaser>();
    ASSERT_EQ(beams.size(), 1u);
    TapSkillLaser& beam = *beams.front();
    Step();
    EXPECT_NEAR(beam.transform()->localScale().x * TapSkillLaser::BeamVisualLength, 8.0f, 1e-3f)
        << "MaxBeamLength of row 9101";
    const Vector3 start = beam.transform()->position();
    MakeWall(start + Vector3(6.5f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_NEAR(beam.transform()->localScale().x * TapSkillLaser::BeamVisualLength, 6.0f, 1e-2f)
        << "to the wall's near face";
    PlayerOf(2)->transform()->SetPosition(PlayerOf(2)->transform()->position() + Vector3(2.0f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_NEAR(beam.transform()->localScale().x * TapSkillLaser::BeamVisualLength, 4.0f, 1e-2f)
        << "the beam follows the caster toward the wall";
}

}  // namespace
