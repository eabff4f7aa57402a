#pragma once
// The map objects of the map benches: quest-area rows of two long waves, spawner rows of one
// enemy row, a map object of an area on a small walled ground, current and in its wave battle, and
// the timing of its active steps.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/MasterDataFile.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/MapTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace benchmap {

inline KorvoMasterData::MasterQuestAreaResource Area(int id, int quest) {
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

// The light 1, enemy 101 and the areas of quests 100 and 200 (one area each).
inline void AddTwoAreas(KorvoMasterData::MasterDataWrittenTables& tables) {
    KorvoMasterData::MasterMapLight light;
    light.id = 1;
    tables.lists.masterMapLights = {light};
    tables.lists.masterQuestAreaResources = {Area(1, 100), Area(2, 200)};
    KorvoMasterData::MasterEnemy enemy;
    enemy.id = 101;
    enemy.category = 1;
    tables.lists.masterDataEnemies = {enemy};
    tables.lists.masterDataEnemySpawners.emplace();
}

// A spawner row of quest 100 of one enemy 101 around its appear point.
inline KorvoMasterData::MasterEnemySpawner SpawnerRow(int id, int wave, int activateType, int startTime) {
    KorvoMasterData::MasterEnemySpawner spawner;
    spawner.id = id;
    spawner.quest_id = 100;
    spawner.area = 1;
    spawner.wave = wave;
    spawner.enemy_id = 101;
    spawner.activate_type = activateType;
    spawner.appear_type = 1;
    spawner.appear_area_type = 1;
    spawner.repeat_count = 1;
    spawner.num_min_enemy = spawner.num_max_enemy = 1;
    spawner.start_time = startTime;
    spawner.effective_area_r = 1000000;
    return spawner;
}

inline MapObject* WaveMap(MapManager& manager, int quest, float y) {
    using namespace engine;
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

// `steps` frames of one fixed step each with the map active; the time they took.
inline std::chrono::steady_clock::duration TimeActiveSteps(engine::ManualClock& clock, MapObject& map,
                                                           int steps) {
    map.Activate();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        clock.Advance(1.0 / 60);
        engine::PlayerLoop::RunFrame();
    }
    const auto time = std::chrono::steady_clock::now() - start;
    map.Deactivate();
    return time;
}

// Seconds per active step of a crowded and an empty map, `steps` of each in turn per iteration.
struct StepSeconds {
    double crowded = 0.0;
    double empty = 0.0;
};
inline StepSeconds TimeCrowdedAgainstEmpty(benchmark::State& state, engine::ManualClock& clock,
                                           MapObject& crowded, MapObject& empty, int steps) {
    std::chrono::steady_clock::duration crowdedTime{}, emptyTime{};
    for (auto _ : state) {
        crowdedTime += TimeActiveSteps(clock, crowded, steps);
        emptyTime += TimeActiveSteps(clock, empty, steps);
    }
    const double total = static_cast<double>(state.iterations()) * steps;
    return {std::chrono::duration<double>(crowdedTime).count() / total,
            std::chrono::duration<double>(emptyTime).count() / total};
}

}  // namespace benchmap
