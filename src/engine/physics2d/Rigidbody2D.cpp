#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>
#include <string>

#include <box2d/b2_body.h>

#include "engine/log/Debug.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {
namespace {

bool Refused(bool ok, const Rigidbody2D& body, const std::string& what) {
    if (!ok)
        Debug::LogError("[Physics2D] Rigidbody2D of '" + body.name() + "': " + what +
                        " refused; the value is kept.");
    return !ok;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    const Transform* t = transform();
    b2BodyDef def;
    def.type = ToB2(type_);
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
    body_ = PhysicsWorld2D::Get().CreateBody(def);
    RecordTransform();
    ApplyMass();
    GatherColliders();
}

void Rigidbody2D::OnEnable() {
    // The Transform may have moved while the body was out of the simulation.
    const Transform* t = transform();
    if (UsablePlacement(*this, t->position(), t->rotation(), placementReported_))
        body_->SetTransform(ToB2(Vector2(t->position())), BodyAngleOf(t->rotation()));
    RecordTransform();
    body_->SetEnabled(true);
    PhysicsWorld2D::Existing()->Add(this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D& world = *PhysicsWorld2D::Existing();
    for (Collider2D* collider : colliders_)
        world.contacts().ColliderLeaving(*collider);
    body_->SetEnabled(false);
    world.Remove(this);
}

void Rigidbody2D::OnDestroy() {
    // The colliders of a body destroyed alone move to the next body up, or become static.
    const std::vector<Collider2D*> colliders = colliders_;
    for (Collider2D* collider : colliders)
        collider->Detach();
    for (Collider2D* collider : colliders)
        if (!collider->IsDestroyed() && collider->isActiveAndEnabled()) collider->Attach();
    b2Body* body = body_;
    body_ = nullptr;
    PhysicsWorld2D::Existing()->DestroyBody(body);
}

void Rigidbody2D::GatherColliders() {
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>()) {
        if (!collider->body_ || collider->attachedRigidbody_ == this) continue;
        if (collider->GetComponentInParent<Rigidbody2D>(true) == this) collider->Reattach();
    }
}

void Rigidbody2D::RecordTransform() {
    syncedPosition_ = transform()->position();
    syncedRotation_ = transform()->rotation();
    syncedAngle_ = body_->GetAngle();
}

b2Transform Rigidbody2D::SyncedPose() const {
    return b2Transform(b2Vec2(syncedPosition_.x, syncedPosition_.y), b2Rot(syncedAngle_));
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        data.I *= mass_ / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::ApplyConstraints() {
    if (!body_) return;
    body_->SetFixedRotation(HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation));
    ApplyMass();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    ApplyMass();
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : Vector2(transform()->position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (Refused(Finite(position), *this, "a position that is not finite")) return;
    if (!body_) {
        const Vector3 current = transform()->position();
        transform()->SetPosition(Vector3(position.x, position.y, current.z));
        return;
    }
    body_->SetTransform(ToB2(position), body_->GetAngle());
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
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (Refused(Finite(position), *this, "a move to a position that is not finite")) return;
    movePosition_ = position;
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (Refused(Finite(velocity), *this, "a velocity that is not finite")) return;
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
    if (Refused(std::isfinite(drag) && drag >= 0.0f, *this, "drag " + std::to_string(drag) + " (0 or more)"))
        return;
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
    if (Refused(std::isfinite(angularDrag) && angularDrag >= 0.0f, *this,
                "angular drag " + std::to_string(angularDrag) + " (0 or more)"))
        return;
    angularDrag_ = angularDrag;
    if (body_) body_->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetMass(float mass) {
    if (Refused(std::isfinite(mass) && mass > 0.0f, *this, "mass " + std::to_string(mass) + " (above 0)"))
        return;
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Refused(std::isfinite(scale), *this, "gravity scale " + std::to_string(scale))) return;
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
    for (Collider2D* collider : colliders)
        if (!collider->sharedMaterial()) collider->ShapeChanged();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (Refused(Finite(force), *this, "a force that is not finite")) return;
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 relativeForce, ForceMode2D mode) {
    if (!body_) return;
    AddForce(FromB2(body_->GetWorldVector(ToB2(relativeForce))), mode);
}

void Rigidbody2D::PrepareStep(float deltaTime) {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    if ((!SameExactly(position, syncedPosition_) || !SameExactly(rotation, syncedRotation_)) &&
        UsablePlacement(*this, position, rotation, placementReported_)) {
        body_->SetTransform(ToB2(Vector2(position)), BodyAngleOf(rotation));
        syncedPosition_ = position;
        syncedRotation_ = rotation;
        syncedAngle_ = body_->GetAngle();
    }
    stepStartPosition_ = FromB2(body_->GetPosition());
    if (movePosition_ && type_ != RigidbodyType2D::Static) {
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        body_->SetLinearVelocity(ToB2((*movePosition_ - stepStartPosition_) / deltaTime));
    }
    movePosition_.reset();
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

void Rigidbody2D::FinishStep() {
    const bool freezeX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // Contacts may have pushed the body along a frozen axis: put it back.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) p.x = stepStartPosition_.x, v.x = 0.0f;
        if (freezeY) p.y = stepStartPosition_.y, v.y = 0.0f;
        if (p.x != body_->GetPosition().x || p.y != body_->GetPosition().y)
            body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    if (velocityBeforeMove_) {
        body_->SetLinearVelocity(ToB2(*velocityBeforeMove_));
        velocityBeforeMove_.reset();
    }
    // Moves of this step and those made through the setters since the last one.
    const Vector2 position = FromB2(body_->GetPosition());
    const float angle = body_->GetAngle();
    const bool moved = position.x != syncedPosition_.x || position.y != syncedPosition_.y;
    const bool turned = angle != syncedAngle_;
    if (!moved && !turned) return;
    Transform* t = transform();
    if (moved) t->SetPosition(Vector3(position.x, position.y, syncedPosition_.z));
    if (turned)
        t->SetRotation(Quaternion::Euler(0.0f, 0.0f, (angle - syncedAngle_) * Mathf::Rad2Deg) *
                       syncedRotation_);
    RecordTransform();
}

}  // namespace engine
