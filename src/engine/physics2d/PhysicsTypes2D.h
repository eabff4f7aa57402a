#pragma once
// Value types of the 2D physics: body types, force modes, freeze constraints and the surface
// material of colliders.
namespace engine {

// Dynamic bodies move under forces and collide; kinematic bodies move only by their velocity and
// push dynamic ones; static bodies never move. Contacts need a dynamic body on one side (two
// kinematic or static bodies never touch), so moving triggers are dynamic with gravity scale 0.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: applied over the next step (velocity += force / mass * step). Impulse: changes the
// velocity at once (velocity += impulse / mass).
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Bit flags.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Surface of a collider. Touching colliders combine friction as the square root of the product
// and bounciness as the larger of the two; contacts slower than 1 unit/s do not bounce.
struct PhysicsMaterial2D {
    // Coulomb friction coefficient, 0 or more.
    float friction = 0.4f;
    // Restitution: 0 no bounce, 1 a perfectly elastic bounce.
    float bounciness = 0.0f;
};

}  // namespace engine
