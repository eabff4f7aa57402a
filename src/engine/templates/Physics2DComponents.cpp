/*
 * Describes to the component registry how 2D physics components are read from templates and copied
 * to clones. Each component gets a ComponentFields list: a Reader handles a template's JSON value
 * and a Copied pair of getter and setter carries the value from original to clone. The helpers
 * above RegisterPhysics2DComponents check a value before it reaches the setter, so a refusal can
 * name the field and what it takes. Copied values skip these checks, as they come from a live
 * component.
 */
#include "engine/templates/Physics2DComponents.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonDecomposition.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

namespace {

// The values a number field takes, and how a refusal says so.
struct Range {
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // the ranges be constexpr.
    bool (*takes)(float);
    // Ends the message in brackets: a mass of 0 is reported as "is 0.000000 (above 0)".
    const char* says;
};
// isfinite refuses NaN and both infinities; negative numbers pass.
constexpr Range kAnyFinite{[](float v) { return std::isfinite(v); }, "a finite number"};
constexpr Range kZeroOrMore{[](float v) { return std::isfinite(v) && v >= 0.0f; }, "0 or more"};
constexpr Range kAboveZero{[](float v) { return std::isfinite(v) && v > 0.0f; }, "above 0"};

std::string Shown(float value) {
    return std::to_string(value);
}

// A float field within `range`, set through `set`; clones copy it through `get`.
template <class T, class Get, class Set>
void CheckedFloat(ComponentFields<T>& fields, std::string name, Range range, Get get, Set set) {
    // The lambda is kept in the field list and runs after this call has returned, so it captures
    // name, range and setter by value.
    fields
        .Reader([name, range, set](T& c, const FieldReader& f) {
            // A field the template leaves out keeps the value the new component already has.
            if (!f.Has(name)) return;
            const float value = f.Float(name, 0.0f);
            if (!range.takes(value)) f.Fail(name, "is " + Shown(value) + " (" + range.says + ")");
            // std::invoke accepts any callable setter, including a pointer to a member of a base
            // class of T.
            std::invoke(set, c, value);
        })
        .Copied(get, set);
}

// An enumeration field held as an integer from 0 to `last`.
template <class T, class E>
void CheckedEnum(ComponentFields<T>& fields, std::string name, int last, const char* says,
                 E (T::*get)() const, void (T::*set)(E)) {
    fields
        .Reader([name, last, says, set](T& c, const FieldReader& f) {
            if (!f.Has(name)) return;
            const int value = f.Int(name, 0);
            // The test is made on the integer, before the cast could turn it into an enum value
            // without a meaning. With last = 2, a bodyType of 3 is reported as "is 3, not a body
            // type (...)".
            if (value < 0 || value > last) f.Fail(name, "is " + std::to_string(value) + ", not " + says);
            (c.*set)(static_cast<E>(value));
        })
        .Copied(get, set);
}

template <class T>
void AddEnabled(ComponentFields<T>& fields) {
    // The member pointers are those of Behaviour, so T has to derive from it.
    fields.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

// The fields every collider has.
template <class T>
ComponentFields<T> ColliderFields() {
    ComponentFields<T> fields;
    AddEnabled(fields);
    // sharedMaterial is only Copied and gets no field name: a clone takes it over, but a template
    // cannot set it.
    fields.Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Copied(&Collider2D::sharedMaterial, &Collider2D::SetSharedMaterial);
    return fields;
}

void ReadBoxSize(BoxCollider2D& box, const FieldReader& f) {
    if (!f.Has("size")) return;
    const Vector2 size = f.Vec2("size", box.size());
    // Both sides must pass, and 0 is allowed. [2, -1] is reported as "is [2.000000, -1.000000]
    // (each side 0 or more)".
    if (!kZeroOrMore.takes(size.x) || !kZeroOrMore.takes(size.y))
        f.Fail("size", "is [" + Shown(size.x) + ", " + Shown(size.y) + "] (each side 0 or more)");
    box.SetSize(size);
}

void ReadPolygonPoints(PolygonCollider2D& polygon, const FieldReader& f) {
    if (!f.Has("points")) return;
    std::vector<Vector2> points;
    const std::size_t count = f.Count("points");
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(f.Item("points", i).Vec2("points", Vector2::zero));
    // Counted before the decomposition, so that too short a list gets its own message; an empty
    // list ends here too.
    if (points.size() < 3) f.Fail("points", "has " + std::to_string(points.size()) + " points (3 or more)");
    // Run only for its error text; the decomposition itself is dropped. This way an unusable path
    // is reported against the field before SetPoints is called.
    const std::string error = PolygonDecomposition::Decompose(points).error;
    if (!error.empty()) f.Fail("points", "is not a usable path: " + error);
    polygon.SetPoints(std::move(points));
}

}  // namespace

void RegisterPhysics2DComponents(ComponentRegistry& registry) {
    ComponentFields<Rigidbody2D> body;
    AddEnabled(body);
    CheckedEnum(body, "bodyType", 2, "a body type (0 dynamic, 1 kinematic, 2 static)", &Rigidbody2D::bodyType,
                &Rigidbody2D::SetBodyType);
    CheckedFloat(body, "gravityScale", kAnyFinite, &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale);
    CheckedFloat(body, "drag", kZeroOrMore, &Rigidbody2D::drag, &Rigidbody2D::SetDrag);
    CheckedFloat(body, "angularDrag", kZeroOrMore, &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag);
    CheckedFloat(body, "mass", kAboveZero, &Rigidbody2D::mass, &Rigidbody2D::SetMass);
    // FreezeAll is the upper bound so that sums of flags pass too, for example 1 + 2 = 3 to freeze
    // both positions.
    CheckedEnum(body, "constraints", static_cast<int>(RigidbodyConstraints2D::FreezeAll),
                "a set of freeze flags (1 position x, 2 position y, 4 rotation)", &Rigidbody2D::constraints,
                &Rigidbody2D::SetConstraints);
    body.Copied(&Rigidbody2D::sharedMaterial, &Rigidbody2D::SetSharedMaterial);
    // Moving the list hands it over, so every field must have been added before this call.
    registry.Register<Rigidbody2D>("Rigidbody2D", std::move(body));

    // A named variable, because CheckedFloat takes the list by non-const reference, which cannot
    // bind to a temporary.
    ComponentFields<CircleCollider2D> circle = ColliderFields<CircleCollider2D>();
    CheckedFloat(circle, "radius", kZeroOrMore, &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    registry.Register<CircleCollider2D>("CircleCollider2D", std::move(circle));

    registry.Register<BoxCollider2D>("BoxCollider2D",
                                     ColliderFields<BoxCollider2D>()
                                         .Reader(ReadBoxSize)
                                         .Copied(&BoxCollider2D::size, &BoxCollider2D::SetSize));
    registry.Register<PolygonCollider2D>(
        "PolygonCollider2D", ColliderFields<PolygonCollider2D>()
                                 .Reader(ReadPolygonPoints)
                                 .Copied(&PolygonCollider2D::points, &PolygonCollider2D::SetPoints));
}

}  // namespace engine
