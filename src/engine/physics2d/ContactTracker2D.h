#pragma once
// Contact bookkeeping between the simulation and the components (internal). Box2D reports the
// contacts of solid fixtures inside its step and the trigger grid the touching trigger pieces
// before it; the tracker only counts them per pair of colliders and kind (trigger or solid), and
// after the step turns the counts into Enter, Stay and Exit events that it delivers to the
// handlers (ContactHandlers2D.h). It is also the world's contact filter: the layers of the two
// colliders' objects decide through the collision matrix. Pair records are reused and linked into
// their colliders' lists, so a step in a steady scene allocates nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

// Two colliders in contact; `a` has the lower instance id.
struct ContactPair2D {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    // Touching Box2D contacts between the two.
    int touching = 0;
    // Enter delivered (an Exit is owed).
    bool entered = false;
    // A collider left: the pair is over and no longer found by key.
    bool ended = false;
    // A collider was destroyed: its Exit is done, the record only waits to be freed.
    bool dead = false;
    // When the first contact began (solid pairs): a's velocity minus b's, the normal from a to
    // b, the points.
    Vector2 relativeVelocity;
    Vector2 normal;
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0.0f, 0.0f};
    // Links in the colliders' lists of their pairs: [0] in a's, [1] in b's.
    ContactPair2D* next[2] = {nullptr, nullptr};
    ContactPair2D* previous[2] = {nullptr, nullptr};
    // A destroyed collider's pairs, while their Exits are delivered.
    ContactPair2D* nextLeaving = nullptr;
};

class ContactTracker2D final : public b2ContactListener, public b2ContactFilter {
  public:
    ContactTracker2D();
    ~ContactTracker2D() override;

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Before the trigger grid reports a step's overlaps: every trigger pair counts as apart.
    void BeginTriggerStep();
    // Two trigger pieces (or a trigger piece and a solid fixture) of the colliders touch.
    void TriggersTouch(Collider2D& x, Collider2D& y);
    // After the world's step: decides this step's events, then delivers them.
    void DeliverStep();
    // A collider leaves the simulation: its pairs end. A destroyed one delivers the Exits it owes
    // now and forgets its pairs.
    void ColliderLeaving(Collider2D& collider);

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        ObjectRef<Collider2D> a;
        ObjectRef<Collider2D> b;
        // Enter and Stay: the live pair (checked for an end during delivery); Exit: nullptr.
        ContactPair2D* pair;
        ContactPair2D data;
    };
    // The live pair of the two (the first has the lower instance id) of that kind, or nullptr.
    static ContactPair2D* Find(Collider2D& first, Collider2D& second, bool trigger);
    ContactPair2D* Find(b2Contact* contact, Collider2D*& first, Collider2D*& second);
    // Finds the pair or begins it.
    ContactPair2D& Touch(Collider2D& first, Collider2D& second, bool trigger);
    // Adds a new pair to both colliders' lists; removes a finished one from them.
    static void Link(ContactPair2D& pair);
    static void Forget(ContactPair2D& pair);
    // Delivers to the handlers of `self`'s side; `other` is the collider on the other side.
    static void Deliver(Phase phase, bool trigger, Collider2D& self, Collider2D& other,
                        const ContactPair2D& data, bool selfIsA);

    // Gives a free record, making a new block of them when none is left.
    ContactPair2D& TakeRecord();

    // Every record, in blocks that never move: each block is one allocation.
    std::vector<std::unique_ptr<ContactPair2D[]>> blocks_;
    std::size_t recordCount_ = 0;
    // In the order the pairs began.
    std::vector<ContactPair2D*> pairs_;
    // Records of finished pairs, for the next ones.
    std::vector<ContactPair2D*> spare_;
    std::vector<Event> events_;
};

}  // namespace engine
