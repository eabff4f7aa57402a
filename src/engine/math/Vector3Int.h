/*
 * Provides exact integer arithmetic on coordinate triples and links the other vector types: it
 * widens to Vector3 without a cast and drops to Vector2Int with one. Operators and static helpers
 * return new values, while Set and Clamp change the object in place. Lengths are the only float
 * results of its own arithmetic.
 */
#pragma once
// 3D vector of ints. Converts implicitly to Vector3.
#include <iosfwd>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z defaults to 0, so a pair of ints also makes a vector; the third axis must be given
    // whenever it matters.
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // Floats represent whole numbers exactly only up to 16777216, so bigger coordinates may lose
    // their last digits.
    constexpr operator Vector3() const {
        return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    // Explicit because z is lost: {1, 2, 3} becomes {1, 2}.
    constexpr explicit operator Vector2Int() const { return Vector2Int(x, y); }

    // The type is incomplete until its closing brace, so these constants get their constexpr
    // values after the struct.
    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // The sum must fit in an int: 26754 on all three axes, giving 2147329548, is the largest equal
    // triple that does in 32 bits. magnitude() works in double instead.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    // The subtraction is done in int and must stay in range; only then does magnitude() switch to
    // double.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b);
    static Vector3Int Max(Vector3Int a, Vector3Int b);
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each component clamped into [min, max].
    void Clamp(Vector3Int min, Vector3Int max);
    static Vector3Int FloorToInt(Vector3 v);
    static Vector3Int CeilToInt(Vector3 v);
    // Halves to the even neighbour.
    static Vector3Int RoundToInt(Vector3 v);

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    // Multiplies axis by axis, as Scale does; this is neither a dot nor a cross product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The factor is an int. To scale by a fraction, convert to Vector3 first and round the result
    // back.
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Integer division, truncating towards zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    // Exact comparison, unlike Vector3, whose == accepts a tiny distance.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

std::ostream& operator<<(std::ostream& out, const Vector3Int& v);

}  // namespace engine
