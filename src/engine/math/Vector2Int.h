/*
 * Provides exact integer arithmetic on pairs of coordinates, with float results only for lengths
 * and for conversion to Vector2. Values are small and passed by copy; Set and Clamp are the named
 * methods that change the object, the others return new values. Operators are friends defined in
 * the struct, so argument-dependent lookup finds them.
 */
#pragma once
// 2D vector of ints (grid cells, pixel sizes). Converts implicitly to Vector2.
#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // A float holds whole numbers exactly only up to 16777216, so larger coordinates may be
    // rounded: 16777217 becomes 16777216.
    constexpr operator Vector2() const { return Vector2(static_cast<float>(x), static_cast<float>(y)); }

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    // The sum must fit in an int: 32767 on both axes gives 2147352578, just within 32 bits. It
    // avoids the root when lengths are only compared.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    // Picks per axis, so the result may equal neither input: {1, 5} and {3, 2} give {1, 2}.
    static Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Each component clamped into [min, max].
    void Clamp(Vector2Int min, Vector2Int max);
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);
    // Halves to the even neighbour.
    static Vector2Int RoundToInt(Vector2 v);

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    // Multiplies axis by axis like Scale, not a dot product: {2, 3} * {4, 5} is {8, 15}.
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
};

// inline lets every source file that includes this header share one definition.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

std::ostream& operator<<(std::ostream& out, const Vector2Int& v);

}  // namespace engine
