#pragma once
// The Box2D world behind the components (internal). It exists while any body does: the first
// body made creates it and hooks the frame loop's physics step; when the last body goes it is
// released and unhooked (after the current step, when that happens inside one). Main thread only.
#include <cstddef>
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

class PhysicsWorld2D {
  public:
    // The world; made on first use.
    static PhysicsWorld2D& Get();
    // The world, or nullptr when there is none.
    static PhysicsWorld2D* Existing();

    ~PhysicsWorld2D();

    b2World& world() { return *world_; }
    ContactTracker2D& contacts() { return *contacts_; }

    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);

    // Components taking part in the steps.
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    // After the collision matrix changed.
    void RefilterAll();
    // After fixtures were filtered again (a layer change).
    void Refiltered();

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
    std::unique_ptr<ContactTracker2D> contacts_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    CallbackId stepHook_ = 0;
    bool stepping_ = false;
    bool refiltered_ = false;
};

}  // namespace engine
