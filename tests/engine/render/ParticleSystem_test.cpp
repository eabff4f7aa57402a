/*
 * Checks how particles are emitted, coloured, moved, drawn and dropped, and how a system passes
 * between playing, paused and stopped. A typical test takes a cleared system from MakeSystem, sets
 * its public settings, calls Play and then advances it with Simulate in steps chosen so that the
 * number of living particles can be worked out by hand. Where the frame loop or the drawing
 * matters, Frame or Frames drives the system instead and the null device's recorded commands are
 * read. The colour descriptions and the camera's viewport mapping are checked on their own,
 * without a particle system.
 */
#include "engine/render/ParticleSystem.h"

#include <vector>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace rendertest {
namespace {

// A system of 10 particles a second for 1 s, each living 0.5 s, not looping, not started.
ParticleSystem* MakeSystem() {
    ParticleSystem* system = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    system->main.duration = 1.0f;
    system->main.loop = false;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 10.0f;
    // Clear also puts the system in the stopped state and drops anything begun when the component
    // was added to its active object, so each test starts from its own Play.
    system->Clear();
    return system;
}

// Each key is a value followed by its time. The colour keys are passed with the later time first,
// so the result must not depend on the order they are given in. At 0.25 the colour is a quarter of
// the way from blue to red, while the alpha is halfway from 1 to 0 because its last key sits at
// 0.5.
TEST(Gradient, InterpolatesColourAndAlphaKeysApartAndHoldsBeyondTheEnds) {
    Gradient gradient;
    gradient.SetKeys({{Color::red, 1.0f}, {Color::blue, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float time;
        Color expected;
    };
    const std::vector<Case> cases = {
        {-1.0f, Color(0, 0, 1, 1)},      {0.0f, Color(0, 0, 1, 1)}, {0.25f, Color(0.25f, 0, 0.75f, 0.5f)},
        {0.5f, Color(0.5f, 0, 0.5f, 0)}, {1.0f, Color(1, 0, 0, 0)}, {2.0f, Color(1, 0, 0, 0)}};
    for (const Case& c : cases) {
        const Color got = gradient.Evaluate(c.time);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.time;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.time;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.time;
    }
    // A gradient whose keys were never set gives opaque white, which leaves a colour multiplied by
    // it unchanged.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
}

// A pair of gradients is evaluated at the same time first and then blended: the alpha goes from
// 0.5 to 1 by a quarter, giving 0.625.
TEST(MinMaxGradient, AColourAPairOrGradientsGiveTheParticleColour) {
    Gradient dark;
    dark.SetKeys({{Color::black, 0.0f}}, {{0.5f, 0.0f}});
    const std::vector<std::pair<MinMaxGradient, Color>> cases = {
        {MinMaxGradient(Color::red), Color::red},
        {MinMaxGradient(Color::black, Color::white), Color(0.25f, 0.25f, 0.25f, 1.0f)},
        {MinMaxGradient(dark), Color(0, 0, 0, 0.5f)},
        {MinMaxGradient(dark, Gradient()), Color(0.25f, 0.25f, 0.25f, 0.625f)},
    };
    for (const auto& [description, expected] : cases) {
        // The first argument is the time within a gradient, the second the place between the two
        // ends of a pair. With 0.25 the pair of black and white gives 0.25 in each colour channel;
        // a single colour or gradient ignores it.
        const Color got = description.Evaluate(0.5f, 0.25f);
        EXPECT_FLOAT_EQ(got.r, expected.r) << static_cast<int>(description.mode);
        EXPECT_FLOAT_EQ(got.a, expected.a) << static_cast<int>(description.mode);
    }
}

TEST_F(RenderTest, ASystemThatDoesNotLoopEmitsForItsDurationAndStopsWhenItsLastParticleDies) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 8.0f;  // one particle per step of 0.125 s
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    // Steps of 0.125 s are exact in binary, so the sum meets the end of the duration and of each
    // lifetime without rounding. Births fall at 0.125 to 1.0; at 1.0 the one born at 0.5 has just
    // died, which leaves those from 0.625 on.
    for (int i = 0; i < 8; ++i)
        system->Simulate(0.125f);
    EXPECT_EQ(system->particleCount(), 4);  // those of the last 0.5 s
    // At 1.25 s the particles born at 0.875 and 1.0 remain. Emission is over, yet the system still
    // counts as playing until they are gone.
    system->Simulate(0.25f);
    EXPECT_EQ(system->particleCount(), 2);
    EXPECT_TRUE(system->isPlaying());
    system->Simulate(0.25f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(RenderTest, ALoopingSystemGoesOnEmittingPastItsDuration) {
    ParticleSystem* system = MakeSystem();
    system->main.loop = true;
    system->Play();
    // Three seconds are three rounds of the duration. The count settles at rate times lifetime, 10
    // * 0.5 = 5, and the system's time wraps to stay below the duration.
    for (int i = 0; i < 30; ++i)
        system->Simulate(0.1f);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_LT(system->time(), 1.0f);
}

TEST_F(RenderTest, PauseFreezesTheParticlesAndStopEndsTheEmissionButNotTheLivingParticles) {
    ParticleSystem* system = MakeSystem();
    system->main.loop = true;
    system->Play();
    system->Simulate(0.3f);
    const int before = system->particleCount();
    ASSERT_EQ(before, 3);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    // Five seconds would outlast every particle and several rounds of the loop, so an unchanged
    // count shows that neither ageing nor emission went on.
    system->Simulate(5.0f);
    EXPECT_EQ(system->particleCount(), before);
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    // Play after Pause resumes at the time reached before, where a fresh start would begin at 0.
    EXPECT_NEAR(system->time(), 0.3f, 1e-5f);
    // isStopped answers for the emission and IsAlive for the particles, so both are true between
    // Stop and the last death.
    system->Stop();
    EXPECT_TRUE(system->isStopped());
    EXPECT_TRUE(system->IsAlive());
    // Another particle would be due within this step if emission went on, and the oldest is still
    // at most 0.4 s into its 0.5 s life, so the count can neither rise nor fall.
    system->Simulate(0.1f);
    EXPECT_EQ(system->particleCount(), before);
    system->Simulate(1.0f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(RenderTest, ParticlesTakeTheirStartColourTimesTheAlphaKeysOverTheirLifetime) {
    ParticleSystem* system = MakeSystem();
    system->main.startColor = MinMaxGradient(Color(1, 0, 0, 0.8f));
    Gradient fade;
    // With no colour keys the gradient leaves red, green and blue to the start colour; just the
    // alpha runs from 1 down to 0.
    fade.SetKeys({}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = MinMaxGradient(fade);
    // One particle a second over a duration of 1 s gives a single particle, since the second step
    // lies past the end of the emission.
    system->emission.rateOverTime = 1.0f;
    system->main.startLifetime = 2.0f;
    system->Play();
    system->Simulate(1.0f);  // one particle, born at the end of the step
    system->Simulate(1.0f);  // half its life
    const std::vector<ParticleSystem::ParticleView> particles = system->Particles();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_FLOAT_EQ(particles[0].color.r, 1.0f);
    // The start alpha 0.8 times the key value 0.5 at half the lifetime.
    EXPECT_FLOAT_EQ(particles[0].color.a, 0.4f);
}

TEST_F(RenderTest, EachParticleIsDrawnAsASpriteOfTheStartSize) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    ParticleSystem* system = MakeSystem();
    system->main.startSize = 0.5f;
    system->main.startSpeed = 0.0f;
    system->main.startColor = MinMaxGradient(Color::green);
    system->Play();
    // Three particles at 10 a second. The frame that follows advances time by a further 1/60 s,
    // well short of the fourth birth at 0.4 s, and without speed they stay in view.
    system->Simulate(0.3f);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 3u);
    for (const DrawCommand& command : null_->lastFrame()) {
        EXPECT_FLOAT_EQ(command.destination.width, 40.0f);  // 80 px per unit
        EXPECT_EQ(command.color, Color::green);
    }
}

// Each axis is 0.5 plus the distance from the camera over the view's size: x = 3.25 gives 0.5 +
// 1.25 / 5 = 0.75 and y = 3.5 gives 0.5 + 2.5 / 10 = 0.75. The z is the depth from the camera, 1 -
// (-10) = 11.
TEST_F(RenderTest, WorldToViewportPointRunsFromTheViewsLowerLeftToItsUpperRight) {
    GameObject* object = GameObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    object->transform()->SetPosition(Vector3(2, 1, -10));
    // 400 x 800 pixels, size 5: 10 units high, 5 wide.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3(2, 1, 0), Vector3(0.5f, 0.5f, 10)},
        {Vector3(-0.5f, -4, 0), Vector3(0, 0, 10)},
        {Vector3(4.5f, 6, 0), Vector3(1, 1, 10)},
        {Vector3(3.25f, 3.5f, 1), Vector3(0.75f, 0.75f, 11)},
    };
    for (const auto& [world, viewport] : cases) {
        const Vector3 got = camera->WorldToViewportPoint(world);
        EXPECT_FLOAT_EQ(got.x, viewport.x);
        EXPECT_FLOAT_EQ(got.y, viewport.y);
        EXPECT_FLOAT_EQ(got.z, viewport.z);
    }
}

TEST_F(RenderTest, TheSimulationSpeedScalesTheFramesTime) {
    struct Case {
        float speed;
        float time;     // after 12 frames of 1/60 s
        int particles;  // -1: on the edge of the first emission
    };
    for (const Case& c : {Case{1.0f, 0.2f, 2}, Case{2.0f, 0.4f, 4}, Case{0.5f, 0.1f, -1}}) {
        SCOPED_TRACE(c.speed);
        ParticleSystem* system = MakeSystem();
        system->main.simulationSpeed = c.speed;
        system->Play();
        // The loop drives the system here: 12 frames are 0.2 s, which speed 2 turns into 0.4 s and
        // so four births at 10 a second.
        Frames(12);
        EXPECT_NEAR(system->time(), c.time, 1e-4f);
        // At half speed the system's time ends at 0.1 s, exactly when the first particle is due,
        // so rounding decides between 0 and 1 and the count is left unchecked.
        if (c.particles >= 0) {
            EXPECT_EQ(system->particleCount(), c.particles);
        }
        // A frame is run after Destroy so that the old system is out of the loop before the next
        // case makes its own.
        Object::Destroy(system->gameObject());
        Frame();
    }
}

// A particle starts on the shape's circle in the object's units (its world scale and turn apply)
// and moves away from the centre; radius 0 starts it at the centre.
TEST_F(RenderTest, ParticlesStartOnTheShapeCircleAndMoveAwayFromTheCentre) {
    struct Case {
        float radius;
        float objectScale;
        float startDistance;
    };
    for (const Case& c :
         {Case{0.0f, 2.0f, 0.0f}, Case{1.5f, 1.0f, 1.5f}, Case{1.5f, 2.0f, 3.0f}, Case{2.3f, 0.5f, 1.15f}}) {
        // Packs both values into one number to name the failing case: radius 1.5 at scale 2 reads
        // 17.
        SCOPED_TRACE(c.radius * 10.0f + c.objectScale);
        ParticleSystem* system = MakeSystem();
        system->transform()->SetPosition(Vector3(1, 2, 0));
        system->transform()->SetLocalScale(Vector3(c.objectScale, c.objectScale, 1));
        system->shape.radius = c.radius;
        system->main.startSpeed = 0.0f;
        // Longer than the whole case runs, so no particle dies before it is measured.
        system->main.startLifetime = 5.0f;
        system->emission.rateOverTime = 50.0f;
        system->Play();
        system->Simulate(0.2f);
        const std::vector<ParticleSystem::ParticleView> still = system->Particles();
        ASSERT_EQ(still.size(), 10u);
        for (const ParticleSystem::ParticleView& particle : still)
            EXPECT_NEAR((particle.position - Vector3(1, 2, 0)).magnitude(), c.startDistance, 1e-4f);
        // Speed 1 for a second: the ring widens by one unit.
        system->Clear();
        system->main.startSpeed = 1.0f;
        system->emission.rateOverTime = 5.0f;
        system->Play();
        system->Simulate(0.2f);  // one particle, born at the end of the step
        // Without this the next second would emit more particles, and the one being followed could
        // not be told apart.
        system->emission.enabled = false;
        system->Simulate(1.0f);
        const std::vector<ParticleSystem::ParticleView> moved = system->Particles();
        ASSERT_EQ(moved.size(), 1u);
        // The object's scale sets where a particle starts but not how fast it goes: at scale 2 the
        // distance grows from 3 to 4, not to 5. With radius 0 a particle still gets a direction,
        // and ends one unit from the centre.
        EXPECT_NEAR((moved[0].position - Vector3(1, 2, 0)).magnitude(), c.startDistance + 1.0f, 1e-4f);
        Object::Destroy(system->gameObject());
        Frame();
    }
}

// The buffer is sized at Awake for a lifetime of emission with a frame to spare, and a system played
// again and again keeps it: a steady emission never grows it.
TEST_F(RenderTest, TheParticleBufferIsKeptAcrossPlaysAndSteadyEmissionNeverGrowsIt) {
    struct Case {
        float rate;
        float lifetime;
        int maxParticles;
        int capacity;
    };
    // Rate times lifetime is 5 and 22.5 in the first two cases, and the capacities 7 and 27 lie a
    // little above. The third would need 1000 places and is held to maxParticles.
    for (const Case& c :
         {Case{10.0f, 0.5f, 1000, 7}, Case{30.0f, 0.75f, 1000, 27}, Case{500.0f, 2.0f, 100, 100}}) {
        SCOPED_TRACE(c.rate);
        GameObject* object = GameObject::Create("Particles");
        // The component is added while the object is inactive, which puts Awake off until the
        // settings are in place; otherwise the buffer would be sized from the defaults.
        object->SetActive(false);
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = c.rate;
        system->main.startLifetime = c.lifetime;
        system->main.maxParticles = c.maxParticles;
        object->SetActive(true);  // Awake
        EXPECT_EQ(system->particleCapacity(), c.capacity);
        for (int use = 0; use < 3; ++use) {
            system->Play();
            // Four seconds exceed the longest lifetime of 2 s, so births and deaths have reached
            // their balance, or the limit, by the time the capacity is read.
            for (int frame = 0; frame < 240; ++frame)
                system->Simulate(1.0f / 60.0f);
            EXPECT_GT(system->particleCount(), 0);
            EXPECT_EQ(system->particleCapacity(), c.capacity) << "use " << use;
            system->Clear();
        }
        Object::Destroy(object);
        Frame();
    }
}

}  // namespace
// onStopped runs once the system has stopped with its last particle gone: at the end of a
// non-looping burst, at a Stop without particles left, never while particles live.
TEST_F(RenderTest, OnStoppedRunsWhenTheSystemHasStoppedAndItsLastParticleHasDied) {
    ParticleSystem* system = MakeSystem();
    system->main.loop = false;
    system->main.duration = 0.1f;
    system->main.startLifetime = 0.3f;
    system->emission.rateOverTime = 100.0f;
    int stopped = 0;
    system->onStopped.Add([&] { ++stopped; });
    system->Play();
    system->Simulate(0.1f);
    EXPECT_GT(system->particleCount(), 0);
    // The system is now 0.3 s old in total but its emission ended at 0.1 s, so the youngest
    // particles have about 0.1 s left and hold the callback back.
    system->Simulate(0.2f);
    EXPECT_EQ(stopped, 0) << "particles still live";
    system->Simulate(0.2f);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(stopped, 1);
    system->Simulate(0.2f);
    EXPECT_EQ(stopped, 1) << "once per stop";
    system->Play();
    system->Simulate(0.05f);
    // Stop ends the emission at once, but the callback waits for the Simulate in which the last
    // particle dies.
    system->Stop();
    EXPECT_EQ(stopped, 1) << "stopped with particles alive";
    system->Simulate(0.5f);
    EXPECT_EQ(stopped, 2);
    system->Play();
    // Clear removes the particles and stops the system in one call, so the callback runs inside it
    // without another Simulate.
    system->Clear();
    EXPECT_EQ(stopped, 3);
}

}  // namespace rendertest
