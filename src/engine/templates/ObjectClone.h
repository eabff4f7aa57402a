#pragma once
// A copy of a live object with its children, made at run time: names, tags, layers, active and
// enabled flags, and every component with its registered fields (references into the copied tree
// point at the copies). Built inactive like a template instance: components first, fields second,
// then the active flags, so Awake and OnEnable of the copy see its fields. Run-time state that is
// not a registered field is not copied.
namespace engine {

class ComponentRegistry;
class GameObject;
class Transform;

class ObjectClone {
  public:
    // The copy of `original` as the last child of `parent` (nullptr: the active scene), keeping
    // the original's local placement. Throws TemplateError (and destroys what it built) when a
    // component's type is not registered.
    static GameObject* Instantiate(const ComponentRegistry& registry, const GameObject& original,
                                   Transform* parent);
};

}  // namespace engine
