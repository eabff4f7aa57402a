#pragma once
// The open arena of the battle benches: a wall ring around side x side cells of ground, the map
// host of their enemies (map 1 at the origin, HP and attack rates 1, enemies start at its middle).
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"

namespace benchbattle {

class Arena final : public IEnemyMapHost {
  public:
    explicit Arena(int side) : side_(side) {
        engine::GameObject* map = engine::GameObject::Create("Arena");
        engine::GameObject* wall = engine::GameObject::Create("wall", map->transform());
        wall->AddComponent<engine::TilemapCollider2D>();
        auto* tilemap = wall->AddComponent<engine::Tilemap>();
        std::vector<std::string> rows(side + 2, "#" + std::string(side, '.') + "#");
        rows.front() = rows.back() = std::string(side + 2, '#');
        const engine::TilemapTextBlock block = engine::ParseTilemapRows(
            {-1, -1}, rows, engine::ParseTilePalette({{"#", "Grid"}, {".", "None"}}));
        tilemap->SetTilesBlock(block.area, block.tiles);
        analyzer_.Setup(*map);
    }
    int GetMapId() const override { return 1; }
    engine::Vector3 GetPosition() const override { return engine::Vector3::zero; }
    int GetCurrentWave() const override { return 1; }
    float GetMapHpAddjustRate(int) const override { return 1.0f; }
    float GetMapAttackAddjustRate(int) const override { return 1.0f; }
    const MapAnalyzer* GetMapAnalyzer() const override { return &analyzer_; }
    engine::Vector3 GetEnemyMapStartPosition() const override {
        return engine::Vector3(side_ / 2.0f, side_ / 2.0f, 0.0f);
    }
    bool DisappearEnemy(int, std::uint16_t) override { return false; }

  private:
    int side_;
    MapAnalyzer analyzer_;
};

}  // namespace benchbattle
