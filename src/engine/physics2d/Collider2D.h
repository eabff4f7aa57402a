#pragma once
// Base of the 2D colliders. A collider sits on the nearest Rigidbody2D of its object or its
// parents (attachedRigidbody) and moves with it; without one it is a static collider placed by
// its own Transform. Its shape follows the Transform's scale and its placement relative to the
// body (offset is in the collider's local space). It takes part in the simulation while enabled
// on an object active in hierarchy; the object's layer decides what it collides with (Physics2D
// collision matrix) and the object's tag is its tag. Contact events: ContactHandlers2D.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics2d/ColliderShape2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/PhysicsTypes2D.h"
#include "engine/physics2d/ShapeFrame2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
struct ContactPair2D;
struct TriggerPiece2D;

class Collider2D : public Behaviour {
  public:
    ~Collider2D() override;

    // A trigger reports overlaps (trigger events) and never pushes; solid colliders collide.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // The surface; none takes the attached body's material, else PhysicsMaterial2D's defaults.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

    // Layers the collider meets beyond the collision matrix (bit i: layer i); none by default.
    // The contacts it gains or loses change at the next step.
    std::uint32_t includeLayers() const { return includeLayers_; }
    void SetIncludeLayers(std::uint32_t mask);
    // The point of the collider's shape closest to `position` in world units; the position itself
    // when it lies inside or the collider has no shape in the simulation.
    Vector2 ClosestPoint(Vector2 position) const;

    // The body the collider moves with; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_; }
    // True while the collider takes part in the simulation (on a body that does).
    bool isSimulated() const;

  protected:
    Collider2D();

    // The convex pieces of the shape in local space, offset not applied.
    virtual void AppendShapes(std::vector<ColliderShape2D>& shapes) const = 0;
    // Subclasses call it when their shape changes: the pieces are rebuilt now.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    // A collider that left before (its pairs ended, awaiting the next step) lets go of them now.
    void OnDestroy() override;

  private:
    friend class Rigidbody2D;
    friend class PhysicsWorld2D;
    friend class ContactTracker2D;
    friend class TriggerGrid2D;

    // Handlers on one object, cached while its components stay the same.
    struct Handlers {
        const GameObject* object = nullptr;
        std::uint64_t componentsStamp = 0;
        std::vector<std::pair<Component*, ITriggerEnter2DHandler*>> triggerEnter;
        std::vector<std::pair<Component*, ITriggerStay2DHandler*>> triggerStay;
        std::vector<std::pair<Component*, ITriggerExit2DHandler*>> triggerExit;
        std::vector<std::pair<Component*, ICollisionEnter2DHandler*>> collisionEnter;
        std::vector<std::pair<Component*, ICollisionExit2DHandler*>> collisionExit;
    };

    // Joins the simulation on the nearest body, or on a static body of its own.
    void Attach();
    // Leaves it (ending its contacts); a destroyed collider delivers its exits now.
    void Detach();
    void Reattach();
    // Per step, before the world advances: follows its Transform (static) and its scale and
    // placement on the body; filters again after a layer change.
    void PrepareStep();
    ShapeFrame2D ComputeFrame() const;
    // The pieces of the shape: fixtures of the body for a solid collider, trigger pieces (kept
    // out of Box2D) for a trigger.
    void BuildFixtures();
    void DestroyFixtures();
    PhysicsMaterial2D EffectiveMaterial() const;
    // The handlers on the collider's object (slot 0) or on its body's object (slot 1).
    const Handlers& HandlersOn(int slot, const GameObject& object);

    bool isTrigger_ = false;
    Vector2 offset_;
    std::optional<PhysicsMaterial2D> material_;

    Rigidbody2D* attachedRigidbody_ = nullptr;
    b2Body* body_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<std::uint64_t> fixtureOrders_;
    std::vector<TriggerPiece2D> triggerPieces_;
    ShapeFrame2D frame_;
    int filteredLayer_ = 0;
    std::uint32_t includeLayers_ = 0;
    // The Transform placement the own static body was last put at.
    Vector3 ownSyncedPosition_;
    Quaternion ownSyncedRotation_;
    bool placementReported_ = false;
    // Pairs this collider is part of (the contact tracker's list, linked through the records).
    ContactPair2D* pairs_ = nullptr;
    int pairCount_ = 0;
    std::size_t worldIndex_ = 0;
    Handlers handlers_[2];
};

}  // namespace engine
