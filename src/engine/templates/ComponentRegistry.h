#pragma once
// Component types by name, for templates and clones: a factory that adds the component to an
// object, a reader of its serialised fields, a copy of those fields from a live component, a
// test of whether a component is of that type, and the exact type. Filled explicitly at start-up
// (RegisterEngineComponents and the game's own tables); a name or type registered twice, or a
// name asked for but unknown, is a TemplateError naming it. The registry the application built
// at start-up is installed (Installed<const ComponentRegistry>) for what builds objects at run time:
// scene loads and clones; it must outlive its installation.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/CloneMap.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldReader.h"

namespace engine {

class ComponentRegistry {
  public:
    struct Entry {
        std::function<Component*(GameObject&)> create;
        std::function<void(Component&, const FieldReader&)> read;
        std::function<void(const Component&, Component&, const CloneMap&)> copy;
        std::function<bool(const Component&)> is;
        std::type_index type = typeid(void);
    };

    // Throws TemplateError when the name or the type is taken.
    void Add(std::string typeName, Entry entry);

    // T added with AddComponent<T>(), its fields declared by `fields`.
    template <class T>
    void Register(std::string typeName, ComponentFields<T> fields = {}) {
        auto shared = std::make_shared<const ComponentFields<T>>(std::move(fields));
        Add(std::move(typeName),
            Entry{[](GameObject& object) -> Component* { return object.AddComponent<T>(); },
                  [shared](Component& component, const FieldReader& reader) {
                      shared->Read(static_cast<T&>(component), reader);
                  },
                  [shared](const Component& from, Component& to, const CloneMap& map) {
                      shared->Copy(static_cast<const T&>(from), static_cast<T&>(to), map);
                  },
                  [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                  typeid(T)});
    }

    // nullptr when unknown.
    const Entry* Find(std::string_view typeName) const;
    // The entry of exactly this type (not of a base), or nullptr.
    const Entry* FindByType(std::type_index type) const;
    std::vector<std::string> TypeNames() const;

  private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace engine
