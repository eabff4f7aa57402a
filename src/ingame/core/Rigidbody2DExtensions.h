#pragma once
// A push away from a point on a 2D body, falling off linearly to nothing at the radius.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/PhysicsTypes2D.h"

namespace engine {
class Rigidbody2D;
}

class Rigidbody2DExtensions {
  public:
    // Adds direction * force * clamp01(1 - distance / radius), the direction from the point to
    // the body with upwardsModifier added to its y before normalising. Nothing at the centre.
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                  engine::Vector2 explosionPosition, float explosionRadius,
                                  float upwardsModifier, engine::ForceMode2D mode);
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                  engine::Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier = 0.0f);
};
