/*
 * Teaches the component registry to build tile maps and their colliders from template fields. For
 * a Tilemap the origin, palette and rows are read in turn, parsed as text and handed over as one
 * block, and a parse error is reported against the field it came from. Copies bypass the text and
 * take the tiles from the source map.
 */
#include "engine/tilemap/TilemapComponents.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapText.h"

namespace engine {

namespace {

Vector2Int ReadOrigin(const FieldReader& fields) {
    const Vector2 origin = fields.Vec2("origin", Vector2::zero);
    const float limit = static_cast<float>(Tilemap::kCellLimit);
    // The negated comparison also refuses NaN, for which any ordering test is false. It comes
    // before the casts below because converting NaN or an out-of-range float to int is undefined.
    // 2.5 is refused since its floor is 2.
    for (float value : {origin.x, origin.y})
        if (!(std::fabs(value) <= limit) || std::floor(value) != value)
            fields.Fail("origin", "is not a cell [x, y] of whole numbers within " +
                                      std::to_string(Tilemap::kCellLimit) + " of the origin");
    return Vector2Int(static_cast<int>(origin.x), static_cast<int>(origin.y));
}

std::vector<std::string> ReadRows(const FieldReader& fields) {
    std::vector<std::string> rows;
    const std::size_t count = fields.Count("rows");
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(fields.Item("rows", i).String("rows"));
    return rows;
}

void ReadTilemap(Tilemap& tilemap, const FieldReader& fields) {
    const Vector2Int origin = ReadOrigin(fields);
    TilePalette palette;
    try {
        // The palette is needed first, because the rows are looked up in it.
        palette = ParseTilePalette(fields.StringMap("tiles"));
    } catch (const TilemapTextError& error) {
        fields.Fail("tiles", error.what());
    }
    TilemapTextBlock block;
    try {
        block = ParseTilemapRows(origin, ReadRows(fields), palette);
    } catch (const TilemapTextError& error) {
        fields.Fail("rows", error.what());
    }
    tilemap.SetTilesBlock(block.area, block.tiles);
}

}  // namespace

void RegisterTilemapComponents(ComponentRegistry& registry) {
    // A copy hands over a pointer to the source map, not its tiles, so the source must still exist
    // when the second function runs.
    registry.Register<Tilemap>(
        "Tilemap", ComponentFields<Tilemap>()
                       .Reader(ReadTilemap)
                       .Copied([](const Tilemap& from) { return &from; },
                               [](Tilemap& to, const Tilemap* from) { to.CopyTilesFrom(*from); }));
    registry.Register<TilemapCollider2D>(
        "TilemapCollider2D", ComponentFields<TilemapCollider2D>().Property("enabled", &Behaviour::enabled,
                                                                           &Behaviour::SetEnabled));
}

}  // namespace engine
