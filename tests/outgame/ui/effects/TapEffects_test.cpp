// The tap bursts on the event system's touches: one burst per touch that began this frame, each
// back in its pool when its last particle system has stopped; and the gradient effect's colours.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/effects/ParticleSystemStopNotifier.h"
#include "outgame/ui/effects/TapEffect.h"
#include "outgame/ui/effects/TapEffectController.h"
#include "outgame/ui/effects/UIGraphicGradientEffect.h"
#include "outgame/ui/effects/UIParticle.h"

namespace {

using namespace outgameuitest;

class TapEffectsTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::GameObject* original = UiObject("Original", canvas_);
        effect_ = original->AddComponent<TapEffect>();
        engine::GameObject* burst = UiObject("Burst", original);
        auto* host = burst->AddComponent<UIParticle>();
        effect_->uiParticle = host;
        for (float lifetime : {0.1f, 0.2f, 0.3f}) {
            engine::GameObject* part = UiObject("Part", burst);
            auto* system = part->AddComponent<engine::ParticleSystem>();
            system->main.loop = false;
            system->main.playOnAwake = false;
            system->main.duration = 0.05f;
            system->main.startLifetime = lifetime;
            system->emission.rateOverTime = 100.0f;
            host->particles.push_back(system);
            effect_->particleSystemStopNotifiers.push_back(part->AddComponent<ParticleSystemStopNotifier>());
        }
        original->SetActive(false);
        engine::GameObject* controllerObject = UiObject("Taps", canvas_);
        controllerObject->SetActive(false);
        controller_ = controllerObject->AddComponent<TapEffectController>();
        controller_->effectParent = UiObject("Effects", canvas_)->transform();
        controller_->originalEffect = effect_;
        controllerObject->SetActive(true);
    }
    std::vector<TapEffect*> Effects() const {
        return controller_->effectParent->gameObject()->GetComponentsInChildren<TapEffect>(true);
    }

    TapEffect* effect_ = nullptr;
    TapEffectController* controller_ = nullptr;
};

// Two fingers in one frame play two bursts; a held finger plays one; a burst of three systems goes
// back only after the third has stopped, and the next touch reuses it with its count reset.
TEST_F(TapEffectsTest, EachNewTouchPlaysAPooledBurstThatReturnsWhenItsLastSystemStops) {
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 100 100\n1 down 1 500 900\n3 up 1 500 900\n4 up 0 100 100\n", 1));
    EXPECT_EQ(controller_->PlayingCount(), 2);
    ASSERT_EQ(Effects().size(), 2u);
    Run(10);
    EXPECT_EQ(controller_->PlayingCount(), 2) << "the held finger plays nothing more";
    std::vector<TapEffect*> effects = Effects();
    // Lifetimes 0.1, 0.2, 0.3 s after a 0.05 s burst: the burst stays out while any system plays.
    bool sawTwoStopped = false;
    for (int frame = 0; frame < 60 && controller_->PlayingCount() > 0; ++frame) {
        if (effects[0]->StoppedCount() == 2) {
            sawTwoStopped = true;
            EXPECT_TRUE(effects[0]->gameObject()->activeSelf()) << "two of three stopped: still out";
        }
        Run(1);
    }
    EXPECT_TRUE(sawTwoStopped);
    EXPECT_EQ(effects[0]->StoppedCount(), 3);
    EXPECT_EQ(controller_->PlayingCount(), 0);
    for (TapEffect* effect : effects)
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << "back in the pool";
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 300 300\n", 1));
    EXPECT_EQ(controller_->PlayingCount(), 1);
    EXPECT_EQ(Effects().size(), 2u) << "a parked burst is reused";
    int playing = 0;
    for (TapEffect* effect : Effects())
        if (effect->gameObject()->activeSelf()) {
            ++playing;
            EXPECT_EQ(effect->StoppedCount(), 0);
        }
    EXPECT_EQ(playing, 1);
}

// From begin to end colour by each corner's first texture coordinate, clamped, in 8-bit channels;
// the corner's own colour is dropped.
TEST(UIGraphicGradientEffectTest, EachCornerTakesTheColourOfItsTextureXBetweenTheEnds) {
    UIGraphicGradientEffect effect;
    effect.beginColor = engine::Color(1, 0, 0, 1);
    effect.endColor = engine::Color(0, 0, 1, 1);
    std::vector<engine::GeometryVertex> stream = {
        {engine::Vector2(0, 0), engine::Color::white, engine::Vector2(0.5f, 0)},
        {engine::Vector2(1, 0), engine::Color::white, engine::Vector2(-1, 0)},
        {engine::Vector2(2, 0), engine::Color::white, engine::Vector2(3, 0)}};
    effect.ModifyMesh(stream);
    EXPECT_EQ(stream[0].color, engine::Color(128.0f / 255.0f, 0, 128.0f / 255.0f, 1)) << "an even mix";
    EXPECT_EQ(stream[1].color, engine::Color(1, 0, 0, 1)) << "below 0: the begin colour";
    EXPECT_EQ(stream[2].color, engine::Color(0, 0, 1, 1)) << "above 1: the end colour";
}

}  // namespace
