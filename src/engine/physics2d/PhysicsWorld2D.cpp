/*
 * Runs the fixed physics step over the registered bodies and colliders and owns what the step
 * needs. Get creates the single instance and hooks Step into the frame loop; ReleaseIfEmpty drops
 * it once both Box2D worlds hold no body. The two step lists hold plain pointers, so an item must
 * be removed before it dies. A version counter ties the trigger grid to the current placement:
 * changes raise it, and a query rebuilds the grid when the number differs.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/PhysicsSettings2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TriggerGrid2D.h"

namespace engine {
namespace {

// Box2D's recommended solver iterations.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::unique_ptr<PhysicsWorld2D>& Instance() {
    // The holder is allocated once and not freed, so program exit runs no destructor on it; the
    // world itself goes through ReleaseIfEmpty.
    static std::unique_ptr<PhysicsWorld2D>& instance = *new std::unique_ptr<PhysicsWorld2D>;
    return instance;
}

}  // namespace

template <class T>
void PhysicsWorld2D::AddTo(std::vector<T*>& list, T* item) {
    item->worldIndex_ = list.size();
    list.push_back(item);
}

template <class T>
void PhysicsWorld2D::RemoveFrom(std::vector<T*>& list, T* item) {
    const std::size_t index = item->worldIndex_;
    // An item that is not in this list fails one of the two tests, so removing it twice changes
    // nothing.
    if (index >= list.size() || list[index] != item) return;
    list[index] = list.back();
    // The moved item must learn its new slot, or its own later removal would miss it. For the last
    // item this writes back the same index.
    list[index]->worldIndex_ = index;
    list.pop_back();
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    std::unique_ptr<PhysicsWorld2D>& instance = Instance();
    if (!instance) instance.reset(new PhysicsWorld2D);
    return *instance;
}

PhysicsWorld2D* PhysicsWorld2D::Existing() {
    return Instance().get();
}

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(ToB2(PhysicsSettings2D::Get().gravity))),
      parked_(std::make_unique<b2World>(b2Vec2_zero)),
      contacts_(std::make_unique<ContactTracker2D>()),
      triggers_(std::make_unique<TriggerGrid2D>()) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    // A sleeping body would miss static colliders that appear or move onto it.
    world_->SetAllowSleeping(false);
    // Discrete collision detection: a body is tested where each step leaves it (no time of
    // impact sweeps), so one faster than its size per step can pass through a thin collider.
    world_->SetContinuousPhysics(false);
    stepHook_ = PlayerLoop::AddPhysicsStep([] {
        if (PhysicsWorld2D* world = Existing()) world->Step();
    });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    PlayerLoop::RemovePhysicsStep(stepHook_);
    // Members are destroyed in reverse order of declaration, which would end contacts_ first;
    // resetting the worlds here keeps their listener and filter alive until they are gone.
    world_.reset();
    parked_.reset();
}

b2Body* PhysicsWorld2D::CreateBody(const b2BodyDef& def) {
    return world_->CreateBody(&def);
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    // The body is asked for its world because it may live in the active or the parked one.
    // ReleaseIfEmpty may delete this object, so no member may be touched after it.
    body->GetWorld()->DestroyBody(body);
    ReleaseIfEmpty();
}

void PhysicsWorld2D::ReleaseIfEmpty() {
    std::unique_ptr<PhysicsWorld2D>& instance = Instance();
    if (instance && !instance->stepping_ && instance->world_->GetBodyCount() == 0 &&
        instance->parked_->GetBodyCount() == 0)
        instance.reset();
}

void PhysicsWorld2D::Add(Rigidbody2D* body) {
    AddTo(bodies_, body);
}

void PhysicsWorld2D::Remove(Rigidbody2D* body) {
    RemoveFrom(bodies_, body);
}

void PhysicsWorld2D::Add(Collider2D* collider) {
    AddTo(colliders_, collider);
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
    RemoveFrom(colliders_, collider);
}

void PhysicsWorld2D::RefilterAll() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
}

TriggerGrid2D& PhysicsWorld2D::triggersForQueries() {
    if (queryVersion_ != version_) {
        triggers_->Build(colliders_);
        queryVersion_ = version_;
    }
    return *triggers_;
}

void PhysicsWorld2D::Step() {
    stepping_ = true;
    const float deltaTime = Time::fixedDeltaTime();
    for (Rigidbody2D* body : bodies_)
        body->PrepareStep(deltaTime);
    for (Collider2D* collider : colliders_)
        collider->PrepareStep();
    // Pairs a new filter or body type allows are made now, so the step already finds them
    // touching.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    contacts_->BeginTriggerStep();
    // This build shares the grid with queries but leaves queryVersion_ alone; raising version_
    // below makes the next query rebuild it.
    triggers_->Build(colliders_);
    triggers_->FindOverlaps(colliders_, *contacts_);
    world_->Step(deltaTime, kVelocityIterations, kPositionIterations);
    const Vector2 gravity = FromB2(world_->GetGravity());
    // Box2D skips disabled bodies, so these are advanced by hand.
    for (Rigidbody2D* body : bodies_)
        if (!body->body_->IsEnabled()) body->Integrate(deltaTime, gravity);
    for (Rigidbody2D* body : bodies_)
        body->FinishStep();
    // Raised before delivery, so a query made from a contact callback sees the positions after the
    // step.
    ++version_;
    contacts_->DeliverStep();
    // Cleared first because ReleaseIfEmpty refuses while a step runs. That call comes last since
    // it may delete this object.
    stepping_ = false;
    ReleaseIfEmpty();
}

}  // namespace engine
