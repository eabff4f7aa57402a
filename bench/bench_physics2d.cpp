// The physics step of a crowded battle (tests/engine/physics2d/BattleArena.h): 1 000 moving
// enemies with trigger circles and 5 000 small sensor bullets. One frame of the loop runs one
// fixed step (1/60 s); "step_ms" is the physics step alone (sync, simulation, write-back, contact
// events), the benchmark time the whole frame; "events_per_step" counts the enemies' trigger
// Enter and Exit calls; "allocations_per_step" the heap allocations made inside the step.
// Argument 0: every collider meets every other; 1: bullets ignore bullets through the layer
// matrix, as a battle's project settings have it.
//
// BM_Box2DSensorBaseline is the same arena in a plain Box2D world: the same sensor fixtures and
// layer rule (a contact filter) and a listener that counts the same Begin/End calls.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "BattleArena.h"
#include "BenchAllocationCounter.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

using benchalloc::allocations;
using benchalloc::counting;

namespace {

// What game code does with its contacts, kept to counting.
class HitCounter final : public Behaviour, public ITriggerEnter2DHandler, public ITriggerExit2DHandler {
  public:
    explicit HitCounter(long* events) : events_(events) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*events_; }
    void OnTriggerExit2D(Collider2D&) override { ++*events_; }

  private:
    long* events_;
};

using WallClock = std::chrono::steady_clock;

void Report(benchmark::State& state, double stepSeconds, long events, long allocs, long steps) {
    const double perStep = steps ? 1.0 / static_cast<double>(steps) : 0.0;
    state.counters["step_ms"] = stepSeconds * 1000.0 * perStep;
    state.counters["events_per_step"] = static_cast<double>(events) * perStep;
    state.counters["allocations_per_step"] = static_cast<double>(allocs) * perStep;
}

}  // namespace

void BM_PhysicsFixedStep(benchmark::State& state) {
    ManualClock& clock = PlayerLoop::ResetForTests();
    Physics2D::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");

    // Timing hooks around the world's step: the world hooks in when its first body is made.
    WallClock::time_point stepStart;
    double stepSeconds = 0.0;
    PlayerLoop::AddPhysicsStep([&] {
        counting = true;
        stepStart = WallClock::now();
    });
    long events = 0;
    physicsarena::ArenaWrap* wrap = physicsarena::BuildArena(state.range(0) == 1);
    for (Rigidbody2D* body : wrap->bodies)
        if (body->gameObject()->layer() == physicsarena::kEnemyLayer)
            body->gameObject()->AddComponent<HitCounter>(&events);
    PlayerLoop::AddPhysicsStep([&] {
        stepSeconds += std::chrono::duration<double>(WallClock::now() - stepStart).count();
        counting = false;
    });

    for (int i = 0; i < 120; ++i) {  // settle: the contacts of the start found, buffers grown
        clock.Advance(1.0 / 60.0);
        PlayerLoop::RunFrame();
    }
    stepSeconds = 0.0;
    events = 0;
    allocations = 0;
    long steps = 0;
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        PlayerLoop::RunFrame();
        steps += PlayerLoop::lastFrameFixedSteps();
    }
    Report(state, stepSeconds, events, allocations, steps);
    state.counters["frame_budget_ms"] = 1000.0 / 60.0;
    PlayerLoop::ResetForTests();
    Physics2D::ResetForTests();
}
BENCHMARK(BM_PhysicsFixedStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

namespace {

// The layer rule of the arena as Box2D's contact filter; user data: 1 for enemies, 2 for bullets.
class ArenaFilter final : public b2ContactFilter {
  public:
    explicit ArenaFilter(bool bulletsIgnoreBullets) : bulletsIgnoreBullets_(bulletsIgnoreBullets) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !(bulletsIgnoreBullets_ && a->GetUserData().pointer == 2 && b->GetUserData().pointer == 2);
    }

  private:
    bool bulletsIgnoreBullets_;
};

// Counts what the enemies' handlers would hear: one call per enemy side of a beginning or ending
// contact.
class CountingListener final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override { Count(contact); }
    void EndContact(b2Contact* contact) override { Count(contact); }
    long events = 0;

  private:
    void Count(b2Contact* contact) {
        events += contact->GetFixtureA()->GetUserData().pointer == 1;
        events += contact->GetFixtureB()->GetUserData().pointer == 1;
    }
};

}  // namespace

void BM_Box2DSensorBaseline(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    ArenaFilter filter(state.range(0) == 1);
    CountingListener listener;
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (const physicsarena::Spawn& spawn : physicsarena::Spawns()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(spawn.at.x, spawn.at.y);
        def.linearVelocity.Set(spawn.velocity.x, spawn.velocity.y);
        def.gravityScale = 0.0f;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = spawn.enemy ? physicsarena::kEnemyRadius : physicsarena::kBulletRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        fixture.userData.pointer = spawn.enemy ? 1 : 2;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    // The arena's wrap, as the engine's runs at FixedUpdate before the timed step.
    auto wrap = [&] {
        for (b2Body* body : bodies) {
            Vector2 p(body->GetPosition().x, body->GetPosition().y);
            if (physicsarena::Wrapped(p)) body->SetTransform(b2Vec2(p.x, p.y), body->GetAngle());
        }
    };
    for (int i = 0; i < 120; ++i) {
        wrap();
        world.Step(1.0f / 60.0f, 8, 3);
    }
    listener.events = 0;
    allocations = 0;
    double seconds = 0.0;
    long steps = 0;
    for (auto _ : state) {
        wrap();
        const WallClock::time_point start = WallClock::now();
        counting = true;
        world.Step(1.0f / 60.0f, 8, 3);
        counting = false;
        seconds += std::chrono::duration<double>(WallClock::now() - start).count();
        ++steps;
    }
    Report(state, seconds, listener.events, allocations, steps);
}
BENCHMARK(BM_Box2DSensorBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
