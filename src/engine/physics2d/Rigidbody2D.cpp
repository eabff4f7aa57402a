/*
 * Keeps a Box2D body and the object's Transform in agreement and holds the settings that outlive
 * any single b2Body. Setters work before Awake by storing values, which Awake then copies into the
 * body definition. Around each world step, PrepareStep takes in outside Transform changes, moves
 * and forces, and FinishStep writes the result back; Integrate stands in for Box2D on disabled
 * bodies. The synced values are what both directions compare against. SyncEnabled may replace
 * body_, so a b2Body pointer must not be held across it.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/log/Debug.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/TriggerPiece2D.h"

namespace engine {
namespace {

// Returns true when the caller must stop, so a setter can test and leave in one line before it has
// stored anything.
bool Refused(bool ok, const Rigidbody2D& body, std::string_view what) {
    if (!ok)
        Debug::LogError("[Physics2D] Rigidbody2D of '" + body.name() + "': " + std::string(what) +
                        " refused; the value is kept.");
    return !ok;
}

// A refused value named with the value and its bound; the text is built only when refused.
bool RefusedValue(bool ok, const Rigidbody2D& body, std::string_view name, float value,
                  std::string_view bound = {}) {
    if (ok) return false;
    return Refused(false, body, std::string(name) + " " + std::to_string(value) + std::string(bound));
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    const Transform* t = transform();
    b2BodyDef def;
    def.type = ToB2(type_);
    // With an unusable placement the body starts at the definition's default, the origin at angle
    // 0.
    if (UsablePlacement(*this, t->position(), t->rotation(), placementReported_)) {
        def.position = ToB2(Vector2(t->position()));
        def.angle = BodyAngleOf(t->rotation());
    }
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = false;  // OnEnable turns it on
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    body_ = world.parked().CreateBody(&def);  // until a solid collider joins
    // Needs body_, because the synced angle is read back from it. The mass also needs the body,
    // and the colliders are gathered once it is complete.
    RecordTransform();
    ApplyMass();
    GatherColliders();
}

void Rigidbody2D::OnEnable() {
    // The Transform may have moved while the body was out of the simulation.
    const Transform* t = transform();
    // The Transform wins over the position the body had when it was switched off.
    if (UsablePlacement(*this, t->position(), t->rotation(), placementReported_))
        Place(Vector2(t->position()), BodyAngleOf(t->rotation()));
    RecordTransform();
    simulated_ = true;
    pendingForce_ = Vector2::zero;  // forces added while out of the simulation are dropped
    SyncEnabled();
    PhysicsWorld2D::Existing()->Add(this);
    PhysicsWorld2D::Existing()->Changed();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D& world = *PhysicsWorld2D::Existing();
    // The tracker hears of the leaving colliders before the body is disabled and taken off the
    // step list.
    for (Collider2D* collider : colliders_)
        world.contacts().ColliderLeaving(*collider);
    simulated_ = false;
    SyncEnabled();
    world.Remove(this);
    world.Changed();
}

void Rigidbody2D::SyncEnabled() {
    // Solid means that at least one collider has Box2D fixtures. A body with trigger pieces alone
    // goes to the parked world and stays disabled even while simulated, which is the sign for Step
    // to call Integrate.
    bool solid = false;
    for (const Collider2D* collider : colliders_)
        solid = solid || !collider->fixtures_.empty();
    PhysicsWorld2D& world = *PhysicsWorld2D::Existing();
    b2World& home = solid ? world.world() : world.parked();
    if (body_->GetWorld() != &home) Rehome(home);
    const bool enabled = simulated_ && solid;
    if (body_->IsEnabled() != enabled) body_->SetEnabled(enabled);
}

void Rigidbody2D::Rehome(b2World& home) {
    // A b2Body cannot change worlds, so its state is copied into a new one. The definition is
    // created disabled; SyncEnabled switches the body on after its fixtures are back.
    b2BodyDef def;
    def.type = body_->GetType();
    def.position = body_->GetPosition();
    def.angle = body_->GetAngle();
    def.linearVelocity = body_->GetLinearVelocity();
    def.angularVelocity = body_->GetAngularVelocity();
    def.linearDamping = body_->GetLinearDamping();
    def.angularDamping = body_->GetAngularDamping();
    def.allowSleep = body_->IsSleepingAllowed();
    def.fixedRotation = body_->IsFixedRotation();
    def.bullet = body_->IsBullet();
    def.enabled = false;
    def.userData = body_->GetUserData();
    def.gravityScale = body_->GetGravityScale();
    // Trigger pieces do not belong to the Box2D body: only the fixtures move. The list is kept
    // between calls (a pooled object's body moves each time it is switched on).
    thread_local std::vector<Collider2D*> solids;
    solids.clear();
    for (Collider2D* collider : colliders_)
        if (!collider->fixtures_.empty()) {
            // Fixtures belong to the old body and must go while the collider still points at it.
            collider->DestroyFixtures();
            solids.push_back(collider);
        }
    b2Body* old = body_;
    body_ = home.CreateBody(&def);
    for (Collider2D* collider : colliders_)
        collider->body_ = body_;
    for (Collider2D* collider : solids)
        collider->BuildFixtures();
    // The old body goes last, when no collider in the list refers to it. The new one has no mass
    // set by this class yet, hence ApplyMass.
    old->GetWorld()->DestroyBody(old);
    ApplyMass();
}

void Rigidbody2D::ShapesChanged() {
    // The mass is set on the current body first; if SyncEnabled then changes worlds, Rehome
    // computes it again for the new one.
    ApplyMass();
    SyncEnabled();
}

void Rigidbody2D::Place(Vector2 position, float angle) {
    body_->SetTransform(ToB2(position), angle);
    // The centre kept by Integrate belongs to the old placement, so the next step must read it
    // from the body again.
    centerKept_ = false;
}

void Rigidbody2D::OnDestroy() {
    // The colliders of a body destroyed alone move to the next body up, or become static.
    const std::vector<Collider2D*> colliders = colliders_;
    // Working on a copy lets Detach and Attach change colliders_. The whole list is detached
    // before any collider looks for a new body.
    for (Collider2D* collider : colliders)
        collider->Detach();
    for (Collider2D* collider : colliders)
        if (!collider->IsDestroyed() && collider->isActiveAndEnabled()) collider->Attach();
    b2Body* body = body_;
    // Cleared before the call below, which may release the whole world when this was the last
    // body.
    body_ = nullptr;
    PhysicsWorld2D::Existing()->DestroyBody(body);
}

void Rigidbody2D::GatherColliders() {
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>()) {
        // Colliders without a body yet are left alone, as are those already attached here.
        if (!collider->body_ || collider->attachedRigidbody_ == this) continue;
        // A collider under a nested Rigidbody2D finds that one first and stays with it.
        if (collider->GetComponentInParent<Rigidbody2D>(true) == this) collider->Reattach();
    }
}

void Rigidbody2D::RecordTransform() {
    // This is the baseline for both directions: PrepareStep detects outside changes against it,
    // and FinishStep detects movement of the body.
    syncedPosition_ = transform()->position();
    syncedRotation_ = transform()->rotation();
    syncedAngle_ = body_->GetAngle();
}

b2Transform Rigidbody2D::SyncedPose() const {
    return b2Transform(b2Vec2(syncedPosition_.x, syncedPosition_.y), b2Rot(syncedAngle_));
}

void Rigidbody2D::ApplyMass() {
    // New mass data can shift the centre of mass, so a kept centre is no longer valid.
    centerKept_ = false;
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Box2D's sum over the fixture list (newest first), trigger pieces among the fixtures.
    struct Piece {
        std::uint64_t order;
        const b2Shape* shape;
    };
    // One buffer for every sum (main thread): bodies re-enabled each use take no memory for it.
    static std::vector<Piece> pieces;
    pieces.clear();
    for (const Collider2D* collider : colliders_) {
        for (std::size_t i = 0; i < collider->fixtures_.size(); ++i)
            pieces.push_back(Piece{collider->fixtureOrders_[i], collider->fixtures_[i]->GetShape()});
        for (const TriggerPiece2D& piece : collider->triggerPieces_)
            pieces.push_back(Piece{piece.order, &piece.shape()});
    }
    // Float sums depend on the order of their terms; sorting gives the same rounding whichever way
    // the pieces are spread over colliders.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.order > b.order; });
    float mass = 0.0f;
    float inertia = 0.0f;
    b2Vec2 center = b2Vec2_zero;
    for (const Piece& piece : pieces) {
        b2MassData data;
        // Density 1 makes each mass equal to the area, so pieces count by size and the total is
        // scaled to mass_ afterwards.
        piece.shape->ComputeMass(&data, 1.0f);
        mass += data.mass;
        center += data.mass * data.center;
        inertia += data.I;
    }
    // Turns the area-weighted sum into the average position.
    if (mass > 0.0f) center *= 1.0f / mass;
    // Centred on the centre of mass, then back about the body origin, as Box2D reports it.
    if (inertia > 0.0f && !body_->IsFixedRotation()) {
        inertia -= mass * b2Dot(center, center);
    } else {
        inertia = 0.0f;
    }
    b2MassData data;
    data.mass = mass;
    data.center = center;
    data.I = inertia + mass * b2Dot(center, center);
    if (data.mass > 0.0f) {
        // Inertia grows in proportion to mass. A 2 by 1 box centred on the body has area 2 and
        // inertia 0.833; with mass_ 6 the factor is 3 and the inertia 2.5.
        data.I *= mass_ / data.mass;
    } else {
        // Without any area the body still gets mass_, with its centre at the origin and no
        // inertia.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::ApplyConstraints() {
    if (!body_) return;
    // Box2D recomputes mass from fixture densities when this flag changes, so ApplyMass must
    // follow to restore mass_.
    body_->SetFixedRotation(HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation));
    ApplyMass();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    // Changing the type also resets Box2D's mass data. ApplyMass sets it again for a dynamic body
    // and leaves the other types as Box2D made them.
    body_->SetType(ToB2(type));
    ApplyMass();
    PhysicsWorld2D::Existing()->Changed();
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : Vector2(transform()->position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (Refused(Finite(position), *this, "a position that is not finite")) return;
    // Without a body the Transform is the only store; its z is kept.
    if (!body_) {
        const Vector3 current = transform()->position();
        transform()->SetPosition(Vector3(position.x, position.y, current.z));
        return;
    }
    // The Transform follows in FinishStep. If it is itself changed before the next step,
    // PrepareStep places the body from the Transform and this position is lost.
    Place(position, body_->GetAngle());
    PhysicsWorld2D::Existing()->Changed();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (Refused(std::isfinite(degrees), *this, "a rotation that is not finite")) return;
    if (!body_) {
        const Vector3 euler = transform()->eulerAngles();
        transform()->SetEulerAngles(Vector3(euler.x, euler.y, degrees));
        return;
    }
    Place(FromB2(body_->GetPosition()), degrees * Mathf::Deg2Rad);
    PhysicsWorld2D::Existing()->Changed();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (Refused(Finite(position), *this, "a move to a position that is not finite")) return;
    // Kept until PrepareStep turns it into a velocity; a later call before that replaces it.
    movePosition_ = position;
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (Refused(Finite(velocity), *this, "a velocity that is not finite")) return;
    // Stored as well as applied, so that a value set before Awake reaches the body definition.
    // Once a body exists, the getter reads the body and not this field.
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refused(std::isfinite(degreesPerSecond), *this, "an angular velocity that is not finite")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetDrag(float drag) {
    if (RefusedValue(std::isfinite(drag) && drag >= 0.0f, *this, "drag", drag, " (0 or more)")) return;
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
    if (RefusedValue(std::isfinite(angularDrag) && angularDrag >= 0.0f, *this, "angular drag", angularDrag,
                     " (0 or more)"))
        return;
    angularDrag_ = angularDrag;
    if (body_) body_->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetMass(float mass) {
    if (RefusedValue(std::isfinite(mass) && mass > 0.0f, *this, "mass", mass, " (above 0)")) return;
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (RefusedValue(std::isfinite(scale), *this, "gravity scale", scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    ApplyConstraints();
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    material_ = material;
    const std::vector<Collider2D*> colliders = colliders_;
    // Colliders with a material of their own are unaffected by the body's and need no rebuild.
    for (Collider2D* collider : colliders)
        if (!collider->sharedMaterial()) collider->ShapeChanged();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (Refused(Finite(force), *this, "a force that is not finite")) return;
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes the velocity now, so velocity() shows it before the next step.
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        pendingForce_ += force;  // given to Box2D, or integrated, at the next step
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 relativeForce, ForceMode2D mode) {
    if (!body_) return;
    // The direction is fixed by the body's angle at the time of the call; turning before the step
    // does not change the force.
    AddForce(FromB2(body_->GetWorldVector(ToB2(relativeForce))), mode);
}

void Rigidbody2D::PrepareStep(float deltaTime) {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // Compared exactly: FinishStep records what it wrote, so any difference comes from outside. An
    // unusable placement leaves the synced values alone and is therefore tested again next step.
    if ((!SameExactly(position, syncedPosition_) || !SameExactly(rotation, syncedRotation_)) &&
        UsablePlacement(*this, position, rotation, placementReported_)) {
        Place(Vector2(position), BodyAngleOf(rotation));
        syncedPosition_ = position;
        syncedRotation_ = rotation;
        syncedAngle_ = body_->GetAngle();
    }
    // Taken after the Transform is read, so a frozen axis is held at a newly set position and not
    // at an older one.
    stepStartPosition_ = FromB2(body_->GetPosition());
    if (movePosition_ && type_ != RigidbodyType2D::Static) {
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        // The speed that covers the distance in one step: 0.1 units in 0.02 s asks for 5 units/s.
        b2Vec2 velocity = ToB2((*movePosition_ - stepStartPosition_) / deltaTime);
        // The step's gravity and damping act on a dynamic body's move too: ask for the velocity
        // they leave at the one that arrives.
        if (type_ == RigidbodyType2D::Dynamic) {
            // The step computes (v + h * g) / (1 + h * damping), solved here for v. To arrive at 5
            // units/s upward with h 0.02, gravity -9.81, scale 1 and no damping, v must be 5 +
            // 0.1962 = 5.1962.
            velocity *= 1.0f + deltaTime * body_->GetLinearDamping();
            velocity -= deltaTime * body_->GetGravityScale() * ToB2(Physics2D::gravity());
        }
        body_->SetLinearVelocity(velocity);
    }
    // Dropped for static bodies too, so an old request cannot act after a change of type.
    movePosition_.reset();
    // A disabled body keeps its pending force here, because Integrate adds it itself.
    if (body_->IsEnabled() && (pendingForce_.x != 0.0f || pendingForce_.y != 0.0f)) {
        body_->ApplyForceToCenter(ToB2(pendingForce_), true);
        pendingForce_ = Vector2::zero;
    }
    // Freezing comes after the move has set its velocity, so a move cannot carry the body along a
    // frozen axis.
    if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation)) body_->SetAngularVelocity(0.0f);
    const bool freezeX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::Integrate(float deltaTime, Vector2 gravityValue) {
    if (type_ == RigidbodyType2D::Static) return;
    const float h = deltaTime;
    // The centre kept from the last step is used when still valid. Deriving it from the body's
    // position each time would add a little rounding per step.
    b2Vec2 c = centerKept_ ? ToB2(center_) : body_->GetWorldCenter();
    float a = body_->GetAngle();
    b2Vec2 v = body_->GetLinearVelocity();
    float w = body_->GetAngularVelocity();
    if (type_ == RigidbodyType2D::Dynamic) {
        const b2Vec2 gravity = ToB2(gravityValue);
        const float bodyMass = body_->GetMass();
        const float invMass = 1.0f / bodyMass;
        // Velocity changes before position. From rest with gravity -9.81 and h 0.02, v becomes
        // -0.1962 and the body moves -0.003924 in this same step.
        v += h * invMass * (body_->GetGravityScale() * bodyMass * gravity + ToB2(pendingForce_));
        w += 0.0f;  // the solver adds h * invI * torque; nothing applies a torque here
        // Dividing by 1 + h * damping slows the body without reversing it, however large the
        // damping: 5 at h 0.02 leaves 1 / 1.1, about 0.91.
        v *= 1.0f / (1.0f + h * body_->GetLinearDamping());
        w *= 1.0f / (1.0f + h * body_->GetAngularDamping());
    }
    // Cleared for kinematic bodies as well, which do not use it.
    pendingForce_ = Vector2::zero;
    const b2Vec2 translation = h * v;
    // Box2D's own limit on movement per step. The velocity itself is cut, so the body also leaves
    // the step slower.
    if (b2Dot(translation, translation) > b2_maxTranslationSquared)
        v *= b2_maxTranslation / translation.Length();
    const float turn = h * w;
    if (turn * turn > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(turn);
    c += h * v;
    a += h * w;
    const b2Rot q(a);
    // Box2D places a body by its origin, so the rotated local centre is subtracted from the new
    // centre of mass.
    body_->SetTransform(c - b2Mul(q, body_->GetLocalCenter()), a);
    body_->SetLinearVelocity(v);
    body_->SetAngularVelocity(w);
    // Stored after SetTransform as the unrounded result for the next step; Place and ApplyMass
    // invalidate it.
    center_ = FromB2(c);
    centerKept_ = true;
}

void Rigidbody2D::FinishStep() {
    const bool freezeX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // Contacts may have pushed the body along a frozen axis: put it back.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) p.x = stepStartPosition_.x, v.x = 0.0f;
        if (freezeY) p.y = stepStartPosition_.y, v.y = 0.0f;
        // Place runs only after a real shift, since it discards the kept centre.
        if (p.x != body_->GetPosition().x || p.y != body_->GetPosition().y)
            Place(FromB2(p), body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    if (velocityBeforeMove_) {
        // The move's velocity served this one step; without restoring the earlier one, the body
        // would keep flying at that speed.
        body_->SetLinearVelocity(ToB2(*velocityBeforeMove_));
        velocityBeforeMove_.reset();
    }
    // Moves of this step and those made through the setters since the last one.
    const Vector2 position = FromB2(body_->GetPosition());
    const float angle = body_->GetAngle();
    const bool moved = position.x != syncedPosition_.x || position.y != syncedPosition_.y;
    const bool turned = angle != syncedAngle_;
    // A body at rest leaves its Transform unwritten. The exact comparison also catches placements
    // made through the setters.
    if (!moved && !turned) return;
    Transform* t = transform();
    if (moved) t->SetPosition(Vector3(position.x, position.y, syncedPosition_.z));
    // Only the change of angle is applied, as a turn about z in front of the synced rotation, so a
    // tilt about x or y survives. From 30 to 45 degrees this is a turn of 15.
    if (turned)
        t->SetRotation(Quaternion::Euler(0.0f, 0.0f, (angle - syncedAngle_) * Mathf::Rad2Deg) *
                       syncedRotation_);
    // Read back after writing, so the next PrepareStep does not take this write for an outside
    // change.
    RecordTransform();
}

}  // namespace engine
