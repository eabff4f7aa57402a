/*
 * Adds the rectangle tests that accept inverted rectangles, the conversions between points and
 * normalised coordinates, and stream output. The tests reorder the edges first and then reuse the
 * plain overloads.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The same area with non-negative width and height.
Rect OrderedEdges(const Rect& r) {
    // With x = 5 and width = -3 the edges are 5 and 2, so the result starts at 2 with width 3.
    return Rect::MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()),
                            Mathf::Max(r.xMin(), r.xMax()), Mathf::Max(r.yMin(), r.yMax()));
}

}  // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return OrderedEdges(*this).Contains(point);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderedEdges(*this).Overlaps(OrderedEdges(other));
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, Vector2 point) {
    return Vector2(Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
                   Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y));
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, Vector2 normalizedCoordinates) {
    // Lerp clamps its factor, so coordinates outside 0..1 land on the nearest edge.
    return Vector2(Mathf::Lerp(rectangle.x, rectangle.xMax(), normalizedCoordinates.x),
                   Mathf::Lerp(rectangle.y, rectangle.yMax(), normalizedCoordinates.y));
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
