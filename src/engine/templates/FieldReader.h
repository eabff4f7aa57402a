#pragma once
// The serialised fields of one component in a template, read by the component's reader. A field
// that is absent keeps the default given; a field of the wrong kind raises TemplateError naming
// the template, object, component and field. References name an object by its path below the
// template's root: {"ref": "Panel/Title"} for the object, {"ref": "Panel/Title", "component":
// "Text"} for one of its components ("" is the root). A list field holds values of one kind, each
// read through Item as a field of its own.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;
class ComponentRegistry;

class TemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FieldReader {
  public:
    // `where` names the template, object and component for messages.
    FieldReader(const nlohmann::json& fields, GameObject* root, const ComponentRegistry& registry,
                std::string where);

    bool Has(std::string_view name) const;
    bool Bool(std::string_view name, bool fallback) const;
    int Int(std::string_view name, int fallback) const;
    float Float(std::string_view name, float fallback) const;
    std::string String(std::string_view name, std::string fallback = {}) const;
    // [x, y]; [x, y, z] (z 0 when two numbers are given).
    Vector2 Vec2(std::string_view name, Vector2 fallback) const;
    Vector3 Vec3(std::string_view name, Vector3 fallback) const;
    // [r, g, b] or [r, g, b, a] in 0..1.
    Color ColorValue(std::string_view name, Color fallback) const;
    // [x, y, width, height].
    Rect RectValue(std::string_view name, Rect fallback) const;
    // {"key": "value", ...}; empty when absent.
    std::map<std::string, std::string> StringMap(std::string_view name) const;
    // nullptr when absent or null; TemplateError when the path or component is not found.
    GameObject* ObjectRef(std::string_view name) const;
    Component* ComponentRef(std::string_view name) const;
    template <class T>
    T* ComponentRef(std::string_view name) const {
        Component* found = ComponentRef(name);
        T* typed = dynamic_cast<T*>(found);
        if (found && !typed) Fail(name, "refers to a component of another type");
        return typed;
    }

    // The number of values in a list field; 0 when absent or null.
    std::size_t Count(std::string_view name) const;
    // Value `index` of a list field, read through the returned reader under any field name.
    FieldReader Item(std::string_view name, std::size_t index) const;

    // Field names present in the template that no reader call asked for.
    std::set<std::string> Unread() const;

    // Raises the TemplateError of a field whose value the reader refuses, saying why.
    [[noreturn]] void Fail(std::string_view name, const std::string& why) const;

  private:
    const nlohmann::json* Field(std::string_view name) const;
    // A number of the field as a float; TemplateError when no float holds it.
    float FloatAt(std::string_view name, const nlohmann::json& number) const;

    // A reader of one list value (Item).
    FieldReader(const nlohmann::json* item, GameObject* root, const ComponentRegistry& registry,
                std::string where);

    const nlohmann::json& fields_;
    const nlohmann::json* item_ = nullptr;
    GameObject* root_;
    const ComponentRegistry& registry_;
    std::string where_;
    mutable std::set<std::string> read_;
};

}  // namespace engine
