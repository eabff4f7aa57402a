// Lending a warm attack kind from its pool and returning it, against making the same object from
// its loaded template and destroying it (the destruction carried out), in the same run; reported as
// `x_faster` (the goal is at least 10). And InitializePools for the sample deck in quest 10002 (every
// pool warmed at once) against making the same objects from their templates, as objects per ms;
// reported as `x_of_plain` (the goal is at least 0.8).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/DestroyQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/support/TestPoolableAttack.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

namespace {

using Kind = IngameManagerDefs::LoadedObjects;
using benchtiming::BenchClock;
using benchtiming::NanosecondsPerItem;
using benchtiming::ObjectsPerMillisecond;

constexpr Kind kAttack = Kind::AttackSkillKettleRapidFireBullet;
constexpr Quaternion kNoRotation(0, 0, 0, 0);

// Adds nothing to the base class; it only gives AddComponent a concrete type, so what gets timed
// is the base's own code.
class BenchIngameManager final : public IngameManagerBase {};

// A bullet as attack templates are: the attack object and a sprite on the root, a trail and a hit
// area below it.
std::string BulletTemplate(const std::string& name) {
    // The name is spliced into the JSON as it stands, with no escaping, so it must hold no quote
    // or backslash. Both the root object and the template passed to Parse carry this same name.
    return R"({"root": {"name": ")" + name + R"(", "components": [
        {"type": "TestPoolableAttack"}, {"type": "SpriteRenderer", "fields": {"sortingOrder": 5}}],
      "children": [{"name": "Trail", "components": [{"type": "SpriteRenderer"}]},
                   {"name": "Hit", "components": [{"type": "BoxCollider2D"}]}]}})";
}

// A fresh loop on an empty scene, and the registry the benchmarks' templates are built with.
struct BenchScene {
    // The loop is reset in the initializer list, before the body loads the scene, so the scene is
    // set up on the new loop and its manual clock.
    BenchScene() : clock(&PlayerLoop::ResetForTests()) {
        SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        RegisterEngineComponents(registry);
        registry.Register<cataloguetest::TestPoolableAttack>("TestPoolableAttack");
    }
    // Resets the loop again so the next benchmark inherits nothing. The registry member is still
    // alive at this point, because members are destroyed after the destructor body.
    ~BenchScene() { PlayerLoop::ResetForTests(); }
    ManualClock* clock;
    ComponentRegistry registry;
};

}  // namespace

void BM_LendAndReturnAgainstInstantiateAndDestroy(benchmark::State& state) {
    // Each half of an iteration reads the clock twice around 64 rounds, which spreads the cost of
    // the reads thinly over the items.
    constexpr long kRounds = 64;
    BenchScene bench;
    {
        // Declared after bench and inside the inner block, so the installation ends before the
        // registry it refers to is destroyed.
        const Installed<const ComponentRegistry>::Scope registryInstall(bench.registry);
        auto* manager = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
        // RegisterActualLoadedObject is given no kind, so the asset name from the resource table
        // is what ties this template to kAttack.
        const std::string name(IngameManagerBase::IngameCommonResources()[kAttack].AssetName());
        manager->RegisterActualLoadedObject(
            std::make_shared<const ObjectTemplate>(ObjectTemplate::Parse(name, BulletTemplate(name))));
        // Only the attack kind is loaded: the pool set's three warmed kinds get the same template.
        for (Kind warmed : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                            Kind::EnemyDisappearEffect_GeneralPurpose}) {
            const std::string warmedName(IngameManagerBase::IngameCommonResources()[warmed].AssetName());
            // A bare root with a name is enough for these three: the timed loops lend and make
            // only kAttack.
            manager->RegisterActualLoadedObject(std::make_shared<const ObjectTemplate>(
                ObjectTemplate::Parse(warmedName, R"({"root": {"name": ")" + warmedName + R"("}})")));
        }
        manager->CreatePoolSet(1);
        // Needs the pool set created on the line above. The timed loop returns each attack before
        // lending the next, so it has no more than one out at a time.
        manager->Pool()->RegisterAttackPool(kAttack, 15);
        // Runs one frame of a sixtieth of a second before timing, so that work the setup left for
        // the next frame does not land in the first measurement.
        bench.clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();

        BenchClock::duration lendTime{}, makeTime{};
        // The library's own time per iteration spans both halves, so only the counters set below
        // tell lending and making apart.
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (long i = 0; i < kRounds; ++i) {
                auto* attack = manager->LendOrInstantiate<cataloguetest::TestPoolableAttack>(
                    kAttack, {1, 2, 0}, kNoRotation, nullptr);
                manager->ReleaseAttackSkillToPool(kAttack, attack);
            }
            lendTime += BenchClock::now() - start;
            start = BenchClock::now();
            // Uses the same kind, position and rotation as the lending half, so the two differ
            // only in where the object comes from.
            for (long i = 0; i < kRounds; ++i)
                Destroy(manager->InstantiateLoadedObject(kAttack, {1, 2, 0}, kNoRotation, nullptr));
            // Flushing before the clock is read charges the removal of all 64 queued objects to
            // this half.
            DestroyQueue::Flush();
            makeTime += BenchClock::now() - start;
        }
        // With 10 iterations this is 640 rounds; 6.4 ms of making and 0.64 ms of lending then give
        // 10000 ns and 1000 ns per round, and x_faster is 10.
        const double rounds = static_cast<double>(state.iterations() * kRounds);
        state.counters["ns_lend_return"] = NanosecondsPerItem(lendTime, rounds);
        state.counters["ns_instantiate_destroy"] = NanosecondsPerItem(makeTime, rounds);
        state.counters["x_faster"] =
            NanosecondsPerItem(makeTime, rounds) / NanosecondsPerItem(lendTime, rounds);
    }
}
BENCHMARK(BM_LendAndReturnAgainstInstantiateAndDestroy);

void BM_InitializePoolsAgainstPlainInstantiation(benchmark::State& state) {
    BenchScene bench;
    {
        const Installed<const ComponentRegistry>::Scope registryInstall(bench.registry);
        auto* master = GameObject::Create("MasterDataManager")->AddComponent<MasterDataManager>();
        master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        auto* manager = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
        // The quest and the decks are set as fields before CalcPoolDemand runs, since that call is
        // handed only the area rows.
        manager->startQuestId = 10002;
        manager->decks = SampleDeck();
        std::vector<const KorvoMasterData::MasterQuestAreaResource*> areas;
        for (const auto* row : master->GetMasterQuestAreaResources(10002))
            areas.push_back(row);
        // Worked out once, outside the timing; every iteration passes the same demand to
        // InitializePools.
        const IngameManagerBase::PoolDemand demand = manager->CalcPoolDemand(areas);

        // Every kind of the demand, the burst's two and the pool set's three warmed kinds as bullets.
        IngameManagerBase::CapacityTable objects;
        // Flattens the six tables into one list. A kind found in two tables keeps both entries,
        // and both capacities count.
        for (const auto* table : {&demand.tapSkills, &demand.mainSkills, &demand.subSkills,
                                  &demand.resonanceSkills, &demand.tapItems, &demand.equipmentBuffs})
            objects.insert(objects.end(), table->begin(), table->end());
        // These capacities and the warmed ones below are written by hand and must match what
        // InitializePools makes, or the ratio compares different amounts of work. They add 4 + 15
        // + 16 + 8 + 64 = 107 objects to those of the demand.
        objects.insert(objects.end(), {{Kind::PlayerBurstAttack, 4}, {Kind::PlayerBurstAttackIndirect, 15}});
        IngameManagerBase::CapacityTable warmed = {{Kind::EnemyAttackAreaCircle, 16},
                                                   {Kind::AttackingSignRect, 8},
                                                   {Kind::EnemyDisappearEffect_GeneralPurpose, 64}};
        double count = 0;
        for (const auto* table : {&objects, &warmed})
            for (const auto& [kind, capacity] : *table) {
                // Registers a template only for a kind that has none yet; the capacity is added
                // either way.
                if (!manager->IsLoaded(kind)) {
                    const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
                    manager->RegisterActualLoadedObject(std::make_shared<const ObjectTemplate>(
                        ObjectTemplate::Parse(name, BulletTemplate(name))));
                }
                count += capacity;
            }
        // Taken before the first pool is made, so it holds the managers and whatever else must
        // survive between measurements. Moving it into the loop would make clear() spare the
        // pooled objects too.
        std::vector<GameObject*> keep = SceneManager::GetActiveScene()->GetRootGameObjects();
        // Destroys each root that is not in keep, then flushes, so the next measurement does not
        // start with the previous one's objects in the scene.
        const auto clear = [&keep] {
            for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
                if (std::find(keep.begin(), keep.end(), root) == keep.end()) Destroy(root);
            DestroyQueue::Flush();
        };

        BenchClock::duration poolTime{}, plainTime{};
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            manager->InitializePools(demand, 1);
            poolTime += BenchClock::now() - start;
            // Cleared after the clock is read: unlike the first benchmark, this one measures
            // creation alone in both halves.
            clear();
            start = BenchClock::now();
            // Makes one object per unit of capacity, which comes to exactly count objects per
            // iteration.
            for (const auto* table : {&objects, &warmed})
                for (const auto& [kind, capacity] : *table)
                    for (int i = 0; i < capacity; ++i)
                        manager->InstantiateLoadedObject(kind, Vector3::zero, kNoRotation, nullptr);
            plainTime += BenchClock::now() - start;
            clear();
        }
        // With count 200 and 50 iterations this is 10000 objects; 100 ms for the pools and 80 ms
        // for plain making give 100 and 125 objects per ms, so x_of_plain is 0.8.
        const double made = static_cast<double>(state.iterations()) * count;
        state.counters["objects"] = count;
        state.counters["pools_objects_per_ms"] = ObjectsPerMillisecond(poolTime, made);
        state.counters["plain_objects_per_ms"] = ObjectsPerMillisecond(plainTime, made);
        state.counters["x_of_plain"] =
            ObjectsPerMillisecond(poolTime, made) / ObjectsPerMillisecond(plainTime, made);
    }
}
BENCHMARK(BM_InitializePoolsAgainstPlainInstantiation);
