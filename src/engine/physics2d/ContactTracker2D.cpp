/*
 * Keeps one record per pair of colliders and kind, raises and lowers its count of touches, and
 * turns changes of that count into handler calls once the step is over. Box2D's callbacks and the
 * trigger reports both reach the records through Find or Touch, which walk lists threaded through
 * the colliders themselves. BeginTriggerStep must run before a step's TriggersTouch calls, and
 * DeliverStep after those and the world's step. ColliderLeaving may come in between, even from a
 * handler during delivery, so it only marks or unlinks records; DeliverStep alone puts them back
 * on the spare list.
 */
#include "engine/physics2d/ContactTracker2D.h"

#include <algorithm>
#include <exception>
#include <functional>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/log/Debug.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/PhysicsSettings2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

// Which of the pair's two lists is the collider's.
int SideOf(const ContactPair2D& pair, const Collider2D& collider) {
    // The collider must be one of the two: anything that is not `a` counts as side 1.
    return pair.a == &collider ? 0 : 1;
}

Collider2D& ColliderOn(const ContactPair2D& pair, int side) {
    return side == 0 ? *pair.a : *pair.b;
}

// Calls every handler whose component is still there; a handler's exception is logged and the
// others still run.
template <class Handler, class Call>
void CallEach(const std::vector<std::pair<Component*, Handler*>>& handlers, Call call) {
    // By index: a handler may add components, which rebuilds the cache on its next use.
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // Copies the entry, so the call does not depend on the list's storage.
        const auto [component, handler] = handlers[i];
        // Asked just before each call, because an earlier handler in this loop may have destroyed
        // the component.
        if (component->IsDestroyed()) continue;
        try {
            call(*handler);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace

ContactTracker2D::ContactTracker2D() = default;

// Dead records are skipped because ColliderLeaving has already unlinked them, and the collider
// they still point to may be gone.
ContactTracker2D::~ContactTracker2D() {
    // Colliders that outlive the world must not keep pointers to its pairs.
    for (ContactPair2D* pair : pairs_)
        if (!pair->dead) Forget(*pair);
}

// Box2D asks this when it is about to create a contact and again for contacts flagged for
// filtering, so a changed layer or matrix has no effect on an existing contact until it is
// flagged.
bool ContactTracker2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    // A fixture that belongs to no collider collides with nothing.
    if (!a || !b) return false;
    return PhysicsSettings2D::Get().Meet(a->gameObject()->layer(), a->includeLayers_,
                                         b->gameObject()->layer(), b->includeLayers_);
}

ContactPair2D* ContactTracker2D::Find(Collider2D& first, Collider2D& second, bool trigger) {
    // The shorter list (ended pairs stay listed until the step after they ended forgets them).
    const Collider2D& shorter = first.pairCount_ <= second.pairCount_ ? first : second;
    // The same collider can be `a` in one pair and `b` in the next, so the side is worked out
    // again at each link.
    for (ContactPair2D* pair = shorter.pairs_; pair; pair = pair->next[SideOf(*pair, shorter)])
        if (pair->a == &first && pair->b == &second && pair->trigger == trigger && !pair->ended) return pair;
    return nullptr;
}

// Sets `first` and `second` in id order even when there is no pair yet; BeginContact needs them to
// start one. They are left unordered, and at least one is null, when a fixture has no collider.
ContactPair2D* ContactTracker2D::Find(b2Contact* contact, Collider2D*& first, Collider2D*& second) {
    first = ColliderOf(contact->GetFixtureA());
    second = ColliderOf(contact->GetFixtureB());
    if (!first || !second) return nullptr;
    // Box2D orders the fixtures its own way. Sorting by instance id gives both orders the same
    // record.
    if (first->GetInstanceID() > second->GetInstanceID()) std::swap(first, second);
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    return Find(*first, *second, trigger);
}

ContactPair2D& ContactTracker2D::TakeRecord() {
    if (spare_.empty()) {
        // The blocks grow with the scene, so that a scene whose contacts grow slowly seldom
        // allocates.
        const std::size_t count = std::max<std::size_t>(16, recordCount_ / 2);
        blocks_.push_back(std::make_unique<ContactPair2D[]>(count));
        recordCount_ += count;
        // Neither list can hold more than all the records, so with this room reserved the later
        // push_backs in Touch and DeliverStep do not allocate.
        pairs_.reserve(recordCount_);
        spare_.reserve(recordCount_);
        for (std::size_t i = 0; i < count; ++i)
            spare_.push_back(&blocks_.back()[i]);
    }
    ContactPair2D* record = spare_.back();
    spare_.pop_back();
    *record = ContactPair2D{};
    // The record was reset just above, so no flag, count or link of its last pair carries over.
    return *record;
}

// The caller passes the colliders in id order; the other way round, Find would miss the pair and a
// second record would begin. The count is left for the caller to raise, and a new pair that still
// has 0 at DeliverStep is dropped without an event.
ContactPair2D& ContactTracker2D::Touch(Collider2D& first, Collider2D& second, bool trigger) {
    if (ContactPair2D* pair = Find(first, second, trigger)) return *pair;
    ContactPair2D& pair = TakeRecord();
    pair.a = &first;
    pair.b = &second;
    pair.trigger = trigger;
    pairs_.push_back(&pair);
    Link(pair);
    return pair;
}

// Trigger touches are reported afresh each step, so their counts start from zero; otherwise they
// would only grow and no Exit would follow. Solid counts stay, since Box2D reports just the begin
// and the end of a contact.
void ContactTracker2D::BeginTriggerStep() {
    for (ContactPair2D* pair : pairs_)
        if (pair->trigger) pair->touching = 0;
}

void ContactTracker2D::TriggersTouch(Collider2D& x, Collider2D& y) {
    const bool ordered = x.GetInstanceID() < y.GetInstanceID();
    // Each touching piece adds one, but DeliverStep only asks whether the count is above zero.
    ++Touch(ordered ? x : y, ordered ? y : x, true).touching;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    Find(contact, first, second);
    if (!first || !second) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    ContactPair2D* pair = &Touch(*first, *second, trigger);
    // Goes on only for a solid pair's step from 0 to 1 before its Enter. A pair that parts and
    // meets again within one step goes 1, 0, 1 with `entered` still set, so it gets neither an
    // Exit nor a second Enter.
    if (pair->touching++ > 0 || pair->trigger || pair->entered) return;

    // The first solid contact of the pair: what the collision events report.
    const bool flipped = ColliderOf(contact->GetFixtureA()) != pair->a;
    // Copied now because Box2D keeps updating the contact, while the handlers run only after the
    // step.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // At most 2, Box2D's limit for a manifold, which is the size of the pair's arrays.
    pair->pointCount = contact->GetManifold()->pointCount;
    // Box2D's normal points from fixture A to fixture B, so it is turned round when fixture A is
    // on b's side.
    pair->normal = flipped ? -FromB2(manifold.normal) : FromB2(manifold.normal);
    for (int i = 0; i < pair->pointCount; ++i) {
        pair->points[i] = FromB2(manifold.points[i]);
        pair->separations[i] = manifold.separations[i];
    }
    const b2Body* bodyA = (flipped ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    const b2Body* bodyB = (flipped ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    pair->relativeVelocity = FromB2(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    // Contacts of a pair that has ended are not found here; DeliverStep drops such a pair whatever
    // its count.
    if (ContactPair2D* pair = Find(contact, first, second); pair && pair->touching > 0) --pair->touching;
}

// Puts the pair at the head of both lists. The old head's back link is on whichever side the
// collider has in that older pair, not necessarily this one.
void ContactTracker2D::Link(ContactPair2D& pair) {
    for (int side = 0; side < 2; ++side) {
        Collider2D& collider = ColliderOn(pair, side);
        pair.next[side] = collider.pairs_;
        pair.previous[side] = nullptr;
        if (collider.pairs_) collider.pairs_->previous[SideOf(*collider.pairs_, collider)] = &pair;
        collider.pairs_ = &pair;
        ++collider.pairCount_;
    }
}

// Works for a pair anywhere in the lists without a search. It must run once per Link, or the list
// heads and pairCount_ go wrong.
void ContactTracker2D::Forget(ContactPair2D& pair) {
    for (int side = 0; side < 2; ++side) {
        Collider2D& collider = ColliderOn(pair, side);
        ContactPair2D* next = pair.next[side];
        ContactPair2D* previous = pair.previous[side];
        if (previous)
            previous->next[SideOf(*previous, collider)] = next;
        else
            collider.pairs_ = next;
        if (next) next->previous[SideOf(*next, collider)] = previous;
        pair.next[side] = pair.previous[side] = nullptr;
        --collider.pairCount_;
    }
}

// A collider that merely leaves has its pairs marked, and their Exits wait for the next
// DeliverStep. A destroyed one cannot wait, so its Exits go out before this returns.
void ContactTracker2D::ColliderLeaving(Collider2D& collider) {
    for (ContactPair2D* pair = collider.pairs_; pair; pair = pair->next[SideOf(*pair, collider)])
        pair->ended = true;
    if (!collider.IsDestroyed()) return;

    // Destroyed: the collider is about to be freed, so the pairs let go of it now, all of them
    // before any handler runs (a handler may make other colliders leave).
    ContactPair2D* leaving = nullptr;
    // Forget takes the head off the list, which is what ends this loop.
    while (ContactPair2D* pair = collider.pairs_) {
        Forget(*pair);
        pair->dead = true;
        // Forget has cleared the ordinary links, so the pairs are chained through this field
        // instead. Dead records are not reused before DeliverStep collects them, so the chain
        // holds while handlers run.
        pair->nextLeaving = leaving;
        leaving = pair;
    }
    for (ContactPair2D* pair = leaving; pair; pair = pair->nextLeaving) {
        Collider2D& other = pair->a == &collider ? *pair->b : *pair->a;
        const bool owed = pair->entered;
        pair->entered = false;
        if (!owed || other.IsDestroyed()) continue;
        // Objects being destroyed (the collider's own, when it goes with it) hear nothing.
        Deliver(Phase::Exit, pair->trigger, *pair->a, *pair->b, *pair, true);
        Deliver(Phase::Exit, pair->trigger, *pair->b, *pair->a, *pair, false);
    }
}

// The first loop decides all events and packs pairs_ before any handler runs; the second delivers
// them. For a new touching pair, an entered pair with count 0 and an entered touching trigger
// pair, it queues Enter, Exit and Stay and keeps two records.
void ContactTracker2D::DeliverStep() {
    events_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        ContactPair2D& pair = *pairs_[i];
        if (pair.dead || pair.ended || pair.touching == 0) {
            if (!pair.dead) {
                // A pair that began and ended within the same step was never entered, so it
                // vanishes without events.
                if (pair.entered)
                    events_.push_back(Event{Phase::Exit, pair.trigger, pair.a, pair.b, nullptr, pair});
                Forget(pair);
            }
            // The Exit event holds its own copy of the pair, so the record can be reused at once.
            spare_.push_back(&pair);
            continue;
        }
        if (!pair.entered) {
            pair.entered = true;
            events_.push_back(Event{Phase::Enter, pair.trigger, pair.a, pair.b, &pair, pair});
        } else if (pair.trigger) {
            events_.push_back(Event{Phase::Stay, true, pair.a, pair.b, &pair, pair});
        }
        // `kept` never passes `i`, so this overwrites only slots already handled, and the order in
        // which pairs began is kept.
        pairs_[kept++] = &pair;
    }
    pairs_.resize(kept);

    for (const Event& event : events_) {
        if (event.pair && event.pair->ended) {
            // A collider left during this step's callbacks: no Enter (then no Exit), no Stay.
            if (event.phase == Phase::Enter) event.pair->entered = false;
            continue;
        }
        // Looked up per event, because a handler of an earlier event may have destroyed either
        // collider.
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        Deliver(event.phase, event.trigger, *a, *b, event.data, true);
        Deliver(event.phase, event.trigger, *b, *a, event.data, false);
    }
}

// `selfIsA` must say truly whether `self` is the pair's `a`: the signs of the velocity and the
// normal depend on it.
void ContactTracker2D::Deliver(Phase phase, bool trigger, Collider2D& self, Collider2D& other,
                               const ContactPair2D& data, bool selfIsA) {
    Collision2D collision;
    if (!trigger) {
        // Seen from the receiver, `collider` is the one it met and `otherCollider` is its own.
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherCollider = &self;
        collision.otherRigidbody = self.attachedRigidbody();
        // Stay is for triggers only, and a collision Exit carries the colliders and bodies but no
        // velocity or points.
        if (phase == Phase::Enter) {
            // If a moves at (3, 0) and b at (1, 0), a's side gets (2, 0) and b's side (-2, 0).
            collision.relativeVelocity = selfIsA ? data.relativeVelocity : -data.relativeVelocity;
            collision.contactCount = data.pointCount;
            // The normal points towards the receiver: with b to the right of a the stored normal
            // is (1, 0), so a gets (-1, 0) and b gets (1, 0).
            for (int i = 0; i < data.pointCount; ++i)
                collision.contacts[i] =
                    ContactPoint2D{data.points[i], selfIsA ? -data.normal : data.normal, data.separations[i]};
        }
    }

    // The collider's own object hears first, then the object of its body when that is a different
    // one; on a shared object the second slot stays null, so nobody hears twice.
    GameObject* objects[2] = {self.gameObject(), nullptr};
    if (Rigidbody2D* body = self.attachedRigidbody(); body && body->gameObject() != objects[0])
        objects[1] = body->gameObject();
    for (int slot = 0; slot < 2; ++slot) {
        GameObject* object = objects[slot];
        // Checked per slot, since handlers on the first object may have switched off or destroyed
        // the second.
        if (!object || !object->activeInHierarchy() || object->IsBeingDestroyed()) continue;
        const Collider2D::Handlers& handlers = self.HandlersOn(slot, *object);
        switch (phase) {
            case Phase::Enter:
                if (trigger) {
                    CallEach(handlers.triggerEnter,
                             [&](ITriggerEnter2DHandler& h) { h.OnTriggerEnter2D(other); });
                } else {
                    CallEach(handlers.collisionEnter,
                             [&](ICollisionEnter2DHandler& h) { h.OnCollisionEnter2D(collision); });
                }
                break;
            case Phase::Stay:
                CallEach(handlers.triggerStay, [&](ITriggerStay2DHandler& h) { h.OnTriggerStay2D(other); });
                break;
            case Phase::Exit:
                if (trigger) {
                    CallEach(handlers.triggerExit,
                             [&](ITriggerExit2DHandler& h) { h.OnTriggerExit2D(other); });
                } else {
                    CallEach(handlers.collisionExit,
                             [&](ICollisionExit2DHandler& h) { h.OnCollisionExit2D(collision); });
                }
                break;
        }
    }
}

}  // namespace engine
