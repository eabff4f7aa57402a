#pragma once
// One convex piece of a trigger collider (internal). Triggers stay out of Box2D's contact
// pipeline: the piece keeps the shape a sensor fixture would have held, in the space of the body
// the collider sits on, and the trigger grid tests it as Box2D would test that fixture.
#include <cstdint>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

struct TriggerPiece2D {
    bool isCircle = true;
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Creation order among the pieces and fixtures of all colliders (a body's mass sums them
    // newest first, as Box2D sums the fixtures of its list).
    std::uint64_t order = 0;

    const b2Shape& shape() const {
        if (isCircle) return circle;
        return polygon;
    }
};

}  // namespace engine
