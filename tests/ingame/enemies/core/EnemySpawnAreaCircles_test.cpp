// The two spawn-area rings on the enemy clock: growth along the curve, fading, the sprite ring's
// turn, and both frozen while the enemy clock stands.
#include "ingame/enemies/core/EnemySpawnAreaCircles.h"

#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Fixture for both ring types. The step counts in the tests are frame counts, which holds only
// while the enemy clock advances by exactly 1 per step, so SetUp brings it to that rate first.
class SpawnAreaRings : public enemytest::EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // checked here before `enemies` is used.
        if (HasFatalFailure()) return;
        enemies->StartIngame();
        Step();
        Step();
        ASSERT_FLOAT_EQ(enemies->EnemyFixedActionDT(), 1.0f);
    }
    template <class Ring>
    Ring* Make(float radius) {
        Ring* ring = engine::GameObject::Create("Ring")->AddComponent<Ring>();
        // A straight line from (0, 0) to (1, 1) with slope 1: the curve returns the progress
        // itself, so expected scales are plain fractions of the full size.
        ring->radiusCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
        ring->Setup(radius);
        Step();
        return ring;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
};

TEST_F(SpawnAreaRings, TheSpriteRingGrowsIn25FramesTurnsAndFadesIn100) {
    // Built by hand instead of with Make, so that the renderer and its colour are in place before
    // Setup.
    auto* renderer = engine::GameObject::Create("Ring")->AddComponent<engine::SpriteRenderer>();
    renderer->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* ring = renderer->gameObject()->AddComponent<EnemySpawnAreaCircle>();
    ring->sprite = renderer;
    ring->radiusCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    ring->Setup(3.0f);
    Step();
    EXPECT_EQ(ring->CurrentPhase(), EnemySpawnAreaRing::Phase::Idle);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 0.0f);
    ring->Appear();
    Steps(10);
    // 10 of 25 frames give progress 0.4; the scale is the diameter, so 3 x 0.4 x 2 = 2.4.
    EXPECT_NEAR(ring->transform()->localScale().x, 3.0f * 0.4f * 2.0f, 1e-3f);
    Steps(15);
    EXPECT_EQ(ring->CurrentPhase(), EnemySpawnAreaRing::Phase::Processing);
    EXPECT_NEAR(ring->transform()->localScale().x, 6.0f, 1e-3f);
    // 26 and not 25: the step taken before Appear turns the ring too, while its scale is still 0.
    EXPECT_NEAR(ring->transform()->localEulerAngles().z, 26.0f, 1e-2f) << "one degree a frame";
    ring->Finish();
    Steps(50);
    // 50 of 100 frames leave half the alpha; the fade changes alpha alone, so blue keeps its 0.6.
    EXPECT_NEAR(renderer->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(renderer->color().b, 0.6f);
    // 110 frames in all, past the end of the fade: alpha stays at 0 and the ring still exists in
    // Close.
    Steps(60);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.0f);
    EXPECT_EQ(ring->CurrentPhase(), EnemySpawnAreaRing::Phase::Close) << "its owner removes it";
}

TEST_F(SpawnAreaRings, TheParticleRingGrowsIn50AndFadesItsSystemsIn50) {
    engine::GameObject* object = engine::GameObject::Create("Ring");
    auto* own = object->AddComponent<engine::ParticleSystem>();
    own->main.startColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    engine::GameObject* child = engine::GameObject::Create("Child", object->transform());
    auto* childParticles = child->AddComponent<engine::ParticleSystem>();
    auto* ring = object->AddComponent<EnemySpawnAreaParticleCircle>();
    ring->radiusCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    ring->Setup(2.0f);
    Step();
    ring->Appear();
    Steps(49);
    EXPECT_EQ(ring->CurrentPhase(), EnemySpawnAreaRing::Phase::Appear);
    Steps(2);  // 50 x 0.02 in single precision falls a hair short of 1
    EXPECT_EQ(ring->CurrentPhase(), EnemySpawnAreaRing::Phase::Processing);
    // Unlike the sprite ring, the full scale is not the diameter: radius 2 ends at 2.1, not 4.
    EXPECT_NEAR(ring->transform()->localScale().x, 2.1f, 1e-3f);
    EXPECT_NEAR(ring->transform()->localEulerAngles().z, 0.0f, 1e-4f);
    ring->Finish();
    Steps(25);
    EXPECT_NEAR(own->main.startColor.color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(own->main.startColor.color.g, 0.5f);
    // The fade reaches particle systems on child objects as well as the ring's own.
    EXPECT_NEAR(childParticles->main.startColor.color.a, 0.5f, 1e-3f);
}

TEST_F(SpawnAreaRings, TheRingsStandWhileTheEnemyClockStands) {
    auto* ring = Make<EnemySpawnAreaParticleCircle>(2.0f);
    ring->Appear();
    enemies->StopEnemyByPlayerLevelUp(0.0f, 100.0f, 0.0f);
    // The scale is sampled three steps after the stop, so growth during those steps does not
    // count.
    Steps(3);
    const float scale = ring->transform()->localScale().x;
    // A running clock would show here: growth takes 50 frames, and only 13 steps have passed since
    // Appear.
    Steps(10);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, scale);
}

}  // namespace
