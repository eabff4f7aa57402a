// The nearest-enemy query of a map object over 400 fire slimes in its registry (20 spawners of 20),
// beside a plain loop over the same 400 positions that keeps the nearest by squared distance, as the
// query compares; reported as ns per query of each and their ratio `x_of_plain`. A third loop does
// the plain loop's work reading each position from the enemy's centre transform, as the query must:
// `x_transforms_of_plain` is what reading the positions where they live costs by itself, and
// `x_of_transforms` what the query adds to that (the registry walk, the handle checks, the filters).
// The program also runs the spawner step of bench_spawner_step.cpp (254 active spawners beside an
// empty map object).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kSpawners = 20;
constexpr int kPerSpawner = 20;
constexpr int kQueries = 1000;
constexpr int kSide = 48;

Vector3 Spot(int i) {
    return Vector3(static_cast<float>(i % 20) * 2.1f, static_cast<float>(i / 20) * 1.7f, 0.0f);
}

Vector3 Probe(int query) {
    const float angle = static_cast<float>(query) * 0.37f;
    return Vector3(20.0f + 18.0f * std::cos(angle), 16.0f + 14.0f * std::sin(angle), 0.0f);
}

// The index of the position nearest to probe by squared planar distance, -1 when none.
template <class Positions, class Read>
int NearestIndex(const Positions& positions, Read read, Vector3 probe) {
    int best = -1;
    float bestSqr = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 position = read(positions[i]);
        const float dx = probe.x - position.x;
        const float dy = probe.y - position.y;
        const float sqr = dx * dx + dy * dy;
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

void BM_NearestEnemyAgainstPlainLoop(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        const enemyarena::EnemyComponentRegistry components;
        benchbattle::CreateGameAndMasterData();
        benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyarena::OpenArena host(kSide);
        GameObject* mapObject = GameObject::Create("Map");
        enemyarena::AddWallRing(mapObject, kSide);
        MapObject* map = mapObject->AddComponent<MapObject>();
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<Vector3> positions;
        std::vector<const Transform*> centres;
        for (int i = 0; i < kSpawners * kPerSpawner; ++i) {
            const int spawnerId = 2 + i / kPerSpawner;
            const auto enemyId = static_cast<std::uint16_t>(1 + i % kPerSpawner);
            EnemyObject* enemy = enemyarena::SetUpSampleEnemy(shape, components.registry, host, 101, Spot(i),
                                                              spawnerId, enemyId);
            map->GetEnemyDictionary().GetOrAdd(spawnerId).Set(enemyId, enemy);
            positions.push_back(Spot(i));
            centres.push_back(enemy->CenterTransform());
        }
        benchbattle::RunFrame(clock);

        BenchClock::duration queryTime{}, plainTime{}, transformsTime{};
        std::int64_t found = 0;
        const auto plain = [](Vector3 position) { return position; };
        const auto throughTransform = [](const Transform* centre) { return centre->position(); };
        // Runs the probes through find (true when it found an enemy) and adds their time to total.
        const auto timeQueries = [&found](BenchClock::duration& total, auto find) {
            const BenchClock::time_point start = BenchClock::now();
            for (int q = 0; q < kQueries; ++q)
                found += find(Probe(q)) ? 1 : 0;
            total += BenchClock::now() - start;
        };
        const auto nearestOf = [](const auto& spots, auto read) {
            return [&spots, read](Vector3 probe) {
                const int best = NearestIndex(spots, read, probe);
                benchmark::DoNotOptimize(best);
                return best >= 0;
            };
        };
        for (auto _ : state) {
            timeQueries(queryTime, [map](Vector3 probe) {
                return map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                              probe, 0.0f, false) != nullptr;
            });
            timeQueries(plainTime, nearestOf(positions, plain));
            timeQueries(transformsTime, nearestOf(centres, throughTransform));
        }
        benchmark::DoNotOptimize(found);
        const double queries = static_cast<double>(state.iterations()) * kQueries;
        const double queryNs = benchtiming::Nanoseconds(queryTime) / queries;
        const double plainNs = benchtiming::Nanoseconds(plainTime) / queries;
        state.counters["ns_query"] = queryNs;
        state.counters["ns_plain"] = plainNs;
        const double transformsNs = benchtiming::Nanoseconds(transformsTime) / queries;
        state.counters["x_of_plain"] = queryNs / plainNs;
        state.counters["ns_transforms"] = transformsNs;
        state.counters["x_transforms_of_plain"] = transformsNs / plainNs;
        state.counters["x_of_transforms"] = queryNs / transformsNs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_NearestEnemyAgainstPlainLoop)->Unit(benchmark::kMillisecond);
