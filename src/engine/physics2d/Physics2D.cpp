/*
 * Answers ray and overlap queries and holds the entry points for gravity and the layer matrix.
 * Each query looks in two places, Box2D's tree for solid fixtures and the trigger grid for
 * triggers, and merges the results. Settings live apart from the world, so a change is stored
 * first and then passed on to the world if there is one. Queries do not create a world: without
 * one they find nothing.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/log/Debug.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsSettings2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/TriggerGrid2D.h"

namespace engine {
namespace {

// A mask of -1 has every bit set and so accepts all layers. The cast keeps a negative mask from
// being shifted as a signed number.
bool OnMask(const Collider2D& collider, int layerMask) {
    return (static_cast<unsigned>(layerMask) >> collider.gameObject()->layer()) & 1u;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < GameObject::kLayerCount;
}

// The closest fixture on the mask along the ray.
class ClosestRayHit final : public b2RayCastCallback {
  public:
    explicit ClosestRayHit(int layerMask) : layerMask_(layerMask) {}
    // The return value steers Box2D: -1 ignores this fixture and goes on, while the fraction cuts
    // the ray at this hit. Later reports are therefore closer, and the last one stored is the
    // closest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !OnMask(*collider, layerMask_)) return -1.0f;
        hit.collider = collider;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        return fraction;
    }
    RaycastHit2D hit;

  private:
    int layerMask_;
};

// The first fixture on the mask that contains the point.
class ContainingFixture final : public b2QueryCallback {
  public:
    ContainingFixture(b2Vec2 point, int layerMask) : point_(point), layerMask_(layerMask) {}
    // Returning true continues the search and false ends it. The tree matches only bounding boxes,
    // hence the exact point test.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !OnMask(*collider, layerMask_) || !fixture->TestPoint(point_)) return true;
        found = collider;
        return false;
    }
    Collider2D* found = nullptr;

  private:
    b2Vec2 point_;
    int layerMask_;
};

// Colliders on the mask whose fixtures overlap the shape, each once, into the buffer.
class OverlapQuery final : public b2QueryCallback {
  public:
    OverlapQuery(const b2Shape& shape, std::span<Collider2D*> results, int layerMask)
        : shape_(shape), results_(results), layerMask_(layerMask) {
        identity_.SetIdentity();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !OnMask(*collider, layerMask_)) return true;
        // A collider may have several fixtures, so what is already written is searched before the
        // costlier shape test.
        const auto written = results_.begin() + count;
        if (std::find(results_.begin(), written, collider) != written) return true;
        // The query shape is already in world coordinates, so its own transform is the identity.
        if (!b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, identity_, fixture->GetBody()->GetTransform()))
            return true;
        results_[count++] = collider;
        // Stops once the buffer is full. Overlap turns away an empty buffer beforehand, so there
        // is room for the first write.
        return count < static_cast<int>(results_.size());
    }
    int count = 0;

  private:
    const b2Shape& shape_;
    std::span<Collider2D*> results_;
    int layerMask_;
    b2Transform identity_;
};

// Solid colliders first (Box2D's tree), then triggers (the trigger grid).
int Overlap(const b2Shape& shape, std::span<Collider2D*> results, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    if (!world || results.empty()) return 0;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    OverlapQuery query(shape, results, layerMask);
    world->world().QueryAABB(&query, box);
    int count = query.count;
    world->triggersForQueries().Query(box, [&](const TriggerGrid2D::Piece& piece) {
        // Ends the search when the buffer is full, which may already be so after the solid
        // colliders.
        if (count == static_cast<int>(results.size())) return false;
        Collider2D* collider = piece.collider;
        if (!OnMask(*collider, layerMask)) return true;
        // Searches the solid results too, so a collider appears once whichever search found it.
        const auto written = results.begin() + count;
        if (std::find(results.begin(), written, collider) != written) return true;
        if (b2TestOverlap(&shape, 0, piece.shape, 0, identity, piece.pose)) results[count++] = collider;
        return true;
    });
    return count;
}

}  // namespace

PhysicsSettings2D& PhysicsSettings2D::Get() {
    // Allocated and not freed, so the settings can still be read while other static objects are
    // destroyed at exit.
    static PhysicsSettings2D& settings = *new PhysicsSettings2D;
    return settings;
}

Vector2 Physics2D::gravity() {
    return PhysicsSettings2D::Get().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    PhysicsSettings2D::Get().gravity = gravity;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->world().SetGravity(ToB2(gravity));
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("[Physics2D] IgnoreLayerCollision(" + std::to_string(layer1) + ", " +
                        std::to_string(layer2) + ") refused: layers are 0..31.");
        return;
    }
    PhysicsSettings2D& settings = PhysicsSettings2D::Get();
    // Skips the refiltering of the whole world when nothing would change.
    if (settings.LayersCollide(layer1, layer2) == !ignore) return;
    // Called for both orders to keep the matrix symmetric: ignoring layers 3 and 5 clears bit 5 of
    // row 3 and bit 3 of row 5.
    auto set = [&](int row, int column) {
        if (ignore) {
            settings.collisionMasks[row] &= ~(1u << column);
        } else {
            settings.collisionMasks[row] |= 1u << column;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Box2D does not ask the filter again about existing contacts by itself.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("[Physics2D] GetIgnoreLayerCollision(" + std::to_string(layer1) + ", " +
                        std::to_string(layer2) + "): layers are 0..31.");
        return false;
    }
    return !PhysicsSettings2D::Get().LayersCollide(layer1, layer2);
}

// Looks first for a collider that contains the origin, solid before trigger, and returns it at
// once. Otherwise it casts through the solid fixtures and then lets trigger pieces replace that
// hit where they are closer.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    const Vector2 unit = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!world || !Finite(origin) || !Finite(unit) || !(distance >= 0.0f) || unit.sqrMagnitude() == 0.0f)
        return {};

    // A ray that starts inside a collider hits it where it starts.
    const b2Vec2 start = ToB2(origin);
    ContainingFixture inside(start, layerMask);
    b2AABB atStart;
    atStart.lowerBound = start;
    atStart.upperBound = start;
    world->world().QueryAABB(&inside, atStart);
    TriggerGrid2D& triggers = world->triggersForQueries();
    if (!inside.found)
        triggers.Query(atStart, [&](const TriggerGrid2D::Piece& piece) {
            if (!OnMask(*piece.collider, layerMask) || !piece.shape->TestPoint(piece.pose, start))
                return true;
            inside.found = piece.collider;
            return false;
        });
    if (inside.found) {
        RaycastHit2D hit;
        hit.collider = inside.found;
        hit.point = origin;
        // There is no surface crossing to take a normal from, so it points back against the ray.
        hit.normal = -unit;
        return hit;
    }

    // Brings an infinite distance down to a finite end point, which the casts need.
    const float length = std::min(distance, kMaxRayDistance);
    // A distance of zero still finds a collider around the origin, but it must not reach RayCast,
    // because Box2D requires a ray with some length.
    if (length <= 0.0f) return {};
    ClosestRayHit closest(layerMask);
    const b2Vec2 end = ToB2(origin + unit * length);
    world->world().RayCast(&closest, start, end);
    RaycastHit2D hit = closest.hit;
    // Triggers: the closest piece along the ray, where it is closer than the solid hit.
    b2RayCastInput input;
    input.p1 = start;
    input.p2 = end;
    // Fractions run from 0 at the start to 1 at the end. With a solid hit at 0.4, a trigger at 0.3
    // replaces it and one at 0.6 is passed over.
    input.maxFraction = hit.collider ? hit.fraction : 1.0f;
    b2AABB along;
    // The ray may run in any direction, so the box corners are sorted per axis.
    along.lowerBound = b2Min(start, end);
    along.upperBound = b2Max(start, end);
    triggers.Query(along, [&](const TriggerGrid2D::Piece& piece) {
        if (!OnMask(*piece.collider, layerMask)) return true;
        b2RayCastOutput output;
        if (!piece.shape->RayCast(&output, input, piece.pose, 0)) return true;
        // At an equal fraction the earlier hit stays, so a solid collider wins over a trigger at
        // the same spot.
        if (hit.collider && output.fraction >= input.maxFraction) return true;
        hit.collider = piece.collider;
        hit.point = FromB2((1.0f - output.fraction) * start + output.fraction * end);
        hit.normal = FromB2(output.normal);
        hit.fraction = output.fraction;
        // Shortens the ray for the remaining pieces. The grid need not report them in order, so
        // the search goes on after a hit.
        input.maxFraction = output.fraction;
        return true;
    });
    // A hit at fraction 0.25 of a ray 100 long is 25 units away.
    hit.distance = hit.fraction * length;
    return hit;
}

int Physics2D::OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    // Radius zero is allowed and tests a single point; the negated comparison also refuses NaN.
    if (!Finite(point) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    return Overlap(circle, results, layerMask);
}

int Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                          int layerMask) {
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle) || !(size.x > 0.0f) || !(size.y > 0.0f))
        return 0;
    b2PolygonShape box;
    // SetAsBox takes half sizes and radians: a 2 by 4 box at 90 degrees is passed as 1, 2 and
    // about 1.571.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(point), angle * Mathf::Deg2Rad);
    box.m_radius = 0.0f;  // no skin: the box is exactly the size asked for
    return Overlap(box, results, layerMask);
}

void Physics2D::ResetForTests() {
    PhysicsSettings2D::Get() = PhysicsSettings2D{};
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) {
        // Replacing the settings does not reach an existing world, so its gravity and contact
        // filtering are brought into line here.
        world->world().SetGravity(ToB2(PhysicsSettings2D::kDefaultGravity));
        world->RefilterAll();
    }
}

}  // namespace engine
