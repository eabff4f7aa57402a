// Fuzz target of the map content: any text is a map template that builds, analyses and answers
// its queries, or a TemplateError or MapLoadError; what an analysed map answers stays inside it.
// Text that does not start with '{' is taken as tile rows ('#' and '~' with a collider, '.'
// without, any other byte no tile; rows padded to the longest), the "wall" tile map's up to an
// empty line and a ditch's after it, from an origin of the first two bytes: byte mutations keep
// such grids whole where they would break the JSON around them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapComponents.h"
#include "engine/tilemap/TilemapText.h"
#include "ingame/map/MapAnalyzer.h"

namespace {

// Builds a map from the input, either as a JSON template or as rows of tiles, sets an analyzer up
// on it and asks it for routes, nearby positions and item cells, aborting when an answer
// contradicts the analyzer's own walkable or spawnable test. The input's bytes also choose the
// query points, so a given input repeats the same queries. The component registry and the scene
// are made once and serve all inputs, while the map is destroyed after each.
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry built;
        engine::RegisterEngineComponents(built);
        engine::RegisterTilemapComponents(built);
        return built;
    }();
    return registry;
}

void LoadScene() {
    // The static's initialiser runs once per process, on the first input. The builder has to be
    // registered before LoadScene asks for the scene by name.
    static const bool loaded = [] {
        engine::PlayerLoop::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Fuzz", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Fuzz");
        return true;
    }();
    (void)loaded;
}

// Draws from the input's bytes.
struct ByteRandom {
    std::string_view bytes;
    std::size_t next = 0;
    int Range(int min, int max) {
        const int span = max - min;
        // The bytes are reused from the start once they run out, so any number of draws works;
        // empty input draws 0.
        const int value = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[next++ % bytes.size()]);
        // The upper end is excluded: Range(0, 4) on byte 10 gives 2. An empty or reversed range
        // gives min.
        return span > 0 ? min + value % span : min;
    }
};

void Check(bool condition) {
    if (!condition) std::abort();
}

void Query(MapAnalyzer& analyzer, ByteRandom& random) {
    const engine::BoundsInt cells = analyzer.GetMapCellBounds();
    const engine::BoundsInt walkable = analyzer.GetPlayerWalkableCellBounds();
    // With both corners inside, the whole walkable rectangle lies within the map's cells.
    Check(cells.Contains({walkable.xMin(), walkable.yMin(), 0}) &&
          cells.Contains({walkable.xMax(), walkable.yMax(), 0}));
    const auto point = [&] {
        // Points may fall outside the map, so the queries also meet positions off its edge: with
        // xMin 0 and xMax 10, x runs from -2 to 11.
        const int x = cells.xMin() - 2 + random.Range(0, cells.xMax() - cells.xMin() + 4);
        const int y = cells.yMin() - 2 + random.Range(0, cells.yMax() - cells.yMin() + 4);
        return engine::Vector3(x + 0.5f, y + 0.5f, 0.0f);
    };
    std::vector<engine::Vector3> route;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 start = point();
        const engine::Vector3 goal = point();
        const MapAnalyzer::AStarStopReason player = analyzer.CalcPlayerAStarRoute(start, goal, route);
        // The route vector is reused by both searches and all four rounds, so a search that stops
        // for a reason must also clear the corners left by an earlier one.
        Check(player == MapAnalyzer::AStarStopReason::None || route.empty());
        for (const engine::Vector3& corner : route)
            Check(analyzer.IsWalkablePosition(corner + engine::Vector3(0.5f, 0.5f, 0.0f),
                                              MapAnalyzer::WallKind::WallAndDitch));
        const MapAnalyzer::AStarStopReason enemy = analyzer.CalcEnemyAStarRoute(start, goal, route);
        Check(enemy == MapAnalyzer::AStarStopReason::None || route.empty());
        // Finding nothing is a valid answer; only a position that is returned has to be walkable.
        if (const auto near =
                analyzer.SearchNearbyWalkablePosition(start, 1.0f, MapAnalyzer::WallKind::WallOnly))
            Check(analyzer.IsWalkablePosition(*near, MapAnalyzer::WallKind::WallOnly));
        analyzer.AdjustPositionWithinBounds(start, 0.5f);
        analyzer.ClampPositionToMapBounds(goal, 0.5f);
    }
    // The same random source is passed on, so these draws continue after the bytes used for the
    // points.
    for (const engine::Vector2Int cell : analyzer.GetItemDorpPositions(walkable, 5, random))
        Check(analyzer.IsSpawnable(
            engine::Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f)));
    analyzer.GetWalkableBoundsInScreen();
}

void AddLayer(engine::GameObject& map, const char* name, std::vector<std::string> rows,
              engine::Vector2Int origin) {
    std::size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    // Rows are evened out and unknown bytes blanked before parsing, so the row parser gets a full
    // rectangle of known characters.
    for (std::string& row : rows) {
        row.resize(width, ' ');
        for (char& c : row)
            if (c != '#' && c != '~' && c != '.') c = ' ';
    }
    static const engine::TilePalette palette =
        engine::ParseTilePalette({{"#", "Grid"}, {"~", "Grid"}, {".", "None"}});
    engine::GameObject* layer = engine::GameObject::Create(name, map.transform());
    layer->AddComponent<engine::TilemapCollider2D>();
    const engine::TilemapTextBlock block = engine::ParseTilemapRows(origin, rows, palette);
    layer->AddComponent<engine::Tilemap>()->SetTilesBlock(block.area, block.tiles);
}

engine::GameObject* BuildFromRows(std::string_view text) {
    // Each origin coordinate lies between -6 and 4, as the remainder keeps the sign: byte 200
    // reads as -56, leaves -2 and gives -3. A missing byte gives -1.
    const engine::Vector2Int origin(text.size() > 0 ? static_cast<signed char>(text[0]) % 6 - 1 : -1,
                                    text.size() > 1 ? static_cast<signed char>(text[1]) % 6 - 1 : -1);
    std::vector<std::string> layers[2];
    int layer = 0;
    std::size_t at = std::min<std::size_t>(2, text.size());
    while (at < text.size()) {
        // Without a further newline find returns npos, which min cuts to the text's end, so the
        // last row needs no newline.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        // An empty line adds no row, and later ones do not switch back: after the two origin
        // bytes, "##", an empty line and "~~" give one wall row and one ditch row.
        if (line.empty()) {
            layer = 1;
        } else {
            layers[layer].emplace_back(line);
        }
        at = end + 1;
    }
    engine::GameObject* map = engine::GameObject::Create("Rows");
    AddLayer(*map, "wall", layers[0], origin);
    AddLayer(*map, "ditch", layers[1], origin);
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadScene();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Declared outside the try so that a map already built is still destroyed when the analysis
    // throws.
    engine::GameObject* map = nullptr;
    try {
        if (!text.empty() && text[0] == '{') {
            map = engine::ObjectTemplate::Parse("Fuzz", text).Instantiate(Registry());
            // Maps stand at whole-unit positions; far away, floats lose the cells.
            map->transform()->SetPosition(engine::Vector3::zero);
        } else {
            map = BuildFromRows(text);
        }
        MapAnalyzer analyzer;
        analyzer.Setup(*map);
        ByteRandom random{text};
        Query(analyzer, random);
    } catch (const engine::TemplateError&) {
    } catch (const MapLoadError&) {
    } catch (const engine::TilemapTextError&) {
    }
    engine::Object::Destroy(map);
    engine::PlayerLoop::RunFrame();
    return 0;
}
