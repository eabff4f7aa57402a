#pragma once
// The 2D physics settings and queries. The simulation steps once per fixed step of the frame
// loop, after the FixedUpdate callbacks:
//   1. bodies and colliders whose Transform was moved, rotated or scaled since the last step
//      follow it; colliders whose object changed layer are filtered again;
//   2. the touching trigger pairs are found where the bodies are; the world advances by the
//      fixed delta time;
//   3. bodies write their position and rotation back to their Transforms;
//   4. contact events (ContactHandlers2D.h).
// Queries see the world as the last step and the Rigidbody2D/Collider2D setters left it; a
// Transform moved since the last step is seen after the next one. Queries hit triggers. Bodies
// never sleep. Main thread only.
#include <span>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;

    // Units/s² applied to dynamic bodies times their gravity scale; (0, -9.81) at start.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // The layer collision matrix: every pair of layers collides until ignored. Contacts between
    // the two layers end at the next step; refused with an error for layers outside 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The closest collider on layerMask that the ray from origin along direction meets within
    // distance (world units; an infinite distance searches kMaxRayDistance). No hit for a zero
    // direction, a negative distance or a point that is not finite.
    static constexpr float kMaxRayDistance = 100000.0f;
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = kDefaultRaycastLayers);
    // Colliders on layerMask that overlap the circle or the box (size in world units, rotated
    // by angle degrees) written to results, each once, at most results.size() of them, solid
    // colliders first, then triggers; returns how many were written. Nothing is allocated. A negative
    // radius, a box without area or a value that is not finite finds nothing.
    static int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results,
                             int layerMask = kDefaultRaycastLayers);
    static int OverlapBox(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                          int layerMask = kDefaultRaycastLayers);

    // Default gravity and a matrix where every layer collides (tests).
    static void ResetForTests();
};

}  // namespace engine
