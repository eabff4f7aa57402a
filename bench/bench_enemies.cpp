// 1 000 enemies on an open 80 x 80 arena walking toward a point that circles the arena (their
// fixed step: enemy clock, move speed, knockback, the map-outside check, the animation culling by
// a main camera over the arena's middle) beside 1 000 bare bodies
// pushed toward the same point by AcceleratorLight, in the same run; reported as ms per fixed step
// of each and their ratio `x_of_bare`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchArena.h"
#include "BenchBattleScene.h"
#include "BenchTiming.h"
#include "engine/anim/AnimComponents.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kCount = 1000;
constexpr int kSide = 80;
constexpr int kSteps = 60;

Vector3 Target(int step) {
    const float angle = static_cast<float>(step) * 0.01f;
    return Vector3(kSide / 2.0f + 30.0f * std::cos(angle), kSide / 2.0f + 30.0f * std::sin(angle), 0.0f);
}

Vector3 Spot(int i) {
    return Vector3(1.0f + static_cast<float>(i % 40) * 1.95f, 1.0f + static_cast<float>(i / 40) * 3.1f, 0.0f);
}

}  // namespace

void BM_EnemiesStepAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ComponentRegistry registry;
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterEnemyComponents(registry);
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        benchbattle::CreateGameAndMasterData();
        auto* manager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        manager->StartIngame();
        benchbattle::Arena arena(kSide);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        cameraObject->transform()->SetPosition(Vector3(kSide / 2.0f, kSide / 2.0f, -10.0f));
        const ObjectTemplate shape = ObjectTemplate::LoadFile(
            std::string(KORVO_SOURCE_DIR) +
            "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/EnemyFireSlime.prefab");
        std::vector<EnemyObject*> enemies;
        std::vector<Rigidbody2D*> bare;
        std::vector<IngameUtility::AcceleratorLight> pushers;
        for (int i = 0; i < kCount; ++i) {
            GameObject* made = shape.Instantiate(registry);
            made->transform()->SetPosition(Spot(i));
            made->SetActive(true);
            auto* enemy = made->GetComponent<EnemyObject>();
            enemy->Reset();
            EnemyObject::SetupParam param;
            param.masterdataEnemyId = 101;
            param.mapObj = &arena;
            param.newEnemyId = static_cast<std::uint16_t>(i + 1);
            enemy->Setup(param);
            enemies.push_back(enemy);
        }
        pushers.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            GameObject* object = GameObject::Create("Bare");
            object->SetLayer(6);
            object->transform()->SetPosition(Spot(i));
            auto* body = object->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0.0f);
            body->SetMass(1.0f);
            body->SetDrag(5.0f);
            object->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
            object->SetActive(false);
            bare.push_back(body);
            pushers.emplace_back(*body);
        }
        benchbattle::RunFrame(clock);

        BenchClock::duration enemyTime{}, bareTime{};
        int step = 0, outside = 0;
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s, ++step) {
                const Vector3 target = Target(step);
                for (int i = 0; i < kCount; ++i) {
                    EnemyObject* enemy = enemies[static_cast<std::size_t>(i)];
                    if (i % 60 == step % 60) enemy->StartKnockback(EnemyObject::KnockbackType::Small, 45.0f);
                    enemy->Move(enemy->MoveSpeed, (target - enemy->transform()->position()).normalized(),
                                true);
                    outside += enemy->CheckOutsideOfMap() ? 1 : 0;
                }
                benchbattle::RunFrame(clock);
            }
            enemyTime += BenchClock::now() - start;

            state.PauseTiming();
            for (EnemyObject* enemy : enemies)
                enemy->gameObject()->SetActive(false);
            for (Rigidbody2D* body : bare)
                body->gameObject()->SetActive(true);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s) {
                const Vector3 target = Target(step + s);
                for (int i = 0; i < kCount; ++i) {
                    Rigidbody2D* body = bare[static_cast<std::size_t>(i)];
                    const Vector2 p = body->position();
                    pushers[static_cast<std::size_t>(i)].AccelerateByEachFrame(
                        (target - Vector3(p.x, p.y, 0.0f)).normalized() * 0.8f, false);
                }
                benchbattle::RunFrame(clock);
            }
            bareTime += BenchClock::now() - start;
            state.PauseTiming();
            for (Rigidbody2D* body : bare)
                body->gameObject()->SetActive(false);
            for (EnemyObject* enemy : enemies)
                enemy->gameObject()->SetActive(true);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(outside);
        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double enemyMs = benchtiming::Nanoseconds(enemyTime) / steps / 1e6;
        const double bareMs = benchtiming::Nanoseconds(bareTime) / steps / 1e6;
        state.counters["ms_enemy_step"] = enemyMs;
        state.counters["ms_bare_step"] = bareMs;
        state.counters["x_of_bare"] = enemyMs / bareMs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EnemiesStepAgainstBareBodies)->Unit(benchmark::kMillisecond);
