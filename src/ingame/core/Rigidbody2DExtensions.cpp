/*
 * Turns a blast at a point into one force on a body: the strength comes from the real distance,
 * the direction from an offset that may be tilted upwards.
 */
#include "ingame/core/Rigidbody2DExtensions.h"

#include <algorithm>

#include "engine/physics2d/Rigidbody2D.h"

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              engine::Vector2 explosionPosition, float explosionRadius,
                                              float upwardsModifier, engine::ForceMode2D mode) {
    const engine::Vector2 offset = body.position() - explosionPosition;
    const float distance = offset.magnitude();
    // The lift changes the direction only. With offset (3, 4), lift -4, radius 10 and force 20,
    // the distance 5 gives strength 10 along (1, 0).
    const engine::Vector2 lifted(offset.x, offset.y + upwardsModifier);
    const float length = lifted.magnitude();
    // Avoids dividing by a length near zero.
    const engine::Vector2 direction = length > 0.00001f ? lifted / length : engine::Vector2(0.0f, 0.0f);
    // Without the clamp, a body beyond the radius would be pulled inwards.
    const float magnitude = std::clamp(1.0f - distance / explosionRadius, 0.0f, 1.0f) * explosionForce;
    body.AddForce(direction * magnitude, mode);
}

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              engine::Vector3 explosionPosition, float explosionRadius,
                                              float upwardsModifier) {
    AddExplosionForce(body, explosionForce, engine::Vector2(explosionPosition.x, explosionPosition.y),
                      explosionRadius, upwardsModifier, engine::ForceMode2D::Force);
}
