// The shotgun's process on sample rows 1001 (Shotgun) and 1301 (EvolvedGatlinggun), patched where
// a case needs its own streams: the streams, the spread, the offsets and the aim.
#include <algorithm>
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/VersatileOffset.h"
#include "ingame/skills/kinds/Shotgun/PlayerSkillProcessShotgun.h"

namespace skillprocesstest {
namespace {

using Shotgun = PlayerSkillProcessShotgun;

// The bullets of the kind in play, in the order they were first seen.
class ShotgunWatch {
  public:
    // Call this after each step: a bullet lent and released between two looks is missed. The pair
    // of address and attackInstanceUid is the key because bullets are pooled, so one object lent
    // again under a new uid counts as a new bullet. The insert comes last in the condition, so a
    // released bullet or one of another kind is not marked as seen.
    void Look(Kind kind) {
        for (AttackSkillCommonBullet* bullet : engine::FindObjectsByType<AttackSkillCommonBullet>())
            if (!bullet->IsReleased() && bullet->LoadedObjects() == kind &&
                seen_.insert({bullet, bullet->attackInstanceUid}).second) {
                bullets.push_back(bullet);
                angles.push_back(bullet->damageHitAngle);
                positions.push_back(bullet->transform()->position());
            }
    }
    // The three vectors grow together, so index i is the same bullet in each; angles and positions
    // keep the values from the first look, whatever the bullet does later.
    std::vector<AttackSkillCommonBullet*> bullets;
    std::vector<float> angles;
    std::vector<Vector3> positions;

  private:
    std::set<std::pair<AttackSkillCommonBullet*, int>> seen_;
};

// One bullet a burst, one burst a stream, at once: the streams a cycle of row 1001 fires, each
// at the aim plus its added angle, for AddtionalShotNum 0 to 3.
struct StreamCase {
    int addtionalShotNum;
    std::vector<float> addedAngles;
};

class ShotgunStreamsTest : public SkillProcessTest, public testing::WithParamInterface<StreamCase> {
  protected:
    std::string Patch() const override {
        // In the colon-separated string the first field is the bullets of a burst, the fifth the
        // number of added streams, the sixth and ninth their angles. The huge cool_time keeps a
        // second cycle out of the counted frames.
        return "UPDATE master_skill_effects SET skill_num = 1, cool_time = 1000000, versatile_string_value = "
               "'1:0:0:0:" +
               std::to_string(GetParam().addtionalShotNum) + ":20:0:0:-20:0:0' WHERE id = 1001;";
    }
};

TEST_P(ShotgunStreamsTest, ACycleFiresTheMainStreamAndAtMostTwoMoreEachAtItsAngle) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 1.0f, 0.0f));
    // The aim of the cycle, before its hits move the enemy.
    const float aim = MathMisc::CalcAngle(Center(), enemy->GetCenterPosition());
    Skills().SetAttackSkillLevel(SkillKind::Shotgun, 1);
    Host()->BeginProcessorsSync();
    const Shotgun::ExtraParam extra = Shotgun::CreateExtraParam(*Process(SkillKind::Shotgun)->LevelParams());
    // The row may ask for more streams than the cap: the case of 3 must read as 2 here and fire
    // the same three streams as the case of 2.
    EXPECT_EQ(extra.AddtionalShotNum, std::min(GetParam().addtionalShotNum, Shotgun::MaxAddtionalShotNum));
    ShotgunWatch watch;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        watch.Look(Kind::AttackSkillGatlinggun);
    }
    std::vector<float> added;
    // The difference is not folded into one turn, so a bullet at -20 from the aim must not report
    // its angle a full turn higher, which would read as 340.
    for (float angle : watch.angles)
        added.push_back(angle - aim);
    // Bullets are seen in no promised stream order, so both lists are sorted before they are
    // paired: 0, 20, -20 becomes -20, 0, 20.
    std::sort(added.begin(), added.end());
    std::vector<float> expected = GetParam().addedAngles;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(added.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(added[i], expected[i], 1e-3f) << "stream " << i;
    // The host's own count must agree, which catches a bullet that came and went between two
    // looks.
    EXPECT_EQ(Host()->GetTally(SkillKind::Shotgun).lent, static_cast<int>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Streams, ShotgunStreamsTest,
                         testing::Values(StreamCase{0, {0.0f}}, StreamCase{1, {0.0f, 20.0f}},
                                         StreamCase{2, {0.0f, 20.0f, -20.0f}},
                                         StreamCase{3, {0.0f, 20.0f, -20.0f}}),
                         [](const testing::TestParamInfo<StreamCase>& info) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores for GoogleTest to accept it.
                             return "AddtionalShotNum" + std::to_string(info.param.addtionalShotNum);
                         });

TEST(ShotgunOffsets, TwoIntegersAroundASlashReadAsTenThousandthsAndAnythingElseWithoutOneIsNone) {
    struct Case {
        const char* text;
        float x, y;
    };
    for (const Case& c : {Case{"1500 / -2000", 0.15f, -0.2f}, Case{"1500/-2000", 0.15f, -0.2f},
                          Case{" +300 /0 ", 0.03f, 0.0f}, Case{"0 / 0", 0.0f, 0.0f}, Case{"0", 0.0f, 0.0f},
                          Case{"5000", 0.0f, 0.0f}, Case{"", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.text);
        // ParseShotOffset returns a plain vector, so a text without a slash and "0 / 0" both come
        // out as zero.
        const engine::Vector2 offset = Shotgun::ParseShotOffset(c.text);
        EXPECT_FLOAT_EQ(offset.x, c.x);
        EXPECT_FLOAT_EQ(offset.y, c.y);
    }
    // Parse is asked directly because its optional tells a refusal from a zero offset. Spaces
    // around a number and one leading sign are fine, but a doubled sign, a space after the sign, a
    // third part or a number too large for an int is refused.
    for (const char* malformed :
         {"1/2/3", "1500 /", "/ 20", "1.5/2", "99999999999/1", "+-1/1", "1/++1", "- 1/1"}) {
        SCOPED_TRACE(malformed);
        EXPECT_FALSE(VersatileOffset::Parse(malformed).has_value()) << "a slash and not two integers";
    }
    // Along the aim and toward its right: facing up, y to the right is +x.
    const Vector3 at = Shotgun::OffsetInAim(Vector3(1.0f, 1.0f, 0.0f), engine::Vector2(0.15f, -0.2f), 90.0f);
    EXPECT_NEAR(at.x, 1.0f - 0.2f, 1e-5f);
    EXPECT_NEAR(at.y, 1.0f + 0.15f, 1e-5f);
}

// Three standing bullets a burst in one stream, at the offset of the case; the enemy straight right.
struct SpreadCase {
    const char* name;
    int scatter;
    const char* offset;
};

class ShotgunSpreadTest : public SkillProcessTest, public testing::WithParamInterface<SpreadCase> {
  protected:
    std::string Patch() const override {
        // With speed_rate 0 the bullets stay where they start, so the position at first sight is
        // the start position. The offset text goes in as the third field and the scatter, in
        // ten-thousandths, as the fourth.
        return "UPDATE master_skill_effects SET skill_num = 1, cool_time = 1000000, speed_rate = 0, "
               "versatile_string_value = '3:0:" +
               std::string(GetParam().offset) + ":" + std::to_string(GetParam().scatter) +
               ":0:0:0:0:0:0:0' WHERE id = 1001;";
    }
};

TEST_P(ShotgunSpreadTest, BulletsSpreadByTheirRatioFromTheAimAndStartAtTheOffsetInTheAimsFrame) {
    const SpreadCase& c = GetParam();
    const Vector3 center = Center();
    // Straight right makes the aim 0 degrees, so the angles below compare with the spread
    // directly.
    AddEnemy(center + Vector3(4.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Shotgun, 1);
    Host()->BeginProcessorsSync();
    ShotgunWatch watch;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        watch.Look(Kind::AttackSkillGatlinggun);
    }
    ASSERT_EQ(watch.bullets.size(), 3u);
    const engine::Vector2 offset = Shotgun::ParseShotOffset(c.offset);
    // A full ratio of 10000 is 20 degrees to either side, so 5000 gives 10.
    const float spread = 20.0f * static_cast<float>(c.scatter) / 10000.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("bullet " + std::to_string(i));
        if (c.scatter == 0) {
            EXPECT_EQ(watch.angles[i], 0.0f) << "exactly along the stream";
        } else {
            EXPECT_LE(std::abs(watch.angles[i]), spread + 1e-4f);
        }
        // Facing right, y to the right is -y.
        EXPECT_NEAR(watch.positions[i].x, center.x + offset.x, 1e-4f);
        // For "10000 / 5000" the offset is (1, 0.5), so each bullet starts 1 to the right of the
        // centre and 0.5 below it.
        EXPECT_NEAR(watch.positions[i].y, center.y - offset.y, 1e-4f);
    }
    if (c.scatter > 0) {
        // Three equal angles would pass the bound above, so this shows that the scatter is
        // applied.
        EXPECT_FALSE(watch.angles[0] == watch.angles[1] && watch.angles[1] == watch.angles[2]) << "a spread";
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, ShotgunSpreadTest,
                         testing::Values(SpreadCase{"NoScatterNoSlash", 0, "0"},
                                         SpreadCase{"NoScatterAtAnOffset", 0, "10000 / 5000"},
                                         SpreadCase{"ScatterAtTheCenter", 5000, "0 / 0"}),
                         [](const testing::TestParamInfo<SpreadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SkillProcessTest, EvolvedBulletsFlyTheOwnersLastMoveDirectionEvenWithTheEnemyBehind) {
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    // The owner faces 180 degrees, away from the enemy; bullets aimed at the enemy would land far
    // outside the 30 degrees allowed below.
    PlayerOf(1)->SetLastMoveDirection(Vector3(-1.0f, 0.0f, 0.0f));
    Skills(1).SetAttackSkillLevel(SkillKind::EvolvedGatlinggun, 1);
    Host(1)->BeginProcessorsSync();
    ShotgunWatch watch;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        watch.Look(Kind::AttackSkillEvolvedGatlinggun);
    }
    // Row 1301: ScatterRatio 0.15 (3 degrees), the streams at 0, 30 and -30.
    ASSERT_GE(watch.angles.size(), 6u);
    std::set<int> streams;
    for (float angle : watch.angles) {
        // The remainder folds the difference into -180 to 180, so -150 and 210 both read as 30
        // from the back.
        const float fromBack = std::remainder(angle - 180.0f, 360.0f);
        // Snaps to the nearest multiple of 30: an angle of 212 is 32 from the back, so it belongs
        // to stream 30 and is 2 off it.
        const float stream = std::round(fromBack / 30.0f) * 30.0f;
        EXPECT_LE(std::abs(fromBack - stream), 3.0f + 1e-4f) << angle;
        // Needed beside the check above, since a bullet at 60 would also lie close to a multiple
        // of 30.
        EXPECT_LE(std::abs(stream), 30.0f) << angle;
        streams.insert(static_cast<int>(stream));
    }
    // The bounds only limit where bullets may fly; the set shows that all three streams fired.
    EXPECT_EQ(streams, (std::set<int>{-30, 0, 30}));
}

}  // namespace
}  // namespace skillprocesstest
