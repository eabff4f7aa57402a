// The visual support components: particle fading and self-destruction, the animation that ends
// its object, the aim arrow, the blocking block and the camera-follow sprite.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/core/AimGuide.h"
#include "ingame/core/AnimationSelfDestroy.h"
#include "ingame/core/BlockingBlock.h"
#include "ingame/core/CameraFollowSprite.h"
#include "ingame/core/InGameFixture.h"
#include "ingame/core/ParticleAlpha.h"
#include "ingame/core/ParticleSelfDestroy.h"
#include "ingame/core/support/FakeInGamePlayer.h"

using namespace engine;

namespace ingametest {
namespace {

using HorizontalDirection = IInGamePlayer::HorizontalDirection;

// Checks small visual components by putting them on bare objects, stepping the game loop and
// reading back what they wrote to particle systems, sprites and transforms. ParticleAlpha scales
// from the colours it finds at its start, so a test sets them before the first Step that follows.
// Destroy takes effect at a Step too, and an ObjectRef taken beforehand turns false once its
// object is gone. Times come in two units: particle and animation durations are in seconds, while
// the timers given to ParticleSelfDestroy and BlockingBlock count frames.
Gradient FadingOut() {
    Gradient gradient;
    gradient.SetKeys({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return gradient;
}

// Reads the alphas alone, in key order, so that a scaled gradient can be compared as a short list:
// FadingOut gives {1, 0}, and {0.5, 0} at half rate.
std::vector<float> Alphas(const Gradient& gradient) {
    std::vector<float> alphas;
    for (const GradientAlphaKey& key : gradient.alphaKeys())
        alphas.push_back(key.alpha);
    return alphas;
}

class VisualSupportTest : public InGameTest {
  protected:
    // A particle system that does not play by itself, with a ParticleAlpha beside it.
    ParticleSystem* MakeParticles() {
        GameObject* object = GameObject::Create("Particles");
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->Clear();
        return system;
    }
};

TEST_F(VisualSupportTest, ParticleAlphaScalesTheAlphaKeysOfTheLifetimeGradientAndRestoresThemAtDestruction) {
    ParticleSystem* system = MakeParticles();
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = MinMaxGradient(FadingOut());
    ParticleAlpha* alpha = system->gameObject()->AddComponent<ParticleAlpha>();
    Step();
    alpha->SetAlphaRate(0.5f);
    EXPECT_EQ(Alphas(system->colorOverLifetime.color.gradient), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(system->colorOverLifetime.color.gradient.alphaKeys()[1].time, 1.0f);
    // Destroys the component and not its object, so the system is still there to be given its
    // gradient back.
    Destroy(alpha);
    Step();
    EXPECT_EQ(Alphas(system->colorOverLifetime.color.gradient), (std::vector<float>{1.0f, 0.0f}));
}

// A MinMaxGradient has fields for every form whatever its mode, and the plain colours are checked
// in each case: the pair's alphas of 0.8 and 0.4 become 0.4 and 0.2, with red, green and blue left
// alone.
TEST_F(VisualSupportTest, ParticleAlphaScalesEveryFormOfTheStartColourAndLeavesPlainColoursScaled) {
    struct Case {
        const char* name;
        MinMaxGradient start;
    };
    const std::vector<Case> cases = {{"colour", MinMaxGradient(Color(1, 0.5f, 0, 0.8f))},
                                     {"pair", MinMaxGradient(Color(1, 0, 0, 0.8f), Color(0, 0, 1, 0.4f))},
                                     {"gradient", MinMaxGradient(FadingOut())},
                                     {"gradients", MinMaxGradient(FadingOut(), FadingOut())}};
    for (const Case& c : cases) {
        ParticleSystem* system = MakeParticles();
        system->main.startColor = c.start;
        ParticleAlpha* alpha = system->gameObject()->AddComponent<ParticleAlpha>();
        Step();
        alpha->SetAlphaRate(0.5f);
        const MinMaxGradient& scaled = system->main.startColor;
        EXPECT_FLOAT_EQ(scaled.color.a, c.start.color.a * 0.5f) << c.name;
        EXPECT_FLOAT_EQ(scaled.color.g, c.start.color.g) << c.name;
        EXPECT_FLOAT_EQ(scaled.colorMin.a, c.start.colorMin.a * 0.5f) << c.name;
        EXPECT_FLOAT_EQ(scaled.colorMax.a, c.start.colorMax.a * 0.5f) << c.name;
        if (c.start.mode == ParticleSystemGradientMode::Gradient) {
            EXPECT_EQ(Alphas(scaled.gradient), (std::vector<float>{0.5f, 0.0f})) << c.name;
        }
        if (c.start.mode == ParticleSystemGradientMode::TwoGradients) {
            EXPECT_EQ(Alphas(scaled.gradientMax), (std::vector<float>{0.5f, 0.0f})) << c.name;
        }
        alpha->RestoreOriginalColor();
        // The plain colours stay scaled after the restore, while the gradients below have their
        // original alphas again.
        EXPECT_FLOAT_EQ(system->main.startColor.colorMin.a, c.start.colorMin.a * 0.5f) << c.name;
        EXPECT_EQ(Alphas(system->main.startColor.gradient), Alphas(c.start.gradient)) << c.name;
        EXPECT_EQ(Alphas(system->main.startColor.gradientMin), Alphas(c.start.gradientMin)) << c.name;
        // The restore also gives up the saved start colour.
        EXPECT_FALSE(alpha->StartColor.HasSetup) << c.name;
    }
}

TEST_F(VisualSupportTest, ARateSetBeforeTheStartIsAppliedAtTheStartAndTheSameRateTwiceOnce) {
    ParticleSystem* system = MakeParticles();
    system->main.startColor = MinMaxGradient(Color(1, 0, 0, 0.8f));
    ParticleAlpha* alpha = system->gameObject()->AddComponent<ParticleAlpha>();
    // The component has not started, so the rate is only remembered here; the Step below applies
    // it: 0.8 * 0.3 = 0.24.
    alpha->SetAlphaRate(0.3f);
    EXPECT_FLOAT_EQ(system->main.startColor.color.a, 0.8f);
    Step();
    EXPECT_FLOAT_EQ(system->main.startColor.color.a, 0.8f * 0.3f);
    EXPECT_FLOAT_EQ(system->main.startColor.color.r, 1.0f);

    system->main.startColor = MinMaxGradient(Color::green);  // written behind its back
    // An unchanged rate writes nothing, so the green stays until a different rate comes.
    alpha->SetAlphaRate(0.3f);
    EXPECT_EQ(system->main.startColor.color, Color::green);
    alpha->SetAlphaRate(0.5f);
    // Scaled from the colour saved at the start, neither from the green nor from the last result:
    // 0.8 * 0.5 = 0.4, where 0.24 * 0.5 would be 0.12.
    EXPECT_EQ(system->main.startColor.color, Color(1, 0, 0, 0.4f));
    // ResetAlphaRate does bring the plain colour back, unlike RestoreOriginalColor above.
    alpha->ResetAlphaRate();
    EXPECT_EQ(system->main.startColor.color, Color(1, 0, 0, 0.8f));
}

// A system that emits for 0.5 s, its particles living 0.25 s: it stops by itself after 0.75 s.
ParticleSystem* ShortBurst(bool loop) {
    ParticleSystem* system = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    // Looped, the system does not come to an end of its own, which leaves the ending to the timer
    // of ParticleSelfDestroy.
    system->main.loop = loop;
    system->main.duration = 0.5f;
    system->main.startLifetime = 0.25f;
    return system;
}

TEST_F(VisualSupportTest, AParticleSelfDestroyWithoutATimerLivesUntilItsSystemStopsByItself) {
    ParticleSystem* system = ShortBurst(false);
    system->gameObject()->AddComponent<ParticleSelfDestroy>();
    ObjectRef<GameObject> object = system->gameObject();
    Frames(31);  // past the duration, with particles alive
    ASSERT_TRUE(object);
    // The clock halts at the duration and does not run on while the last particles live out their
    // 0.25 s.
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
    EXPECT_GT(system->particleCount(), 0);
    Frames(30);
    EXPECT_FALSE(object);
}

TEST_F(VisualSupportTest, AParticleSelfDestroyStopsItsSystemAfterItsTimeAndMovesItsObjectEveryFrame) {
    ParticleSystem* system = ShortBurst(true);
    ParticleSelfDestroy* destroy = system->gameObject()->AddComponent<ParticleSelfDestroy>();
    // Counted in frames: the object is still there after ten Steps and gone after two more.
    destroy->SetAliveTime(10.0f);
    destroy->SetMoveDirection(Vector3(1, 0, 0), 0.5f);
    ObjectRef<GameObject> object = system->gameObject();
    for (int i = 0; i < 10; ++i)
        Step();
    ASSERT_TRUE(object);
    // Ten frames at 0.5 along x: the speed is a distance per frame, not per second.
    EXPECT_FLOAT_EQ(object->transform()->position().x, 5.0f);
    Step();
    Step();
    EXPECT_FALSE(object);
}

TEST_F(VisualSupportTest, AnAnimationSelfDestroyEndsItsObjectWhenTheStateHasPlayedOnce) {
    GameObject* object = GameObject::Create("Effect");
    SpriteAnimator* animator = object->AddComponent<SpriteAnimator>();
    // The state lasts 0.5 s: 25 frames fall short of it, 35 go past.
    animator->AddState({"Play", {}, 0.5f, true});
    object->AddComponent<AnimationSelfDestroy>();
    ObjectRef<GameObject> ref = object;
    Frames(25);
    ASSERT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(VisualSupportTest, TheAimArrowShowsOnlyWhileItsPlayerExistsIsUserDrivenAndAlive) {
    FakePlayerManager* players = GameObject::Create("PlayerManager")->AddComponent<FakePlayerManager>();
    FakeInGamePlayer* player = players->AddPlayer(7);
    GameObject* guideObject = GameObject::Create("AimGuide");
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->transform()->SetParent(guideObject->transform());
    AimGuide* guide = guideObject->AddComponent<AimGuide>();
    struct Case {
        int playerId;
        bool userControl;
        bool dead;
        bool shown;
    };
    // The first case shows the arrow and each of the others breaks a single condition; 8 is an id
    // that no player has, though player 7 is there and alive.
    const std::vector<Case> cases = {
        {7, true, false, true}, {7, false, false, false}, {7, true, true, false}, {8, true, false, false}};
    for (const Case& c : cases) {
        player->isUserControl = c.userControl;
        player->isDead = c.dead;
        guide->SetAngle(c.playerId, 30.0f, HorizontalDirection::Right);
        Step();
        EXPECT_EQ(arrow->activeSelf(), c.shown) << c.playerId << c.userControl << c.dead;
        EXPECT_EQ(guide->currentSetActive, c.shown);
    }
}

TEST_F(VisualSupportTest, TheAimGuideTurnsToTheAngleByTheWayItsPlayerFaces) {
    FakePlayerManager* players = GameObject::Create("PlayerManager")->AddComponent<FakePlayerManager>();
    players->AddPlayer(1);
    GameObject* guideObject = GameObject::Create("AimGuide");
    GameObject::Create("Arrow")->transform()->SetParent(guideObject->transform());
    AimGuide* guide = guideObject->AddComponent<AimGuide>();
    // To the right the angle is negated, and -30 reads back as 330; to the left it is added to a
    // half turn, 180 + 30 = 210. The two directions are mirror images across the vertical.
    const std::vector<std::pair<HorizontalDirection, float>> cases = {{HorizontalDirection::Right, 330.0f},
                                                                      {HorizontalDirection::Left, 210.0f}};
    for (const auto& [direction, z] : cases) {
        guide->SetAngle(1, 30.0f, direction);
        Step();
        EXPECT_NEAR(guideObject->transform()->localEulerAngles().z, z, 1e-3f);
    }
}

TEST_F(VisualSupportTest, TheBlockingBlockShowsItsSpriteOnceItsTimerHasRunOut) {
    GameObject* object = GameObject::Create("Block");
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    BlockingBlock* block = object->AddComponent<BlockingBlock>();
    const auto open = std::make_shared<Sprite>();
    const auto closed = std::make_shared<Sprite>();
    // The order counts: the open sprite comes first, the closed one second.
    block->sprites = {open, closed};
    Step();
    // The timer loses one a frame: two Steps leave the sprite unset and the phase at Close, and
    // the third shows the sprite and puts the phase back to None.
    block->Close(3.0f);
    Step();
    Step();
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_EQ(block->phase, BlockingBlock::Phase::Close);
    Step();
    EXPECT_EQ(renderer->sprite(), closed);
    EXPECT_EQ(block->phase, BlockingBlock::Phase::None);
    block->Open(0.0f);
    Step();
    EXPECT_EQ(renderer->sprite(), open);
    EXPECT_EQ(block->phase, BlockingBlock::Phase::None);
}

TEST_F(VisualSupportTest, TheCameraFollowSpriteIsTwiceAsLargeWhenTheCameraZoomsOutFromFiveToTen) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition(Vector3(3, 4, -10));
    CameraFollowSprite* follow = GameObject::Create("Frame")->AddComponent<CameraFollowSprite>();
    // The start takes the camera's size at that moment, 5, as the one that means scale 1, so the
    // zoom has to come after this Step.
    Step();
    EXPECT_FLOAT_EQ(follow->originalSize, 5.0f);
    camera->SetOrthographicSize(10.0f);
    follow->UpdateAfterCamera();
    EXPECT_EQ(follow->transform()->localScale(), Vector3(2, 2, 1));
    // x and y are the camera's, and z is -10 + 1 = -9, which keeps the sprite one unit away from
    // the camera.
    EXPECT_EQ(follow->transform()->position(), Vector3(3, 4, -9));
}

}  // namespace
}  // namespace ingametest
