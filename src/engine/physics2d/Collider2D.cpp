/*
 * Keeps a collider's shape in the physics world in step with its Transform, its settings and its
 * body. Enabling it attaches it to a parent Rigidbody2D that has a body, or else to a static body
 * it creates and owns; BuildFixtures then turns the local pieces from AppendShapes into fixtures
 * in body space, or into trigger pieces. body_ doubles as the attached flag: shape setters store
 * their value at any time, but rebuild only while it is set. PrepareStep picks up Transform and
 * layer changes by comparing them with the values last used, and Detach undoes Attach, releasing
 * an own body last.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/ContactTracker2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonDecomposition.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TriggerPiece2D.h"

namespace engine {
namespace {

static_assert(ColliderShape2D::kMaxPoints == b2_maxPolygonVertices, "pieces must fit a Box2D polygon");

// Placement changes smaller than this (world units, or axis scale) keep the built shape.
constexpr float kFrameTolerance = 1e-4f;

// Creation order of fixtures and trigger pieces.
std::uint64_t NextPieceOrder() {
    // One counter serves fixtures and trigger pieces of all colliders, so a rebuilt piece gets a
    // higher number than every earlier one.
    static std::uint64_t order = 0;
    return ++order;
}

template <class Handler>
void Collect(Component* component, std::vector<std::pair<Component*, Handler*>>& into) {
    // The handler interfaces do not derive from Component, hence the dynamic_cast; a component
    // implementing several of them lands in each matching list.
    if (auto* handler = dynamic_cast<Handler*>(component)) into.emplace_back(component, handler);
}

}  // namespace

// Defined here because TriggerPiece2D is incomplete in the header, where a vector of them could
// not be destroyed.
Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

bool Collider2D::isSimulated() const {
    // On its own static body a collider is simulated as soon as it is attached; on a rigidbody,
    // that body's simulated_ must be set too.
    return body_ && (!attachedRigidbody_ || attachedRigidbody_->simulated_);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    material_ = material;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Nothing to do while detached: Attach builds from the values current at that time.
    if (!body_) return;
    BuildFixtures();
    if (attachedRigidbody_) attachedRigidbody_->ShapesChanged();
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::OnDestroy() {
    if (!pairs_) return;
    // The world may already be gone, since destroying a collider's own body in Detach can release
    // it; hence the null test.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->contacts().ColliderLeaving(*this);
}

void Collider2D::Attach() {
    // A second attach would enter the collider twice in the lists of the world and the body.
    if (body_) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    Rigidbody2D* rigidbody = GetComponentInParent<Rigidbody2D>(true);
    if (rigidbody && rigidbody->body_) {
        attachedRigidbody_ = rigidbody;
        body_ = rigidbody->body_;
        rigidbody->colliders_.push_back(this);
    } else {
        const Transform* t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        // With an unusable placement the body is still created, at Box2D's default pose (the
        // origin); PrepareStep moves it once the Transform reads finite.
        if (UsablePlacement(*this, t->position(), t->rotation(), placementReported_)) {
            def.position = ToB2(Vector2(t->position()));
            def.angle = BodyAngleOf(t->rotation());
        }
        ownBody_ = world.CreateBody(def);
        body_ = ownBody_;
        ownSyncedPosition_ = t->position();
        ownSyncedRotation_ = t->rotation();
    }
    world.Add(this);
    filteredLayer_ = gameObject()->layer();
    // Room for the handlers met at the first contact, taken when the collider first joins (for a
    // pooled object, as the pool is filled) rather than inside a step.
    for (Handlers& handlers : handlers_)
        if (handlers.triggerEnter.capacity() == 0) {
            constexpr std::size_t kHandlersPerObject = 2;
            handlers.triggerEnter.reserve(kHandlersPerObject);
            handlers.triggerStay.reserve(kHandlersPerObject);
            handlers.triggerExit.reserve(kHandlersPerObject);
            handlers.collisionEnter.reserve(kHandlersPerObject);
            handlers.collisionExit.reserve(kHandlersPerObject);
        }
    // Needs body_ set above: ComputeFrame reads the body's pose and solid pieces are created on
    // it.
    BuildFixtures();
    if (attachedRigidbody_) attachedRigidbody_->ShapesChanged();
}

// Contacts end first, while the fixtures and both body links are still in place. The fixtures go
// next, since destroying them needs body_, and only then are the links cleared.
void Collider2D::Detach() {
    if (!body_) return;
    PhysicsWorld2D& world = *PhysicsWorld2D::Existing();
    world.contacts().ColliderLeaving(*this);
    DestroyFixtures();
    world.Remove(this);
    world.Changed();
    if (attachedRigidbody_) {
        std::erase(attachedRigidbody_->colliders_, this);
        attachedRigidbody_->ShapesChanged();
        attachedRigidbody_ = nullptr;
    }
    body_ = nullptr;
    if (ownBody_) {
        b2Body* own = ownBody_;
        ownBody_ = nullptr;
        world.DestroyBody(own);  // may release the world: the last use of it here
    }
}

// Attach looks up the rigidbody only when it runs, so choosing a body again takes this full cycle,
// which also ends the current contacts. A detached collider is simply attached.
void Collider2D::Reattach() {
    Detach();
    Attach();
}

ShapeFrame2D Collider2D::ComputeFrame() const {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    // Relative to the body's pose as its Transform shows it: a body moved through its setters is
    // written to the Transforms only after the next step.
    const b2Transform body = attachedRigidbody_ ? attachedRigidbody_->SyncedPose() : body_->GetTransform();
    ShapeFrame2D frame;
    // Each scaled axis is turned into world space, then b2MulT takes the body's rotation back out.
    // For an unrotated body at (5, 0) and an unrotated Transform at (6, 0) with scale (2, 1), the
    // axes are (2, 0) and (0, 1) and the origin is (1, 0). Vector2 drops z, so a tilt about x or y
    // shortens the axes.
    frame.xAxis = FromB2(b2MulT(body.q, ToB2(Vector2(rotation * Vector3(scale.x, 0.0f, 0.0f)))));
    frame.yAxis = FromB2(b2MulT(body.q, ToB2(Vector2(rotation * Vector3(0.0f, scale.y, 0.0f)))));
    frame.origin = FromB2(b2MulT(body, ToB2(Vector2(position))));
    return frame;
}

PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
    if (material_) return *material_;
    if (attachedRigidbody_ && attachedRigidbody_->sharedMaterial())
        return *attachedRigidbody_->sharedMaterial();
    return PhysicsMaterial2D{};
}

// fixtureOrders_[i] belongs to fixtures_[i], so the two lists are filled and cleared together.
void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures_)
        body_->DestroyFixture(fixture);
    fixtures_.clear();
    fixtureOrders_.clear();
    triggerPieces_.clear();
}

void Collider2D::BuildFixtures() {
    DestroyFixtures();
    // Kept as the frame the shapes were built with; PrepareStep compares against it to decide on a
    // rebuild.
    frame_ = ComputeFrame();
    // One buffer for every build (main thread; a build starts no other): colliders re-enabled
    // each use, as pooled objects' are, take no memory for it.
    static std::vector<ColliderShape2D> shapes;
    shapes.clear();
    AppendShapes(shapes);

    // The values are copied into the fixtures, so another material takes effect only through a new
    // build.
    const PhysicsMaterial2D material = EffectiveMaterial();
    b2FixtureDef def;
    def.density = 1.0f;  // mass comes from the body; density only spreads it for the inertia
    def.friction = material.friction;
    def.restitution = material.bounciness;
    // ColliderOf reads this pointer to get from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // A trigger's piece is kept as the sensor fixture Box2D would have held.
    auto add = [&](const b2CircleShape* circle, const b2PolygonShape* polygon) {
        if (isTrigger_) {
            TriggerPiece2D& piece = triggerPieces_.emplace_back();
            piece.isCircle = circle != nullptr;
            if (circle) piece.circle = *circle;
            if (polygon) piece.polygon = *polygon;
            piece.order = NextPieceOrder();
            return;
        }
        // CreateFixture clones the shape, so it may point at the caller's local variable.
        def.shape = circle ? static_cast<const b2Shape*>(circle) : polygon;
        fixtures_.push_back(body_->CreateFixture(&def));
        fixtureOrders_.push_back(NextPieceOrder());
    };
    for (const ColliderShape2D& shape : shapes) {
        if (shape.kind == ColliderShape2D::Kind::Circle) {
            b2CircleShape circle;
            // The offset is added before the frame is applied, so it scales and turns with the
            // Transform: an offset of (1, 0) at x scale 2 lies 2 units out.
            circle.m_p = ToB2(frame_.Apply(shape.center + offset_));
            circle.m_radius = shape.radius * frame_.MaxScale();
            // Written as !(radius > 0) so that NaN is skipped along with zero.
            if (!(circle.m_radius > 0.0f) || !std::isfinite(circle.m_radius) || !circle.m_p.IsValid())
                continue;
            add(&circle, nullptr);
            continue;
        }
        std::array<Vector2, ColliderShape2D::kMaxPoints> placed{};
        for (int i = 0; i < shape.pointCount; ++i)
            placed[i] = frame_.Apply(shape.points[i] + offset_);
        // A piece scaled down to (almost) nothing has no fixture until it grows again.
        ColliderShape2D hull;
        // The hull is taken after placing, because a negative scale on one axis reverses the
        // corner order and a tiny one can merge corners.
        if (!PolygonDecomposition::ConvexHull(std::span(placed.data(), shape.pointCount), hull)) continue;
        b2Vec2 vertices[ColliderShape2D::kMaxPoints];
        for (int i = 0; i < hull.pointCount; ++i)
            vertices[i] = ToB2(hull.points[i]);
        b2PolygonShape polygon;
        polygon.Set(vertices, hull.pointCount);
        add(nullptr, &polygon);
    }
    PhysicsWorld2D::Existing()->Changed();
}

void Collider2D::SetIncludeLayers(std::uint32_t mask) {
    if (includeLayers_ == mask) return;
    includeLayers_ = mask;
    // Refilter makes Box2D check existing contacts again and look for new pairs, so no rebuild is
    // needed. Trigger pieces have no fixture to refilter.
    for (b2Fixture* fixture : fixtures_)
        fixture->Refilter();
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->Changed();
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    if (!body_) return position;
    const b2Transform& pose = body_->GetTransform();
    b2DistanceInput input;
    const b2Vec2 point = ToB2(position);
    // The query point becomes a one-point shape of radius 0, already in world space, so its
    // transform is the identity.
    input.proxyB.Set(&point, 1, 0.0f);
    input.transformA = pose;
    input.transformB.SetIdentity();
    // Box2D holds a circle as a point with a radius; without radii the answer would be its centre.
    // For a circle of radius 1 at the origin and a query at (3, 0), the distance is 2 and the
    // closest point (1, 0).
    input.useRadii = true;
    bool found = false;
    float best = 0.0f;
    Vector2 closest = position;
    auto measure = [&](const b2Shape& shape) {
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            input.proxyA.Set(&shape, child);
            // A polygon's skin is Box2D's, not the collider's.
            if (shape.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0.0f;
            b2SimplexCache cache;
            // A count of 0 starts b2Distance without a simplex from an earlier query.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (found && output.distance >= best) continue;
            found = true;
            best = output.distance;
            // At distance 0 the position is inside or touching, and pointA need not equal it, so
            // the position itself is the answer.
            closest = output.distance > 0.0f ? FromB2(output.pointA) : position;
        }
    };
    for (const b2Fixture* fixture : fixtures_)
        measure(*fixture->GetShape());
    for (const TriggerPiece2D& piece : triggerPieces_)
        measure(piece.shape());
    return closest;
}

void Collider2D::PrepareStep() {
    // The own body moves before the frame is compared. Otherwise ComputeFrame would measure
    // against the old pose, and a plain move would look like a changed shape and force a rebuild.
    if (ownBody_) {
        const Transform* t = transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if ((!SameExactly(position, ownSyncedPosition_) || !SameExactly(rotation, ownSyncedRotation_)) &&
            UsablePlacement(*this, position, rotation, placementReported_)) {
            ownBody_->SetTransform(ToB2(Vector2(position)), BodyAngleOf(rotation));
            ownSyncedPosition_ = position;
            ownSyncedRotation_ = rotation;
        }
    }
    if (!ComputeFrame().Near(frame_, kFrameTolerance)) ShapeChanged();
    if (const int layer = gameObject()->layer(); layer != filteredLayer_) {
        // Stored first, so the fixtures are refiltered once per layer change rather than at each
        // step.
        filteredLayer_ = layer;
        for (b2Fixture* fixture : fixtures_)
            fixture->Refilter();
    }
}

const Collider2D::Handlers& Collider2D::HandlersOn(int slot, const GameObject& object) {
    Handlers& handlers = handlers_[slot];
    // Both the object and its stamp must match: the slot may be asked about another object after a
    // change of body, and a new stamp means the components changed.
    if (handlers.object == &object && handlers.componentsStamp == object.componentsStamp()) return handlers;
    // Cleared rather than replaced, so that the lists keep their room.
    handlers.triggerEnter.clear();
    handlers.triggerStay.clear();
    handlers.triggerExit.clear();
    handlers.collisionEnter.clear();
    handlers.collisionExit.clear();
    handlers.object = &object;
    handlers.componentsStamp = object.componentsStamp();
    // Each list keeps the order of the components on the object.
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        Collect(component, handlers.triggerEnter);
        Collect(component, handlers.triggerStay);
        Collect(component, handlers.triggerExit);
        Collect(component, handlers.collisionEnter);
        Collect(component, handlers.collisionExit);
    }
    return handlers;
}

}  // namespace engine
