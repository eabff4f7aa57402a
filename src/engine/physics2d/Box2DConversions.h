#pragma once
// Conversions between engine values and Box2D's (internal).
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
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
// Exact equality (the approximate operator== of the math types is not wanted here).
inline bool SameExactly(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool SameExactly(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
