// A fixed step of the active map object during a wave battle with 254 spawner stubs (the most a
// map holds), against the same step of a map without spawners, in the same run (a frame of one
// fixed step each, with the frame clock, the room gateway outside a room and the player registry);
// the ratio is reported as `x_slower`. The spawners belong to the next wave, so the wipe-out check of the
// host walks all of them in every step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchWaveMap.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

void BM_WaveStepWith254SpawnersAgainstNone(benchmark::State& state) {
    constexpr int kSteps = 256;
    ManualClock* clock = benchbattle::StartEmptyScene();
    KorvoMasterData::MasterDataWrittenTables tables;
    benchmap::AddTwoAreas(tables);
    for (int id = 1; id <= 254; ++id)
        tables.lists.masterDataEnemySpawners->push_back(benchmap::SpawnerRow(id, 2, 0, 0));
    benchbattle::CreateGameManager();
    GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    auto* manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
    manager->UseMasterData(&tables);
    for (int i = 0; i < 2; ++i)
        benchbattle::RunFrame(clock);
    MapObject* crowded = benchmap::WaveMap(*manager, 100, 100.0f);
    MapObject* empty = benchmap::WaveMap(*manager, 200, 200.0f);
    if (crowded->EnemySpawners().size() != 254 || !empty->EnemySpawners().empty()) {
        state.SkipWithError("the spawner stubs were not built");
        return;
    }
    const benchmap::StepSeconds time =
        benchmap::TimeCrowdedAgainstEmpty(state, *clock, *crowded, *empty, kSteps);
    state.counters["ns_per_step_254"] = time.crowded * 1e9;
    state.counters["ns_per_step_none"] = time.empty * 1e9;
    state.counters["x_slower"] = time.crowded / time.empty;
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_WaveStepWith254SpawnersAgainstNone)->Unit(benchmark::kMillisecond);
