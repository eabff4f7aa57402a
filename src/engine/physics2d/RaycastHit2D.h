#pragma once
// The result of a ray cast: true when something was hit.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    // nullptr when nothing was hit.
    Collider2D* collider = nullptr;
    // World point where the ray meets the collider, and the collider's surface normal there; a
    // ray that starts inside a collider hits it at its origin, with the normal against the ray.
    Vector2 point;
    Vector2 normal;
    // World units from the origin, and that distance as a fraction of the cast's length.
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
