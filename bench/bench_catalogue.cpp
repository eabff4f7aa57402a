// Lending a warm attack kind from its pool and returning it, against making the same object from
// its loaded template and destroying it (the destruction carried out), in the same run; reported as
// `x_faster` (the goal is at least 10).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/support/TestPoolableAttack.h"

using namespace engine;

namespace {

using Kind = IngameManagerDefs::LoadedObjects;
using BenchClock = std::chrono::steady_clock;

constexpr Kind kAttack = Kind::AttackSkillKettleRapidFireBullet;
constexpr Quaternion kNoRotation(0, 0, 0, 0);

class BenchIngameManager final : public IngameManagerBase {};

// A bullet as attack templates are: the attack object and a sprite on the root, a trail and a hit
// area below it.
std::string BulletTemplate(const std::string& name) {
    return R"({"root": {"name": ")" + name + R"(", "components": [
        {"type": "TestPoolableAttack"}, {"type": "SpriteRenderer", "fields": {"sortingOrder": 5}}],
      "children": [{"name": "Trail", "components": [{"type": "SpriteRenderer"}]},
                   {"name": "Hit", "components": [{"type": "BoxCollider2D"}]}]}})";
}

double NanosecondsPerItem(BenchClock::duration time, double items) {
    return std::chrono::duration<double, std::nano>(time).count() / items;
}

}  // namespace

void BM_LendAndReturnAgainstInstantiateAndDestroy(benchmark::State& state) {
    constexpr long kRounds = 64;
    ManualClock* clock = &PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    registry.Register<cataloguetest::TestPoolableAttack>("TestPoolableAttack");
    {
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        auto* manager = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
        const std::string name(IngameManagerBase::IngameCommonResources()[kAttack].AssetName());
        manager->RegisterActualLoadedObject(
            std::make_shared<const ObjectTemplate>(ObjectTemplate::Parse(name, BulletTemplate(name))));
        // Only the attack kind is loaded: the pool set's three warmed kinds get the same template.
        for (Kind warmed : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                            Kind::EnemyDisappearEffect_GeneralPurpose}) {
            const std::string warmedName(IngameManagerBase::IngameCommonResources()[warmed].AssetName());
            manager->RegisterActualLoadedObject(std::make_shared<const ObjectTemplate>(
                ObjectTemplate::Parse(warmedName, R"({"root": {"name": ")" + warmedName + R"("}})")));
        }
        manager->CreatePoolSet(1);
        manager->Pool()->RegisterAttackPool(kAttack, 15);
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();

        BenchClock::duration lendTime{}, makeTime{};
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (long i = 0; i < kRounds; ++i) {
                auto* attack = manager->LendOrInstantiate<cataloguetest::TestPoolableAttack>(
                    kAttack, {1, 2, 0}, kNoRotation, nullptr);
                manager->ReleaseAttackSkillToPool(kAttack, attack);
            }
            lendTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (long i = 0; i < kRounds; ++i)
                Destroy(manager->InstantiateLoadedObject(kAttack, {1, 2, 0}, kNoRotation, nullptr));
            DestroyQueue::Flush();
            makeTime += BenchClock::now() - start;
        }
        const double rounds = static_cast<double>(state.iterations() * kRounds);
        state.counters["ns_lend_return"] = NanosecondsPerItem(lendTime, rounds);
        state.counters["ns_instantiate_destroy"] = NanosecondsPerItem(makeTime, rounds);
        state.counters["x_faster"] =
            NanosecondsPerItem(makeTime, rounds) / NanosecondsPerItem(lendTime, rounds);
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_LendAndReturnAgainstInstantiateAndDestroy);
