// The healing bomb (150) on its sample rows: tap row 150 (a fixed heal of 5), 15001 (the caster heals
// 0.2 of its maximum HP at the cast; the bomb starts 1 unit ahead, 3 units a second, the sign reaches
// 6 units, a plain tap throws 5) with its heal field 15050 (radius 1.5, 180 frames, 0.3 of the
// maximum HP once per 60 frames, not the caster).
#include <gtest/gtest.h>

#include "TapSkillKindFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBomb.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombBullet.h"
#include "support/LogCapture.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Offers two ways to a heal field: a thrown bomb that leaves one where it bursts, and a field lent
// directly at a chosen spot. Both players lose their buffs before each test, so that the amounts
// worked out by Heal apply without a further rate.
class HealingBombTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillHealingBomb; }
    void SetUp() override {
        TapSkillKindTest::SetUp();
        // A fatal failure in the base setup leaves just that function, so without this check the
        // lines below would go on to use players that may not be there.
        if (HasFatalFailure()) return;
        ReplaceBuffs(Caster(), {});
        ReplaceBuffs(*PlayerOf(2), {});
    }

    // Gives null unless exactly one bomb is active after the cast, so a refused cast and a
    // leftover bomb both fail the caller's assertion.
    TapSkillHealingBombBullet* CastBomb(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillHealingBombBullet*> bombs = Active<TapSkillHealingBombBullet>();
        return bombs.size() == 1 ? bombs.front() : nullptr;
    }
    // The heal field of sub-effect 0 owned by the caster at the position.
    TapSkillHealingBomb* Field(Vector3 at) {
        // Sets the field up from the first sub-effect row without a throw. The 5 is the fixed heal
        // the tap row would give, and the current server time makes the field start with no delay.
        auto* field = Lend<TapSkillHealingBomb>(Kind::TapSkillHealingBomb, at);
        if (field)
            field->Setup(1, &(*Params(SkillKind::TapSkillHealingBomb, 1).SubEffectParams())[0], at, 5.0f,
                         TapSkillAttackObject::ServerTimeStamp());
        return field;
    }
    // Takes the wanted centre and works back to the transform: if the centre lies 0.5 above the
    // transform, the transform is put 0.5 below the wanted point.
    static void Put(Player& player, Vector3 centre) {
        const Vector3 position = centre - (player.GetCenterPosition() - player.transform()->position());
        player.transform()->SetPosition(position);
        // The body is moved along with the transform and its speed is cleared, so that the physics
        // step does not carry the player away from the spot.
        if (auto* body = player.GetComponent<engine::Rigidbody2D>()) {
            body->SetPosition(engine::Vector2(position.x, position.y));
            body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        }
    }
    // The fixed 5 is added before the conversion to a whole number. With a maximum of 100 and a
    // rate of 0.2 this is 20 + 5 = 25.
    static int Heal(const Player& player, float rate) {
        return Player::ConvHealHpFloatToInt(static_cast<float>(player.statuses.MaxHp) * rate + 5.0f);
    }
};

TEST_F(HealingBombTest, APlainTapHealsTheCasterAtOnceAndBurstsItsDistanceAheadIntoTheField) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 centre = Center();
    // Lowered before the cast, since the heal comes with the cast and needs room below the
    // maximum.
    Caster().statuses.SetCurrentHp(10);
    TapSkillHealingBombBullet* bomb = CastBomb(angle);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(Caster().statuses.CurrentHp(), 10 + Heal(Caster(), 0.2f)) << "at the cast";
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends within its start";
    EXPECT_NEAR(bomb->DistanceToTarget(), 4.0f, 1e-3f) << "5 beyond the cast position, from 1 ahead";
    // 4 units at 3 a second are 80 frames of flight, and the arc rises one unit for each second of
    // it: 80 / 60 = 1.33.
    EXPECT_NEAR(bomb->JumpingHeight(), 80.0f / 60.0f, 1e-4f) << "80 frames of flight";
    ASSERT_GT(FramesUntilGone(*bomb, 120), 0);
    Step();
    const std::vector<TapSkillHealingBomb*> fields = Active<TapSkillHealingBomb>();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_NEAR((fields.front()->transform()->position() - (centre + direction * 5.0f)).magnitude(), 0.0f,
                0.06f);
    EXPECT_FLOAT_EQ(fields.front()->FixedHealValue(), 5.0f) << "the tap skill's fixed value";
    // The field lives 180 frames, of which a few may have passed before the counting begins.
    const int gone = FramesUntilGone(*fields.front(), 240);
    EXPECT_GE(gone, 176);
    EXPECT_LE(gone, 182);
}

TEST_F(HealingBombTest, APlayerEnteringIsHealedOnceAndAgainOnlyOnARepeatAfterItsFrames) {
    Player& partner = *PlayerOf(2);
    const Vector3 at = Center() + Vector3(0.0f, 3.0f, 0.0f);
    const Vector3 away = at + Vector3(0.0f, 4.0f, 0.0f);
    // The partner waits 4 units from the field's centre, outside the radius of 1.5, before the
    // field exists. Its first visit is then a real entry and not a start inside.
    Put(partner, away);
    ASSERT_NE(Field(at), nullptr);
    partner.statuses.SetCurrentHp(10);
    const int heal = Heal(partner, 0.3f);
    // The expected HP is carried from visit to visit, so a heal that comes in the wrong visit
    // fails there and in the ones after it.
    int hp = 10;
    // Each visit: where the partner stands, for how many frames, and whether a heal came.
    struct Visit {
        Vector3 where;
        int frames;
        bool healed;
    };
    // The first entry heals at about frame 0. The second begins at frame 43, inside the 60 frames,
    // and ends at 53 without a heal. The last begins at frame 73, past the 60, and heals again.
    // The whole run takes 78 frames, well within the field's life of 180.
    for (const Visit& visit : {Visit{at, 40, true}, Visit{away, 3, false}, Visit{at, 10, false},
                               Visit{away, 20, false}, Visit{at, 5, true}}) {
        for (int frame = 0; frame < visit.frames; ++frame) {
            // Placed anew before every step, so that no movement of its own or of the physics
            // takes the partner across the field's edge.
            Put(partner, visit.where);
            Step();
        }
        if (visit.healed) hp += heal;
        EXPECT_EQ(partner.statuses.CurrentHp(), hp)
            << (visit.healed ? "an entry after 60 frames heals"
                             : "standing or re-entering too soon heals not");
    }
}

TEST_F(HealingBombTest, ABombAimedAcrossAWallBurstsThereAndItsFieldStandsThere) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    MakeWall(Center() + direction * 3.5f);
    TapSkillHealingBombBullet* bomb = CastBomb(angle);
    ASSERT_NE(bomb, nullptr);
    const int gone = FramesUntilGone(*bomb, 120);
    ASSERT_GT(gone, 0);
    // The wall's near face is 3 ahead of the caster and the bomb starts 1 ahead, so it meets the
    // wall after about 2 units, or 40 frames. The limit of 60 keeps that apart from a landing at
    // 80.
    EXPECT_LT(gone, 60) << "short of its landing at 80 frames";
    Step();
    const std::vector<TapSkillHealingBomb*> fields = Active<TapSkillHealingBomb>();
    ASSERT_EQ(fields.size(), 1u);
    // Projected on the throw's direction and measured from the caster's centre, so the number
    // includes the 1 unit the bomb starts ahead.
    const float reached = Vector3::Dot(fields.front()->transform()->position() - Center(), direction);
    EXPECT_GT(reached, 2.3f);
    EXPECT_LT(reached, 3.0f) << "at the wall's near face";
}

// The bomb's row names a damage type of master_enemy_damage_types, so that an enemy in its way takes
// the hit without a missing-row error.
TEST_F(HealingBombTest, ABombHittingAnEnemyBurstsThereWithoutAMissingDamageType) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    // The enemy stands in the line of flight at 3 ahead, 2 units from where the bomb starts and so
    // about 40 frames away at most.
    EnemyObject* enemy = AddEnemy(Center() + direction * 3.0f);
    ASSERT_NE(enemy, nullptr);
    testsupport::LogCapture log;
    TapSkillHealingBombBullet* bomb = CastBomb(angle);
    ASSERT_NE(bomb, nullptr);
    const int gone = FramesUntilGone(*bomb, 120);
    ASSERT_GT(gone, 0);
    EXPECT_LT(gone, 60) << "short of its landing at 80 frames";
    Step();
    const std::vector<TapSkillHealingBomb*> fields = Active<TapSkillHealingBomb>();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_LT(Vector3::Dot(fields.front()->transform()->position() - Center(), direction), 3.0f)
        << "at the enemy, not 5 ahead";
}

TEST_F(HealingBombTest, TheSignsCircleIsTheFieldsAndKeepsItsRadiusOffAWall) {
    const float angle = OpenAngle(12.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles.front()->FanShapeRadius(), 1.5f);
    const Vector3 start = Center() + direction;
    Slide(*button, 100.0f, angle);
    EXPECT_NEAR((circles.front()->transform()->position() - (start + direction * 6.0f)).magnitude(), 0.0f,
                1e-3f);
    MakeWall(start + direction * 4.5f);
    Steps(2);
    // The wall distance comes from the sign's own function, about 4 here with the wall's centre at
    // 4.5, and the circle then stands near 2.5. Its whole radius of 1.5 stays off the wall.
    const float wall = TapSkillSignObject::CalcDistanceToWall(start, angle);
    // Makes sure that the wall was found at all, as the expected position below is built on this
    // distance.
    ASSERT_LT(wall, 4.5f);
    EXPECT_NEAR((circles.front()->transform()->position() - (start + direction * (wall - 1.5f))).magnitude(),
                0.0f, 1e-3f);
    EXPECT_NEAR((Caster().tapSkillSignPosition - circles.front()->transform()->position()).magnitude(), 0.0f,
                1e-5f);
    button->OnPointerUp();
}

// The caster standing in its own field: healed by it only when the field's row allows self hits.
class HealingBombSelfHitTest : public HealingBombTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The switch is set on the field's row 15050 and not on the bomb's row 15001, because it is
    // the field that decides whom it heals.
    std::string RowPatch() const override {
        return GetParam() ? "UPDATE master_skill_effects SET can_self_hit = 1 WHERE id = 15050;" : "";
    }
};

TEST_P(HealingBombSelfHitTest, TheCasterInItsOwnFieldIsHealedOnlyWithSelfHits) {
    const Vector3 at = Center() + Vector3(0.0f, 3.0f, 0.0f);
    // The caster starts outside and is moved in after the field is lent, so that it enters in the
    // same way as the partner does in the visits above.
    Put(Caster(), at + Vector3(0.0f, 4.0f, 0.0f));
    ASSERT_NE(Field(at), nullptr);
    Caster().statuses.SetCurrentHp(10);
    // Ten frames are long enough for the entry to count and far too short for a repeat after 60,
    // so at most one heal is expected.
    for (int frame = 0; frame < 10; ++frame) {
        Put(Caster(), at);
        Step();
    }
    EXPECT_EQ(Caster().statuses.CurrentHp(), GetParam() ? 10 + Heal(Caster(), 0.3f) : 10);
}

INSTANTIATE_TEST_SUITE_P(Rows, HealingBombSelfHitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs by their meaning, so that a failure tells which
                             // row it belongs to.
                             return std::string(info.param ? "SelfHit" : "NoSelfHit");
                         });

}  // namespace
