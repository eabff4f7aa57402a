#pragma once
// Registers the 2D physics components for templates and clones: Rigidbody2D (bodyType 0 dynamic,
// 1 kinematic, 2 static; gravityScale, drag, angularDrag, mass, constraints as the bit flags of
// RigidbodyConstraints2D), CircleCollider2D (radius), BoxCollider2D (size [w, h]) and
// PolygonCollider2D (points [[x, y], ...]); every collider has offset and isTrigger, and each of
// them enabled. A collider's layer is its object's. A value the component would refuse is a
// TemplateError naming the template, object and field.
namespace engine {

class ComponentRegistry;

void RegisterPhysics2DComponents(ComponentRegistry& registry);

}  // namespace engine
