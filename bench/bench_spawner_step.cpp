// Part of bench_enemy_queries. One fixed step of a map object whose 254 spawners (the most a map holds) are
// all active in its wave battle, each rebuilding its candidate players and counting its timer toward a start
// time it does not reach, beside the same step of a map without spawners, in the same run (a frame of one
// fixed step each, with one player on the map); the ratio is reported as `x_of_empty`.
#include <benchmark/benchmark.h>

#include "BenchBattleScene.h"
#include "BenchWaveMap.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpawner.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

namespace {

constexpr int kCrowdedSpawners = 254;
constexpr int kStartTime = 9999 * 10000;

}  // namespace

void BM_SpawnerStepOf254AgainstAnEmptyMap(benchmark::State& state) {
    constexpr int kSteps = 256;
    ManualClock* clock = benchbattle::StartEmptyScene();
    KorvoMasterData::MasterDataWrittenTables tables;
    benchmap::AddTwoAreas(tables);
    for (int id = 1; id <= kCrowdedSpawners; ++id)
        tables.lists.masterDataEnemySpawners->push_back(benchmap::SpawnerRow(id, 1, 1, kStartTime));
    benchbattle::CreateGameManager();
    GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    auto* manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
    manager->UseMasterData(&tables);
    for (int i = 0; i < 2; ++i)
        benchbattle::RunFrame(clock);
    auto* player = GameObject::Create("Player")->AddComponent<Player>();
    player->PlayerId = 1;
    player->CurrentMapId = 1;
    player->statuses.SetCurrentHp(100);
    players->AddPlayer(player);
    MapObject* crowded = benchmap::WaveMap(*manager, 100, 100.0f);
    MapObject* empty = benchmap::WaveMap(*manager, 200, 200.0f);
    if (crowded->EnemySpawners().size() != kCrowdedSpawners || !empty->EnemySpawners().empty()) {
        state.SkipWithError("the spawners were not built");
        return;
    }
    benchmap::TimeActiveSteps(*clock, *crowded, 2);
    for (const auto& [id, spawner] : crowded->EnemySpawners())
        if (spawner->Phase() != 1) {
            state.SkipWithError("a spawner is not active");
            return;
        }
    const benchmap::StepSeconds time =
        benchmap::TimeCrowdedAgainstEmpty(state, *clock, *crowded, *empty, kSteps);
    state.counters["ms_per_step_254"] = time.crowded * 1e3;
    state.counters["ms_per_step_empty"] = time.empty * 1e3;
    state.counters["x_of_empty"] = time.crowded / time.empty;
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_SpawnerStepOf254AgainstAnEmptyMap)->Unit(benchmark::kMillisecond);
