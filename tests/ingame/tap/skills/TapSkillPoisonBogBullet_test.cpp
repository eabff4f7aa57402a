// The poison bog bullet (89) on its sample rows: 8901 (shot 1 unit ahead, a charge of 1 s, 6 units a
// second for 120 frames, one hit) with its explosion 8950 and its bog 8951 (a life of 180 frames).
#include <gtest/gtest.h>

#include <algorithm>

#include "TapSkillKindFixture.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBullet.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogExplosion.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Casts the bullet in a running game and steps it frame by frame through its charge, its flight
// and its end, then checks what it leaves behind. SetUp notes how many explosions and bogs are
// idle before a cast, and the tests read what was lent as the drop in those numbers. Most tests
// cast through the caster; the late copy is lent and set up directly, because it needs a time
// stamp of its own. The row tests reuse the same fixture with a patched master row, and the last
// test holds the sign without following a bullet.
class PoisonBogBulletTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillPoisonBogBullet; }

    // Gives null when the cast fails and also when the number of active bullets is not exactly
    // one, so the null check in a test also catches a cast that makes two.
    TapSkillPoisonBogBullet* CastBullet(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillPoisonBogBullet*> bullets = Active<TapSkillPoisonBogBullet>();
        return bullets.size() == 1 ? bullets.front() : nullptr;
    }
    // The frames until the bullet flies (-1: not within the limit).
    int FramesUntilFlying(TapSkillPoisonBogBullet& bullet) {
        // The check comes before the step, so a bullet that already flies gives 0 and the result
        // is the number of steps made here. Callers can add or compare it with frame counts
        // directly.
        for (int frame = 0; frame <= 200; ++frame) {
            if (bullet.IsFlying()) return frame;
            Step();
        }
        return -1;
    }
    void SetUp() override {
        TapSkillKindTest::SetUp();
        explosionsIdle = Idle(Kind::TapSkillPoisonBogExplosion);
        bogsIdle = Idle(Kind::TapSkillPoisonBog);
    }
    // An object that has gone idle again no longer counts, so this has to be read while the
    // explosion or the bog is still out, as the tests do right after the bullet has gone.
    int ExplosionsLent() const { return explosionsIdle - Idle(Kind::TapSkillPoisonBogExplosion); }
    int BogsLent() const { return bogsIdle - Idle(Kind::TapSkillPoisonBog); }

    int explosionsIdle = 0;
    int bogsIdle = 0;
};

TEST_F(PoisonBogBulletTest, TheBulletChargesFliesAndLeavesExplosionAndBogWhereAWallStopsIt) {
    const Vector3 start = Center() + Vector3(1.0f, 0.0f, 0.0f);
    TapSkillPoisonBogBullet* bullet = CastBullet(0.0f);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends in its first frame";
    EXPECT_NEAR((bullet->transform()->position() - start).magnitude(), 0.0f, 1e-3f);
    ASSERT_NE(bullet->damageCollider.Get(), nullptr);
    EXPECT_FALSE(bullet->damageCollider.Get()->gameObject()->activeSelf()) << "no hits while charging";
    // 1 s of charge and 0.25 s of its finish.
    const int charged = FramesUntilFlying(*bullet);
    // 1.25 s at 60 frames a second is 75 frames, with two frames of slack on either side.
    EXPECT_GE(charged, 73);
    EXPECT_LE(charged, 77);
    EXPECT_TRUE(bullet->damageCollider.Get()->gameObject()->activeSelf());
    // 6 units a second is 0.1 a frame, so 0.2 allows for the first frames of flight but not for a
    // drift during the charge.
    EXPECT_NEAR((bullet->transform()->position() - start).magnitude(), 0.0f, 0.2f) << "it charged in place";
    // The block's near face is half a unit before its centre, so about 3 units from the start. The
    // bullet covers that in some 30 frames, long before its life of 120 frames ends, so it is the
    // wall that stops it.
    MakeWall(start + Vector3(3.5f, 0.0f, 0.0f));
    ASSERT_GT(FramesUntilGone(*bullet, 120), 0);
    // Read through the pointer after the bullet has gone: this relies on the object being kept for
    // reuse, and on no new cast having taken it in the meantime.
    const Vector3 last = bullet->transform()->position();
    EXPECT_GT(last.x - start.x, 2.0f) << "stopped at the wall's near face";
    EXPECT_LT(last.x - start.x, 3.5f);
    EXPECT_EQ(ExplosionsLent(), 1);
    EXPECT_EQ(BogsLent(), 1);
    Step();
    const std::vector<TapSkillPoisonBogExplosion*> bogs = Active<TapSkillPoisonBogExplosion>();
    // The explosion and the bog are both out, yet one object of this type is expected. It is the
    // bog, as its long life below shows.
    ASSERT_EQ(bogs.size(), 1u);
    EXPECT_NEAR((bogs.front()->transform()->position() - last).magnitude(), 0.0f, 1e-3f);
    // The bog's life of 180 frames, then 2 s after its "end".
    const int gone = FramesUntilGone(*bogs.front(), 400);
    // 180 frames and 2 s of 60 frames make 300, with five frames of slack on either side.
    EXPECT_GE(gone, 295);
    EXPECT_LE(gone, 305);
}

TEST_F(PoisonBogBulletTest, ACopyThirtyFramesLateChargesHalfASecondLess) {
    JoinRoom(100000);
    const Skill::LevelParams& params = Params(SkillKind::TapSkillPoisonBogBullet, 1);
    // A direction with room for the whole flight of 12 units.
    float angle = 0.0f;
    // Tries eight directions, 45 degrees apart. 12 units is 120 frames at 0.1, and 13 leaves one
    // to spare. With no open direction the angle reaches 360 and the assert stops the test,
    // instead of a wall cutting the flight short.
    while (angle < 360.0f && TapSkillSignObject::CalcDistanceToWall(Center(), angle) < 13.0f)
        angle += 45.0f;
    ASSERT_LT(angle, 360.0f);
    auto* bullet = Lend<TapSkillPoisonBogBullet>(Kind::TapSkillPoisonBogBullet, Center());
    ASSERT_NE(bullet, nullptr);
    // The shot is stamped 500 ms before the room's time of 100000, so this copy starts half a
    // second late.
    bullet->Setup(1, &params, 0.0f, 0.0f, 0, angle, 100000 - 500,
                  TapSkillPoisonBogBulletProcess::CreateExtraParam(params));
    Step();
    EXPECT_NEAR(bullet->ChargeAdjustSec(), 0.5f, 0.02f);
    const int charged = FramesUntilFlying(*bullet);
    // 1.25 s less the 0.5 s already past is 0.75 s, or 45 frames. Only the charge is shortened;
    // the flight below keeps its full length.
    EXPECT_GE(charged, 43);
    EXPECT_LE(charged, 47);
    // The full life of 120 frames from the shot.
    const int flown = FramesUntilGone(*bullet, 200);
    EXPECT_GE(flown, 118);
    EXPECT_LE(flown, 122);
}

// Rows without the bog, or without the explosion (and so without either).
struct BogRowCase {
    const char* name;
    const char* subEffects;
    int explosions;
    int bogs;
};

class PoisonBogRowTest : public PoisonBogBulletTest, public ::testing::WithParamInterface<BogRowCase> {
  protected:
    // Changes just the list of sub effects, with ids joined by a colon, so the charge, the speed
    // and the life stay those of the sample row.
    std::string RowPatch() const override {
        return std::string("UPDATE master_skill_effects SET sub_effect_ids = '") + GetParam().subEffects +
               "' WHERE id = 8901;";
    }
};

TEST_P(PoisonBogRowTest, TheVanishingBulletLeavesWhatItsRowHas) {
    TapSkillPoisonBogBullet* bullet = CastBullet(0.0f);
    ASSERT_NE(bullet, nullptr);
    // No wall is built here. The charge of 75 frames and the life of 120 make 195, so 300 is
    // enough.
    ASSERT_GT(FramesUntilGone(*bullet, 300), 0) << "its life ends it";
    EXPECT_EQ(ExplosionsLent(), GetParam().explosions);
    EXPECT_EQ(BogsLent(), GetParam().bogs);
}

INSTANTIATE_TEST_SUITE_P(Rows, PoisonBogRowTest,
                         ::testing::Values(BogRowCase{"Both", "8950:8951", 1, 1},
                                           BogRowCase{"NoBog", "8950", 1, 0},
                                           BogRowCase{"NoExplosion", "", 0, 0}),
                         [](const ::testing::TestParamInfo<BogRowCase>& info) {
                             // GoogleTest builds the test's name from this, so a new row needs a
                             // unique name of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(PoisonBogBulletTest, ABulletVanishingAfterTheAreaClearLeavesNothing) {
    TapSkillPoisonBogBullet* bullet = CastBullet(0.0f);
    ASSERT_NE(bullet, nullptr);
    // Set after the cast, while the bullet still charges, so the bullet itself runs on to its end
    // and only what it would leave is held back.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    ASSERT_GT(FramesUntilGone(*bullet, 300), 0);
    EXPECT_EQ(ExplosionsLent(), 0);
    EXPECT_EQ(BogsLent(), 0);
}

TEST_F(PoisonBogBulletTest, TheSignStaysWhereThePushBeganAndEndsAtTheTravelOrTheWall) {
    const Vector3 origin = Center();
    SlideableButtonObject* button = HoldSign(0.0f);
    ASSERT_NE(button, nullptr);
    std::vector<AttackingSignRect*> rects;
    for (AttackingSignRect* rect : engine::FindObjectsByType<AttackingSignRect>())
        if (rect->gameObject()->activeInHierarchy()) rects.push_back(rect);
    ASSERT_EQ(rects.size(), 1u);
    AttackingSignRect& rect = *rects.front();
    Step();
    const Vector3 start = origin + Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(rect.RectShapeWidth(),
                    std::min(12.0f, TapSkillSignObject::CalcDistanceToWall(start, 0.0f)))
        << "0.1 a frame for 120 frames, or the map's wall";
    // Moves the caster 2 units sideways to the aim. A sign that followed the caster would be off
    // by those 2 units in the check below.
    Caster().transform()->SetPosition(Caster().transform()->position() + Vector3(0.0f, 2.0f, 0.0f));
    // The centre is 4.5 units from the sign's start and the near face half a unit closer, which
    // gives the width of 4 below.
    MakeWall(origin + Vector3(5.5f, 0.0f, 0.0f));
    Steps(3);
    EXPECT_NEAR((rect.transform()->position() - start).magnitude(), 0.0f, 1e-4f)
        << "anchored where the push began";
    EXPECT_NEAR(rect.RectShapeWidth(), 4.0f, 0.05f) << "to the wall's near face";
    button->OnPointerUp();
}

}  // namespace
