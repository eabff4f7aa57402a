/*
 * Draws a tile map as one texture by painting a square of pixels for each cell that has a tile.
 * Awake collects the tile map, the renderer and the device, and Bake asks PixelsPerCell for the
 * square size and paints through Fill. An empty buffer is Bake's sign that there is nothing to
 * draw. Awake then derives the sprite's scale and pivot from the same cell bounds that Bake used,
 * which keeps the picture lined up with the cells.
 */
#include "ingame/field/MapTileSprite.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"

namespace {

void Fill(engine::PixelBuffer& pixels, int size, int cellColumn, int cellRow, engine::Color color) {
    const engine::Color32 bytes(color);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = pixels.pixel(cellColumn * size + x, cellRow * size + y);
            p[0] = bytes.r;
            p[1] = bytes.g;
            p[2] = bytes.b;
            p[3] = bytes.a;
        }
}

}  // namespace

int MapTileSprite::PixelsPerCell(int columns, int rows) {
    const int side = std::max(columns, rows);
    if (columns <= 0 || rows <= 0 || side > kMaxTextureSide) return 0;
    // The division rounds down, so side times the result stays within kMaxTextureSide: 512 cells
    // give 8 pixels, 600 give 6 and 4096 give 1. The check above must come first, since an empty
    // map could make side 0.
    return std::min(kPixelsPerCell, kMaxTextureSide / side);
}

engine::PixelBuffer MapTileSprite::Bake(const engine::Tilemap& tilemap, engine::Color colliderColor,
                                        engine::Color tileColor) {
    const engine::BoundsInt cells = tilemap.cellBounds();
    const int columns = cells.xMax() - cells.xMin();
    const int rows = cells.yMax() - cells.yMin();
    const int size = PixelsPerCell(columns, rows);
    if (size == 0) return {};
    engine::PixelBuffer pixels(columns * size, rows * size);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // yMax is exclusive and buffer row 0 is the top, so rows count down: with y from -2 to
            // an exclusive 3, row 0 is y = 2 and row 4 is y = -2.
            const engine::Vector3Int cell(cells.xMin() + column, cells.yMax() - 1 - row, 0);
            if (!tilemap.HasTile(cell)) continue;
            engine::Color color =
                tilemap.GetColliderType(cell) == engine::Tile::ColliderType::None ? tileColor : colliderColor;
            // Compared with 0 rather than 1 because the remainder of a negative odd sum is -1.
            if ((cell.x + cell.y) % 2 != 0) {
                color.r *= kShade;
                color.g *= kShade;
                color.b *= kShade;
            }
            Fill(pixels, size, column, row, color);
        }
    return pixels;
}

void MapTileSprite::Awake() {
    const auto* tilemap = gameObject()->GetComponent<engine::Tilemap>();
    auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::RenderDevice* device = engine::RenderServer::device();
    if (!tilemap || !renderer || !device) return;
    const engine::BoundsInt cells = tilemap->cellBounds();
    const engine::PixelBuffer pixels = Bake(*tilemap, colliderColor, tileColor);
    if (pixels.empty()) {
        // Bake returns an empty buffer both for empty bounds and for oversized ones; only the
        // oversized map deserves the warning.
        if (cells.xMax() > cells.xMin() && cells.yMax() > cells.yMin())
            engine::Debug::LogWarning("[MapTileSprite] The tile map \"" + gameObject()->name() +
                                      "\" is wider or taller than " + std::to_string(kMaxTextureSide) +
                                      " cells; it is not drawn");
        return;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = device->CreateTexture(pixels);
    // The width is a whole multiple of the columns, so this gives back Bake's cell size and makes
    // one cell one unit wide.
    sprite->pixelsPerUnit = static_cast<float>(pixels.width / (cells.xMax() - cells.xMin()));
    // The pivot is the origin as a fraction of the bounds: xMin = -10 and xMax = 30 give 10 / 40 =
    // 0.25. Empty bounds have returned above, so neither divisor is 0.
    sprite->pivot =
        engine::Vector2(-static_cast<float>(cells.xMin()) / static_cast<float>(cells.xMax() - cells.xMin()),
                        -static_cast<float>(cells.yMin()) / static_cast<float>(cells.yMax() - cells.yMin()));
    renderer->SetSprite(std::move(sprite));
}
