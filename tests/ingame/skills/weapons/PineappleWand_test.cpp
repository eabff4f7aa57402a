// The pineapple wand's process for player 1 on the sample rows (152: pineapples 0.5 in front of the
// owner spinning 6 degrees a frame; 153 spinning -8 with its poison explosion and ring) against
// sample enemies on quest 10002's first map.
#include <cmath>

#include "SkillProcessFixture.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"
#include "ingame/skills/weapons/PineappleWand/EquipmentSkillPineappleWandBullet.h"
#include "ingame/skills/weapons/PineappleWand/PlayerSkillProcessPineappleWand.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

using Pineapple = PlayerSkillProcessPineappleWand;
using Bullet = EquipmentSkillPineappleWandBullet;

// The pineapple wand's poison (89) and ring (113) modes with buff skills 1311 and 1312.
constexpr const char* kPineappleBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (89, 'PoisonExplosionForEvolvedPineappleWand', 'Poison explosions', 1, 0, 1, 0),
    (113, 'GodsRareForEvolvedPineappleWand', 'Ring of juice', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1311, 1, 'g1', 0, 1, 3, 'Poison explosions', '', 89, 2, 2, 0, 0, 1, 2, 0),
    (1312, 1, 'g1', 0, 1, 3, 'Ring of juice', '', 113, 2, 2, 0, 0, 1, 2, 0);
)";

class PineappleWandTest : public FollowedProcessTest<Pineapple> {
  protected:
    // Cases that pass buff 1311 or 1312 depend on these rows, so the ids here and in the tests
    // have to change together.
    std::string Patch() const override { return kPineappleBuffRows; }

    // Reads the z angle, in degrees, of the child offsetTransform rather than of the bullet's own
    // transform. The angle can wrap, so a difference of two readings has to be folded before it is
    // compared.
    static float Spin(const Bullet& bullet) { return bullet.offsetTransform->localEulerAngles().z; }
};

TEST_F(PineappleWandTest, APineappleFliesStraightWhileItsGraphicsSpinAndStopInThePause) {
    struct Case {
        SkillKind kind;
        Kind bullet;
        float spin;
    };
    // The two wands spin in opposite directions, so one loop checks both the size and the sign of
    // the rate.
    for (const Case& c : {Case{SkillKind::PineappleWand, Kind::ESPineappleWandBullet, 6.0f},
                          Case{SkillKind::EvolvedPineappleWand, Kind::ESEPineappleWandBullet, -8.0f}}) {
        SCOPED_TRACE(NameOf(c.kind));
        // Placed straight to the right, so the expected flight angle is 0 and the whole speed lies
        // along x.
        EnemyObject* enemy = AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
        ASSERT_NE(Follow(c.kind, 1), nullptr);
        Bullet* bullet = nullptr;
        // The condition also assigns bullet on each poll, so the pointer is set once the assert
        // has passed.
        ASSERT_TRUE(StepUntil([&] { return (bullet = FirstActive<Bullet>(c.bullet)) != nullptr; }, 5));
        EXPECT_FLOAT_EQ(bullet->RotationDegreePerFrame(), c.spin);
        Steps(2);
        const float before = Spin(*bullet);
        Steps(5);
        // The remainder folds the difference into -180 to 180. A turn from 350 to 20 degrees reads
        // as -330 and becomes 30, which is five frames at 6 degrees; the evolved wand gives -40
        // from five frames at -8.
        const float turned = std::remainder(Spin(*bullet) - before, 360.0f);
        EXPECT_NEAR(turned, 5.0f * c.spin, 0.05f) << "negative turns clockwise";
        // The hit angle stays near 0 although the graphics have turned by 30 or -40 degrees, so
        // spin and flight direction are separate.
        EXPECT_NEAR(bullet->damageHitAngle, 0.0f, 0.5f);
        EXPECT_NEAR(bullet->rig->velocity().x, bullet->levelParams->SpeedRate(), 1e-3f);
        game->RequestPauseStatus(true);
        // Two frames pass before the reading, so the five frames that follow are compared with a
        // spin already at rest.
        Steps(2);
        const float paused = Spin(*bullet);
        Steps(5);
        EXPECT_FLOAT_EQ(Spin(*bullet), paused);
        game->RequestPauseStatus(false);
        // The flight has to resume after the pause for the bullet to reach the enemy and end
        // within 90 frames.
        ASSERT_TRUE(StepUntil([&] { return bullet->IsReleased(); }, 90)) << "it ends at the enemy";
        EXPECT_LT(enemy->GetHp(), kEnemyHp);
        // Process and enemy both go before the next wand's turn, so its bullet has only its own
        // enemy to aim at.
        Skills().AttackSkills().Remove(c.kind);
        engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(PineappleWandTest, TheEvolvedWandsLegendRareBuffPoisonsTheExplosion) {
    struct Case {
        SkillKind kind;
        std::vector<int> buffs;
        Pineapple::SubEffectIndex expected;
        Kind bomb;
    };
    // The buff alone is not enough: the normal wand owns 1311 and still gets the plain explosion.
    // The evolved wand runs without and with the buff, so only the last case expects the poison
    // row.
    const Case cases[] = {
        {SkillKind::PineappleWand, {1311}, Pineapple::SubEffectIndex::Explosion, Kind::ESPineappleWandBomb},
        {SkillKind::EvolvedPineappleWand,
         {},
         Pineapple::SubEffectIndex::Explosion,
         Kind::ESEPineappleWandBomb},
        {SkillKind::EvolvedPineappleWand,
         {1311},
         Pineapple::SubEffectIndex::PoisonExplosion,
         Kind::ESEPineappleWandBomb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " with " + std::to_string(c.buffs.size()) + " buffs");
        EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
        Pineapple* wand = Follow(c.kind, 1, c.buffs);
        ASSERT_NE(wand, nullptr);
        AttackSkillCommonStational* bomb = nullptr;
        // The bomb appears only after a pineapple has flown the 2 units to the enemy and ended,
        // hence the longer limit of 90 frames.
        ASSERT_TRUE(StepUntil(
            [&] { return (bomb = FirstActive<AttackSkillCommonStational>(c.bomb)) != nullptr; }, 90));
        // Compares addresses, not values: the bomb must use the very row in the wand's sub effect
        // list whose index is the enum value. Two rows with equal numbers would still be told
        // apart.
        EXPECT_EQ(bomb->levelParams,
                  &(*wand->LevelParams()->SubEffectParams())[static_cast<std::size_t>(c.expected)]);
        Skills().AttackSkills().Remove(c.kind);
        engine::Destroy(enemy->gameObject());
        // Waits until all five bombs are idle again. The last two cases share one bomb kind, so a
        // bomb left over from the second would be found at once in the third, with the wrong row.
        ASSERT_TRUE(StepUntil([&] { return Idle(c.bomb) == 5; }, 120));
    }
}

TEST_F(PineappleWandTest, TheGodsRareBuffRunsTheRingOfTheEvolvedWandWithNoEnemy) {
    // No enemy is added in this test, so whatever the process lends cannot have needed a target.
    ASSERT_NE(Follow(SkillKind::EvolvedPineappleWand, 1, {1312}), nullptr);
    EquipmentSkillEvolvedFireWandRadialShockwave* ring = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            return (ring = FirstActive<EquipmentSkillEvolvedFireWandRadialShockwave>(
                        Kind::ESEPineappleRadialShockwave)) != nullptr;
        },
        5));
    // The row is kept while the ring is in use, to compare its scale with after the release.
    const Skill::LevelParams* ringRow = ring->levelParams;
    EXPECT_EQ(ringRow->Master().id, 15352);
    ASSERT_TRUE(StepUntil([&] { return ring->IsReleased(); }, 130));
    // Read after the release, so it relies on the returned object keeping its last scale until it
    // is lent again.
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, ringRow->ScaleRate()) << "it ended at its full scale";
    EXPECT_EQ(Idle(Kind::ESEPineappleWandBullet), 5) << "no pineapple without a target";
}

}  // namespace
}  // namespace skillprocesstest
