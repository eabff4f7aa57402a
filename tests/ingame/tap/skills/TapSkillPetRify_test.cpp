// The petrify (127) on its sample rows: 12701 (the bone starts 1 unit ahead, 3 units a second, one
// hit, a life of 5 s, ScaleRate 1; the sign reaches 6 units, a plain tap throws 5 units, 12 degrees of
// spin a frame) with its explosion 12750 (radius 1.5, a life of 18 frames, the petrify buff 30, 3
// taunt seconds) and its dog costume 12751.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TapSkillKindFixture.h"
#include "engine/services/Installed.h"
#include "ingame/enemies/core/IEnemyDogifyRequests.h"
#include "ingame/enemies/core/TapSkillPetRifySmokeEffect.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyBoneBomb.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyExplosion.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// The dog-costume manager's side of the seam: the requests as they arrive.
struct DogifyRequests final : IEnemyDogifyRequests {
    // One request as it came in. The pointers are not owned: the enemy is compared by address and
    // the costume row is read later, so both must still exist when a test looks at them.
    struct Request {
        int playerId;
        const EnemyObject* enemy;
        const Skill::LevelParams* dogCostumeParam;
    };
    void RequestCheckDogfiEnemy(int playerId, const EnemyObject& enemy,
                                const Skill::LevelParams* dogCostumeParam) override {
        requests.push_back({playerId, &enemy, dogCostumeParam});
    }
    std::vector<Request> requests;
};

// Throws bones either through a cast or directly with a chosen distance and spin, and can also set
// off an explosion without a bone. Requests for the costume go to the recorder below instead of a
// real manager, so the tests can count them and read their row.
class PetRifyTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillPetRify; }

    // Gives null unless exactly one bone is active after the cast.
    TapSkillPetRifyBoneBomb* CastBone(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillPetRifyBoneBomb*> bones = Active<TapSkillPetRifyBoneBomb>();
        return bones.size() == 1 ? bones.front() : nullptr;
    }
    // A bone of the main row lent at the caster's centre and thrown along 0 degrees.
    TapSkillPetRifyBoneBomb* Throw(float distance, float spin, Vector3 from) {
        auto* bone = Lend<TapSkillPetRifyBoneBomb>(Kind::TapSkillPetRifyBoneBomb, from);
        if (bone) bone->Setup(1, &Params(SkillKind::TapSkillPetRify, 1), 0, 0.0f, distance, spin, 0);
        return bone;
    }
    // The arc is drawn by lifting the image inside the bone, so the height is the image's local y
    // and not the bone's own position, which moves along the throw.
    static float Height(const TapSkillPetRifyBoneBomb& bone) {
        return bone.imageObject.Get()->localPosition().y;
    }
    // An angle read back as Euler angles wraps at 360, so comparing two of them needs a total turn
    // below one round. At 12 degrees a frame that is fewer than 30 frames.
    static float Spin(const TapSkillPetRifyBoneBomb& bone) {
        return bone.imageObject.Get()->localEulerAngles().z;
    }
    // The explosion of sub-effect 0 lent at the position, set up for the player with its rows.
    TapSkillPetRifyExplosion* Explode(Vector3 at, int playerId, float attackPower) {
        // The rows are taken for the given player. The first sub-effect is the explosion itself,
        // and the second is the costume row it passes on with its requests.
        const Skill::LevelParams& main = Params(SkillKind::TapSkillPetRify, 1, playerId);
        auto* explosion = Lend<TapSkillPetRifyExplosion>(Kind::TapSkillPetRifyBoneExplosion, at);
        if (explosion)
            explosion->Setup(playerId, &(*main.SubEffectParams())[0], attackPower, 1.0f, 0,
                             TapSkillAttackObject::ServerTimeStamp(), &(*main.SubEffectParams())[1]);
        return explosion;
    }
    void SetUp() override {
        TapSkillKindTest::SetUp();
        // The idle count is taken after the base setup and before any bone is thrown. It is the
        // base that ExplosionsLent subtracts from, so an explosion lent earlier would be missed.
        explosionsIdle = Idle(Kind::TapSkillPetRifyBoneExplosion);
    }
    int ExplosionsLent() const { return explosionsIdle - Idle(Kind::TapSkillPetRifyBoneExplosion); }
    // Counts the manager's taunt entries for this enemy. The entries stay in the list, so the
    // count is a running total over all explosions of a test and not the number of taunts now in
    // effect.
    int TauntsOf(const EnemyObject& enemy) const {
        return static_cast<int>(std::count_if(tapSkills->ForceHateParamsList().begin(),
                                              tapSkills->ForceHateParamsList().end(),
                                              [&](const TapSkillManager::ForceHatePrams& entry) {
                                                  return entry.EnemyId == enemy.GetEnemyId();
                                              }));
    }

    int explosionsIdle = 0;
    DogifyRequests dogify;
    // Declared after the recorder on purpose: members are destroyed in reverse order, so the
    // recorder is uninstalled before it goes. Swapping the two would leave a destroyed object
    // installed for a moment.
    engine::Installed<IEnemyDogifyRequests>::Scope dogifyScope{dogify};
};

TEST_F(PetRifyTest, APlainTapThrowsTheBoneItsDistanceAndTheBlastPetrifiesTauntsAndAsksForTheCostume) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 centre = Center();
    // The enemy stands 1.2 to the side of the landing point at 5 ahead, out of the bone's line but
    // within the blast's radius of 1.5.
    EnemyObject* near =
        AddEnemy(centre + direction * 5.0f + MathMisc::AngleToDirection(angle + 90.0f) * 1.2f);
    TapSkillPetRifyBoneBomb* bone = CastBone(angle);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends within its start";
    // The bone flies 3 / 60 = 0.05 a frame, so the tolerance of 0.06 allows for one frame of
    // flight since the cast.
    EXPECT_NEAR((bone->transform()->position() - (centre + direction)).magnitude(), 0.0f, 0.06f);
    EXPECT_FLOAT_EQ(bone->ShotAngle(), angle);
    EXPECT_NEAR(bone->DistanceToTarget(), 4.0f, 1e-3f) << "5 beyond the cast position, from 1 ahead";
    // 4 units at 3 a second.
    EXPECT_NEAR(bone->TotalTimer(), 80.0f, 1e-3f);
    const int landed = FramesUntilGone(*bone, 120);
    EXPECT_GE(landed, 78);
    EXPECT_LE(landed, 81);
    EXPECT_EQ(ExplosionsLent(), 1);
    Step();
    const std::vector<TapSkillPetRifyExplosion*> explosions = Active<TapSkillPetRifyExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR((explosions.front()->transform()->position() - (centre + direction * 5.0f)).magnitude(), 0.0f,
                0.06f);
    ASSERT_TRUE(StepUntil([&] { return near->GetHp() < kEnemyHp; }, 10)) << "within the radius of 1.5";
    EXPECT_FALSE(near->CanAttack()) << "buff 30 petrifies (Dogify)";
    EXPECT_EQ(near->ForceHatePlayerId(), 1);
    // The row's 3 taunt seconds at 60 frames each.
    EXPECT_FLOAT_EQ(explosions.front()->ForceHateEffectFrame(), 180.0f);
    ASSERT_EQ(dogify.requests.size(), 1u);
    EXPECT_EQ(dogify.requests[0].playerId, 1);
    EXPECT_EQ(dogify.requests[0].enemy, near);
    ASSERT_NE(dogify.requests[0].dogCostumeParam, nullptr);
    // The costume's row 12751 and not the explosion's 12750, so the explosion hands on its second
    // sub-effect.
    EXPECT_EQ(dogify.requests[0].dogCostumeParam->Master().id, 12751);
    EXPECT_TRUE(StepUntil([&] { return ExplosionsLent() == 0; }, 30)) << "the explosion ends by its life";
}

TEST_F(PetRifyTest, TheFlightLastsItsDistanceOverItsSpeedUnderAnArcAtMostTwoUnitsHigh) {
    // The frames are the distance over 3 units a second at 60 frames, and the height is the top of
    // the arc.
    struct Case {
        float distance;
        int frames;
        float height;
    };
    // 6 units last 2 s, so 120 frames and a height of 2. 1 unit lasts a third of a second, so 20
    // frames and a height of 1/3. 9 units last 3 s, but the height stays at its cap of 2.
    for (const Case& throwCase :
         {Case{6.0f, 120, 2.0f}, Case{1.0f, 20, 1.0f / 3.0f}, Case{9.0f, 180, 2.0f}}) {
        SCOPED_TRACE(throwCase.distance);
        TapSkillPetRifyBoneBomb* bone = Throw(throwCase.distance, 0.0f, Center());
        ASSERT_NE(bone, nullptr);
        Step();
        EXPECT_FLOAT_EQ(bone->JumpingHeight(), throwCase.height);
        float highest = 0.0f;
        int frames = 0;
        // The height is sampled before each step, so the last sample is taken while the bone is
        // still out. One step was spent before the loop, which the tolerance of 2 frames covers.
        for (; frames < 300 && !bone->IsReleased(); ++frames) {
            highest = std::max(highest, Height(*bone));
            Step();
        }
        EXPECT_NEAR(frames, throwCase.frames, 2);
        EXPECT_NEAR(highest, throwCase.height, 0.02f) << "the top of the arc at mid-flight";
        // Longer than the explosion's life of 18 frames, so the blast of one case has ended before
        // the next throw.
        Steps(30);
    }
}

TEST_F(PetRifyTest, TheBoneSpinsByActionTimeOnlyAndNotAtAllWithoutASpin) {
    TapSkillPetRifyBoneBomb* still = Throw(6.0f, 0.0f, Center());
    ASSERT_NE(still, nullptr);
    Steps(11);
    EXPECT_FLOAT_EQ(Spin(*still), 0.0f);
    still->Disappear();
    Steps(20);
    TapSkillPetRifyBoneBomb* spun = Throw(6.0f, 12.0f, Center());
    ASSERT_NE(spun, nullptr);
    Steps(6);
    // After 6 steps up to 72 degrees are possible; at least four frames of turning, 48 degrees,
    // are asked for.
    const float turned = Spin(*spun);
    EXPECT_NEAR(std::fmod(turned, 12.0f), 0.0f, 0.05f) << "whole frames of 12 degrees";
    EXPECT_GE(turned, 48.0f);
    game->RequestPauseStatus(true);
    // The pause gets two steps to take hold before the angle is read, as a frame of turning may
    // still fall between the request and its effect.
    Steps(2);
    const float paused = Spin(*spun);
    // Ten unpaused frames would add 120 degrees, so a spin that ran on through the pause could not
    // be missed.
    Steps(10);
    EXPECT_FLOAT_EQ(Spin(*spun), paused);
    game->RequestPauseStatus(false);
    Steps(3);
    EXPECT_GT(Spin(*spun), paused);
}

TEST_F(PetRifyTest, ABoneAimedAtANearWallBurstsThere) {
    const float angle = OpenAngle(8.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    MakeWall(Center() + direction * 3.5f);
    TapSkillPetRifyBoneBomb* bone = CastBone(angle);
    ASSERT_NE(bone, nullptr);
    const int gone = FramesUntilGone(*bone, 120);
    ASSERT_GT(gone, 0);
    // The wall's near face at 3 is 2 units from the bone's start, or about 40 frames of flight,
    // clearly before the 60.
    EXPECT_LT(gone, 60) << "short of its landing at 80 frames";
    ASSERT_EQ(ExplosionsLent(), 1);
    Step();
    const std::vector<TapSkillPetRifyExplosion*> explosions = Active<TapSkillPetRifyExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    // Measured along the throw from the caster's centre, so that a burst at the wall's face comes
    // out just under 3.
    const float reached = Vector3::Dot(explosions.front()->transform()->position() - Center(), direction);
    EXPECT_GT(reached, 2.3f);
    EXPECT_LT(reached, 3.0f) << "at the wall's near face";
}

TEST_F(PetRifyTest, EachExplosionTauntsAnEnemyOnceAndAPeersCopyOnlyAsksForTheCostume) {
    JoinRoom(100000);
    const Vector3 at = Center() + Vector3(0.0f, 3.0f, 0.0f);
    EnemyObject* enemy = AddEnemy(at);
    ASSERT_NE(Explode(at, 1, 100.0f), nullptr);
    ASSERT_EQ(ExplosionsLent(), 1);
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < kEnemyHp; }, 10));
    // These steps outlast the explosion's life of 18 frames, so the single taunt holds for its
    // whole life and not just for its first frame.
    Steps(20);
    EXPECT_EQ(TauntsOf(*enemy), 1);
    ASSERT_NE(Explode(at, 1, 100.0f), nullptr);
    Steps(5);
    EXPECT_EQ(TauntsOf(*enemy), 2) << "a later explosion has its own set";
    EXPECT_EQ(dogify.requests.size(), 2u);
    // The second explosion must have ended before the HP is noted below, or its damage could be
    // taken for that of the copy.
    Steps(30);
    // Player 2 is given an actor other than this device's, which makes it a remote player. The
    // assertion after it guards this, since the checks on damage and taunts mean nothing for a
    // local caster.
    PlayerOf(2)->PhotonActorId = players->DeviceActorId() + 1;  // the actor of another device
    ASSERT_FALSE(PlayerOf(2)->IsLocalPlayer());
    const std::int64_t before = enemy->GetHp();
    ASSERT_NE(Explode(at, 2, 0.0f), nullptr);
    Steps(5);
    EXPECT_EQ(enemy->GetHp(), before) << "a replayed copy damages nothing here";
    EXPECT_EQ(TauntsOf(*enemy), 2) << "nor taunts: its caster is not local";
    // The third request arrives all the same: the costume is asked for on each device, apart from
    // damage and taunts.
    ASSERT_EQ(dogify.requests.size(), 3u);
    EXPECT_EQ(dogify.requests[2].playerId, 2);
}

TEST_F(PetRifyTest, TheSignShowsTheExplosionsReachKeptHalfTheBonesScaleOffAWall) {
    const float angle = OpenAngle(12.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<EnemyAttackAreaCircle*> circles = ShownCircles();
    ASSERT_EQ(circles.size(), 1u);
    EnemyAttackAreaCircle& circle = *circles.front();
    EXPECT_FLOAT_EQ(circle.FanShapeRadius(), 1.5f) << "half the explosion's ScaleRate 3";
    const Vector3 start = Center() + direction;
    Slide(*button, 100.0f, angle);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * 6.0f)).magnitude(), 0.0f, 1e-3f);
    MakeWall(start + direction * 3.5f);
    Steps(2);
    // The measured distance is about 3 here, so the circle stands near 2.5. Keeping its radius of
    // 1.5 off the wall would put it near 1.5 instead.
    const float wall = TapSkillSignObject::CalcDistanceToWall(start, angle);
    ASSERT_LT(wall, 3.5f);
    EXPECT_NEAR((circle.transform()->position() - (start + direction * (wall - 0.5f))).magnitude(), 0.0f,
                1e-3f)
        << "short of the wall by half the bone's ScaleRate 1, not by the circle's radius";
    // Copied before the button is let go and the cast uses the point up.
    const Vector3 aimed = Caster().tapSkillSignPosition;
    button->OnPointerUp();
    Step();
    TapSkillPetRifyBoneBomb* bone = CastBone(angle);
    ASSERT_NE(bone, nullptr);
    // The sign's point is measured from the start 1 ahead, because the bone's own distance counts
    // from there and not from the caster's centre.
    EXPECT_NEAR(bone->DistanceToTarget(), (aimed - start).magnitude(), 0.06f) << "thrown to the sign's point";
}

TEST_F(PetRifyTest, TheSmokeGoesBackToItsPoolAfterItsLife) {
    // The smoke's template is registered here when the game has not loaded it, since the pool is
    // asked for the smoke directly and no petrified enemy brings it in.
    if (!ingame->LoadedObject(Kind::TapSkillPetRifySmokeEffect))
        RegisterContentTemplate(Kind::TapSkillPetRifySmokeEffect);
    engine::GameObject* object = ingame->Pool()->GetObject(Kind::TapSkillPetRifySmokeEffect);
    ASSERT_NE(object, nullptr);
    auto* smoke = object->GetComponent<TapSkillPetRifySmokeEffect>();
    ASSERT_NE(smoke, nullptr);
    smoke->Setup();
    EXPECT_FALSE(smoke->IsReleasedObject());
    // Five steps short of the 60 frames of its life, the smoke must still be shown; the ten after
    // that go past the end.
    Steps(55);
    EXPECT_TRUE(object->activeSelf());
    Steps(10);
    EXPECT_TRUE(smoke->IsReleasedObject());
    EXPECT_FALSE(object->activeSelf()) << "back in the pool of kind 353 after 1 s";
}

}  // namespace
