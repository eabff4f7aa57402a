// The physics step of a crowded battle: 1 000 moving circle bodies with trigger colliders and
// 5 000 small sensor bullets, all dynamic with gravity scale 0, in a 80 x 80 arena they wrap
// around. One frame of the loop runs one fixed step (1/60 s); "step_ms" is the physics step alone
// (sync, Box2D, write-back, contact events), the benchmark time the whole frame. Argument 0:
// every collider meets every other; 1: bullets ignore bullets through the layer matrix, as a
// battle's project settings would have it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr int kBodies = 1000;
constexpr int kBullets = 5000;
constexpr float kHalfArena = 40.0f;
constexpr int kEnemyLayer = 6;
constexpr int kBulletLayer = 11;

// What game code does with its contacts, kept to counting.
class HitCounter final : public Behaviour, public ITriggerEnter2DHandler, public ITriggerExit2DHandler {
  public:
    explicit HitCounter(long* events) : events_(events) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*events_; }
    void OnTriggerExit2D(Collider2D&) override { ++*events_; }

  private:
    long* events_;
};

// Bodies that leave the arena come back on the other side (as pooled bullets are lent again).
class ArenaWrap final : public Behaviour {
  public:
    std::vector<Rigidbody2D*> bodies;

  protected:
    void FixedUpdate() override {
        for (Rigidbody2D* body : bodies) {
            Vector2 p = body->position();
            if (p.x > -kHalfArena && p.x < kHalfArena && p.y > -kHalfArena && p.y < kHalfArena) continue;
            if (p.x <= -kHalfArena || p.x >= kHalfArena) p.x = -p.x * 0.99f;
            if (p.y <= -kHalfArena || p.y >= kHalfArena) p.y = -p.y * 0.99f;
            body->SetPosition(p);
        }
    }
};

Rigidbody2D* Spawn(const char* name, int layer, float radius, Vector2 at, Vector2 velocity) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(Vector3(at));
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity(velocity);
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    return body;
}

}  // namespace

void BM_PhysicsFixedStep(benchmark::State& state) {
    ManualClock& clock = PlayerLoop::ResetForTests();
    Physics2D::ResetForTests();
    if (state.range(0) == 1) Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");

    // Timing hooks around the world's step: the world hooks in when its first body is made.
    using Clock = std::chrono::steady_clock;
    Clock::time_point stepStart;
    double stepSeconds = 0.0;
    PlayerLoop::AddPhysicsStep([&] { stepStart = Clock::now(); });

    std::mt19937 random(7u);
    std::uniform_real_distribution<float> place(-kHalfArena, kHalfArena);
    std::uniform_real_distribution<float> speed(-6.0f, 6.0f);
    long events = 0;
    auto* wrap = GameObject::Create("Arena")->AddComponent<ArenaWrap>();
    for (int i = 0; i < kBodies; ++i) {
        Rigidbody2D* body =
            Spawn("Enemy", kEnemyLayer, 0.4f, {place(random), place(random)}, {speed(random), speed(random)});
        body->gameObject()->AddComponent<HitCounter>(&events);
        wrap->bodies.push_back(body);
    }
    for (int i = 0; i < kBullets; ++i)
        wrap->bodies.push_back(Spawn("Bullet", kBulletLayer, 0.08f, {place(random), place(random)},
                                     {speed(random) * 2.0f, speed(random) * 2.0f}));
    PlayerLoop::AddPhysicsStep(
        [&] { stepSeconds += std::chrono::duration<double>(Clock::now() - stepStart).count(); });

    for (int i = 0; i < 30; ++i) {  // settle: every contact of the start found
        clock.Advance(1.0 / 60.0);
        PlayerLoop::RunFrame();
    }
    stepSeconds = 0.0;
    events = 0;
    long steps = 0;
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        PlayerLoop::RunFrame();
        steps += PlayerLoop::lastFrameFixedSteps();
    }
    state.counters["step_ms"] = steps ? stepSeconds * 1000.0 / static_cast<double>(steps) : 0.0;
    state.counters["events_per_step"] =
        steps ? static_cast<double>(events) / static_cast<double>(steps) : 0.0;
    state.counters["frame_budget_ms"] = 1000.0 / 60.0;
    PlayerLoop::ResetForTests();
    Physics2D::ResetForTests();
}
BENCHMARK(BM_PhysicsFixedStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
