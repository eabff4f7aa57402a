#pragma once
// Project-wide physics settings shared by the Physics2D interface and the world (internal).
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"

namespace engine {

struct PhysicsSettings2D {
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

    Vector2 gravity = kDefaultGravity;
    // Bit j of collisionMasks[i]: layers i and j collide. Kept symmetric.
    std::array<std::uint32_t, GameObject::kLayerCount> collisionMasks;

    PhysicsSettings2D() { collisionMasks.fill(0xffffffffu); }

    bool LayersCollide(int a, int b) const { return (collisionMasks[a] >> b) & 1u; }
    // Two colliders meet when the matrix lets their layers meet or either one's include mask
    // holds the other's layer.
    bool Meet(int layerA, std::uint32_t includeA, int layerB, std::uint32_t includeB) const {
        return LayersCollide(layerA, layerB) || ((includeA >> layerB) & 1u) || ((includeB >> layerA) & 1u);
    }

    static PhysicsSettings2D& Get();
};

}  // namespace engine
