#pragma once
// The simulation behind the components (internal): the Box2D world for bodies and solid
// colliders, the trigger grid for trigger colliders. It exists while any body does: the first
// body made creates it and hooks the frame loop's physics step; when the last body goes it is
// released and unhooked (after the current step, when that happens inside one). Main thread only.
//
// Bodies without solid colliders wait in a second Box2D world that never steps (so Box2D's step
// does not walk them); a body moves between the two when it gains or loses its solid colliders.
//
// A step: bodies and colliders follow their Transforms; the trigger grid finds the touching
// trigger pieces where the step starts (as Box2D finds its contacts before it integrates); Box2D
// advances the bodies with solid colliders, and the bodies without them are integrated alike;
// bodies write their Transforms; the contact events are delivered.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/CallbackList.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {

class Collider2D;
class ContactTracker2D;
class Rigidbody2D;
class TriggerGrid2D;

class PhysicsWorld2D {
  public:
    // The world; made on first use.
    static PhysicsWorld2D& Get();
    // The world, or nullptr when there is none.
    static PhysicsWorld2D* Existing();

    ~PhysicsWorld2D();

    b2World& world() { return *world_; }
    // Where bodies without solid colliders are kept.
    b2World& parked() { return *parked_; }
    ContactTracker2D& contacts() { return *contacts_; }
    // The trigger pieces where the bodies are now, for queries (built anew after a change).
    TriggerGrid2D& triggersForQueries();

    b2Body* CreateBody(const b2BodyDef& def);
    // In either world.
    void DestroyBody(b2Body* body);

    // Components taking part in the steps.
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    // After the collision matrix changed.
    void RefilterAll();
    // After a body moved, a collider's shapes changed or something joined or left the
    // simulation: queries build the trigger grid anew.
    void Changed() { ++version_; }

  private:
    PhysicsWorld2D();
    void Step();
    // Releases the world when no body is left and no step runs.
    static void ReleaseIfEmpty();
    // Step lists; each item knows its index (removal swaps the last one in).
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> parked_;
    std::unique_ptr<ContactTracker2D> contacts_;
    std::unique_ptr<TriggerGrid2D> triggers_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    CallbackId stepHook_ = 0;
    bool stepping_ = false;
    std::uint64_t version_ = 0;
    // The version the grid was last built for queries at; none after a step's build.
    std::uint64_t queryVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
