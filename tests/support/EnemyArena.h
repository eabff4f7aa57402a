#pragma once
// What enemy benches and tests stand on: the enemy components registered and installed, an open arena
// (a wall ring around side x side cells of ground, analysed) that is also the enemies' map, and
// sample enemies made from the fire slime's template.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"

namespace enemyarena {

// The engine, animation and enemy components, installed while the value lives.
struct EnemyComponentRegistry {
    EnemyComponentRegistry() {
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterEnemyComponents(registry);
    }
    engine::ComponentRegistry registry;
    engine::Installed<const engine::ComponentRegistry>::Scope install{registry};
};

// A wall ring around side x side cells of ground under `parent`, cell (0, 0) at the origin.
inline void AddWallRing(engine::GameObject* parent, int side) {
    engine::GameObject* wall = engine::GameObject::Create("wall", parent->transform());
    wall->AddComponent<engine::TilemapCollider2D>();
    std::vector<std::string> rows(static_cast<std::size_t>(side + 2),
                                  "#" + std::string(static_cast<std::size_t>(side), '.') + "#");
    rows.front() = rows.back() = std::string(static_cast<std::size_t>(side + 2), '#');
    const engine::TilemapTextBlock block =
        engine::ParseTilemapRows({-1, -1}, rows, engine::ParseTilePalette({{"#", "Grid"}, {".", "None"}}));
    wall->AddComponent<engine::Tilemap>()->SetTilesBlock(block.area, block.tiles);
}

// The open arena as the enemies' map: rates of 1, wave 1, its middle as the start position.
class OpenArena final : public IEnemyMapHost {
  public:
    explicit OpenArena(int side) : side_(side) {
        engine::GameObject* map = engine::GameObject::Create("Arena");
        AddWallRing(map, side);
        analyzer_.Setup(*map);
    }
    int GetMapId() const override { return 1; }
    engine::Vector3 GetPosition() const override { return engine::Vector3::zero; }
    int GetCurrentWave() const override { return 1; }
    float GetMapHpAddjustRate(int) const override { return 1.0f; }
    float GetMapAttackAddjustRate(int) const override { return 1.0f; }
    std::int64_t CalcMaxHPInArea(int, float, bool) const override { return 0; }  // no quest areas
    const MapAnalyzer* GetMapAnalyzer() const override { return &analyzer_; }
    engine::Vector3 GetEnemyMapStartPosition() const override {
        return engine::Vector3(static_cast<float>(side_) / 2.0f, static_cast<float>(side_) / 2.0f, 0.0f);
    }
    // The arena's middle cell.
    engine::Vector3 GetBossSpecialPosition() const override {
        return engine::Vector3(static_cast<float>(side_ / 2) + 0.5f, static_cast<float>(side_ / 2) + 0.5f,
                               0.0f);
    }
    bool DisappearEnemy(int, std::uint16_t) override { return false; }

  private:
    int side_;
    MapAnalyzer analyzer_;
};

// The fire slime's template, which the sample enemy rows share.
inline engine::ObjectTemplate LoadFireSlimeTemplate() {
    return engine::ObjectTemplate::LoadFile(
        std::string(KORVO_SOURCE_DIR) +
        "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/EnemyFireSlime.prefab");
}

// An active enemy of the master row made from `shape` at `position`, reset and set up on `map`, of
// the spawner row when one is given; null when the row refuses its set-up.
inline EnemyObject* SetUpSampleEnemy(const engine::ObjectTemplate& shape,
                                     const engine::ComponentRegistry& registry, IEnemyMapHost& map,
                                     int masterdataEnemyId, engine::Vector3 position, int spawnerId,
                                     std::uint16_t enemyId,
                                     const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr) {
    engine::GameObject* made = shape.Instantiate(registry);
    made->transform()->SetPosition(position);
    made->SetActive(true);
    auto* enemy = made->GetComponent<EnemyObject>();
    enemy->Reset();
    EnemyObject::SetupParam param;
    param.spawnerMaster = spawnerMaster;
    param.masterdataEnemyId = masterdataEnemyId;
    param.mapObj = &map;
    param.spawnerId = spawnerId;
    param.newEnemyId = enemyId;
    return enemy->Setup(param) ? enemy : nullptr;
}

}  // namespace enemyarena
