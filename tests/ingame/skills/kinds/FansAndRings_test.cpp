// The spread aims' fans and the diffusion's rings on patched sample rows 4601 (SpreadAim), 4701
// (EvolvedSpreadAim), 5801 (ZenhouiKakusan) and 5901 (EvolvedZenhouiKakusan): where each shot
// starts and where it flies, the empty ring, and the converging bullets' arrival.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/SpreadAim/AttackSkillEvolvedSpreadAimBullet.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessSpreadAim.h"
#include "ingame/skills/kinds/ZenhouiKakusan/AttackSkillEvolvedZenhouiKakusan.h"
#include "ingame/skills/kinds/ZenhouiKakusan/PlayerSkillProcessZenhouiKakusan.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

TEST(FanSideAngles, TheStepIsTheWholeDegreesOfTheFanOverTheGapsLessHalfTheFan) {
    struct Case {
        int shotNum, wideDegree;
        std::vector<float> sides;
    };
    // The step is cut to whole degrees, so a fan may lean: 4 shots over 50 degrees have 3 gaps of
    // 50 / 3 = 16, and from -25 they reach 23, not 25. Over 100 degrees the gap is 33, from -50 to
    // 49. A single shot has no gap to divide by and goes straight ahead at 0.
    for (const Case& c : {Case{3, 30, {-15, 0, 15}}, Case{4, 50, {-25, -9, 7, 23}},
                          Case{4, 100, {-50, -17, 16, 49}}, Case{3, 90, {-45, 0, 45}}, Case{1, 30, {0}}}) {
        SCOPED_TRACE(std::to_string(c.shotNum) + " over " + std::to_string(c.wideDegree));
        for (int i = 0; i < c.shotNum; ++i)
            EXPECT_FLOAT_EQ(PlayerSkillProcessSpreadAim::SideAngle(i, c.shotNum, c.wideDegree),
                            c.sides[static_cast<std::size_t>(i)])
                << i;
    }
}

TEST(RingAngles, TheSecondBulletPointsStraightUp) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    // Bullet j stands at 90 + (j - 1) x 360 / count. With 8 bullets the first is at 45 and the
    // last at 90 + 6 x 45 = 360. The angles are not wrapped: a single bullet gets 90 - 360 = -270,
    // which is straight up as well.
    for (const Case& c :
         {Case{4, {0, 90, 180, 270}}, Case{8, {45, 90, 135, 180, 225, 270, 315, 360}}, Case{1, {-270}}}) {
        SCOPED_TRACE(c.count);
        for (int j = 0; j < c.count; ++j)
            EXPECT_FLOAT_EQ(PlayerSkillProcessZenhouiKakusan::RingAngle(j, c.count),
                            c.angles[static_cast<std::size_t>(j)])
                << j;
    }
}

// The objects of the type in play, in the order first seen (each with its angle and place then).
template <class T>
class Seen {
  public:
    // Has to be called after every step, because a shot's angle and place are taken when it is
    // first met. The key joins the object with its attackInstanceUid: a pooled object lent again
    // under a new uid counts as a new shot, while one still in play is not listed twice.
    void Look() {
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased() && seen_.insert({object, object->attackInstanceUid}).second) {
                angles.push_back(object->damageHitAngle);
                positions.push_back(object->transform()->position());
            }
    }
    // Entry i here and entry i of the positions belong to the same shot.
    std::vector<float> angles;
    std::vector<Vector3> positions;

  private:
    std::set<std::pair<T*, int>> seen_;
};

float AngleFrom(Vector3 center, Vector3 at) {
    return MathMisc::CalcAngle(center, at);
}

// Standing shots (speed 0), one volley, one cycle.
class StandingShotsTest : public SkillProcessTest {
  protected:
    std::string Patch() const override {
        // Speed 0 keeps each shot on its starting place, so the place seen after a step is still
        // where it began. The single volley and the long cool time keep later shots out of the few
        // frames watched. The strings begin with the number of shots, 4, and for the two fans go
        // on with their width, 50 and 100 degrees.
        return "UPDATE master_skill_effects SET speed_rate = 0, skill_num = 1, cool_time = 1000000 WHERE id "
               "IN "
               "(4601, 4701, 5801, 5901); "
               "UPDATE master_skill_effects SET versatile_string_value = '4:50:0' WHERE id = 4601; "
               "UPDATE master_skill_effects SET versatile_string_value = '4:100:10000:0:0:0' WHERE id = "
               "4701; "
               "UPDATE master_skill_effects SET versatile_string_value = '4' WHERE id IN (5801, 5901);";
    }
    // The level is set before the processors begin, and the enemy has to be added by the caller
    // beforehand. The result holds every shot first seen within the frames, including any that has
    // gone back since.
    template <class T>
    Seen<T> Run(SkillKind kind, int frames) {
        Skills().SetAttackSkillLevel(kind, 1);
        Host()->BeginProcessorsSync();
        Seen<T> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            seen.Look();
        }
        return seen;
    }
};

TEST_F(StandingShotsTest, AFanOfFourOverFiftyDegreesLeavesAlongTheLastMoveAtMinus25Minus9Plus7Plus23) {
    AddEnemy(Center() + Vector3(0.0f, 3.0f, 0.0f));
    // The enemy is straight up, at 90 degrees, and the last move at 30, so the two cannot be
    // confused: the shots have to leave at 5, 21, 37 and 53.
    PlayerOf()->SetLastMoveDirection(MathMisc::AngleToDirection(30.0f));
    const Seen<AttackSkillCommonBullet> shots = Run<AttackSkillCommonBullet>(SkillKind::SpreadAim, 5);
    ASSERT_EQ(shots.angles.size(), 4u);
    const std::vector<float> sides = {-25, -9, 7, 23};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(shots.angles[i], 30.0f + sides[i], 1e-3f) << i;
}

TEST_F(StandingShotsTest,
       AnEvolvedFanOfFourOverAHundredDegreesStartsAtMinus50Minus17Plus16Plus49AimedAtTheFocus) {
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    // Centre and aim are read before the run, so the expected places do not depend on what the run
    // does to the player.
    const Vector3 center = Center();
    const float aim = PlayerOf()->GetLastMoveAngle();
    // Row 4701: RangeRate 4 ahead, spawners 1 (x ScaleRate 1) out.
    const Vector3 focus = center + MathMisc::AngleToDirection(aim) * 4.0f;
    const Seen<AttackSkillEvolvedSpreadAimBullet> shots =
        Run<AttackSkillEvolvedSpreadAimBullet>(SkillKind::EvolvedSpreadAim, 5);
    ASSERT_EQ(shots.angles.size(), 4u);
    const std::vector<float> sides = {-50, -17, 16, 49};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("bullet " + std::to_string(i));
        // The remainder by 360 makes equal directions compare equal, such as 310 and -50.
        EXPECT_NEAR(std::remainder(AngleFrom(center, shots.positions[i]) - (aim + sides[i]), 360.0f), 0.0f,
                    1e-3f);
        EXPECT_NEAR((shots.positions[i] - center).magnitude(), 1.0f, 1e-4f);
        // The bullets converge: each one aims from its own place at the shared focus, not along
        // its side angle. With an aim of 0 the bullet at -50 starts at about (0.64, -0.77) and
        // flies at about +13 degrees towards (4, 0).
        EXPECT_NEAR(std::remainder(shots.angles[i] - AngleFrom(shots.positions[i], focus), 360.0f), 0.0f,
                    1e-3f);
    }
}

// The ring of four of the kind, `distance` out, each bullet turned by `turn` from its place.
void ExpectRingOfFour(const std::vector<float>& angles, const std::vector<Vector3>& positions, Vector3 center,
                      float distance, float turn) {
    // A failed assertion leaves only this helper, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(angles.size(), 4u);
    std::vector<float> places;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR((positions[i] - center).magnitude(), distance, 1e-4f);
        const float at = AngleFrom(center, positions[i]);
        // A turn of 0 means flying straight away from the centre, 180 straight towards it.
        EXPECT_NEAR(std::remainder(angles[i] - at - turn, 360.0f), 0.0f, 1e-3f);
        // Brings negative angles into the range from 0 up, so -90 becomes 270. The limit is -1 and
        // not 0 because the bullet at 0 may come out a hair below it; it would otherwise jump to
        // nearly 360 and sort last.
        places.push_back(at < -1.0f ? at + 360.0f : at);
    }
    // Sorted because only the set of places matters here, not which bullet takes which.
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(places[i], 90.0f * static_cast<float>(i), 1e-3f);
}

TEST_F(StandingShotsTest, ARingOfFourStartsAt0_90_180_270AndFliesOutward) {
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    const Vector3 center = Center();
    const Seen<AttackSkillCommonBullet> ring = Run<AttackSkillCommonBullet>(SkillKind::ZenhouiKakusan, 5);
    // Row 5801: 0.3 out.
    ASSERT_NO_FATAL_FAILURE(ExpectRingOfFour(ring.angles, ring.positions, center, 0.3f, 0.0f));
}

TEST_F(StandingShotsTest, AnEvolvedRingOfFourStartsAt0_90_180_270AndFliesInward) {
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    const Vector3 center = Center();
    const Seen<AttackSkillEvolvedZenhouiKakusan> ring =
        Run<AttackSkillEvolvedZenhouiKakusan>(SkillKind::EvolvedZenhouiKakusan, 5);
    // Row 5901: 3 out.
    ASSERT_NO_FATAL_FAILURE(ExpectRingOfFour(ring.angles, ring.positions, center, 3.0f, 180.0f));
}

// A ring of none: its sound and nothing else.
class EmptyRingTest : public SkillProcessTest {
  protected:
    std::string Patch() const override {
        // The count in the string is 0; the long cool time leaves room for one volley, and so one
        // sound, in the steps below.
        return "UPDATE master_skill_effects SET versatile_string_value = '0', cool_time = 1000000 WHERE id = "
               "5801;";
    }
    void SetUp() override {
        SkillProcessTest::SetUp();
        // After a fatal failure the audio is not made; the reset in TearDown does nothing on an
        // empty optional.
        if (HasFatalFailure()) return;
        audio_.emplace();
        audio_->Register(KorvoAudioDefinition::InGamePlayerSound::Kind::SubSkill_ZenhouiKakusan_Shoot);
    }
    // The reverse of the set-up: the audio outlives the game that plays through it.
    void TearDown() override {
        SkillProcessTest::TearDown();
        audio_.reset();
    }
    std::optional<SkillTestAudio> audio_;
};

TEST_F(EmptyRingTest, ARingOfZeroBulletsPlaysItsSoundAndFiresNothing) {
    AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::ZenhouiKakusan, 1);
    Host()->BeginProcessorsSync();
    // Beginning the processors plays nothing yet, so the one sound counted later belongs to the
    // volley.
    EXPECT_EQ(audio_->PlayingSounds(), 0);
    Steps(30);
    EXPECT_EQ(audio_->PlayingSounds(), 1);
    // The tally shows that no bullet was lent at any time; a full pool alone would also fit
    // bullets that were lent and have already come back.
    EXPECT_EQ(Host()->GetTally(SkillKind::ZenhouiKakusan).lent, 0);
    EXPECT_EQ(Idle(Kind::AttackSkillZenhouiKakusan), 5);
}

TEST(ConvergingArrival, ABulletArrivesWhenItsStepEndsOrPassesWithinTheArrivalDistance) {
    struct Case {
        const char* name;
        Vector3 from, to;
        bool arrives;
    };
    const Vector3 goal(5.0f, 5.0f, 0.0f);
    // The whole step counts, not just its end. The crossing step starts and ends 1 unit from the
    // goal but runs through it. A step of length zero still arrives when it stands near enough. A
    // distance of 0.2 is near enough, while 0.3 is too far, whether the bullet stops there or
    // passes beside.
    for (const Case& c : {Case{"ending near", {6, 5, 0}, {5.2f, 5, 0}, true},
                          Case{"crossing between two steps", {6, 5, 0}, {4, 5, 0}, true},
                          Case{"standing on it", {5.1f, 5, 0}, {5.1f, 5, 0}, true},
                          Case{"stopping short", {7, 5, 0}, {5.3f, 5, 0}, false},
                          Case{"passing beside", {6, 5.3f, 0}, {4, 5.3f, 0}, false}}) {
        EXPECT_EQ(AttackSkillEvolvedZenhouiKakusan::Arrives(c.from, c.to, goal), c.arrives) << c.name;
    }
}

// Row 5901's bullets at 1.5 units a step from 2.5 out: no step ends near the centre.
class FastRingTest : public SkillProcessTest {
  protected:
    std::string Patch() const override {
        // The row's values are scaled by 10000: 900000 is 90 units a second, or 1.5 a step at 60
        // steps, and 25000 is 2.5 units. A bullet stands at 2.5, then 1.0, then 0.5 beyond the
        // centre, so an arrival test on the end of a step alone would miss it.
        return "UPDATE master_skill_effects SET speed_rate = 900000, forward_position_offset = 25000, "
               "skill_num = 1, "
               "cool_time = 1000000 WHERE id = 5901;" +
               std::string(withoutExplosion_
                               ? " UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 5901;"
                               : "");
    }
    // Patch reads this, so it must have its value before the fixture asks for the patch.
    bool withoutExplosion_ = false;
};

TEST_F(FastRingTest, AFastBulletCrossingItsGoalWithinAStepStillSetsOffTheExplosion) {
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedZenhouiKakusan, 1);
    Host()->BeginProcessorsSync();
    // All five idle means that no bullet is out; the first one lent marks the volley's start.
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedZenhouiKakusan) < 5; }, 30));
    EXPECT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedZenhouiKakusanExplosion) == 4; }, 10))
        << "the explosion of the first bullet's arrival";
    // Read without another step, so the bullets must all be back by the time the explosion is
    // seen.
    EXPECT_EQ(Idle(Kind::AttackSkillEvolvedZenhouiKakusan), 5) << "every bullet arrived and went back";
}

// Row 5901 at its own speed (6 a second from 3 out: half a second to the centre), one volley.
class MovingOwnerRingTest : public SkillProcessTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 1, cool_time = 1000000 WHERE id = 5901;";
    }
};

TEST_F(MovingOwnerRingTest, AnEvolvedRingConvergesAndExplodesAtTheCentreOfItsVolleyWhenTheOwnerMovesOff) {
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedZenhouiKakusan, 1);
    Host()->BeginProcessorsSync();
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedZenhouiKakusan) < 5; }, 30));
    // Taken once the ring is out and before the owner moves, so it is the volley's centre and not
    // the owner's later one.
    const Vector3 centre = Center();
    PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + Vector3(3.0f, 0.0f, 0.0f));
    // The flight takes about 30 steps; 60 leave room without hiding a ring that never arrives.
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedZenhouiKakusanExplosion) < 5; }, 60));
    // It shows a step after its set-up.
    Step();
    const AttackSkillCommonStational* explosion = nullptr;
    // Other skills' objects can share this type, so the lent one is picked by its catalogue kind,
    // and idle ones are passed over.
    for (AttackSkillCommonStational* lent : engine::FindObjectsByType<AttackSkillCommonStational>())
        if (!lent->IsReleased() && lent->LoadedObjects() == Kind::AttackSkillEvolvedZenhouiKakusanExplosion)
            explosion = lent;
    ASSERT_NE(explosion, nullptr);
    EXPECT_NEAR((explosion->transform()->position() - centre).magnitude(), 0.0f, 1e-3f);
    EXPECT_GT((Center() - centre).magnitude(), 2.9f) << "the owner stands off";
}

class SilentRingTest : public FastRingTest {
  protected:
    // Set in the constructor because GoogleTest runs it before SetUp; a SetUp override that set it
    // after the base call would come too late for the patch.
    SilentRingTest() { withoutExplosion_ = true; }
};

TEST_F(SilentRingTest, AnEvolvedRingWithoutItsExplosionRowArrivesSilently) {
    // Opened before the skill is set up, so that a complaint about the absent row would be caught
    // at the set-up as well as at the arrival.
    testsupport::LogCapture log;
    AddEnemy(Center() + Vector3(0.0f, 6.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedZenhouiKakusan, 1);
    Host()->BeginProcessorsSync();
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedZenhouiKakusan) < 5; }, 30));
    // The bullets cross the centre on their second step, so ten steps cover the arrival and the
    // return.
    Steps(10);
    EXPECT_EQ(Idle(Kind::AttackSkillEvolvedZenhouiKakusan), 5);
    // With the sub effect ids emptied, the arrival must leave the explosion's pool untouched.
    EXPECT_EQ(Idle(Kind::AttackSkillEvolvedZenhouiKakusanExplosion), 5);
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace skillprocesstest
