#include "ingame/field/MapTileSprite.h"

#include <cstdint>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"

namespace {

void Fill(engine::PixelBuffer& pixels, int cellColumn, int cellRow, engine::Color color) {
    const engine::Color32 bytes(color);
    for (int y = 0; y < MapTileSprite::kPixelsPerCell; ++y)
        for (int x = 0; x < MapTileSprite::kPixelsPerCell; ++x) {
            std::uint8_t* p = pixels.pixel(cellColumn * MapTileSprite::kPixelsPerCell + x,
                                           cellRow * MapTileSprite::kPixelsPerCell + y);
            p[0] = bytes.r;
            p[1] = bytes.g;
            p[2] = bytes.b;
            p[3] = bytes.a;
        }
}

}  // namespace

engine::PixelBuffer MapTileSprite::Bake(const engine::Tilemap& tilemap, engine::Color colliderColor,
                                        engine::Color tileColor) {
    const engine::BoundsInt cells = tilemap.cellBounds();
    const int columns = cells.xMax() - cells.xMin();
    const int rows = cells.yMax() - cells.yMin();
    if (columns <= 0 || rows <= 0) return {};
    engine::PixelBuffer pixels(columns * kPixelsPerCell, rows * kPixelsPerCell);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const engine::Vector3Int cell(cells.xMin() + column, cells.yMax() - 1 - row, 0);
            if (!tilemap.HasTile(cell)) continue;
            engine::Color color =
                tilemap.GetColliderType(cell) == engine::Tile::ColliderType::None ? tileColor : colliderColor;
            if ((cell.x + cell.y) % 2 != 0) {
                color.r *= kShade;
                color.g *= kShade;
                color.b *= kShade;
            }
            Fill(pixels, column, row, color);
        }
    return pixels;
}

void MapTileSprite::Awake() {
    const auto* tilemap = gameObject()->GetComponent<engine::Tilemap>();
    auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::RenderDevice* device = engine::RenderServer::device();
    if (!tilemap || !renderer || !device) return;
    const engine::PixelBuffer pixels = Bake(*tilemap, colliderColor, tileColor);
    if (pixels.empty()) return;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = device->CreateTexture(pixels);
    sprite->pixelsPerUnit = static_cast<float>(kPixelsPerCell);
    const engine::BoundsInt cells = tilemap->cellBounds();
    sprite->pivot =
        engine::Vector2(-static_cast<float>(cells.xMin()) / static_cast<float>(cells.xMax() - cells.xMin()),
                        -static_cast<float>(cells.yMin()) / static_cast<float>(cells.yMax() - cells.yMin()));
    renderer->SetSprite(std::move(sprite));
}
