#pragma once
// Contact events and the interfaces components implement to receive them. Events are decided
// at the end of each physics step and delivered inside it, after the bodies have moved, to the
// handlers on the collider's object and on its attached body's object (when that is another
// one) that are active in hierarchy and not being destroyed; a handler's own enabled flag does
// not matter, so a disabled behaviour can enable itself on a contact.
//
// Per pair of colliders, step by step: the first step that finds the pair touching gives Enter;
// each later step that still finds it touching gives Stay (triggers only); the first step that
// finds it apart gives Exit. Contacts are evaluated at the start of a step against where the
// previous step left the bodies, so shapes brought together by step n are found by step n + 1; a
// collider that appears over another is found by its first step. A pair with a trigger on either
// side gives trigger events; two solid colliders give collision events.
//
// The events of a step are decided when it ends and delivered pair by pair, in the order the
// pairs first touched (pairs that begin in the same step in no set order), both sides of a pair
// in turn (the side of the older collider first). A
// pair that a callback ends before its turn is skipped (an Enter skipped owes no Exit).
// A collider that leaves the simulation (disabled, its object deactivated) ends its pairs: their
// Exit comes at the next step. A collider destroyed before then delivers those Exits, and those
// of its touching pairs, during its destruction (objects being destroyed hear nothing). An
// exception thrown by a handler is logged and delivery goes on.
#include <array>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    // World position of the contact.
    Vector2 point;
    // Unit normal pointing from the other collider towards the receiving one.
    Vector2 normal;
    // Negative when the shapes overlap, in world units.
    float separation = 0.0f;
};

// A solid contact as the receiving side sees it.
struct Collision2D {
    // The other collider and its body (nullptr without one).
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // The receiving side's collider and body.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The receiving body's velocity minus the other's when the contact began (units/s).
    Vector2 relativeVelocity;
    // Contact points when the contact began; none for Exit.
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};
};

class ITriggerEnter2DHandler {
  public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};
class ITriggerStay2DHandler {
  public:
    virtual ~ITriggerStay2DHandler() = default;
    virtual void OnTriggerStay2D(Collider2D& other) = 0;
};
class ITriggerExit2DHandler {
  public:
    virtual ~ITriggerExit2DHandler() = default;
    virtual void OnTriggerExit2D(Collider2D& other) = 0;
};
class ICollisionEnter2DHandler {
  public:
    virtual ~ICollisionEnter2DHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};
class ICollisionExit2DHandler {
  public:
    virtual ~ICollisionExit2DHandler() = default;
    virtual void OnCollisionExit2D(const Collision2D& collision) = 0;
};

}  // namespace engine
