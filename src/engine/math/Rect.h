#pragma once
// Axis-aligned rectangle: position (x, y) of its minimum corner and its size. xMax is x + width, so
// a negative width or height gives an inverted rectangle; the allowInverse variants accept those.
// Contains includes the minimum edges and excludes the maximum ones. == compares exactly.
#include <iosfwd>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Each setter moves one edge and keeps the opposite one.
    void SetXMin(float value) {
        const float oldMax = xMax();
        x = value;
        width = oldMax - x;
    }
    void SetYMin(float value) {
        const float oldMax = yMax();
        y = value;
        height = oldMax - y;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    Vector2 position() const { return Vector2(x, y); }
    Vector2 size() const { return Vector2(width, height); }
    Vector2 min() const { return Vector2(xMin(), yMin()); }
    Vector2 max() const { return Vector2(xMax(), yMax()); }
    Vector2 center() const { return Vector2(x + width / 2.0f, y + height / 2.0f); }
    void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    // Moves the rectangle so that its centre is `value`; the size is kept.
    void SetCenter(Vector2 value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }

    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // z is ignored.
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(Vector2 point, bool allowInverse) const;
    // True when the interiors intersect; touching edges do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // Normalised coordinates (0..1 across the rectangle) of point, clamped; and back.
    static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);
    static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedCoordinates);

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace engine
