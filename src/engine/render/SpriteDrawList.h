#pragma once
// The world sprites of one frame, drawn back to front: by sorting layer value, then order in
// layer, then submission order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {

// Coloured triangles in world space (x, y), three indices each; owned by the component that
// submits them, which keeps them while the frame draws.
struct WorldGeometry {
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    std::vector<int> indices;
};

struct SpriteDrawItem {
    std::shared_ptr<const Sprite> sprite;
    // Drawn instead of the sprite when set.
    const WorldGeometry* geometry = nullptr;
    // World position of the pivot, world scale and the turn about z around the pivot (degrees).
    Vector3 position;
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
};

class SpriteDrawList {
  public:
    void Add(SpriteDrawItem item);
    void Clear() { items_.clear(); }
    int size() const { return static_cast<int>(items_.size()); }
    // The items in draw order (back first).
    std::vector<const SpriteDrawItem*> Sorted() const;

  private:
    std::vector<SpriteDrawItem> items_;
};

}  // namespace engine
