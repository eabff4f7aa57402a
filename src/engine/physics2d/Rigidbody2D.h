#pragma once
// A 2D rigid body. It moves its object's Transform: after each physics step the body's position
// (x, y; z kept) and the turn it made about z are written to the Transform; a Transform moved
// between steps carries the body with it at the next step. The colliders of the object and of
// its children (down to the next body) move with it. The body takes part in the simulation while
// enabled on an object active in hierarchy ("simulated"); its state is kept while it is not.
// A body whose colliders are all triggers (or that has none) moves by the same integration as
// Box2D's solver gives a body alone, outside Box2D's step, which only gets bodies with solid
// colliders.
// Units: world units, seconds, degrees; velocities per second. A body moves at most 2 units a
// step (120 units/s at 60 steps a second); bodies never sleep; collisions are detected where each
// step leaves the bodies (discrete), so a body faster than its size per step can pass through a
// thin collider. Values that are not finite are refused with an error; a Transform that is not
// finite is reported once and not followed. Main thread only.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics2d/PhysicsTypes2D.h"

class b2Body;
class b2World;
struct b2Transform;

namespace engine {

class Collider2D;

class Rigidbody2D : public Behaviour {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    // The body's position and rotation; setting them moves the body at once and its Transform
    // after the next step.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `position` during the next step, at the velocity that takes it there in
    // one step (so contacts on the way count; at most 2 units), a dynamic body's gravity and drag of
    // that step included; its velocity is restored after that step.
    void MovePosition(Vector2 position);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Linear drag: each step scales the velocity by 1 / (1 + drag * step). 0 or more.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    // Above 0; the rotational inertia follows the colliders' shapes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Multiplies Physics2D::gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    // The surface of the attached colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

    // At the centre of mass; dynamic bodies only.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The same with the force in the body's own axes (turned by its rotation).
    void AddRelativeForce(Vector2 relativeForce, ForceMode2D mode = ForceMode2D::Force);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider2D;
    friend class PhysicsWorld2D;

    // Per step: before the world advances (follow the Transform, freeze, pending move) and after
    // (write the Transform back).
    void PrepareStep(float deltaTime);
    void FinishStep();
    // One step of a body outside Box2D (no solid collider): what Box2D's solver does to a body
    // alone in its island, in the same order of operations.
    void Integrate(float deltaTime, Vector2 gravity);
    // After colliders were added, removed or rebuilt: mass, and whether Box2D simulates the body.
    void ShapesChanged();
    // The body is in the stepping Box2D world while it has a solid collider (in the parked one
    // otherwise), and enabled there while simulated.
    void SyncEnabled();
    // Moves the Box2D body to `home`, with its state and the solid colliders' fixtures.
    void Rehome(b2World& home);
    // Places the body (the centre Integrate keeps is taken anew from it).
    void Place(Vector2 position, float angle);
    // Mass and inertia from `mass_` and the colliders' shapes, triggers included (summed as Box2D
    // sums fixtures).
    void ApplyMass();
    void ApplyConstraints();
    // Colliders in the object and its children whose nearest body this is.
    void GatherColliders();
    void RecordTransform();
    // The body pose its Transform stands for (what the colliders are placed against).
    b2Transform SyncedPose() const;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::size_t worldIndex_ = 0;
    // Enabled on an object active in hierarchy.
    bool simulated_ = false;
    // Forces added since the last step (Force mode).
    Vector2 pendingForce_;
    // Outside Box2D: the centre of mass Integrate left (Box2D keeps it rather than deriving it
    // from the position), while the body was not placed since.
    Vector2 center_;
    bool centerKept_ = false;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    // Given to the body when it is made (the object's first activation).
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    std::optional<PhysicsMaterial2D> material_;

    // The Transform placement last written or read (to see moves made between steps) and the
    // body angle it stands for.
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    float syncedAngle_ = 0.0f;
    // Position at the start of the step (frozen axes go back to it).
    Vector2 stepStartPosition_;
    std::optional<Vector2> movePosition_;
    std::optional<Vector2> velocityBeforeMove_;
    bool placementReported_ = false;
};

}  // namespace engine
