// A fixed step of the active map object during a wave battle with 254 spawner stubs (the most a
// map holds), against the same step of a map without spawners, in the same run (a frame of one
// fixed step each, with the frame clock, the room gateway outside a room and the player registry);
// the ratio is reported as `x_slower`. The spawners belong to the next wave, so the wipe-out check of the
// host walks all of them in every step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataFile.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;

KorvoMasterData::MasterQuestAreaResource Area(int id, int quest) {
    KorvoMasterData::MasterQuestAreaResource row;
    row.id = id;
    row.quest_id = quest;
    row.area = 1;
    row.map = 1;
    row.num_wave = 2;
    row.wave_clear_condition = "T:9999>T:9999";
    row.map_light_id = 1;
    row.camera_size = 60000;
    return row;
}

// A map object of the quest's area on a small walled ground, current and in its wave battle.
MapObject* WaveMap(MapManager& manager, int quest, float y) {
    GameObject* root = GameObject::Create("Map", nullptr);
    root->transform()->SetPosition({0.0f, y, 0.0f});
    GameObject* wall = GameObject::Create("wall", root->transform());
    wall->AddComponent<TilemapCollider2D>();
    auto* tilemap = wall->AddComponent<Tilemap>();
    const TilemapTextBlock block = ParseTilemapRows({-1, -1}, {"#####", "#...#", "#...#", "#####"},
                                                    ParseTilePalette({{"#", "Grid"}, {".", "None"}}));
    tilemap->SetTilesBlock(block.area, block.tiles);
    MapObject* map = root->AddComponent<MapObject>();
    manager.SetupQuestAreaResourceList(quest);
    map->Setup(manager.GetMapInfo(1), 7, true);
    map->Activate();
    map->SetStartWave(1);
    map->StartWaveBattle();
    map->Deactivate();
    return map;
}

}  // namespace

void BM_WaveStepWith254SpawnersAgainstNone(benchmark::State& state) {
    constexpr int kSteps = 256;
    ManualClock* clock = &PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    KorvoMasterData::MasterDataWrittenTables tables;
    KorvoMasterData::MasterMapLight light;
    light.id = 1;
    tables.lists.masterMapLights = {light};
    tables.lists.masterQuestAreaResources = {Area(1, 100), Area(2, 200)};
    tables.lists.masterDataEnemySpawners.emplace();
    for (int id = 1; id <= 254; ++id) {
        KorvoMasterData::MasterEnemySpawner spawner;
        spawner.id = id;
        spawner.quest_id = 100;
        spawner.area = 1;
        spawner.wave = 2;
        tables.lists.masterDataEnemySpawners->push_back(spawner);
    }
    GameObject* game = GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    auto* manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
    manager->UseMasterData(&tables);
    for (int i = 0; i < 2; ++i) {
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();
    }
    MapObject* crowded = WaveMap(*manager, 100, 100.0f);
    MapObject* empty = WaveMap(*manager, 200, 200.0f);
    if (crowded->EnemySpawners().size() != 254 || !empty->EnemySpawners().empty()) {
        state.SkipWithError("the spawner stubs were not built");
        return;
    }
    const auto run = [&](MapObject* map) {
        map->Activate();
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 0; i < kSteps; ++i) {
            clock->Advance(1.0 / 60);
            PlayerLoop::RunFrame();
        }
        const BenchClock::duration time = BenchClock::now() - start;
        map->Deactivate();
        return time;
    };
    BenchClock::duration crowdedTime{}, emptyTime{};
    for (auto _ : state) {
        crowdedTime += run(crowded);
        emptyTime += run(empty);
    }
    const double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["ns_per_step_254"] = std::chrono::duration<double, std::nano>(crowdedTime).count() / steps;
    state.counters["ns_per_step_none"] = std::chrono::duration<double, std::nano>(emptyTime).count() / steps;
    state.counters["x_slower"] =
        std::chrono::duration<double>(crowdedTime).count() / std::chrono::duration<double>(emptyTime).count();
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_WaveStepWith254SpawnersAgainstNone)->Unit(benchmark::kMillisecond);
