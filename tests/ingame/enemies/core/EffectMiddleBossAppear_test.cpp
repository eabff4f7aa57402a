/*
 * Tests the lifetime of a boss appearance effect that removes its own game object after 1.45
 * seconds of unpaused frames. A fixture builds the effect beside a particle system, then the tests
 * step frames and watch the object through a reference that turns false once it is gone. A
 * separate check compares the component's registration with its catalogue row.
 */
#include "ingame/enemies/core/EffectMiddleBossAppear.h"

#include <gtest/gtest.h>

#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/LoadingTargetChecks.h"
#include "ingame/core/InGameFixture.h"

using namespace engine;

namespace ingametest {
namespace {

class EffectMiddleBossAppearTest : public InGameTest {
  protected:
    EffectMiddleBossAppear* Appear() {
        // The particle system goes on first, so it is already there when the effect component is
        // added.
        GameObject* object = GameObject::Create("EffectMiddleBossAppear");
        particles_ = object->AddComponent<ParticleSystem>();
        return object->AddComponent<EffectMiddleBossAppear>();
    }
    ParticleSystem* particles_ = nullptr;
};

TEST_F(EffectMiddleBossAppearTest, IsGoneAfterOnePointFourFiveSecondsOfFramesAtTheTargetRate) {
    ObjectRef<GameObject> effect = Appear()->gameObject();
    Frames(85);  // 60 x 1.45 = 87 frame units
    ASSERT_TRUE(effect);
    Frames(4);
    EXPECT_FALSE(effect);
}

TEST_F(EffectMiddleBossAppearTest, APauseLengthensItsLifeAndPausesItsParticles) {
    ObjectRef<GameObject> effect = Appear()->gameObject();
    Frames(40);
    EXPECT_TRUE(particles_->isPlaying());
    game_->RequestPauseStatus(true);
    Frames(30);
    EXPECT_TRUE(particles_->isPaused());
    game_->RequestPauseStatus(false);
    Frames(2);
    EXPECT_TRUE(particles_->isPlaying());
    // Unpaused frames so far come to 40 + 2 + 40 = 82, still under 87; the 20 after the next check
    // make 102.
    Frames(40);
    ASSERT_TRUE(effect);  // 102 frames, about 30 of them paused
    Frames(20);
    EXPECT_FALSE(effect);
}

TEST(EffectMiddleBossAppearRegistration, AgreesWithTheCatalogueRow) {
    EXPECT_EQ(CheckComponentRegistration(IngameManagerDefs::LoadedObjects::EffectMiddleBossAppear,
                                         "EffectMiddleBossAppear", {}),
              "");
}

}  // namespace
}  // namespace ingametest
