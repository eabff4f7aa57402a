#pragma once
// Map objects for tests, their tile maps written as rows (the top row first): '#' a tile with a
// collider, '.' a tile without one, ' ' no tile.
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/map/MapAnalyzer.h"

namespace maptest {

class MapTest : public physicstest::PhysicsTest {
  protected:
    // A map object at `position` with its child "wall" holding `rows` from `origin`.
    static engine::GameObject* Map(const std::vector<std::string>& rows, engine::Vector2Int origin = {-1, -1},
                                   engine::Vector3 position = {}, const std::string& name = "Map00001") {
        engine::GameObject* map = engine::GameObject::Create(name);
        map->transform()->SetPosition(position);
        Layer(map, "wall", rows, origin);
        return map;
    }
    // A child tile map of the map object; with a collider unless `collider` is false.
    static engine::GameObject* Layer(engine::GameObject* map, const std::string& name,
                                     const std::vector<std::string>& rows,
                                     engine::Vector2Int origin = {-1, -1}, bool collider = true) {
        engine::GameObject* layer = engine::GameObject::Create(name, map->transform());
        if (collider) layer->AddComponent<engine::TilemapCollider2D>();
        auto* tilemap = layer->AddComponent<engine::Tilemap>();
        const engine::TilePalette palette = engine::ParseTilePalette({{"#", "Grid"}, {".", "None"}});
        const engine::TilemapTextBlock block = engine::ParseTilemapRows(origin, rows, palette);
        tilemap->SetTilesBlock(block.area, block.tiles);
        return layer;
    }
    // Rows of `width` cells of `fill`, with the given cells (x, y from the block's lower left)
    // left blank.
    static std::vector<std::string> Rows(int width, int height, char fill,
                                         const std::vector<engine::Vector2Int>& blanks = {}) {
        std::vector<std::string> rows(height, std::string(width, fill));
        for (engine::Vector2Int cell : blanks)
            rows[height - 1 - cell.y][cell.x] = ' ';
        return rows;
    }
};

// Open ground x 0..9, y 0..9 with a ditch over x 3..6, y 3..6, analysed.
class DitchMapTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        engine::GameObject* map = Map(Rows(10, 10, '.'), {0, 0});
        Layer(map, "ditch", Rows(4, 4, '#'), {3, 3});
        analyzer_.Setup(*map);
    }
    MapAnalyzer analyzer_;
};

}  // namespace maptest
