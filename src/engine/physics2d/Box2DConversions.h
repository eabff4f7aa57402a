#pragma once
// Conversions between engine values and Box2D's (internal).
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics2d/PhysicsTypes2D.h"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) {
    return b2Vec2(v.x, v.y);
}
inline Vector2 FromB2(const b2Vec2& v) {
    return Vector2(v.x, v.y);
}
// A Transform's rotation as a body angle in radians: its Euler angle about z.
inline float BodyAngleOf(const Quaternion& rotation) {
    return rotation.eulerAngles().z * Mathf::Deg2Rad;
}
inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
inline bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Whether the world can take the Transform placement; one it cannot (not finite) is reported once
// per owner, with `reported` as the owner's flag, and left alone.
inline bool UsablePlacement(const Component& owner, const Vector3& position, const Quaternion& rotation,
                            bool& reported) {
    if (Finite(position) && Finite(rotation)) {
        reported = false;
        return true;
    }
    if (!reported)
        Debug::LogError("[Physics2D] The Transform of '" + owner.name() +
                        "' is not finite (NaN or infinity); its body stays where it was until it is.");
    reported = true;
    return false;
}
// Exact equality (the approximate operator== of the math types is not wanted here).
inline bool SameExactly(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool SameExactly(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
